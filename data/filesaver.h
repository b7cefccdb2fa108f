#ifndef FILESAVER_H
#define FILESAVER_H

#include "fileheader.h"
#include "fileoperation.h"
#include "filestamp.h"
#include "rollbackjournal.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QList>
#include <QString>
#include <QVector>

#include <functional>

// Writes the header and records of an opened file back to it: in place, slot
// by slot, while the file is the one the records were read from and its
// stored point count and version text still describe them, otherwise as a
// whole new file that replaces the old one.
class FileSaver
{
public:
    // How list indexes map to file slots: the cross-hole and single-hole
    // pages hold the points in increasing depth, which is reverse file order
    // for a file recorded upward and file order for one recorded top-down;
    // the strength page holds its regions in file order.
    enum class SlotOrder { ReverseFileOrder, FileOrder };
    // Bits of what changed since the file was read or saved.
    // AllRecordsChanged: every record is written, marked or not.
    enum Change { RecordsChanged = 1, HeaderChanged = 2, AllRecordsChanged = 4 };
    // Recreated: the file was gone (removed or moved away) and was written
    // whole at its name again.
    enum class Outcome { Failed, UpdatedInPlace, Rewritten, Recreated };
    // How a save with other names of the file (hard links) leaves them: an
    // update in place writes through every name, but its journal lies beside
    // this one only; a whole rewrite replaces the file under this name alone.
    enum class LinkedSave { InPlace, Replaced };

    FileSaver(const QString &fileName, SlotOrder order);

    // Writes what changed (Change bits) at the slots the records came from
    // while the file is as read (setReadStamp) and its stored point count and
    // version text equal the current ones; otherwise, or when the file is
    // gone, writes the header and every record as a whole new file, and the
    // header's point count becomes the number of records. Failed unless
    // every byte reached the file (a failed rewrite leaves the old file as
    // it was).
    // An update in place goes through a rollback journal beside the file
    // (rollbackjournal.h): cut short at any point, it leaves the file as it
    // was or as saved once the file is opened again.
    Outcome save(int changes, FileHeader *header, const QList<WaveGroupPtr> &groups,
                 const QList<WaveAnalyzeInfoPtr> &infos);
    // After a failed save: the system's text of what failed, where one is
    // known (see writefailure.h).
    QString errorString() const { return m_error.isEmpty() ? m_operation.errorString() : m_error; }

    // How the disk held the file when the records were read from it or last
    // saved to it. An update in place leaves every byte it does not write as
    // it finds it, so it is made only in the file of this stamp; another file
    // at the name (written since, or put in its place) is written whole from
    // the records. Unset (not found): the file is taken as read.
    void setReadStamp(const FileStamp &stamp) { m_readStamp = stamp; }

    // A seam for tests that cut a save short: called in an update in place
    // with the number of headers and records written so far, before each
    // write and once more when all of them are on disk.
    void setWriteHook(const std::function<void(int written)> &hook);
    // A seam for tests: the free bytes of the journal's folder.
    void setFreeSpaceProbe(const std::function<qint64(const QString &folder)> &probe);
    // Called before anything is written when the file has more names than
    // the one saved (hard links), with how the save leaves them.
    void setLinkedFileNotice(const std::function<void(LinkedSave)> &notice);

    // After a failed update in place whose journal did not fit on the disk:
    // the bytes the journal needed; 0 after any other save.
    qint64 journalSpaceNeeded() const { return m_journalSpaceNeeded; }
    // After a failed update in place whose journal could not be created in
    // the file's folder (errorString() says why).
    bool journalNotCreated() const { return m_journalNotCreated; }

private:
    bool fitsInPlace(const FileHeader &header, int recordCount) const;
    bool isAsRead() const;
    bool updateInPlace(int changes, const FileHeader &header, const QList<WaveGroupPtr> &groups,
                       const QList<WaveAnalyzeInfoPtr> &infos);
    bool pointsToWrite(const QList<WaveGroupPtr> &groups, const QList<WaveAnalyzeInfoPtr> &infos, bool all,
                       QVector<int> *points) const;
    QVector<RollbackJournal::Range> rangesToWrite(const FileHeader *header, const QList<WaveGroupPtr> &groups,
                                                  const QList<WaveAnalyzeInfoPtr> &infos,
                                                  const QVector<int> &points) const;
    // header: null when it is not written.
    bool writeInPlace(const FileHeader *header, const QList<WaveGroupPtr> &groups,
                      const QList<WaveAnalyzeInfoPtr> &infos, const QVector<int> &points);
    void reachWrite(int written) const;
    bool rewrite(FileHeader *header, const QList<WaveGroupPtr> &groups, const QList<WaveAnalyzeInfoPtr> &infos);
    bool recreate(FileHeader *header, const QList<WaveGroupPtr> &groups, const QList<WaveAnalyzeInfoPtr> &infos);
    // The container writes a list from its last element to its first.
    template <typename Record>
    QList<QSharedPointer<Record>> writingOrder(const QList<QSharedPointer<Record>> &list) const;
    void tellOtherNames(LinkedSave save) const;
    bool listsMatch(const QList<WaveGroupPtr> &groups, const QList<WaveAnalyzeInfoPtr> &infos) const;
    qint64 slotOf(int index, int count) const;

    FileOperation m_operation;
    QString m_fileName;
    SlotOrder m_order;
    FileStamp m_readStamp;
    FileHeader m_storedHeader;
    std::function<void(int)> m_writeHook;
    std::function<qint64(const QString &)> m_freeSpace;
    std::function<void(LinkedSave)> m_linkedFileNotice;
    qint64 m_journalSpaceNeeded = 0;
    bool m_journalNotCreated = false;
    QString m_error; // of the journal
};

#endif // FILESAVER_H
