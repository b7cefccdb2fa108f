/*
 * Reads and writes the header, group records and analysis records of a record file by slot, and
 * replaces the file as a whole when asked. openFile() sets up the state the rest depends on: the
 * stored header, whose version tells a raw file from an analysed one and whose count places the
 * analysis part. Slot counts are worked out again from that header and the current file size on
 * each call, so seeks, reads and writes keep to the same bounds. Record reads run on from the
 * current position up to a limit, while writes go to an offset computed from the slot.
 */
#include "fileoperation.h"

#include "disksync.h"
#include "filecheck.h"
#include "recordblocks.h"
#include "recordfilewriter.h"
#include "rollbackjournal.h"
#include "tmulayout.h"
#include "versiontext.h"
#include "writefailure.h"

#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <type_traits>

namespace {

template <typename Record>
bool writeRecords(RecordFileWriter &out, const QList<QSharedPointer<Record>> &pageOrderList)
{
    // The lists come in page order, the last element first (fileoperation.h).
    return std::all_of(pageOrderList.crbegin(), pageOrderList.crend(), [&out](const QSharedPointer<Record> &record) {
        // A null entry ends the run and makes the whole write fail, since leaving it out would
        // shift the records after it to wrong slots. With three entries, index 2 is written first
        // and index 0 last.
        return record && out.write(*record);
    });
}

} // namespace

FileOperation::FileOperation(QObject *parent)
    : QObject(parent)
    , m_headerSize(FILE_HEAD_SIZE)
{
    init();
}

FileOperation::~FileOperation()
{
    // The result is dropped here, so a caller that must know whether the last bytes were flushed
    // calls closeFile() itself first.
    closeFile();
}

void FileOperation::init()
{
    // Neither value is one the methods accept: until openFile() sets them, isWritable() refuses
    // mode 1 and readFileHeader() refuses type 4.
    m_openMode = 1;
    m_fileType = 4;
    m_header = FileHeader();
}

bool FileOperation::openFile(const QString &fileName, int openMode, int fileType, FileHeader *header)
{
    closeFile();
    // Cleared after the close, so that a failed flush of the file open before does not show up as
    // an error of this opening.
    m_error.clear();
    if (!FileCheck::isRegularFile(fileName))
        return fail(WriteFailure::notRegularFile());
    // Must come before the open and the header read, because undoing an unfinished save can change
    // the header and records read below.
    if (openMode != ExamineMode && !RollbackJournal::recover(fileName).allowsOpening())
        return false;
    m_targetName = fileName;
    m_openMode = openMode;
    m_fileType = fileType;
    m_file.setFileName(fileName);

    QIODevice::OpenMode deviceMode;
    if (openMode == ReadMode || openMode == ExamineMode) {
        deviceMode = QIODevice::ReadOnly;
    } else if (openMode == UpdateMode) {
        // QFile creates a missing file when it opens read-write, which is one reason for the
        // regular file check above.
        deviceMode = QIODevice::ReadWrite;
    } else {
        qDebug("不支持的打开方式 openMode ... %d", openMode);
        return false;
    }

    if (!m_file.open(deviceMode)) {
        qDebug("打开文件失败 fileName, error ... %s, %s", qPrintable(fileName), qPrintable(m_file.errorString()));
        return fail(m_file.errorString());
    }
    if (!readFileHeader(&m_header) || !m_file.seek(FILE_HEAD_SIZE)) {
        m_file.close();
        return false;
    }
    // readAllRecords() compares with this size to notice a file that changed while it was read.
    m_openedSize = m_file.size();
    if (header)
        *header = m_header;
    return true;
}

bool FileOperation::closeFile()
{
    if (!m_file.isOpen())
        return false;
    QString error;
    // QFile::close() returns nothing, so the flush is done separately to learn whether the
    // buffered bytes were written. False also comes back when no file was open.
    const bool flushed = WriteFailure::flush(&m_file, &error);
    if (!flushed) {
        qDebug("%s :写入磁盘失败", qPrintable(m_targetName));
        fail(error);
    }
    m_file.close();
    return flushed;
}

