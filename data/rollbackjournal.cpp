#include "rollbackjournal.h"

#include "disksync.h"
#include "fileheader.h"
#include "tmulayout.h"
#include "writeaccess.h"
#include "writefailure.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <QtDebug>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char Magic[] = "TMU-ROLLBACK-2";
constexpr int MagicSize = sizeof Magic - 1;
constexpr qint64 EndMark = -1;
constexpr qint64 PieceSize = 512;
// Offsets, sizes, counts and checksums are eight bytes each.
constexpr qint64 NumberSize = 8;

using Report = RollbackJournal::Report;
using Recovery = RollbackJournal::Recovery;
using Unusable = RollbackJournal::Unusable;

struct Entry
{
    qint64 offset = 0;
    qint64 size = 0;
    QVector<quint64> oldSums; // one a piece
    QVector<quint64> newSums;
};

enum class Structure { Complete, Incomplete, Foreign };
enum class FileState { Old, PartlyNew, Neither };
enum class LockState { Held, HeldByAnother, Unsupported };

// The data file as the entries of its journal must fit it: its size and the
// number of records its header names.
struct DataFile
{
    qint64 size = 0;
    qint64 records = 0;
};

// The journal as far as it could be read: its structure and every entry met,
// with as many checksums as were readable.
struct Walk
{
    Structure structure = Structure::Incomplete;
    QVector<Entry> entries;
};

QByteArray encoded(const QString &fileName)
{
    return QFile::encodeName(fileName);
}

QString realName(const QString &fileName)
{
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    return canonical.isEmpty() ? fileName : canonical;
}

QString folderOf(const QString &fileName)
{
    return QFileInfo(fileName).absolutePath();
}

qint64 pieceCount(qint64 offset, qint64 size)
{
    return size <= 0 ? 0 : (offset + size - 1) / PieceSize - offset / PieceSize + 1;
}

// The first eight bytes of the SHA-1 of a piece.
quint64 checksum(const char *bytes, qint64 size)
{
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromRawData(bytes, int(size)), QCryptographicHash::Sha1);
    return qFromBigEndian<quint64>(digest.constData());
}

// The checksums of the pieces of bytes that lie at offset in the file.
QVector<quint64> checksums(qint64 offset, const QByteArray &bytes)
{
    QVector<quint64> sums;
    sums.reserve(int(pieceCount(offset, bytes.size())));
    qint64 at = 0;
    while (at < bytes.size()) {
        const qint64 end = std::min<qint64>(bytes.size(), ((offset + at) / PieceSize + 1) * PieceSize - offset);
        sums.append(checksum(bytes.constData() + at, end - at));
        at = end;
    }
    return sums;
}

// Offset, size, two checksums a piece and the old bytes.
qint64 entrySize(qint64 offset, qint64 size)
{
    return 2 * NumberSize + 2 * NumberSize * pieceCount(offset, size) + size;
}

bool writeEntry(QFile *source, const RollbackJournal::Range &range, QDataStream *out)
{
    const qint64 size = range.newBytes.size();
    if (!source->seek(range.offset))
        return false;
    const QByteArray old = source->read(size);
    if (old.size() != size)
        return false;
    *out << range.offset << size;
    for (quint64 sum : checksums(range.offset, old))
        *out << sum;
    for (quint64 sum : checksums(range.offset, range.newBytes))
        *out << sum;
    return out->writeRawData(old.constData(), old.size()) == old.size();
}

DataFile dataFileOf(QFile *file)
{
    DataFile data;
    data.size = file->size();
    FileHeader header;
    if (file->seek(0) && file->read(header.data(), FILE_HEAD_SIZE) == FILE_HEAD_SIZE)
        data.records = std::max<qint64>(0, header.waveCount());
    return data;
}

