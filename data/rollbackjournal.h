#ifndef ROLLBACKJOURNAL_H
#define ROLLBACKJOURNAL_H

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

class QFile;

// Makes an update in place all or nothing. Before a byte of the file is
// overwritten, the old bytes of every range that will change go, with their
// offsets, to "<file>.journal" beside the file (beside the real file when the
// name is a symbolic link); the journal ends with a mark that it is complete
// and is flushed to disk. The caller then writes in place, flushes the file to
// disk and finishes the journal, which removes it.
//
// The journal also holds, for every piece of a range, a checksum of its old
// bytes and one of the new bytes the update is about to write. The pieces end
// at multiples of 512 bytes in the file: a write cut by a kill or a power loss
// leaves each of them whole, old or new. recover() puts the old bytes back only
// when every piece of the file holds its old or its new bytes, that is when
// the file is one this update left part-way, and only when the journal's owner
// may write the file (writeaccess.h): a journal another user put beside it
// tells nothing of its saves. Every range of an update is one header or one
// record of the file, each at most once; a journal that names anything else
// is known at that entry, before the rest of it is read. Any other journal
// (of another file, of an older state of this one, of another user, damaged,
// or of an older format of this program) leaves the file untouched and is
// moved aside to "<file>.journal.stale". A journal without its end mark was
// cut before the file was touched when every piece it names still holds its
// old bytes, and is only removed then; otherwise it is moved aside too.
//
// From the journal's creation until its removal the updating program holds an
// advisory lock (flock) on the file; recover() leaves a file alone while
// another program holds that lock.
class RollbackJournal
{
public:
    struct Range
    {
        qint64 offset;
        QByteArray newBytes; // what the update writes at offset
    };

    enum class Recovery {
        NoJournal,
        Recovered,      // the old bytes are back
        NothingToApply, // the file already held every old byte
        Discarded,      // a journal without its end mark
        SetAside,       // no journal of the file as it is: the file is untouched
        NotAJournal,    // a FIFO, a folder, a device... in the journal's place: both are left alone
        BeingSaved,     // another program is updating the file
        CannotApply,    // the old bytes are needed, but cannot be put back
    };
    // What is found in the journal's place when it is no regular file.
    enum class Place { Fifo, Folder, Device, Socket, SymbolicLink, Special };
    // Why a journal cannot be applied.
    enum class Obstacle { FolderReadOnly, FileReadOnly, SystemError };
    // Why a journal was set aside.
    enum class Unusable {
        NotOfThisFile,   // of another file or state, damaged, or of an older format
        OtherUser,       // its owner may not write the file
        CutAfterWriting, // without its end mark, while the file holds part of the update
    };

    struct Report
    {
        Recovery outcome = Recovery::NoJournal;
        QString journalName;
        // SetAside: why, and where the journal is now (its own name when it
        // could not be moved).
        Unusable unusable = Unusable::NotOfThisFile;
        QString keptAs;
        QString journalOwner; // SetAside for OtherUser: the user's name
        Place place = Place::Special;          // NotAJournal
        Obstacle obstacle = Obstacle::SystemError; // CannotApply
        QString systemReason;                   // CannotApply for a SystemError
        // The file may be read: it holds no mixture of an unfinished update.
        bool allowsOpening() const { return outcome != Recovery::BeingSaved && outcome != Recovery::CannotApply; }
    };

    explicit RollbackJournal(const QString &fileName);
    ~RollbackJournal();
    RollbackJournal(const RollbackJournal &) = delete;
    RollbackJournal &operator=(const RollbackJournal &) = delete;

    static QString journalName(const QString &fileName);
    static QString staleName(const QString &fileName);

    // A seam for tests: the free bytes of the journal's folder (the disk's
    // figure when unset).
    void setFreeSpaceProbe(const std::function<qint64(const QString &folder)> &probe);

    // Takes the file's lock and writes the old bytes of the ranges to the
    // journal, created with the file's permissions, owner and group, and flushes it
    // to disk; false, with no journal left and the lock released, when that
    // fails.
    bool begin(const QVector<Range> &ranges);
    // After begin() failed for want of free space: the bytes the journal needed.
    qint64 spaceNeeded() const { return m_spaceNeeded; }
    // After begin() or finish() failed otherwise: why, as the system said it
    // (see writefailure.h), or that another program holds the file's lock.
    QString errorString() const { return m_error; }
    // After begin() failed: the journal could not be created in the file's
    // folder (errorString() says why).
    bool notCreated() const { return m_notCreated; }
    // Removes the journal for good and releases the lock: the new bytes are on disk.
    bool finish();
    // Puts the old bytes back now, after a failed write, and releases the lock.
    bool rollBack();

    // Settles a journal found beside a file before it is read, as the class
    // comment says; each finding goes to the log.
    static Report recover(const QString &fileName);
    // What recover() would find and do, while the file, the journal and its
    // name stay as they are: the opening road asks it before the user
    // answers whether to save the file open now. A journal that would be set
    // aside is reported where it is.
    static Report inspect(const QString &fileName);
    // The file was just replaced whole: a journal beside it tells of bytes that
    // are gone, and is removed.
    static void discardAfterReplacement(const QString &fileName);

private:
    // Whether a journal found is settled (applied, removed, set aside) or
    // only judged.
    enum class Settling { Apply, Inspect };

    static Report settleFound(const QString &fileName, Settling settling);
    bool lock();
    void unlock();
    bool hasRoom(const QVector<Range> &ranges);
    bool createJournal(QFile *journal);
    // Settles the opened journal while the lock is held.
    Report settle(Report report, QFile *journal, Settling settling) const;

    QString m_fileName; // the real file, links resolved
    std::function<qint64(const QString &)> m_freeSpace;
    qint64 m_spaceNeeded = 0;
    QString m_error;
    bool m_notCreated = false;
    int m_lock = -1;
};

#endif // ROLLBACKJOURNAL_H
