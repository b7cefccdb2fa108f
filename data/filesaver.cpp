#include "filesaver.h"

#include "tmulayout.h"

#include <QFile>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <iterator>

#include <sys/stat.h>

namespace {

template <typename Record>
QList<QSharedPointer<Record>> reversed(const QList<QSharedPointer<Record>> &list)
{
    QList<QSharedPointer<Record>> result;
    result.reserve(list.size());
    std::reverse_copy(list.cbegin(), list.cend(), std::back_inserter(result));
    return result;
}

bool hasOtherNames(const QString &fileName)
{
    struct stat file;
    return ::stat(QFile::encodeName(fileName).constData(), &file) == 0 && file.st_nlink > 1;
}

// Nothing has the name any more; a dangling symbolic link still has it.
bool isGone(const QString &fileName)
{
    struct stat file;
    return ::lstat(QFile::encodeName(fileName).constData(), &file) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

template <typename Record>
QByteArray bytesOf(const Record &record, int size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(&record), size);
}

} // namespace

FileSaver::FileSaver(const QString &fileName, SlotOrder order)
    : m_fileName(fileName)
    , m_order(order)
{
}

FileSaver::Outcome FileSaver::save(int changes, FileHeader *header, const QList<WaveGroupPtr> &groups,
                                   const QList<WaveAnalyzeInfoPtr> &infos)
{
    m_journalSpaceNeeded = 0;
    m_journalNotCreated = false;
    m_error.clear();
    if (isGone(m_fileName)) {
        qDebug("%s :文件已不存在，重新写入整个文件", qPrintable(m_fileName));
        return recreate(header, groups, infos) ? Outcome::Recreated : Outcome::Failed;
    }
    if (!m_operation.openFile(m_fileName, FileOperation::UpdateMode, FileOperation::RecordFileType, &m_storedHeader))
        return Outcome::Failed;
    qDebug("waveCntOld, waveCntCur ... %d, %d", m_storedHeader.waveCount(), infos.size());
    qDebug("strVerOld, strVerCur ... %s, %s", qPrintable(m_storedHeader.version()), qPrintable(header->version()));
    const bool inPlace = isAsRead() && fitsInPlace(*header, infos.size());
    bool written = inPlace ? updateInPlace(changes, *header, groups, infos) : rewrite(header, groups, infos);
    written = m_operation.closeFile() && written;
    if (!written)
        return Outcome::Failed;
    return inPlace ? Outcome::UpdatedInPlace : Outcome::Rewritten;
}

bool FileSaver::fitsInPlace(const FileHeader &header, int recordCount) const
{
    return m_storedHeader.waveCount() == recordCount && m_storedHeader.version() == header.version();
}

// Judged on the file opened, so that a file put at the name after the
// caller looked is not taken for the one read.
bool FileSaver::isAsRead() const
{
    if (!m_readStamp.isFound() || m_operation.stamp() == m_readStamp)
        return true;
    qDebug("%s :文件已不是读入时的样子，重新写入整个文件", qPrintable(m_fileName));
    return false;
}

void FileSaver::setWriteHook(const std::function<void(int)> &hook)
{
    m_writeHook = hook;
}

void FileSaver::setFreeSpaceProbe(const std::function<qint64(const QString &)> &probe)
{
    m_freeSpace = probe;
}

void FileSaver::setLinkedFileNotice(const std::function<void(LinkedSave)> &notice)
{
    m_linkedFileNotice = notice;
}

void FileSaver::tellOtherNames(LinkedSave save) const
{
    if (m_linkedFileNotice && hasOtherNames(m_fileName))
        m_linkedFileNotice(save);
}

// The old bytes of everything about to be overwritten go to a journal first,
// so that a save cut short (a failed write, a killed program, a power loss)
// leaves the file as it was, or makes the next opening restore it.
bool FileSaver::updateInPlace(int changes, const FileHeader &header, const QList<WaveGroupPtr> &groups,
                              const QList<WaveAnalyzeInfoPtr> &infos)
{
    const bool headerChanged = changes & HeaderChanged;
    QVector<int> points;
    if (changes & RecordsChanged) {
        if (!listsMatch(groups, infos) || !pointsToWrite(groups, infos, changes & AllRecordsChanged, &points))
            return false;
    }
    if (!headerChanged && points.isEmpty())
        return true;
    const FileHeader *written = headerChanged ? &header : nullptr;
    tellOtherNames(LinkedSave::InPlace);
    RollbackJournal journal(m_fileName);
    journal.setFreeSpaceProbe(m_freeSpace);
    if (!journal.begin(rangesToWrite(written, groups, infos, points))) {
        m_journalSpaceNeeded = journal.spaceNeeded();
        m_journalNotCreated = journal.notCreated();
        m_error = journal.errorString();
        return false;
    }
    const bool inPlace = writeInPlace(written, groups, infos, points) && m_operation.syncToDisk();
    if (inPlace)
        reachWrite((headerChanged ? 1 : 0) + 2 * points.size());
    // A journal left behind would undo the save at the next opening: the
    // save is undone now and fails, and its edits stay open.
    if (inPlace && journal.finish())
        return true;
    if (inPlace)
        m_error = journal.errorString();
    m_operation.closeFile();
    journal.rollBack();
    return false;
}