// One header or one record of the file, inside the file.
bool isWholeRecord(qint64 offset, qint64 size, const DataFile &file)
{
    if (offset < 0 || size <= 0 || offset > file.size - size)
        return false;
    if (offset < FILE_HEAD_SIZE)
        return offset == 0 && size == FILE_HEAD_SIZE;
    const qint64 analysis = TmuLayout::analysisOffset(file.records, 0);
    if (offset < analysis)
        return size == WAVE_GROUP_SIZE && (offset - FILE_HEAD_SIZE) % WAVE_GROUP_SIZE == 0;
    return size == WAVE_ANALYZE_INFO_SIZE && (offset - analysis) % WAVE_ANALYZE_INFO_SIZE == 0
           && (offset - analysis) / WAVE_ANALYZE_INFO_SIZE < file.records;
}

// Reads the head: Complete when it is this format's and names fileSize.
Structure readHead(QDataStream *in, qint64 fileSize)
{
    char magic[MagicSize];
    const int read = in->readRawData(magic, MagicSize);
    if (read < 0 || QByteArray(magic, read) != QByteArray(Magic, read))
        return Structure::Foreign;
    qint64 storedSize = 0;
    *in >> storedSize;
    if (read < MagicSize || in->status() != QDataStream::Ok)
        return Structure::Incomplete;
    return storedSize == fileSize ? Structure::Complete : Structure::Foreign;
}

// Reads count checksums; false when the journal ends among them.
bool readSums(QDataStream *in, int count, QVector<quint64> *sums)
{
    for (int i = 0; i < count; ++i) {
        quint64 sum = 0;
        *in >> sum;
        if (in->status() != QDataStream::Ok)
            return false;
        sums->append(sum);
    }
    return true;
}

// Walks the entries without reading their old bytes: Complete when every
// entry is a whole header or record of the file, none comes twice and the
// end mark counts them. The first entry that is not ends the walk: a journal
// has at most one entry per header and record of its file.
Walk walkEntries(QFile *journal, const DataFile &file)
{
    Walk walk;
    const auto ended = [&walk](Structure structure) {
        walk.structure = structure;
        return walk;
    };
    QDataStream in(journal);
    const Structure head = readHead(&in, file.size);
    if (head != Structure::Complete)
        return ended(head);
    QSet<qint64> offsets;
    for (;;) {
        Entry entry;
        in >> entry.offset >> entry.size;
        if (in.status() != QDataStream::Ok)
            return ended(Structure::Incomplete);
        // The end mark holds the count of entries in place of a size.
        if (entry.offset == EndMark)
            return ended(entry.size == walk.entries.size() ? Structure::Complete : Structure::Foreign);
        if (!isWholeRecord(entry.offset, entry.size, file) || offsets.contains(entry.offset))
            return ended(Structure::Foreign);
        offsets.insert(entry.offset);
        const int pieces = int(pieceCount(entry.offset, entry.size));
        const bool whole = readSums(&in, pieces, &entry.oldSums) && readSums(&in, pieces, &entry.newSums)
                           && in.skipRawData(int(entry.size)) == entry.size;
        walk.entries.append(entry);
        if (!whole)
            return ended(Structure::Incomplete);
    }
}

// Hands every entry of a complete journal with its old bytes to visit, which
// returns false to stop; false when one did.
bool forEachEntry(QFile *journal, const std::function<bool(const Entry &, const QByteArray &)> &visit)
{
    if (!journal->seek(MagicSize))
        return false;
    QDataStream in(journal);
    qint64 fileSize = 0;
    in >> fileSize;
    Entry entry;
    for (;;) {
        in >> entry.offset >> entry.size;
        if (in.status() != QDataStream::Ok)
            return false;
        if (entry.offset == EndMark)
            return true;
        const int pieces = int(pieceCount(entry.offset, entry.size));
        entry.oldSums.resize(pieces);
        entry.newSums.resize(pieces);
        for (quint64 &sum : entry.oldSums)
            in >> sum;
        for (quint64 &sum : entry.newSums)
            in >> sum;
        QByteArray old(int(entry.size), Qt::Uninitialized);
        if (in.readRawData(old.data(), old.size()) != old.size() || !visit(entry, old))
            return false;
    }
}