bool FileOperation::syncToDisk()
{
    if (!m_file.isOpen())
        return false;
    // errno is read straight after the failed call, before another call can replace it.
    return flushToDisk(&m_file) || fail(WriteFailure::systemText(errno));
}

FileStamp FileOperation::stamp() const
{
    return FileStamp::ofOpenFile(m_file.handle());
}

// Always returns false, so callers can return its result directly. An empty text wipes an older
// one, which keeps errorString() from naming a cause that does not belong to the latest failure.
bool FileOperation::fail(const QString &error)
{
    m_error = error;
    return false;
}

bool FileOperation::readFileHeader(FileHeader *header)
{
    if (m_fileType != RecordFileType)
        return false;
    // The position is put back after a successful read, so the header can be read again in the
    // middle of the records.
    const qint64 position = m_file.pos();
    m_headerSize = FILE_HEAD_SIZE;
    if (!m_file.seek(0) || m_file.read(header->data(), FILE_HEAD_SIZE) != FILE_HEAD_SIZE) {
        qDebug("Read File Header Error!");
        return false;
    }
    return m_file.seek(position);
}

bool FileOperation::writeFileHeader(const FileHeader &header)
{
    if (m_fileType != RecordFileType || !isWritable())
        return false;
    const qint64 position = m_file.pos();
    if (!writeRecord(header.data(), FILE_HEAD_SIZE, 0)) {
        qDebug("Write File Header Error!");
        return false;
    }
    // From here on waveCount() and the analysis offsets follow the new header. A header with
    // another count would move the analysis slots for later writes, and so FileSaver writes in
    // place only when count and version are unchanged.
    m_header = header;
    return m_file.seek(position);
}

bool FileOperation::isOriginalFile() const
{
    return isOriginalFile(m_header);
}

bool FileOperation::isOriginalFile(const FileHeader &header)
{
    return VersionText::isRaw(header.version());
}

FileHeader FileOperation::loadedHeader() const
{
    // An analysed file that stores 10 points but holds 10 groups and only 7 analysis records is
    // given a count of 7. A stored count of -3 becomes 0.
    const qint64 present =
        isOriginalFile() ? getWaveGroupCount() : std::min(getWaveGroupCount(), getWaveAnalyzeInfoCount());
    FileHeader header = m_header;
    header.setWaveCount(qint32(std::min(waveCount(), present)));
    return header;
}

// The size of one group record, not of the whole group part.
qint64 FileOperation::getWaveGroupTotalSize() const
{
    return (m_fileType == 1 || m_fileType == RecordFileType) ? WAVE_GROUP_SIZE : 0;
}

qint64 FileOperation::getWaveAnalyzeInfoTotalSize() const
{
    return WAVE_ANALYZE_INFO_SIZE;
}

qint64 FileOperation::waveCount() const
{
    return std::max<qint64>(0, m_header.waveCount());
}

// An analysed file has waveCount group slots followed by as many analysis
// slots. A file whose size disagrees with its count is read only as far as
// both parts agree with the layout, so that every record read can be written
// back to the slot it came from.
qint64 FileOperation::getWaveGroupCount() const
{
    const qint64 count = TmuLayout::groupCount(m_file.size(), isOriginalFile(), waveCount());
    // In an analysed file a group slot past the stored count would lie in the analysis part, hence
    // the cap; a raw file has no such part.
    return isOriginalFile() ? count : std::min(count, waveCount());
}

qint64 FileOperation::getWaveAnalyzeInfoCount() const
{
    return isOriginalFile() ? 0 : std::min(TmuLayout::analysisCount(m_file.size(), waveCount()), waveCount());
}

qint64 FileOperation::groupPartEnd() const
{
    // The offset of the slot after the last one, used as an exclusive limit for reads.
    return TmuLayout::groupOffset(getWaveGroupCount());
}

