/*
 * Turns the results of single-hole points into table rows of text, one row per point in list
 * order.
 */
#include "singleholetablerows.h"

#include "tmuformat.h"

#include <cmath>

namespace {

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

float singleHoleTimeDifference(const WaveAnalyzeInfo &point)
{
    const float t1 = point.sectionResult[0][2];
    const float t2 = point.sectionResult[1][2];
    // The marker must be caught before subtracting, or two missing times would read as a
    // difference of 0.
    if (t1 == NO_VALUE_F || t2 == NO_VALUE_F)
        return NO_VALUE_F;
    return std::fabs(t1 - t2);
}

QStringList singleHoleRow(const WaveAnalyzeInfo &point)
{
    // A depth of 12500 reads 12.50, and each distance is shown less its own amendment.
    return {fixed(point.depth / 1000.0, 2),
            QString::number(point.holeDistance[0] - point.holeDistanceAmend[0]),
            fixed(point.sectionResult[0][2], 1),
            QString::number(point.holeDistance[1] - point.holeDistanceAmend[1]),
            fixed(point.sectionResult[1][2], 1),
            fixed(singleHoleTimeDifference(point), 1),
            fixed(point.sectionResult[0][6] / 1000.0, 3)};
}

// The list must hold no null pointers, since each one is dereferenced.
QVector<QStringList> singleHoleRows(const QList<WaveAnalyzeInfoPtr> &points)
{
    QVector<QStringList> rows;
    rows.reserve(points.size());
    for (const WaveAnalyzeInfoPtr &point : points)
        rows.append(singleHoleRow(*point));
    return rows;
}
