/*
 * Turns the points of one section into the cross-hole table in two steps, first the values of a
 * row, then its cell texts. The values stay in the table, so a rebuild can compare them and format
 * only the rows that differ. The marked cells are collected afresh each time, as they also depend
 * on the header's critical values.
 */
#include "crossholetablerows.h"

#include "valuetext.h"

#include <algorithm>

// Floats are compared exactly, as a small difference can change a cell text. NaN is unequal to
// itself, so a row holding one is formatted on every rebuild.
bool operator==(const CrossHoleRowValues &a, const CrossHoleRowValues &b)
{
    return a.depth == b.depth && a.tubeDistance == b.tubeDistance && a.time == b.time && a.speed == b.speed
           && a.amplitude == b.amplitude && a.frequency == b.frequency && a.psd == b.psd;
}

// A cleared point shows its depth and tube distance only.
CrossHoleRowValues crossHoleRowValues(const WaveAnalyzeInfo &point, int section)
{
    CrossHoleRowValues values;
    values.depth = point.depth;
    values.tubeDistance = qint64(point.holeDistance[section]) - point.holeDistanceAmend[section];
    const bool cleared = point.isClearedIn(section);
    const auto shown = [&point, section, cleared](SectionQuantity quantity) {
        return cleared ? NO_VALUE_F : point.sectionResult[section][quantity];
    };
    values.time = shown(QuantityTime);
    values.speed = shown(QuantitySpeed);
    values.amplitude = shown(QuantityAmplitude);
    values.frequency = shown(QuantityFrequency);
    values.psd = shown(QuantityPsd);
    return values;
}

QStringList crossHoleTableRow(const CrossHoleRowValues &values)
{
    return {QString::number(values.depth / 1000.0, 'f', 2),
            QString::number(values.tubeDistance),
            valueText(values.time, TimeCellDecimals),
            valueText(values.speed, 3, 1000.0),
            valueText(values.amplitude, 1),
            valueText(values.frequency, 1, 1000.0),
            valueText(values.psd, 2)};
}

void buildCrossHoleTable(const QList<WaveAnalyzeInfoPtr> &points, const FileHeader &header, int section,
                         CrossHoleTable *table)
{
    const int count = points.size();
    // Taken before the resize, which fills new rows with default values. A point that equals those
    // defaults would otherwise pass as formatted and keep an empty row: growing from 10 to 12
    // rows, rows 10 and 11 are formatted regardless of the comparison.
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
        // Compared as shown: the stored speed is in m/s, the critical value in
        // km/s. A value never computed shows as an empty cell, left unmarked.
        if (values.speed != NO_VALUE_F && criticalSpeed > values.speed / 1000.0f)
            table->marked.append(markedCell(row, SpeedColumn));
        if (values.amplitude != NO_VALUE_F && criticalAmplitude > values.amplitude)
            table->marked.append(markedCell(row, AmplitudeColumn));
    }
}

QString crossHoleEditableCellText(const WaveAnalyzeInfo &point, int section, int column)
{
    // Any column but the time column is read as amplitude, so callers must pass one of these two.
    const SectionQuantity quantity = column == TimeColumn ? QuantityTime : QuantityAmplitude;
    return valueText(point.shownResult(section, quantity), 1);
}
