#ifndef POINTLISTEDIT_H
#define POINTLISTEDIT_H

#include "fileheader.h"
#include "heldrecords.h"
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

// The lists of one undo state. They share their records with the page and
// hold them, so that a record about to change is copied first.
class HeldPointLists
{
public:
    HeldPointLists() = default;
    explicit HeldPointLists(const PointLists &lists)
        : m_points(lists.points)
        , m_groups(lists.groups)
    {
    }
    PointLists lists() const { return {m_points.records(), m_groups.records()}; }

private:
    HeldList<WaveAnalyzeInfo> m_points;
    HeldList<WaveGroup> m_groups;
};

// Whether first..last is a non-empty row range of the lists.
bool isRowRangeInside(const PointLists &lists, int first, int last);

// Every operation stays inside the lists: rows outside them are left out and
// counts below 1 do nothing. Changed points get their change mark. Records
// that an undo state holds are replaced by changed copies, never changed.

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
