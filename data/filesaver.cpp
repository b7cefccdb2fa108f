#include "filesaver.h"

#include <QtDebug>

#include <algorithm>
#include <iterator>

namespace {

template <typename Record>
QList<QSharedPointer<Record>> reversed(const QList<QSharedPointer<Record>> &list)
{
    QList<QSharedPointer<Record>> result;
    result.reserve(list.size());
    std::reverse_copy(list.cbegin(), list.cend(), std::back_inserter(result));
    return result;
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
    if (!m_operation.openFile(m_fileName, FileOperation::UpdateMode, FileOperation::RecordFileType, &m_storedHeader))
        return Outcome::Failed;
    qDebug("waveCntOld, waveCntCur ... %d, %d", m_storedHeader.waveCount(), infos.size());
    qDebug("strVerOld, strVerCur ... %s, %s", qPrintable(m_storedHeader.version()), qPrintable(header->version()));
    const bool inPlace = fitsInPlace(*header, infos.size());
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

bool FileSaver::updateInPlace(int changes, const FileHeader &header, const QList<WaveGroupPtr> &groups,
                              const QList<WaveAnalyzeInfoPtr> &infos)
{
    bool written = true;
    if (changes & HeaderChanged) {
        qDebug("文件头被改变，刷新文件头!");
        written = m_operation.writeFileHeader(header);
    }
    if (written && (changes & RecordsChanged)) {
        qDebug("波形数据被改变!");
        written = writeModifiedRecords(groups, infos, changes & AllRecordsChanged);
    }
    return written;
}

bool FileSaver::writeModifiedRecords(const QList<WaveGroupPtr> &groups, const QList<WaveAnalyzeInfoPtr> &infos,
                                     bool all)
{
    if (!listsMatch(groups, infos))
        return false;
    const int count = infos.size();
    for (int index = 0; index < count; ++index) {
        const WaveAnalyzeInfoPtr &info = infos.at(index);
        if (!info || (!all && !info->modified))
            continue;
        const WaveGroupPtr &group = groups.at(index);
        const qint64 slot = slotOf(index, count);
        if (!group || !m_operation.writeWaveGroup(*group, slot) || !m_operation.writeWaveAnalyzeInfo(*info, slot))
            return false;
    }
    return true;
}

bool FileSaver::rewrite(FileHeader *header, const QList<WaveGroupPtr> &groups, const QList<WaveAnalyzeInfoPtr> &infos)
{
    if (!listsMatch(groups, infos))
        return false;
    header->setWaveCount(infos.size());
    // The container writes a list from its last element to its first.
    if (m_order == SlotOrder::FileOrder)
        return m_operation.rewriteAllData(*header, reversed(groups), reversed(infos));
    return m_operation.rewriteAllData(*header, groups, infos);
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
