#ifndef CROSSHOLETABLEROWS_H
#define CROSSHOLETABLEROWS_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QStringList>
#include <QVector>

#include <vector>

// Columns of the cross-hole data table.
enum CrossHoleTableColumn {
    DepthColumn = 0,
    TubeDistanceColumn = 1,
    TimeColumn = 2,
    SpeedColumn = 3,
    AmplitudeColumn = 4,
    FrequencyColumn = 5,
    PsdColumn = 6,
    CrossHoleColumnCount = 7
};

// Decimals of the time cells.
constexpr int TimeCellDecimals = 1;

// A marked cell as the data table takes it.
constexpr uint markedCell(int row, int column)
{
    return uint(row) * 65536u + uint(column);
}

// The values one row of the section shows, in the units of the records.
struct CrossHoleRowValues {
    qint32 depth = 0;
    qint64 tubeDistance = 0;
    float time = 0.0f;
    float speed = 0.0f;
    float amplitude = 0.0f;
    float frequency = 0.0f;
    float psd = 0.0f;
};
bool operator==(const CrossHoleRowValues &a, const CrossHoleRowValues &b);

CrossHoleRowValues crossHoleRowValues(const WaveAnalyzeInfo &point, int section);
// The cell texts of one row.
QStringList crossHoleTableRow(const CrossHoleRowValues &values);

// The table of one section: a row per point in list order and the speed and
// amplitude cells strictly below the section's critical values.
struct CrossHoleTable {
    QVector<QStringList> rows;
    QVector<uint> marked;
    // What each row was formatted from; a rebuild formats only changed rows.
    // Not a QVector: GCC 12 at -O3 takes writes into one for writes past its
    // empty shared block and warns.
    std::vector<CrossHoleRowValues> values;
};

void buildCrossHoleTable(const QList<WaveAnalyzeInfoPtr> &points, const FileHeader &header, int section,
                         CrossHoleTable *table);

// The text a time or amplitude cell shows for the point's stored value.
QString crossHoleEditableCellText(const WaveAnalyzeInfo &point, int section, int column);

#endif // CROSSHOLETABLEROWS_H
