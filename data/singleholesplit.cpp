/*
 * Cuts a stretch of depth out of a single hole's records and writes it to a new file named after
 * the source and the bounds. endsOf gives the depths at which the records start and stop;
 * outputName and write take bounds in mm, the unit that depthMm makes of typed metres. The smaller
 * bound must come first, as reversed bounds keep no record.
 */
#include "singleholesplit.h"

#include "depthorder.h"
#include "recordfilewriter.h"

#include <QFileInfo>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// Far beyond any depth, and small enough for exact double arithmetic.
constexpr double DepthLimitMm = 1e12;

qint64 wholeMetres(qint64 mm)
{
    return std::llround(double(mm) / 1000.0);
}

} // namespace

qint64 SingleHoleSplit::depthMm(const QString &text)
{
    const double metres = text.toDouble();
    if (!std::isfinite(metres))
        return 0;
    // Clamping after the scaling also catches a product that overflowed to infinity, which llround
    // could not convert.
    return std::llround(std::clamp(metres * 1000.0, -DepthLimitMm, DepthLimitMm));
}

SingleHoleSplit::Ends SingleHoleSplit::endsOf(const QList<WaveGroupPtr> &groups)
{
    if (groups.isEmpty())
        return Ends();
    QVector<qint32> depths;
    depths.reserve(groups.size());
    for (const WaveGroupPtr &group : groups)
        depths.append(group->depth);
    const qint32 first = depths.first();
    const qint32 last = depths.last();
    // Any order other than Downward counts as upward, where the last record is the shallow end.
    return DepthOrder::of(depths) == DepthOrder::Downward ? Ends{first, last} : Ends{last, first};
}

QString SingleHoleSplit::outputName(const QString &source, qint64 beginMm, qint64 endMm)
{
    const QFileInfo info(source);
    return QStringLiteral("%1/%2_%3-%4.%5")
        .arg(info.absolutePath(), info.completeBaseName())
        .arg(wholeMetres(beginMm))
        .arg(wholeMetres(endMm))
        .arg(info.suffix());
}

FileToolResult SingleHoleSplit::write(const QString &source, const FileHeader &header, const QList<WaveGroupPtr> &groups,
                                      qint64 beginMm, qint64 endMm, const FileToolGuard &guard)
{
    RecordFileWriter out(outputName(source, beginMm, endMm));
    const FileToolResult opened = FileToolResult::open(&out, {source}, guard);
    if (!opened.ok())
        return opened;
    // The records are gathered before anything is written, since the header goes first and carries
    // their count.
    QList<WaveGroupPtr> kept;
    for (const WaveGroupPtr &group : groups) {
        const qint64 depth = quint32(group->depth);
        if (depth >= beginMm && depth <= endMm)
            kept.append(group);
    }
    FileHeader written = header;
    written.setWaveCount(kept.size());
    out.write(written);
    for (const WaveGroupPtr &group : kept)
        out.write(*group);
    return FileToolResult::commit(&out);
}
