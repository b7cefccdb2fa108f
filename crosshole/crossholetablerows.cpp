#include "crossholetablerows.h"

namespace {

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

float result(const WaveAnalyzeInfo &point, int section, SectionQuantity quantity)
{
    return point.sectionResult[section][quantity];
}

} // namespace

QStringList crossHoleTableRow(const WaveAnalyzeInfo &point, int section)
{
    return {fixed(point.depth / 1000.0, 2),
            QString::number(point.holeDistance[section] - point.holeDistanceAmend[section]),
            crossHoleEditableCellText(point, section, TimeColumn),
            fixed(result(point, section, QuantitySpeed) / 1000.0, 3),
            crossHoleEditableCellText(point, section, AmplitudeColumn),
            fixed(result(point, section, QuantityFrequency) / 1000.0, 1),
            fixed(result(point, section, QuantityPsd), 2)};
}

void buildCrossHoleTable(const QList<WaveAnalyzeInfoPtr> &points, const FileHeader &header, int section,
                         QVector<QStringList> *rows, QVector<uint> *marked)
{
    rows->clear();
    marked->clear();
    const float criticalSpeed = header.quantityStats(section, QuantitySpeed).critical;
    const float criticalAmplitude = header.quantityStats(section, QuantityAmplitude).critical;
    rows->reserve(points.size());
    for (const WaveAnalyzeInfoPtr &point : points) {
        const int row = rows->size();
        rows->append(crossHoleTableRow(*point, section));
        // Compared as shown: the stored speed is in m/s, the critical value in km/s.
        if (criticalSpeed > result(*point, section, QuantitySpeed) / 1000.0f)
            marked->append(markedCell(row, SpeedColumn));
        if (criticalAmplitude > result(*point, section, QuantityAmplitude))
            marked->append(markedCell(row, AmplitudeColumn));
    }
}

QString crossHoleEditableCellText(const WaveAnalyzeInfo &point, int section, int column)
{
    const SectionQuantity quantity = column == TimeColumn ? QuantityTime : QuantityAmplitude;
    return fixed(result(point, section, quantity), 1);
}
