#include "crossholetablerows.h"

#include <algorithm>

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

bool operator==(const CrossHoleRowValues &a, const CrossHoleRowValues &b)
{
    return a.depth == b.depth && a.tubeDistance == b.tubeDistance && a.time == b.time && a.speed == b.speed
           && a.amplitude == b.amplitude && a.frequency == b.frequency && a.psd == b.psd;
}

CrossHoleRowValues crossHoleRowValues(const WaveAnalyzeInfo &point, int section)
{
    CrossHoleRowValues values;
    values.depth = point.depth;
    values.tubeDistance = qint64(point.holeDistance[section]) - point.holeDistanceAmend[section];
    values.time = result(point, section, QuantityTime);
    values.speed = result(point, section, QuantitySpeed);
    values.amplitude = result(point, section, QuantityAmplitude);
    values.frequency = result(point, section, QuantityFrequency);
    values.psd = result(point, section, QuantityPsd);
    return values;
}

QStringList crossHoleTableRow(const CrossHoleRowValues &values)
{
    return {fixed(values.depth / 1000.0, 2),
            QString::number(values.tubeDistance),
            fixed(values.time, 1),
            fixed(values.speed / 1000.0, 3),
            fixed(values.amplitude, 1),
            fixed(values.frequency / 1000.0, 1),
            fixed(values.psd, 2)};
}

void buildCrossHoleTable(const QList<WaveAnalyzeInfoPtr> &points, const FileHeader &header, int section,
                         CrossHoleTable *table)
{
    const int count = points.size();
    const int formatted = std::min(count, int(table->values.size()));
    table->rows.resize(count);
    table->values.resize(count);
    table->marked.clear();
    const float criticalSpeed = header.quantityStats(section, QuantitySpeed).critical;
    const float criticalAmplitude = header.quantityStats(section, QuantityAmplitude).critical;
    for (int row = 0; row < count; ++row) {
        const CrossHoleRowValues values = crossHoleRowValues(*points.at(row), section);
        if (row >= formatted || !(table->values.at(row) == values)) {
            table->values[row] = values;
            table->rows[row] = crossHoleTableRow(values);
        }
        // Compared as shown: the stored speed is in m/s, the critical value in km/s.
        if (criticalSpeed > values.speed / 1000.0f)
            table->marked.append(markedCell(row, SpeedColumn));
        if (criticalAmplitude > values.amplitude)
            table->marked.append(markedCell(row, AmplitudeColumn));
    }
}

QString crossHoleEditableCellText(const WaveAnalyzeInfo &point, int section, int column)
{
    const SectionQuantity quantity = column == TimeColumn ? QuantityTime : QuantityAmplitude;
    return fixed(result(point, section, quantity), 1);
}