// Whether each piece of the file holds its old or its new bytes, and whether
// the journal's own old bytes are sound.
FileState stateOf(QFile *journal, QFile *file)
{
    bool partlyNew = false;
    const bool matches = forEachEntry(journal, [file, &partlyNew](const Entry &entry, const QByteArray &old) {
        if (old.size() != entry.size || !file->seek(entry.offset))
            return false;
        const QByteArray present = file->read(entry.size);
        if (checksums(entry.offset, old) != entry.oldSums || present.size() != old.size())
            return false;
        if (present == old)
            return true;
        const QVector<quint64> sums = checksums(entry.offset, present);
        for (int piece = 0; piece < sums.size(); ++piece) {
            if (sums.at(piece) == entry.oldSums.at(piece))
                continue;
            if (sums.at(piece) != entry.newSums.at(piece))
                return false;
            partlyNew = true;
        }
        return true;
    });
    if (!matches)
        return FileState::Neither;
    return partlyNew ? FileState::PartlyNew : FileState::Old;
}

// Whether every piece the entries name still holds its old bytes, as far as
// their checksums could be read.
bool holdsOldBytes(QFile *file, const QVector<Entry> &entries)
{
    for (const Entry &entry : entries) {
        if (!file->seek(entry.offset))
            return false;
        const QByteArray present = file->read(entry.size);
        if (present.size() != entry.size)
            return false;
        const QVector<quint64> sums = checksums(entry.offset, present);
        if (!std::equal(entry.oldSums.cbegin(), entry.oldSums.cend(), sums.cbegin()))
            return false;
    }
    return true;
}

// Writes the old bytes of every entry back and flushes the file to disk.
bool applyEntries(QFile *journal, QFile *file)
{
    const bool written = forEachEntry(journal, [file](const Entry &entry, const QByteArray &old) {
        return file->seek(entry.offset) && file->write(old) == old.size();
    });
    return written && flushToDisk(file);
}

LockState lockExclusively(int descriptor)
{
    if (descriptor < 0)
        return LockState::Unsupported;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return LockState::Held;
    return errno == EWOULDBLOCK ? LockState::HeldByAnother : LockState::Unsupported;
}

RollbackJournal::Place placeOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return RollbackJournal::Place::Fifo;
    if (S_ISDIR(mode))
        return RollbackJournal::Place::Folder;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return RollbackJournal::Place::Device;
    if (S_ISSOCK(mode))
        return RollbackJournal::Place::Socket;
    if (S_ISLNK(mode))
        return RollbackJournal::Place::SymbolicLink;
    return RollbackJournal::Place::Special;
}

// Removes a journal that is no longer needed; one that cannot be removed
// (a folder the user may not write) is harmless now and stays.
void removeJournal(const QString &journalName)
{
    if (QFile::remove(journalName) && syncFolder(folderOf(journalName)))
        return;
    qDebug("%s :无法删除保存日志，文件不受影响", qPrintable(journalName));
}

QString asideLogText(const Report &report)
{
    switch (report.unusable) {
    case Unusable::NotOfThisFile:
        break;
    case Unusable::OtherUser:
        return QStringLiteral("保存日志属于无权写入此文件的用户 %1，").arg(report.journalOwner);
    case Unusable::CutAfterWriting:
        return QStringLiteral("保存日志不完整，而文件已被部分改写，");
    }
    return QStringLiteral("保存日志与文件的内容不符，");
}

// Moves the journal aside where move is true.
Report setAside(Report report, Unusable unusable, bool move)
{
    report.outcome = Recovery::SetAside;
    report.unusable = unusable;
    report.keptAs = report.journalName;
    if (!move)
        return report;
    const QString stale = report.journalName + QStringLiteral(".stale");
    if (::rename(encoded(report.journalName).constData(), encoded(stale).constData()) == 0) {
        syncFolder(folderOf(stale));
        report.keptAs = stale;
    }
    qDebug("%s :%s文件未被改动，日志保留为 %s", qPrintable(report.journalName), qPrintable(asideLogText(report)),
           qPrintable(report.keptAs));
    return report;
}

