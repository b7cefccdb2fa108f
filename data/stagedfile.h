#ifndef STAGEDFILE_H
#define STAGEDFILE_H

#include <QString>

// An output that another writer (such as a printer writing a PDF file)
// makes under a name of its own: it is written to a temporary file in the
// target's folder, which replaces the target only when commit() is called,
// after the bytes are on disk. Until then, and whenever the output fails, the
// target stays as it was; a staged file not committed is removed with the
// object. A link as target keeps pointing at the file it names, which is
// replaced; a target that exists and is not a regular file is refused.
//
// While it exists, a staged file is noted in the program's data folder under
// the id of the process that made it, so that the staged file of a process
// that was killed can be removed when the program starts again.
class StagedFile
{
public:
    explicit StagedFile(const QString &target);
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // Creates the empty temporary file, with the permissions of the target
    // where it exists; false, with errorString() set, when that fails.
    bool open();
    // Where the writer writes; empty before open().
    QString temporaryPath() const { return m_temporaryPath; }
    // Writes bytes as the whole staged file and puts them on disk; false, with
    // errorString() set, when that fails.
    bool fill(const QByteArray &bytes);
    // Puts the written file in the target's place; false, with errorString()
    // set and the target unchanged, when that fails.
    bool commit();
    // The same, keeping what the target held beside it under a hidden name
    // until restore() puts it back or the object goes.
    bool commitKeepingOld();
    // Undoes commitKeepingOld(): the target holds what it held before, or is
    // removed where there was none; false when that fails.
    bool restore();

    // The system's text of what failed (see writefailure.h).
    QString errorString() const { return m_error; }

    // Writes bytes as the whole target through a staged file; false, with the
    // system's text of what failed in *error and the target unchanged, when
    // that fails.
    static bool write(const QString &target, const QByteArray &bytes, QString *error);

    // Removes the staged files that this user's processes which no longer
    // run left behind, and their notes; returns how many files were removed.
    // A note names only a file of its own staged name that this user owns:
    // nothing else is removed.
    static int removeAbandoned();

private:
    void discard();
    void note();
    void forgetNote();
    bool putBack(const QString &kept);

    QString m_target;
    QString m_tag;
    QString m_temporaryPath;
    QString m_note;
    QString m_error;
    // After commitKeepingOld(): whether the target was replaced, and the
    // target's former file where it had one.
    bool m_replaced = false;
    QString m_kept;
};

#endif // STAGEDFILE_H