// The points whose records are written: every one, or the marked ones.
// False when one of them lacks its group.
bool FileSaver::pointsToWrite(const QList<WaveGroupPtr> &groups, const QList<WaveAnalyzeInfoPtr> &infos, bool all,
                              QVector<int> *points) const
{
    for (int index = 0; index < infos.size(); ++index) {
        const WaveAnalyzeInfoPtr &info = infos.at(index);
        if (!info || (!all && !info->modified))
            continue;
        if (!groups.at(index))
            return false;
        points->append(index);
    }
    return true;
}

// In the order writeInPlace() writes them. The header is always among them:
// when it is not written its old and new bytes are the same, and it still
// ties the journal to this file.
QVector<RollbackJournal::Range> FileSaver::rangesToWrite(const FileHeader *header, const QList<WaveGroupPtr> &groups,
                                                         const QList<WaveAnalyzeInfoPtr> &infos,
                                                         const QVector<int> &points) const
{
    const int count = infos.size();
    QVector<RollbackJournal::Range> ranges;
    ranges.append({0, QByteArray::fromRawData((header ? header : &m_storedHeader)->data(), FILE_HEAD_SIZE)});
    for (int index : points) {
        const qint64 slot = slotOf(index, count);
        ranges.append({TmuLayout::groupOffset(slot), bytesOf(*groups.at(index), WAVE_GROUP_SIZE)});
        ranges.append({TmuLayout::analysisOffset(count, slot), bytesOf(*infos.at(index), WAVE_ANALYZE_INFO_SIZE)});
    }
    return ranges;
}

bool FileSaver::writeInPlace(const FileHeader *header, const QList<WaveGroupPtr> &groups,
                             const QList<WaveAnalyzeInfoPtr> &infos, const QVector<int> &points)
{
    if (header) {
        qDebug("文件头被改变，刷新文件头!");
        reachWrite(0);
        if (!m_operation.writeFileHeader(*header))
            return false;
    }
    if (!points.isEmpty())
        qDebug("波形数据被改变!");
    const int count = infos.size();
    int written = header ? 1 : 0;
    for (int index : points) {
        const qint64 slot = slotOf(index, count);
        reachWrite(written++);
        if (!m_operation.writeWaveGroup(*groups.at(index), slot))
            return false;
        reachWrite(written++);
        if (!m_operation.writeWaveAnalyzeInfo(*infos.at(index), slot))
            return false;
    }
    return true;
}

void FileSaver::reachWrite(int written) const
{
    if (m_writeHook)
        m_writeHook(written);
}

bool FileSaver::rewrite(FileHeader *header, const QList<WaveGroupPtr> &groups, const QList<WaveAnalyzeInfoPtr> &infos)
{
    if (!listsMatch(groups, infos))
        return false;
    tellOtherNames(LinkedSave::Replaced);
    header->setWaveCount(infos.size());
    return m_operation.rewriteAllData(*header, writingOrder(groups), writingOrder(infos));
}

bool FileSaver::recreate(FileHeader *header, const QList<WaveGroupPtr> &groups, const QList<WaveAnalyzeInfoPtr> &infos)
{
    if (!listsMatch(groups, infos))
        return false;
    header->setWaveCount(infos.size());
    return FileOperation::writeWholeFile(m_fileName, *header, writingOrder(groups), writingOrder(infos), &m_error);
}

template <typename Record>
QList<QSharedPointer<Record>> FileSaver::writingOrder(const QList<QSharedPointer<Record>> &list) const
{
    return m_order == SlotOrder::FileOrder ? reversed(list) : list;
}

// Every point needs its group and its analysis record, or the two parts of
// the file would no longer belong together slot by slot.
bool FileSaver::listsMatch(const QList<WaveGroupPtr> &groups, const QList<WaveAnalyzeInfoPtr> &infos) const
{
    if (groups.size() == infos.size())
        return true;
    qDebug("%s :测点与分析结构不对应 groups, infos ... %d, %d", qPrintable(m_fileName), groups.size(), infos.size());
    return false;
}

qint64 FileSaver::slotOf(int index, int count) const
{
    return m_order == SlotOrder::ReverseFileOrder ? count - 1 - index : index;
}