bool FileOperation::seekWaveGroup(qint64 slot)
{
    // The seek comes last, so a slot out of range leaves the position where it was.
    return slot >= 0 && slot < getWaveGroupCount() && m_file.seek(TmuLayout::groupOffset(slot));
}

bool FileOperation::seekWaveAnalyzeInfo(qint64 slot)
{
    return slot >= 0 && slot < getWaveAnalyzeInfoCount() && m_file.seek(TmuLayout::analysisOffset(waveCount(), slot));
}

bool FileOperation::isWritable() const
{
    if (!m_file.isOpen()) {
        qDebug("%s :file isn't opened", qPrintable(m_targetName));
        return false;
    }
    if (m_openMode != UpdateMode) {
        qDebug("%s :Permission Error!", qPrintable(m_targetName));
        return false;
    }
    return true;
}

bool FileOperation::readRecord(char *destination, qint64 size, qint64 limit)
{
    // A record may end exactly at the limit but not cross it: with limit 100 and size 40, position
    // 60 is accepted and 61 refused.
    if (!m_file.isOpen() || m_file.pos() + size > limit)
        return false;
    return m_file.read(destination, size) == size;
}

bool FileOperation::readWaveGroup(WaveGroup *group)
{
    return readRecord(reinterpret_cast<char *>(group), WAVE_GROUP_SIZE, groupPartEnd());
}

bool FileOperation::readWaveAnalyzeInfo(WaveAnalyzeInfo *info)
{
    // readRecord() checks only the upper limit, so without this test group bytes could be returned
    // as an analysis record.
    if (m_file.pos() < TmuLayout::analysisOffset(waveCount(), 0))
        return false;
    return readRecord(reinterpret_cast<char *>(info), WAVE_ANALYZE_INFO_SIZE,
                      TmuLayout::analysisOffset(waveCount(), getWaveAnalyzeInfoCount()));
}

bool FileOperation::readAllRecords(QList<WaveGroupPtr> *groups, QList<WaveAnalyzeInfoPtr> *infos)
{
    bool whole = readRecordBlocks(groupPartEnd(), groups);
    // When the group part is cut short the position stays before the analysis part, and the
    // analysis records are left out without an error.
    if (whole && !isOriginalFile() && m_file.pos() >= TmuLayout::analysisOffset(waveCount(), 0))
        whole = readRecordBlocks(TmuLayout::analysisOffset(waveCount(), getWaveAnalyzeInfoCount()), infos);
    if (whole && m_file.size() != m_openedSize) {
        qDebug("%s :读取时文件大小改变了 ... %lld, %lld", qPrintable(m_targetName), m_openedSize, m_file.size());
        return fail(QString());
    }
    return whole;
}

// The records are read straight into blocks of memory that nothing fills
// before, one read a block.
template <typename Record>
bool FileOperation::readRecordBlocks(qint64 limit, QList<QSharedPointer<Record>> *records)
{
    static_assert(std::is_trivially_copyable<Record>::value, "records are taken as the bytes read");
    // The division drops an incomplete record at the end, and the maximum covers a position
    // already past the limit.
    qint64 left = m_file.isOpen() ? std::max<qint64>(0, (limit - m_file.pos()) / qint64(sizeof(Record))) : 0;
    records->reserve(records->size() + int(left));
    RecordBlocks<Record> blocks(left);
    while (left > 0) {
        const qint64 count = std::min(left, RecordBlocks<Record>::PerBlock);
        Record *first = blocks.room(count);
        const qint64 read = m_file.read(reinterpret_cast<char *>(first), count * qint64(sizeof(Record)));
        // A failed read gives -1 and counts as no records. If 5 are asked for and the bytes cover
        // three and a half, 3 are appended and the call fails.
        const qint64 whole = std::max<qint64>(0, read) / qint64(sizeof(Record));
        for (Record *record = first; record != first + whole; ++record)
            records->append(blocks.share(record));
        if (whole < count) {
            qDebug("%s :读取记录失败 ... %s", qPrintable(m_targetName), qPrintable(m_file.errorString()));
            return fail(read < 0 ? m_file.errorString() : QString());
        }
        left -= count;
    }
    return true;
}

