#ifndef SINGLEHOLEMERGE_H
#define SINGLEHOLEMERGE_H

#include "fileheader.h"
#include "filetoolresult.h"

#include <QString>
#include <QStringList>

class RecordFileWriter;
struct WaveGroup;

// Joins stored single-hole files into one: the chosen slots from the last to
// the first, the header of the first file taken with the count of the records
// written as its point count, and every record that is not deeper than the
// record written before it.
class SingleHoleMerge
{
public:
    static constexpr int SlotCount = 10;

    // The folder of the lowest-numbered chosen slot, its name up to its
    // extension without the suffix "_<begin>-<end>" that a split gives, and
    // "_合并.tmu"; empty when no slot is chosen.
    static QString targetName(const QStringList &slotFiles);
    // slotFiles holds one path per slot, empty for a free slot. A chosen file that
    // cannot be read whole ends the merge with nothing written.
    static FileToolResult merge(const QStringList &slotFiles, const QString &target, const FileToolGuard &guard);

private:
    SingleHoleMerge(RecordFileWriter *out);
    FileToolResult append(const QString &fileName);
    void appendGroup(const WaveGroup &group);

    RecordFileWriter *m_out;
    FileHeader m_header;
    bool m_headerWritten = false;
    qint32 m_written = 0;
    quint32 m_lastDepth = 0;
};

#endif // SINGLEHOLEMERGE_H
