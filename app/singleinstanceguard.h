#ifndef SINGLEINSTANCEGUARD_H
#define SINGLEINSTANCEGUARD_H

#include <QSharedMemory>
#include <QString>

// Holds a one-byte named shared-memory segment for as long as the object
// lives, so that a second process of the same user asking for the same key is
// refused. The segment's name joins the key and the user's identity: every
// user of a machine holds a guard of their own.
class SingleInstanceGuard
{
public:
    explicit SingleInstanceGuard(const QString &key, const QString &user = currentUser());

    // The user id (on Windows the user name) of this process.
    static QString currentUser();

    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    // True when this object now holds the segment; false while another live
    // process (or another guard of this process) holds it.
    bool tryAcquire();

private:
    void releaseStaleSegment() const;

    QSharedMemory m_memory;
};

#endif // SINGLEINSTANCEGUARD_H
