/*
 * Formats single-hole points into table rows. Results are read as shown, values derived from both
 * channels get the no-value mark when one channel has nothing to show, and the row then turns each
 * value into text.
 */
#include "singleholetablerows.h"

#include "tmuformat.h"
#include "valuetext.h"

#include <cmath>

namespace {

constexpr double MillimetresPerMetre = 1000.0;
constexpr double MetresPerKilometre = 1000.0;

// The amendment is subtracted in 64 bits: 500 with an amendment of 20 gives "480".
QString distanceText(const WaveAnalyzeInfo &point, int channel)
{
    return QString::number(qint64(point.holeDistance[channel]) - point.holeDistanceAmend[channel]);
}

} // namespace

// Vp comes from the times of both channels.
float singleHoleReceiverSpeed(const WaveAnalyzeInfo &point)
{
    // The result is asked of channel 0 only, so a clearing in channel 1 has to be tested here.
    return point.isClearedIn(1) ? NO_VALUE_F : point.shownResult(0, QuantityReceiverSpeed);
}

float singleHoleTimeDifference(const WaveAnalyzeInfo &point)
{
    const float t1 = point.shownResult(0, QuantityTime);
    const float t2 = point.shownResult(1, QuantityTime);
    // Without this test the mark would enter the subtraction as if it were a time.
    if (t1 == NO_VALUE_F || t2 == NO_VALUE_F)
        return NO_VALUE_F;
    return std::fabs(t1 - t2);
}

QStringList singleHoleRow(const WaveAnalyzeInfo &point)
{
    return {QString::number(point.depth / MillimetresPerMetre, 'f', 2),
            distanceText(point, 0),
            valueText(point.shownResult(0, QuantityTime), 1),
            distanceText(point, 1),
            valueText(point.shownResult(1, QuantityTime), 1),
            valueText(singleHoleTimeDifference(point), 1),
            valueText(singleHoleReceiverSpeed(point), 3, MetresPerKilometre)};
}

QVector<QStringList> singleHoleRows(const QList<WaveAnalyzeInfoPtr> &points)
{
    QVector<QStringList> rows;
    rows.reserve(points.size());
    // Each entry is dereferenced, so the list must hold no null pointers.
    for (const WaveAnalyzeInfoPtr &point : points)
        rows.append(singleHoleRow(*point));
    return rows;
}
