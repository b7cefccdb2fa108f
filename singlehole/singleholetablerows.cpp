#include "singleholetablerows.h"

#include "tmuformat.h"

#include <cmath>

namespace {

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

QStringList singleHoleRow(const WaveAnalyzeInfo &point)
{
    const float t1 = point.sectionResult[0][2];
    const float t2 = point.sectionResult[1][2];
    const bool timesSet = t1 != NO_VALUE_F && t2 != NO_VALUE_F;
    return {fixed(point.depth / 1000.0, 2),
            QString::number(point.holeDistance[0] - point.holeDistanceAmend[0]),
            fixed(t1, 1),
            QString::number(point.holeDistance[1] - point.holeDistanceAmend[1]),
            fixed(t2, 1),
            fixed(timesSet ? std::fabs(t1 - t2) : NO_VALUE_F, 1),
            fixed(point.sectionResult[0][6] / 1000.0, 3)};
}

QVector<QStringList> singleHoleRows(const QList<WaveAnalyzeInfoPtr> &points)
{
    QVector<QStringList> rows;
    rows.reserve(points.size());
    for (const WaveAnalyzeInfoPtr &point : points)
        rows.append(singleHoleRow(*point));
    return rows;
}
