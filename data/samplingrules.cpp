/*
 * Checks the sampling values of a loaded file against physical bounds, stops at the first one out
 * of range and words it for the user. The search runs from sample counts to intervals, then
 * section values, then the points' tube spacings, because the later bounds are computed from the
 * interval tested earlier. A finding travels as a SamplingDamage holding the stored value and,
 * where the bound varies by file, its limit, from which text() builds the message. The bound for a
 * zero calibration also feeds the number format for typed input, so both follow one formula.
 */
#include "samplingrules.h"

#include "nametables.h"
#include "sectionrules.h"
#include "viewstate.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

constexpr int SingleHoleChannels = 2;
constexpr double MicrosecondsPerTenth = 0.1;
// With 2048 samples to a wave the integer division gives 1048575 tenths, so the longest interval
// is 104857.5 us.
constexpr double LongestSampleInterval = LongestSampleIntervalTenths * MicrosecondsPerTenth; // us

// Gives the free functions here and SamplingDamage::text() one translation context; changing its
// name would detach existing translations.
QString tr(const char *text)
{
    return QCoreApplication::translate("SamplingRules", text);
}

QString microseconds(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// lastSectionOf() yields an index, hence the + 1 to get a count for the loops.
int sectionsOf(const FileHeader &header, bool singleHole)
{
    return singleHole ? SingleHoleChannels : lastSectionOf(header.sectionCount()) + 1;
}

QString sectionWhere(const FileHeader &header, bool singleHole, int section)
{
    if (singleHole)
        return QStringLiteral("CH%1").arg(section + 1);
    // A naming style that gives no name for the section falls back to style 0, so the message
    // still says which section is meant.
    const QString name = sectionName(header.pipeNameStyle(), section);
    return tr("剖面 %1").arg(name.isEmpty() ? sectionName(0, section) : name);
}

// A NaN fails both comparisons and so counts as implausible.
bool isPlausibleInterval(double interval)
{
    return interval > 0.0 && interval <= LongestSampleInterval;
}

// n samples have n - 1 gaps: 512 samples at 10 tenths span 511 us. The max keeps a count of 0 from
// giving a negative span.
double waveSpan(const FileHeader &header, int sampleCount)
{
    return std::max(sampleCount - 1, 0) * (header.sampleInterval() * MicrosecondsPerTenth);
}

// The zero calibration and the time correction of the sections; the header's
// interval is plausible.
SamplingDamage sectionDamage(const FileHeader &header, bool singleHole, int sampleCount)
{
    for (int s = 0; s < sectionsOf(header, singleHole); ++s) {
        const double latest = latestZeroCalibration(header, s, sampleCount);
        const double calibZero = header.calibZero(s);
        // Both ends are allowed: a calibration of exactly 0 or exactly on the last sample passes.
        if (calibZero < 0.0 || calibZero > latest)
            return {SamplingDamage::CalibZero, sectionWhere(header, singleHole, s), calibZero, latest};
        if (singleHole)
            continue;
        const double span = waveSpan(header, sampleCount);
        const double timeAmend = header.timeAmend(s);
        // The correction may go either way, so its size is compared with the span alone, without
        // the section's delay.
        if (std::abs(timeAmend) > span)
            return {SamplingDamage::TimeAmend, sectionWhere(header, singleHole, s), timeAmend, span};
        if (header.holeDistance(s) < 0)
            return {SamplingDamage::TubeDistance, sectionWhere(header, singleHole, s), double(header.holeDistance(s))};
    }
    return SamplingDamage();
}

// The cross-hole spacings of the points: a stored record's or an analysis
// record's, from which the point's speeds are computed.
template <typename Record>
SamplingDamage pointSpacingDamage(const FileHeader &header, const QList<QSharedPointer<Record>> &records)
{
    const int sections = sectionsOf(header, false);
    for (int slot = 0; slot < records.size(); ++slot) {
        const QSharedPointer<Record> &record = records.at(slot);
        // A missing record ends this loop at once but still takes up its slot, so the point
        // numbers reported stay those of the file order.
        for (int s = 0; record && s < sections; ++s) {
            if (record->holeDistance[s] < 0)
                return {SamplingDamage::PointTubeDistance, QString::number(slot + 1),
                        double(record->holeDistance[s]), 0.0, sectionWhere(header, false, s)};
        }
    }
    return SamplingDamage();
}

// The samples of the points' waves: a stored record's or an analysis
// record's, over which the point's picks and results are computed.
template <typename Record>
SamplingDamage sampleCountDamage(const QList<QSharedPointer<Record>> &records)
{
    for (int slot = 0; slot < records.size(); ++slot) {
        const QSharedPointer<Record> &record = records.at(slot);
        if (record && (record->sampleCount < 1 || record->sampleCount > MAX_WAVE_SAMPLES))
            return {SamplingDamage::PointSampleCount, QString::number(slot + 1), double(record->sampleCount)};
    }
    return SamplingDamage();
}

} // namespace

