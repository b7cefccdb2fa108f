#ifndef POINTLISTEDIT_H
#define POINTLISTEDIT_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QList>

// The two point lists of a cross-hole or single-hole page, in page order:
// groups[i] is the recorded point of points[i]. The depth rules below take
// the list to run in increasing depth.
struct PointLists
{
    QList<WaveAnalyzeInfoPtr> points;
    QList<WaveGroupPtr> groups;

    // Points that have both records.
    int count() const { return qMin(points.size(), groups.size()); }
};

// Which points move when points are inserted or deleted.
// Insert up: the target point and the points before it move up; insert down:
// the target point and the points after it move down. Delete up: the points
// after the deleted block move up; delete down: the points before it move down.
constexpr int MoveUp = 0;
constexpr int MoveDown = 1;

// Every record copied into a new shared pointer of its own, in list order.
QList<WaveAnalyzeInfoPtr> deepCopy(const QList<WaveAnalyzeInfoPtr> &points);
QList<WaveGroupPtr> deepCopy(const QList<WaveGroupPtr> &groups);
PointLists deepCopy(const PointLists &lists);

// Whether first..last is a non-empty row range of the lists.
bool isRowRangeInside(const PointLists &lists, int first, int last);

// Every operation stays inside the lists: rows outside them are left out and
// counts below 1 do nothing. Changed points get their change mark.

// Copies the picks, waves, spectra, flaw types and results of section (-1:
// every section) of count points from source onwards onto the points from
// destination onwards, as the source points were before the copy. The
// destination keeps its depth, distances, corrections, skip flags, manual
// amplitudes, assist positions and flaw marks.
void replacePoints(PointLists *lists, int section, int source, int destination, int count);

// Rows srcTop..srcBottom pasted over dstTop..dstBottom: as many rows as both
// ranges have are replaced; source rows beyond a shorter destination are
// inserted after it in insertDirection.
void pasteRows(PointLists *lists, int section, int srcTop, int srcBottom, int dstTop, int dstBottom,
               int insertDirection, int spacing);

// A whole section copied onto another in every point, with its sampling
// settings in the header.
void pasteSection(PointLists *lists, FileHeader *header, int source, int destination);

// count points from first lose waves, picks and results in every section and
// drop out of every section.
void clearPointWaves(PointLists *lists, int first, int count);

// Copies of count points from source, inserted at destination in direction;
// spacing is the point spacing in mm.
void insertPoints(PointLists *lists, int source, int destination, int count, int direction, int spacing);

// Removes count points from first; the points on the side of direction close
// the gap.
void deletePoints(PointLists *lists, int first, int count, int direction, int spacing);

#endif // POINTLISTEDIT_H
