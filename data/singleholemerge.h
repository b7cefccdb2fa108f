#ifndef SINGLEHOLEMERGE_H
#define SINGLEHOLEMERGE_H

#include "depthorder.h"
#include "fileheader.h"
#include "filetoolresult.h"

#include <QString>
#include <QStringList>

#include <functional>

class RecordFileWriter;
struct WaveGroup;

// Joins stored single-hole files, the pieces of one hole, into one file that
// runs as they run (depthorder.h), read from the records of each. The slots are
// chosen from the shallowest piece on. Pieces recorded upward are joined from
// the last chosen slot to the first, and a record deeper than the record
// written before it is left out; pieces recorded top-down are joined from the
// first slot to the last, and a record shallower than the one before is left
// out. The header of the first file joined is taken with the count of the
// records written as its point count.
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
    SingleHoleMerge(RecordFileWriter *out, DepthOrder::Direction direction);
    // Reads the header and every record of a chosen file: header and take
    // get them in file order.
    static FileToolResult read(const QString &fileName, const std::function<void(const FileHeader &)> &header,
                               const std::function<void(const WaveGroup &)> &take);
    static FileToolResult directionOf(const QStringList &chosen, DepthOrder::Direction *direction);
    FileToolResult append(const QString &fileName);
    void appendGroup(const WaveGroup &group);

    RecordFileWriter *m_out;
    DepthOrder::Direction m_direction;
    FileHeader m_header;
    bool m_headerWritten = false;
    qint32 m_written = 0;
    quint32 m_lastDepth = 0;
};

#endif // SINGLEHOLEMERGE_H
