/*
 * Builds analysed records from generated waves and their design, then derives the values that need
 * more than one record. Each record is first filled on its own through record; finish then takes
 * the complete list, because PSD compares neighbours and the statistics span all records. The
 * header given to the constructor supplies calibration and section counts, while the one passed to
 * finish receives the statistics.
 */
#include "crossholeanalysis.h"

#include "fileheader.h"
#include "pointdesign.h"
#include "designedresults.h"
#include "valuestatistics.h"
#include "wavegroup.h"

#include <QVector>

#include <cmath>
#include <cstring>

namespace {

constexpr float TenthMicrosecond = 0.1f;
constexpr double AmplitudeCriticalDrop = 6.0; // dB below the mean
constexpr double CriticalDeviations = 2.0;

// The values of one quantity that take part in the statistics: set and not zero.
QVector<double> countedValues(const QList<WaveAnalyzeInfoPtr> &records, int section, int quantity)
{
    QVector<double> values;
    for (const WaveAnalyzeInfoPtr &info : records) {
        const float value = info->sectionResult[section][quantity];
        if (value != NO_VALUE_F && value != 0.0f)
            values.append(value);
    }
    return values;
}

// With no counted values the stats keep their defaults, which also avoids dividing by an empty
// mean.
QuantityStats statistics(const QVector<double> &values, int quantity)
{
    QuantityStats stats;
    if (values.isEmpty())
        return stats;
    const ValueStatistics summary(values);
    const double scale = quantity == QuantitySpeed ? 0.001 : 1.0; // speed statistics in km/s
    // Amplitude uses a fixed drop, the other quantities two deviations. A mean speed of 4200 m/s
    // with a deviation of 100 gives a critical value of 4000, stored as 4.0 km/s.
    const double critical = quantity == QuantityAmplitude ? summary.mean() - AmplitudeCriticalDrop
                                                          : summary.mean() - CriticalDeviations * summary.deviation();
    stats.mean = float(summary.mean() * scale);
    stats.critical = float(critical * scale);
    stats.sd = float(summary.deviation() * scale);
    // A ratio in percent, so the unit scale cancels out and isn't applied.
    stats.cv = float(100.0 * summary.deviation() / summary.mean());
    stats.min = float(summary.minimum() * scale);
    stats.max = float(summary.maximum() * scale);
    return stats;
}

} // namespace

// The header is kept by reference and must outlive this object.
CrossHoleAnalysis::CrossHoleAnalysis(const FileHeader &header, bool singleHole)
    : m_header(header)
    , m_singleHole(singleHole)
{
}

WaveAnalyzeInfoPtr CrossHoleAnalysis::record(const WaveGroup &group, const PointDesign &design) const
{
    auto info = WaveAnalyzeInfoPtr::create(WaveAnalyzeInfo::CrossHoleRecord);
    info->depth = group.depth;
    info->sectionCount = group.sectionCount;
    info->sampleCount = group.sampleCount;
    info->sampleInterval = m_header.sampleInterval() * TenthMicrosecond;
    const int sections = m_header.usableSectionCount();
    for (int s = 0; s < sections; ++s) {
        info->calibZero[s] = float(m_header.calibZero(s));
        info->timeAmend[s] = float(m_header.timeAmend(s));
        info->sectionExtra3[s] = group.sectionExtra3[s];
        info->holeDistance[s] = group.holeDistance[s];
        // The wave has to be copied before fill runs, since fill reads the sample at the designed
        // peak from the record to get the amplitude.
        std::memcpy(info->wave[s], group.wave[s], sizeof group.wave[s]);
        DesignedResults::fill(design, s, info->sampleInterval, info->calibZero[s] + info->timeAmend[s], info.data());
    }
    return info;
}

// Times must already be set in the records. PSD comes before the statistics because its values are
// among the quantities summarised.
void CrossHoleAnalysis::finish(const QList<WaveAnalyzeInfoPtr> &pageOrder, FileHeader *header) const
{
    fillPsd(pageOrder);
    if (m_singleHole) {
        for (const WaveAnalyzeInfoPtr &info : pageOrder)
            fillReceiverSpeed(info.data());
    }
    fillStatistics(pageOrder, header);
}

// PSD against the point before in the list, 0 for the first point and where
// the depth does not grow.
void CrossHoleAnalysis::fillPsd(const QList<WaveAnalyzeInfoPtr> &pageOrder) const
{
    for (int i = 0; i < pageOrder.size(); ++i) {
        WaveAnalyzeInfo *info = pageOrder.at(i).data();
        const WaveAnalyzeInfo *previous = i > 0 ? pageOrder.at(i - 1).data() : nullptr;
        // Depths are in mm and the step in m. A step of 100 mm and a time change of 10 us give 10
        // * 10 / 0.1 = 1000.
        const double depthStep = previous ? (info->depth - previous->depth) / 1000.0 : 0.0;
        for (int s = 0; s < m_header.sectionCount(); ++s) {
            float *results = info->sectionResult[s];
            const double timeStep = previous ? results[QuantityTime] - previous->sectionResult[s][QuantityTime] : 0.0;
            results[QuantityPsd] = depthStep > 0.0 ? float(timeStep * timeStep / depthStep) : 0.0f;
        }
    }
}

// Speed between the two receivers from the whole microseconds of both channels.
void CrossHoleAnalysis::fillReceiverSpeed(WaveAnalyzeInfo *info)
{
    // The fraction is cut off, not rounded, so 120.9 counts as 120. Times of 100 and 150 with
    // distances 200 apart give 200 * 1000 / 50 = 4000; equal whole times give 0 instead of a
    // division by zero.
    const int time0 = int(info->sectionResult[0][QuantityTime]);
    const int time1 = int(info->sectionResult[1][QuantityTime]);
    const float speed = time0 == time1 ? 0.0f
                                       : std::abs(info->holeDistance[0] - info->holeDistance[1]) * 1000.0f
                                             / std::abs(time0 - time1);
    info->sectionResult[0][QuantityReceiverSpeed] = speed;
    info->sectionResult[1][QuantityReceiverSpeed] = speed;
}

void CrossHoleAnalysis::fillStatistics(const QList<WaveAnalyzeInfoPtr> &pageOrder, FileHeader *header) const
{
    for (int s = 0; s < m_header.sectionCount(); ++s) {
        // Relies on the quantities from speed to PSD having consecutive numbers.
        for (int quantity = QuantitySpeed; quantity <= QuantityPsd; ++quantity)
            header->setQuantityStats(s, quantity, statistics(countedValues(pageOrder, s, quantity), quantity));
    }
}
