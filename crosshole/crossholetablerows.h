#ifndef CROSSHOLETABLEROWS_H
#define CROSSHOLETABLEROWS_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QStringList>
#include <QVector>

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

// A marked cell as the data table takes it.
constexpr uint markedCell(int row, int column)
{
    return uint(row) * 65536u + uint(column);
}

// The cell texts of one point in the section.
QStringList crossHoleTableRow(const WaveAnalyzeInfo &point, int section);

// One row per point of the section, in list order; speed and amplitude cells
// strictly below the section's critical values go into marked.
void buildCrossHoleTable(const QList<WaveAnalyzeInfoPtr> &points, const FileHeader &header, int section,
                         QVector<QStringList> *rows, QVector<uint> *marked);

// The text a time or amplitude cell shows for the point's stored value.
QString crossHoleEditableCellText(const WaveAnalyzeInfo &point, int section, int column);

#endif // CROSSHOLETABLEROWS_H