Report notAJournal(Report report, mode_t mode)
{
    qDebug("%s :保存日志的位置不是普通文件，文件与它都不改动", qPrintable(report.journalName));
    report.outcome = Recovery::NotAJournal;
    report.place = placeOf(mode);
    return report;
}

// Whether the journal's owner may write the file: only then can the journal
// be one of its saves. *owner receives the name of one who may not. A file
// that cannot even be looked at is not written either (settle() finds so).
bool ownerMayWrite(const struct stat &journal, int fileDescriptor, const QString &fileName, QString *owner)
{
    struct stat file;
    const bool found = fileDescriptor >= 0 ? ::fstat(fileDescriptor, &file) == 0
                                           : ::stat(encoded(fileName).constData(), &file) == 0;
    if (!found)
        return true;
    const WriteAccess::User user = WriteAccess::user(journal.st_uid);
    if (WriteAccess::mayWrite(user, {file.st_uid, file.st_gid, file.st_mode}))
        return true;
    *owner = user.name;
    return false;
}

Report cannotApply(Report report, RollbackJournal::Obstacle obstacle, const QString &reason = QString())
{
    report.outcome = Recovery::CannotApply;
    report.obstacle = obstacle;
    report.systemReason = reason;
    qDebug("%s :存在未完成的保存，无法恢复 ... %s", qPrintable(report.journalName), qPrintable(reason));
    return report;
}

// Why a file that needs its old bytes back cannot be opened for writing.
Report writeRefused(Report report, const QFile &file)
{
    if (!QFileInfo(folderOf(file.fileName())).isWritable())
        return cannotApply(report, RollbackJournal::Obstacle::FolderReadOnly);
    if (!QFileInfo(file.fileName()).isWritable())
        return cannotApply(report, RollbackJournal::Obstacle::FileReadOnly);
    return cannotApply(report, RollbackJournal::Obstacle::SystemError, file.errorString());
}

} // namespace

RollbackJournal::RollbackJournal(const QString &fileName)
    : m_fileName(realName(fileName))
{
}

RollbackJournal::~RollbackJournal()
{
    unlock();
}

QString RollbackJournal::journalName(const QString &fileName)
{
    return realName(fileName) + QStringLiteral(".journal");
}

QString RollbackJournal::staleName(const QString &fileName)
{
    return journalName(fileName) + QStringLiteral(".stale");
}

void RollbackJournal::setFreeSpaceProbe(const std::function<qint64(const QString &)> &probe)
{
    m_freeSpace = probe;
}

// A file system without advisory locks saves as before.
bool RollbackJournal::lock()
{
    unlock();
    m_lock = ::open(encoded(m_fileName).constData(), O_RDWR | O_CLOEXEC);
    switch (lockExclusively(m_lock)) {
    case LockState::Held:
        return true;
    case LockState::Unsupported:
        qDebug("%s :无法锁定文件，不加锁保存 ... %d", qPrintable(m_fileName), errno);
        return m_lock >= 0;
    case LockState::HeldByAnother:
        break;
    }
    qDebug("%s :另一个程序正在保存此文件", qPrintable(m_fileName));
    m_error = QCoreApplication::translate("RollbackJournal", "另一个程序正在保存此文件");
    unlock();
    return false;
}

void RollbackJournal::unlock()
{
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
}

bool RollbackJournal::hasRoom(const QVector<Range> &ranges)
{
    // The magic, the file size and the end mark with the count.
    qint64 needed = MagicSize + 3 * NumberSize;
    for (const Range &range : ranges)
        needed += entrySize(range.offset, range.newBytes.size());
    const QString folder = folderOf(m_fileName);
    const qint64 free = m_freeSpace ? m_freeSpace(folder) : QStorageInfo(folder).bytesAvailable();
    if (free < 0 || free >= needed)
        return true;
    qDebug("%s :磁盘空间不足，无法写入保存日志 needed, free ... %lld, %lld", qPrintable(m_fileName), needed, free);
    m_spaceNeeded = needed;
    return false;
}

