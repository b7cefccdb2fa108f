#ifndef JOURNALFIXTURE_H
#define JOURNALFIXTURE_H

#include "fileheader.h"
#include "rollbackjournal.h"
#include "tmulayout.h"

#include <QByteArray>
#include <QFile>
#include <QVector>

#include <cstring>

// Journals of saves in place cut short, made without a save: the journal is
// written as a save writes it, then the test writes in place what the save
// would have written before it was cut.
namespace JournalFixture {

using Range = RollbackJournal::Range;

inline QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Overwrites bytes at offset without changing the file's size.
inline bool overwrite(const QString &fileName, qint64 offset, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadWrite) && file.seek(offset) && file.write(bytes) == bytes.size();
}

inline QByteArray changed(const QByteArray &bytes)
{
    QByteArray result = bytes;
    for (char &byte : result)
        byte = char(byte ^ 0x5a);
    return result;
}

// An update of the header and of the two records of slot 1 of a file with
// pointCount points: the header gets another project name, every byte of the
// records changes.
inline QVector<Range> updateOf(const QByteArray &oldBytes, int pointCount)
{
    FileHeader header;
    std::memcpy(header.data(), oldBytes.constData(), FILE_HEAD_SIZE);
    header.setProjectName(QStringLiteral("changed"));
    const int group = int(TmuLayout::groupOffset(1));
    const int analysis = int(TmuLayout::analysisOffset(pointCount, 1));
    return {{0, QByteArray(header.data(), FILE_HEAD_SIZE)},
            {group, changed(oldBytes.mid(group, WAVE_GROUP_SIZE))},
            {analysis, changed(oldBytes.mid(analysis, WAVE_ANALYZE_INFO_SIZE))}};
}

// What a save cut short leaves: the complete journal, the first written
// ranges in place and torn bytes of the next one; the lock goes with the
// program.
inline bool cutUpdate(const QString &fileName, const QVector<Range> &ranges, int written, int torn = 0)
{
    {
        RollbackJournal journal(fileName);
        if (!journal.begin(ranges))
            return false;
    }
    for (int i = 0; i < written; ++i) {
        if (!overwrite(fileName, ranges.at(i).offset, ranges.at(i).newBytes))
            return false;
    }
    return torn == 0 || overwrite(fileName, ranges.at(written).offset, ranges.at(written).newBytes.left(torn));
}

} // namespace JournalFixture

#endif // JOURNALFIXTURE_H