bool FileOperation::writeRecord(const char *source, qint64 size, qint64 offset)
{
    if (!m_file.seek(offset)) {
        qDebug("%s :定位失败 offset ... %lld", qPrintable(m_targetName), offset);
        return fail(m_file.errorString());
    }
    QString error;
    if (!WriteFailure::writeWhole(&m_file, source, size, &error)) {
        qDebug("%s :写入失败 ... %s", qPrintable(m_targetName), qPrintable(error));
        return fail(error);
    }
    return true;
}

bool FileOperation::writeWaveGroup(const WaveGroup &group, qint64 slot)
{
    if (!isWritable())
        return false;
    // Only existing slots are overwritten; the file never grows here, and a group cannot run into
    // the analysis part.
    if (slot < 0 || slot >= getWaveGroupCount()) {
        qDebug("%s :测点位置超出范围 slot ... %lld", qPrintable(m_targetName), slot);
        return false;
    }
    return writeRecord(reinterpret_cast<const char *>(&group), WAVE_GROUP_SIZE, TmuLayout::groupOffset(slot));
}

bool FileOperation::writeWaveAnalyzeInfo(const WaveAnalyzeInfo &info, qint64 slot)
{
    if (!isWritable())
        return false;
    // The count is 0 for a raw file, so every slot is refused there.
    if (slot < 0 || slot >= getWaveAnalyzeInfoCount()) {
        qDebug("%s :分析结构位置超出范围 slot ... %lld", qPrintable(m_targetName), slot);
        return false;
    }
    return writeRecord(reinterpret_cast<const char *>(&info), WAVE_ANALYZE_INFO_SIZE,
                       TmuLayout::analysisOffset(waveCount(), slot));
}

bool FileOperation::rewriteAllData(const FileHeader &header, const QList<WaveGroupPtr> &groups,
                                   const QList<WaveAnalyzeInfoPtr> &infos)
{
    if (!isWritable())
        return false;
    // The handle is closed while the new file replaces the old one, so that
    // the replacement works on every platform; it is opened again either way.
    const qint64 position = m_file.pos();
    m_file.close();
    QString error;
    const bool written = writeWholeFile(m_targetName, header, groups, infos, &error);
    if (!written)
        fail(error);
    if (!m_file.open(QIODevice::ReadWrite)) {
        qDebug("打开文件失败 fileName, error ... %s, %s", qPrintable(m_targetName), qPrintable(m_file.errorString()));
        return fail(m_file.errorString());
    }
    // After a failed replacement the old header is kept, as it still describes the file on disk.
    if (written)
        m_header = header;
    // The seek stands first so that the position is restored even when the replacement failed.
    return m_file.seek(position) && written;
}

bool FileOperation::writeWholeFile(const QString &fileName, const FileHeader &header,
                                   const QList<WaveGroupPtr> &groups, const QList<WaveAnalyzeInfoPtr> &infos,
                                   QString *error)
{
    RecordFileWriter out(fileName);
    bool written = out.open() == RecordFileWriter::Opened;
    if (written) {
        qDebug("FILE_HEAD_SIZE, getWaveGroupTotalSize(), getWaveAnalyzeInfoTotalSize() ... %d, %d, %d",
               FILE_HEAD_SIZE, WAVE_GROUP_SIZE, WAVE_ANALYZE_INFO_SIZE);
        // The order is the file's layout, and the chain stops at the first failure, so commit() is
        // reached only once everything was written.
        written = out.write(header) && writeRecords(out, groups) && writeRecords(out, infos) && out.commit();
    }
    if (!written && error)
        *error = out.errorString();
    return written;
}