QString SamplingDamage::text() const
{
    const QString longest = microseconds(LongestSampleInterval, 1);
    switch (value) {
    case None:
        break;
    case PointSampleCount:
        // The first arg() call fills %1 and %2 together, leaving %3 as the lowest marker for the
        // second call.
        return tr("第 %1 个测点的采样点数 %2 不合理（应在 1 到 %3 之间）")
            .arg(where, QString::number(stored, 'f', 0))
            .arg(MAX_WAVE_SAMPLES);
    case SampleInterval:
        return tr("采样间隔 %1 μs 不合理（应大于 0 μs，且不超过 %2 μs）").arg(microseconds(stored, 1), longest);
    case PointSampleInterval:
        return tr("第 %1 个测点的采样间隔 %2 μs 不合理（应大于 0 μs，且不超过 %3 μs）")
            .arg(where, microseconds(stored, 1), longest);
    case CalibZero:
        return tr("%1 的校零 %2 μs 不在波形之内（应在 0 μs 到波形最后一个采样的 %3 μs 之间）")
            .arg(where, microseconds(stored, 0), microseconds(limit, 1));
    case TimeAmend:
        return tr("%1 的声时修正 %2 μs 不合理（应在 -%3 μs 到 %3 μs 之间）")
            .arg(where, microseconds(stored, 0), microseconds(limit, 1));
    case TubeDistance:
        return tr("%1 的管距 %2 mm 不合理（不应小于 0 mm）").arg(where, QString::number(stored, 'f', 0));
    case PointTubeDistance:
        return tr("第 %1 个测点%2 的管距 %3 mm 不合理（不应小于 0 mm）")
            .arg(where, section, QString::number(stored, 'f', 0));
    }
    return QString();
}

SamplingDamage firstImplausibleSampling(const FileHeader &header, bool singleHole, int sampleCount,
                                        const QList<WaveGroupPtr> &groups, const QList<WaveAnalyzeInfoPtr> &infos)
{
    const SamplingDamage countInGroups = sampleCountDamage(groups);
    const SamplingDamage count = countInGroups.found() ? countInGroups : sampleCountDamage(infos);
    if (count.found())
        return count;
    // This must pass before sectionDamage() runs: with an interval of 0 the wave span would be 0,
    // and a sound zero calibration would be blamed instead.
    const double interval = header.sampleInterval() * MicrosecondsPerTenth;
    if (!isPlausibleInterval(interval))
        return {SamplingDamage::SampleInterval, QString(), interval};
    for (int slot = 0; slot < infos.size(); ++slot) {
        const WaveAnalyzeInfoPtr &info = infos.at(slot);
        // The record's interval is compared as us directly, while the header's is first scaled
        // from tenths.
        if (info && !isPlausibleInterval(double(info->sampleInterval)))
            return {SamplingDamage::PointSampleInterval, QString::number(slot + 1), double(info->sampleInterval)};
    }
    const SamplingDamage damage = sectionDamage(header, singleHole, sampleCount);
    // Single-hole files stop here, since the spacings checked below belong to tube sections.
    if (damage.found() || singleHole)
        return damage;
    const SamplingDamage inGroups = pointSpacingDamage(header, groups);
    return inGroups.found() ? inGroups : pointSpacingDamage(header, infos);
}

double latestZeroCalibration(const FileHeader &header, int section, int sampleCount)
{
    return header.delay(section) * MicrosecondsPerTenth + waveSpan(header, sampleCount);
}

NumberFormat zeroCalibrationFormat(const FileHeader &header, int section)
{
    // Rounding down keeps the largest whole number within the bound: a delay of 5 tenths plus a
    // span of 511 us gives 511.5, so 511 is accepted and 512 is not.
    return NumberFormat::whole().within(0.0, std::floor(latestZeroCalibration(header, section, getWaveSampleCount())));
}