// The journal holds the file's old bytes: it is no more readable than the
// file. It takes the file's owner and group where the system allows, or the
// group alone when a member of it saves (so that the group's members, who may
// write the file, can apply it); without the file's group only its owner
// reads it.
bool RollbackJournal::createJournal(QFile *journal)
{
    const QString name = journalName(m_fileName);
    struct stat file;
    if (::stat(encoded(m_fileName).constData(), &file) != 0) {
        m_error = WriteFailure::systemText(errno);
        return false;
    }
    const int descriptor =
        ::open(encoded(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        m_error = WriteFailure::systemText(errno);
        m_notCreated = true;
        qDebug("%s :无法建立保存日志 ... %s", qPrintable(name), qPrintable(m_error));
        return false;
    }
    const bool sameGroup = ::fchown(descriptor, file.st_uid, file.st_gid) == 0
                           || ::fchown(descriptor, uid_t(-1), file.st_gid) == 0;
    if (::fchmod(descriptor, file.st_mode & (sameGroup ? 0666 : 0600)) == 0
        && journal->open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return true;
    m_error = WriteFailure::systemText(errno);
    ::close(descriptor);
    QFile::remove(name);
    return false;
}

bool RollbackJournal::begin(const QVector<Range> &ranges)
{
    m_spaceNeeded = 0;
    m_error.clear();
    m_notCreated = false;
    QFile journal;
    if (!lock() || !hasRoom(ranges) || !createJournal(&journal)) {
        unlock();
        return false;
    }
    QFile source(m_fileName);
    QDataStream out(&journal);
    // A buffered write that the disk cuts short leaves the reason in errno only.
    errno = 0;
    bool written = source.open(QIODevice::ReadOnly) && out.writeRawData(Magic, MagicSize) == MagicSize;
    out << source.size();
    for (const Range &range : ranges)
        written = written && writeEntry(&source, range, &out);
    out << EndMark << qint64(ranges.size());
    written = written && out.status() == QDataStream::Ok && flushToDisk(&journal) && syncFolder(folderOf(m_fileName));
    if (!written) {
        m_error = errno != 0 ? WriteFailure::systemText(errno) : journal.errorString();
        qDebug("%s :保存日志写入失败，文件不变 ... %s", qPrintable(m_fileName), qPrintable(m_error));
        journal.close();
        QFile::remove(journalName(m_fileName));
        unlock();
    }
    return written;
}

// The journal's removal reaches the disk before the save counts as done:
// a journal that came back after a power loss would undo the save.
bool RollbackJournal::finish()
{
    QFile journal(journalName(m_fileName));
    if (!journal.remove()) {
        m_error = journal.errorString();
        qDebug("%s :无法删除保存日志 ... %s", qPrintable(m_fileName), qPrintable(m_error));
        return false;
    }
    if (!syncFolder(folderOf(journal.fileName()))) {
        m_error = WriteFailure::systemText(errno);
        qDebug("%s :无法删除保存日志 ... %s", qPrintable(m_fileName), qPrintable(m_error));
        return false;
    }
    unlock();
    return true;
}

bool RollbackJournal::rollBack()
{
    Report report;
    report.journalName = journalName(m_fileName);
    QFile journal(report.journalName);
    const bool restored =
        journal.open(QIODevice::ReadOnly) && settle(report, &journal, Settling::Apply).outcome == Recovery::Recovered;
    unlock();
    return restored;
}

RollbackJournal::Report RollbackJournal::recover(const QString &fileName)
{
    return settleFound(fileName, Settling::Apply);
}

RollbackJournal::Report RollbackJournal::inspect(const QString &fileName)
{
    return settleFound(fileName, Settling::Inspect);
}

RollbackJournal::Report RollbackJournal::settleFound(const QString &fileName, Settling settling)
{
    Report report;
    report.journalName = journalName(fileName);
    struct stat found;
    if (::lstat(encoded(report.journalName).constData(), &found) != 0)
        return report;
    // Opening a FIFO could wait for ever, and none of these is a journal.
    if (!S_ISREG(found.st_mode))
        return notAJournal(report, found.st_mode);
    RollbackJournal journal(fileName);
    int descriptor = ::open(encoded(journal.m_fileName).constData(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0)
        descriptor = ::open(encoded(journal.m_fileName).constData(), O_RDONLY | O_CLOEXEC);
    journal.m_lock = descriptor;
    if (lockExclusively(descriptor) == LockState::HeldByAnother) {
        qDebug("%s :另一个程序正在保存此文件，不恢复", qPrintable(journal.m_fileName));
        report.outcome = Recovery::BeingSaved;
        return report;
    }
    // What is read is what is judged, even if the name was given to another
    // file since it was looked at.
    const int stored = ::open(encoded(report.journalName).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const int openError = errno;
    if (stored >= 0 && (::fstat(stored, &found) != 0 || !S_ISREG(found.st_mode))) {
        ::close(stored);
        return notAJournal(report, found.st_mode);
    }
    if (!ownerMayWrite(found, descriptor, journal.m_fileName, &report.journalOwner)) {
        if (stored >= 0)
            ::close(stored);
        return setAside(report, Unusable::OtherUser, settling == Settling::Apply);
    }
    if (stored < 0)
        return cannotApply(report, Obstacle::SystemError, WriteFailure::systemText(openError));
    QFile storedJournal;
    if (!storedJournal.open(stored, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(stored);
        return cannotApply(report, Obstacle::SystemError, storedJournal.errorString());
    }
    return journal.settle(report, &storedJournal, settling);
}

RollbackJournal::Report RollbackJournal::settle(Report report, QFile *journal, Settling settling) const
{
    const bool apply = settling == Settling::Apply;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return cannotApply(report, Obstacle::SystemError, file.errorString());
    const Walk walk = walkEntries(journal, dataFileOf(&file));
    switch (walk.structure) {
    case Structure::Incomplete:
        if (!holdsOldBytes(&file, walk.entries))
            return setAside(report, Unusable::CutAfterWriting, apply);
        report.outcome = Recovery::Discarded;
        if (apply) {
            qDebug("%s :保存日志不完整，文件未被改动，删除日志", qPrintable(m_fileName));
            removeJournal(report.journalName);
        }
        return report;
    case Structure::Foreign:
        return setAside(report, Unusable::NotOfThisFile, apply);
    case Structure::Complete:
        break;
    }
    switch (stateOf(journal, &file)) {
    case FileState::Neither:
        return setAside(report, Unusable::NotOfThisFile, apply);
    case FileState::Old:
        report.outcome = Recovery::NothingToApply;
        if (apply) {
            qDebug("%s :上次保存未写入文件，文件保持原样", qPrintable(m_fileName));
            removeJournal(report.journalName);
        }
        return report;
    case FileState::PartlyNew:
        break;
    }
    file.close();
    if (!file.open(QIODevice::ReadWrite))
        return writeRefused(report, file);
    report.outcome = Recovery::Recovered;
    if (!apply)
        return report;
    if (!applyEntries(journal, &file))
        return cannotApply(report, Obstacle::SystemError, file.errorString());
    qDebug("%s :上次保存未完成，已恢复保存前的内容", qPrintable(m_fileName));
    removeJournal(report.journalName);
    return report;
}

void RollbackJournal::discardAfterReplacement(const QString &fileName)
{
    const QString name = journalName(fileName);
    struct stat found;
    if (::lstat(encoded(name).constData(), &found) != 0 || !S_ISREG(found.st_mode))
        return;
    // The new file's name reaches the disk first: should a power cut undo the
    // replacement, the old file must still find its journal.
    syncFolder(folderOf(name));
    qDebug("%s :文件已被整体替换，删除旧的保存日志", qPrintable(name));
    removeJournal(name);
}
