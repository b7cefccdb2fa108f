#ifndef SINGLEINSTANCEGUARD_H
#define SINGLEINSTANCEGUARD_H

#include <QString>

// Keeps a second copy of the program of the same user from starting: while
// the object holds it, an exclusive lock rests on a file in the user's
// configuration folder, beside the settings. The system drops the lock when
// the process ends, however it ends, so a copy that crashed locks nobody out;
// the temporary folder plays no part.
class SingleInstanceGuard
{
public:
    enum class Outcome {
        Acquired,
        // A live process (or another guard of this one) holds the lock.
        HeldByAnotherCopy,
        // The lock file could not be made or locked; failure() says why.
        Unavailable,
    };

    explicit SingleInstanceGuard(const QString &lockFilePath = defaultLockFilePath());
    ~SingleInstanceGuard();

    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    // The user's lock file of the program, in the folder of the settings file.
    static QString defaultLockFilePath();

    // Never waits: a lock file that is not a regular file (a pipe) makes
    // the guard unavailable.
    Outcome tryAcquire();
    // Why the guard was unavailable: the file and the reason.
    QString failure() const;
    // The same for the user of the program, which starts anyway: a second
    // copy could start too. In the language installed when it is asked for.
    QString notice() const;

private:
    Outcome unavailable(const QString &systemError);
    // In the user's words, in the language installed now.
    QString reason() const;

    QString m_path;
    int m_descriptor = -1;
    // The system's text of why, unless the file is no regular file.
    QString m_systemError;
    bool m_notRegularFile = false;
};

#endif // SINGLEINSTANCEGUARD_H
