/*
 * Edits the paired point and group lists of a page: copying, clearing, inserting and deleting
 * rows. An index means the same measured point in both lists, so each operation changes both
 * alike. Records may be shared with undo states, so changes in place go through writableAt or
 * changeAt, and inserted rows are new records. Insertions and deletions also shift the depths on
 * one side by the number of rows times the spacing, which keeps the list evenly stepped.
 */
#include "pointlistedit.h"

#include "sectionsettings.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace {

// Makes new records rather than sharing the old ones, so giving the copies a new depth leaves
// their source rows alone. The range must lie inside the list.
template <typename Record>
QList<QSharedPointer<Record>> copiesOf(const QList<QSharedPointer<Record>> &records, int first, int count)
{
    QList<QSharedPointer<Record>> copies;
    copies.reserve(count);
    for (int i = first; i < first + count; ++i)
        copies.append(QSharedPointer<Record>::create(*records.at(i)));
    return copies;
}

template <typename Value, std::size_t Size>
void zero(Value (&values)[Size])
{
    std::fill(std::begin(values), std::end(values), Value(0));
}

qint32 depthOf(const PointLists &lists, int index)
{
    return lists.groups.at(index)->depth;
}

WaveAnalyzeInfo *writablePoint(PointLists *lists, int index)
{
    return writableAt(&lists->points, index);
}

WaveGroup *writableGroup(PointLists *lists, int index)
{
    return writableAt(&lists->groups, index);
}

// The depth is stored in the point and in its group. Both are written here so that they stay
// equal, since depthOf reads the group's.
void setDepth(PointLists *lists, int index, qint32 depth)
{
    WaveAnalyzeInfo *point = writablePoint(lists, index);
    point->depth = depth;
    point->modified = 1;
    writableGroup(lists, index)->depth = depth;
}

// Limits outside the list are clipped, and an empty range such as 0..-1 does nothing. deletePoints
// relies on that when the first row goes.
void shiftDepths(PointLists *lists, int first, int last, qint32 offset)
{
    for (int i = std::max(first, 0); i <= std::min(last, lists->count() - 1); ++i)
        setDepth(lists, i, depthOf(*lists, i) + offset);
}

void insertCopies(PointLists *lists, int at, const PointLists &copies)
{
    for (int k = 0; k < copies.count(); ++k) {
        lists->points.insert(at + k, copies.points.at(k));
        lists->groups.insert(at + k, copies.groups.at(k));
    }
}

// Waves, picks and results of section from of one point onto section to of
// another point, or of the same point.
void copyPointSection(const WaveAnalyzeInfo &fromPoint, int from, WaveAnalyzeInfo *toPoint, int to)
{
    std::memcpy(toPoint->wave[to], fromPoint.wave[from], sizeof(fromPoint.wave[from]));
    std::memcpy(toPoint->spectrum[to], fromPoint.spectrum[from], sizeof(fromPoint.spectrum[from]));
    std::memcpy(toPoint->sectionResult[to], fromPoint.sectionResult[from], sizeof(fromPoint.sectionResult[from]));
    toPoint->timePos[to] = fromPoint.timePos[from];
    toPoint->ampPos[to] = fromPoint.ampPos[from];
    toPoint->flawType[to] = fromPoint.flawType[from];
}

void copyGroupSection(const WaveGroup &fromGroup, int from, WaveGroup *toGroup, int to)
{
    std::memcpy(toGroup->wave[to], fromGroup.wave[from], sizeof(fromGroup.wave[from]));
    toGroup->timePos[to] = fromGroup.timePos[from];
    toGroup->ampPos[to] = fromGroup.ampPos[from];
}

} // namespace

// An empty list has no valid range, because last would have to be below 0.
bool isRowRangeInside(const PointLists &lists, int first, int last)
{
    return first >= 0 && first <= last && last < lists.count();
}

void replacePoints(PointLists *lists, int section, int source, int destination, int count)
{
    // The range that starts later runs out first. With 10 rows, source 2, destination 7 and count
    // 5, 3 rows are left and count becomes 3.
    const int available = lists->count() - std::max(source, destination);
    count = std::min(count, available);
    if (count < 1 || source < 0 || destination < 0)
        return;
    // A negative section selects them all; one past the end is taken as the last section.
    const int firstSection = section < 0 ? 0 : std::min(section, MAX_SECTIONS - 1);
    const int lastSection = section < 0 ? MAX_SECTIONS - 1 : firstSection;
    // Overlapping ranges read the source rows as they were before the paste:
    // held, a source row is copied before it changes as a destination.
    const PointLists sources{lists->points.mid(source, count), lists->groups.mid(source, count)};
    // Not read below, but it must live until the loop ends. When rows 0..2 go onto 1..3, row 1 is
    // overwritten first and is then needed, unchanged, for row 2.
    const HeldPointLists heldSources(sources);
    // A destination that already holds the source's values is no change.
    for (int k = 0; k < count; ++k) {
        changeAt(&lists->points, destination + k, [&](WaveAnalyzeInfo *point) {
            for (int s = firstSection; s <= lastSection; ++s)
                copyPointSection(*sources.points.at(k), s, point, s);
            point->modified = 1;
        });
        changeAt(&lists->groups, destination + k, [&](WaveGroup *group) {
            for (int s = firstSection; s <= lastSection; ++s)
                copyGroupSection(*sources.groups.at(k), s, group, s);
        });
    }
    qDebug("替换完毕!");
}

