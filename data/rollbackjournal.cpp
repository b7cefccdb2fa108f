#include "rollbackjournal.h"

#include "disksync.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>

namespace {

constexpr char Magic[] = "TMU-ROLLBACK-1";
constexpr int MagicSize = sizeof Magic - 1;
constexpr qint64 EndMark = -1;
// Far beyond the largest record: an entry is one header or one record.
constexpr qint64 MaxEntrySize = 1 << 24;

struct Entry
{
    qint64 offset = 0;
    qint64 size = 0;
};

bool readEntry(QDataStream *in, Entry *entry)
{
    *in >> entry->offset >> entry->size;
    return in->status() == QDataStream::Ok;
}

bool fitsFile(const Entry &entry, qint64 fileSize)
{
    return entry.size > 0 && entry.size <= std::min(fileSize, MaxEntrySize) && entry.offset >= 0
           && entry.offset <= fileSize - entry.size;
}

// Reads the journal's head; the stored file size goes to *fileSize.
bool readHead(QDataStream *in, qint64 *fileSize)
{
    char magic[MagicSize];
    if (in->readRawData(magic, MagicSize) != MagicSize || QByteArray(magic, MagicSize) != Magic)
        return false;
    *in >> *fileSize;
    return in->status() == QDataStream::Ok && *fileSize >= 0;
}

// Walks the entries up to the end mark without reading their bytes: true
// when every entry is whole and lies inside the file, and the end mark
// counts them.
bool isComplete(QDataStream *in, qint64 fileSize)
{
    qint64 count = 0;
    Entry entry;
    while (readEntry(in, &entry)) {
        if (entry.offset == EndMark)
            return entry.size == count;
        if (!fitsFile(entry, fileSize) || in->skipRawData(int(entry.size)) != entry.size)
            return false;
        ++count;
    }
    return false;
}

// Writes the old bytes of every entry back and flushes the file to disk.
bool restoreEntries(QDataStream *in, QFile *file)
{
    Entry entry;
    while (readEntry(in, &entry) && entry.offset != EndMark) {
        QByteArray bytes(int(entry.size), Qt::Uninitialized);
        if (in->readRawData(bytes.data(), bytes.size()) != bytes.size() || !file->seek(entry.offset)
            || file->write(bytes) != bytes.size())
            return false;
    }
    return in->status() == QDataStream::Ok && flushToDisk(file);
}

bool copyOldBytes(QFile *source, const RollbackJournal::Range &range, QDataStream *out)
{
    if (!source->seek(range.offset))
        return false;
    const QByteArray old = source->read(range.size);
    if (old.size() != range.size)
        return false;
    *out << range.offset << range.size;
    return out->writeRawData(old.constData(), old.size()) == old.size();
}

} // namespace

RollbackJournal::RollbackJournal(const QString &fileName)
    : m_fileName(fileName)
{
}

QString RollbackJournal::journalName(const QString &fileName)
{
    return fileName + QStringLiteral(".journal");
}

bool RollbackJournal::begin(const QVector<Range> &ranges)
{
    QFile source(m_fileName);
    QFile journal(journalName(m_fileName));
    const QFileInfo found(journal.fileName());
    if ((found.exists() || found.isSymLink()) && !found.isFile()) {
        qDebug("%s :保存日志的位置不是普通文件", qPrintable(m_fileName));
        return false;
    }
    if (!source.open(QIODevice::ReadOnly) || !journal.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug("%s :无法建立保存日志 ... %s", qPrintable(m_fileName), qPrintable(journal.errorString()));
        return false;
    }
    QDataStream out(&journal);
    bool written = out.writeRawData(Magic, MagicSize) == MagicSize;
    out << source.size();
    for (const Range &range : ranges)
        written = written && copyOldBytes(&source, range, &out);
    out << EndMark << qint64(ranges.size());
    written = written && out.status() == QDataStream::Ok && flushToDisk(&journal)
              && syncFolder(QFileInfo(journal.fileName()).absolutePath());
    if (!written) {
        qDebug("%s :保存日志写入失败，文件不变 ... %s", qPrintable(m_fileName), qPrintable(journal.errorString()));
        journal.close();
        journal.remove();
    }
    return written;
}

bool RollbackJournal::finish()
{
    if (QFile::remove(journalName(m_fileName)))
        return true;
    qDebug("%s :无法删除保存日志", qPrintable(m_fileName));
    return false;
}

bool RollbackJournal::rollBack()
{
    return recover(m_fileName) == Recovered;
}

RollbackJournal::Recovery RollbackJournal::recover(const QString &fileName)
{
    QFile journal(journalName(fileName));
    const QFileInfo found(journal.fileName());
    if (!found.exists() && !found.isSymLink())
        return NoJournal;
    // Opening a pipe or a device could wait for ever.
    if (!found.isFile()) {
        qDebug("%s :保存日志不是普通文件，无法恢复", qPrintable(fileName));
        return RecoveryFailed;
    }
    QFile file(fileName);
    if (!journal.open(QIODevice::ReadOnly) || !file.open(QIODevice::ReadWrite)) {
        qDebug("%s :存在未完成的保存，无法恢复 ... %s", qPrintable(fileName), qPrintable(journal.errorString()));
        return RecoveryFailed;
    }
    QDataStream in(&journal);
    qint64 fileSize = 0;
    if (!readHead(&in, &fileSize) || fileSize != file.size() || !isComplete(&in, fileSize)) {
        qDebug("%s :保存日志不完整或不属于此文件，文件未被改动，删除日志", qPrintable(fileName));
        journal.close();
        return journal.remove() ? Discarded : RecoveryFailed;
    }
    // Second pass, now that the journal is known to be whole.
    if (!journal.seek(0) || !readHead(&in, &fileSize) || !restoreEntries(&in, &file)) {
        qDebug("%s :恢复保存前的内容失败 ... %s", qPrintable(fileName), qPrintable(file.errorString()));
        return RecoveryFailed;
    }
    file.close();
    journal.close();
    qDebug("%s :上次保存未完成，已恢复保存前的内容", qPrintable(fileName));
    return journal.remove() ? Recovered : RecoveryFailed;
}