// Source rows 2..6 pasted over 10..11 replace those two with rows 2 and 3; rows 4..6 are then
// inserted with destination 12. A destination longer than the source keeps its surplus rows
// unchanged.
void pasteRows(PointLists *lists, int section, int srcTop, int srcBottom, int dstTop, int dstBottom,
               int insertDirection, int spacing)
{
    const int sourceCount = srcBottom - srcTop + 1;
    const int destinationCount = dstBottom - dstTop + 1;
    if (destinationCount >= sourceCount) {
        replacePoints(lists, section, srcTop, dstTop, sourceCount);
        return;
    }
    replacePoints(lists, section, srcTop, dstTop, destinationCount);
    insertPoints(lists, srcTop + destinationCount, dstBottom + 1, sourceCount - destinationCount, insertDirection,
                 spacing);
}

// Source and destination belong to the same point here, so the distances and corrections go along,
// which replacePoints leaves out. Skip flags and manual amplitudes of the destination stay.
void pasteSection(PointLists *lists, FileHeader *header, int source, int destination)
{
    if (source < 0 || source >= MAX_SECTIONS || destination < 0 || destination >= MAX_SECTIONS)
        return;
    for (int i = 0; i < lists->count(); ++i) {
        changeAt(&lists->points, i, [source, destination](WaveAnalyzeInfo *point) {
            copyPointSection(*point, source, point, destination);
            point->timeAmend[destination] = point->timeAmend[source];
            point->calibZero[destination] = point->calibZero[source];
            point->sectionExtra3[destination] = point->sectionExtra3[source];
            point->holeDistance[destination] = point->holeDistance[source];
            point->holeDistanceAmend[destination] = point->holeDistanceAmend[source];
            point->modified = 1;
        });
        changeAt(&lists->groups, i,
                 [source, destination](WaveGroup *group) { copyGroupSection(*group, source, group, destination); });
    }
    copySectionSettings(*header, source, header, destination);
}

// The rows stay in the lists with their depths. A count below 1 leaves the loop nothing to do.
void clearPointWaves(PointLists *lists, int first, int count)
{
    if (first < 0)
        return;
    const int last = std::min(first + count, lists->count());
    for (int i = first; i < last; ++i) {
        WaveAnalyzeInfo *point = writablePoint(lists, i);
        WaveGroup *group = writableGroup(lists, i);
        zero(group->timePos);
        zero(group->ampPos);
        std::memset(group->wave, 0, sizeof(group->wave));
        zero(point->timePos);
        zero(point->ampPos);
        // Flaw types get NO_VALUE instead of 0 to say that there is none.
        std::fill(std::begin(point->flawType), std::end(point->flawType), qint16(NO_VALUE));
        std::fill(std::begin(point->sectionSkip), std::end(point->sectionSkip), quint8(1));
        std::memset(point->wave, 0, sizeof(point->wave));
        std::memset(point->spectrum, 0, sizeof(point->spectrum));
        std::memset(point->sectionResult, 0, sizeof(point->sectionResult));
        point->modified = 1;
    }
}

void insertPoints(PointLists *lists, int source, int destination, int count, int direction, int spacing)
{
    const int total = lists->count();
    count = std::min(count, total - source);
    if (count < 1 || source < 0)
        return;
    qDebug("插入测点: src, dst, count ... %d, %d, %d", source, destination, count);
    // Copied before depths shift and indices move, so source still names the intended rows.
    PointLists copies{copiesOf(lists->points, source, count), copiesOf(lists->groups, source, count)};
    const qint32 shift = count * spacing;
    if (direction == MoveDown) {
        const bool append = destination >= total;
        // count is at least 1 here, so the list has a row to anchor to.
        const int anchor = append ? total - 1 : std::max(destination, 0);
        const qint32 anchorDepth = depthOf(*lists, anchor);
        // With depths 0, 250, 500 and spacing 250, one copy inserted at 1 takes 250, and the old
        // 250 and 500 become 500 and 750. Appended, it takes 750 and nothing shifts.
        for (int k = 0; k < count; ++k)
            setDepth(&copies, k, anchorDepth + (append ? k + 1 : k) * spacing);
        if (!append)
            shiftDepths(lists, anchor, total - 1, shift);
        insertCopies(lists, append ? total : anchor, copies);
    } else {
        const bool prepend = destination < 1;
        // Points after the end stand for the last point.
        const int anchor = prepend ? 0 : std::min(destination, total - 1);
        const qint32 anchorDepth = depthOf(*lists, anchor);
        // With the same depths, one copy inserted at 1 takes 250 and goes in behind the anchor,
        // while 0 and 250 become -250 and 0. Two copies put in front take -500 and -250, and
        // nothing shifts.
        for (int k = 0; k < count; ++k)
            setDepth(&copies, k, anchorDepth + (prepend ? k - count : k + 1 - count) * spacing);
        if (!prepend)
            shiftDepths(lists, 0, anchor, -shift);
        insertCopies(lists, prepend ? 0 : anchor + 1, copies);
    }
}

void deletePoints(PointLists *lists, int first, int count, int direction, int spacing)
{
    const int total = lists->count();
    qDebug("indexSrc, count, rawWaveCount ... %d, %d, %d", first, count, total);
    count = std::min(count, total - first);
    if (count < 1 || first < 0)
        return;
    const qint32 shift = count * spacing;
    // Shifted before the removal, while the indices still count the doomed rows. Deleting row 1 of
    // 0, 250, 500, 750 leaves 0, 250, 500 with MoveUp and 250, 500, 750 otherwise.
    if (direction == MoveUp)
        shiftDepths(lists, first + count, total - 1, -shift);
    else
        shiftDepths(lists, 0, first - 1, shift);
    // The index stays at first because the following rows slide into the gap after each removal.
    for (int k = 0; k < count; ++k) {
        lists->points.removeAt(first);
        lists->groups.removeAt(first);
    }
}

