/*
 * Carries a change made by hand through one sequence: an entry point checks focus and input,
 * beginChange detaches the record and captures the old values, the caller writes the new marker or
 * value, and pushChange recomputes, captures the new values and pushes a command. The two captures
 * must bracket the edit in that order, because the pushed command works from them. A moved first
 * arrival also takes the amplitude marker along when the search after it finds an extremum.
 */
#include "manualpicks.h"

#include "ampposmovecommand.h"
#include "firstarrival.h"
#include "focusindex.h"
#include "openfile.h"
#include "pickrules.h"
#include "pointevaluation.h"
#include "pointlistediting.h"
#include "pointresults.h"
#include "pointview.h"
#include "sampletimes.h"
#include "timeposmovecommand.h"

#include <QUndoStack>

namespace {

constexpr int timeColumn = 2;
constexpr int amplitudeColumn = 4;
constexpr int singleHoleChannels = 2;

// An unset marker passes, since a pick moves one marker and leaves the other at NO_VALUE. A set
// one must lie within 0 to usableSampleCount() - 1.
bool isSampleOf(const WaveAnalyzeInfo &point, int position)
{
    return !isPickSet(position) || (position >= 0 && position < point.usableSampleCount());
}

// A time typed for a section left out, or for a record without sample
// interval, is not taken.
bool takesTypedTime(const WaveAnalyzeInfo &point, int section, int index)
{
    if (point.sectionSkip[section])
        return false;
    // Without an interval a time cannot be turned into a sample index, so the edit stops before
    // anything is detached or recorded.
    if (point.sampleInterval == 0.0f) {
        qDebug("采样间隔为0, 不修改声时 ... %d", index);
        return false;
    }
    return true;
}

} // namespace

ManualPicks::ManualPicks(const EditingParts &parts, PointListEditing *lists, PointEvaluation *evaluation,
                         QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_lists(lists)
    , m_evaluation(evaluation)
{
}

void ManualPicks::pickCrossHole(int timePoint, int ampPoint)
{
    PointView *view = m_parts.crossHoleView;
    // The focus value packs the point index and the section together; the two helpers take it
    // apart.
    const qint64 focus = view->focusWaveIndex();
    const Pick pick{focusWaveIndex(focus), focusSection(focus), timePoint, ampPoint, false};
    if (!isPickable(view->openFile()->pointAt(pick.index), pick))
        return;
    qDebug("启用人工判读 index, section, timePoint, ampPoint ... %d, %d, %d, %d", pick.index, pick.section, timePoint,
           ampPoint);
    applyPick(view, pick);
}

void ManualPicks::pickSingleHole(int channel, int timePoint, int ampPoint)
{
    PointView *view = m_parts.singleHoleView;
    // Here the section is the caller's channel; the focus supplies the point index alone.
    const Pick pick{focusWaveIndex(view->focusWaveIndex()), channel, timePoint, ampPoint, true};
    if (!isPickable(view->openFile()->pointAt(pick.index), pick))
        return;
    qDebug("启用单孔人工判读 section, timePoint, ampPoint ... %d, %d, %d", channel, timePoint, ampPoint);
    applyPick(view, pick);
}

bool ManualPicks::isPickable(const WaveAnalyzeInfoPtr &point, const Pick &pick) const
{
    const int sections = pick.singleHole ? singleHoleChannels : MAX_SECTIONS;
    // The order matters: the null and range tests come before sectionSkip is indexed with the
    // section.
    if (!point || pick.section < 0 || pick.section >= sections || point->sectionSkip[pick.section])
        return false;
    if (isSampleOf(*point, pick.timePoint) && isSampleOf(*point, pick.ampPoint))
        return true;
    qDebug("人工判读位置超出波形 timePoint, ampPoint ... %d, %d", pick.timePoint, pick.ampPoint);
    return false;
}

void ManualPicks::applyPick(PointView *view, const Pick &pick)
{
    // Exactly one marker must be set. With both or neither set, nothing is detached, recorded or
    // pushed.
    const bool ampMoved = !isPickSet(pick.timePoint) && isPickSet(pick.ampPoint);
    const bool timeMoved = !isPickSet(pick.ampPoint) && isPickSet(pick.timePoint);
    if (!ampMoved && !timeMoved)
        return;
    OpenFile *file = view->openFile();
    const MovePositionRecordPtr record = beginChange(file, pick.index, pick.section);
    // Fetched after beginChange, because detaching may put a different record object in the list;
    // a pointer taken earlier could miss the file's own copy.
    WaveAnalyzeInfo *point = file->pointAt(pick.index).data();
    const int s = pick.section;
    if (ampMoved) {
        record->oldPosition = point->ampPos[s];
        record->newPosition = pick.ampPoint;
        point->ampPos[s] = pick.ampPoint;
    } else {
        record->oldPosition = point->timePos[s];
        record->newPosition = pick.timePoint;
        point->timePos[s] = pick.timePoint;
        int crest = NO_VALUE;
        int valley = NO_VALUE;
        // A failed search still leaves a valid pick: the first arrival has moved, the amplitude
        // marker stays, and the change is pushed all the same.
        const bool found = followFirstArrival(point, s, &crest, &valley);
        logAmplitudeSearch(pick, *point, crest, valley);
        if (!found)
            qDebug("onCustomFirstPoint: 无法找到对应的首波幅值位置!");
    }
    pushChange(record, ampMoved);
}

MovePositionRecordPtr ManualPicks::beginChange(OpenFile *file, int index, int section)
{
    // Detaching comes before the values are read and the edit is made, so records shared with
    // earlier undo states keep their contents. The two zero positions are placeholders the caller
    // fills in; valuesAfter and statisticsAfter stay empty until pushChange.
    m_lists->detachRecords(index, index);
    const FileHeaderPtr &header = m_parts.header;
    return MovePositionRecordPtr(new MovePositionRecord{index, section, 0, 0, file, header,
                                                        PickedValues::of(*file->pointAt(index), section), {},
                                                        SectionStatistics::of(*header), {}});
}

void ManualPicks::pushChange(const MovePositionRecordPtr &record, bool amplitudeMarker)
{
    WaveAnalyzeInfo *point = record->file->pointAt(record->pointIndex).data();
    point->modified = 1;
    // The recomputation has to precede both captures below, or redo would put back results that
    // belong to the old marker.
    recomputePickedPoint(point, record->section);
    record->valuesAfter = PickedValues::of(*point, record->section);
    record->statisticsAfter = SectionStatistics::of(*m_parts.header);
    // Pushing runs the command at once, whose notification repaints the page.
    if (amplitudeMarker)
        m_parts.undoStack->push(new AmpPosMoveCommand(record, m_parts.undoHelper));
    else
        m_parts.undoStack->push(new TimePosMoveCommand(record, m_parts.undoHelper));
}

void ManualPicks::logAmplitudeSearch(const Pick &pick, const WaveAnalyzeInfo &point, int crest, int valley) const
{
    if (!pick.singleHole) {
        qDebug("onCustomFirstPoint: idx_crest, idx_valley ... %d, %d", crest, valley);
        return;
    }
    // The offsets count from the new first arrival: with timePoint 120 and crest 15 the sample
    // logged is 135. The clamp holds the index within 0 to MAX_WAVE_SAMPLES - 1.
    const auto sampleAt = [&point, &pick](int offset) {
        return int(point.wave[pick.section][qBound(0, pick.timePoint + offset, MAX_WAVE_SAMPLES - 1)]);
    };
    qDebug("onCustomFirstPoint: timePoint, idx_crest, idx_valley, threshold ... %d, %d, %d, %d, %d, %d", pick.timePoint,
           pick.timePoint + crest, pick.timePoint + valley, m_parts.header->firstArrivalThreshold(), sampleAt(crest),
           sampleAt(valley));
}

// The search reports offsets from the first arrival, not wave indices: a start of 200 and an
// offset of 12 put the amplitude marker at 212. An offset of zero or less means no extremum. Crest
// and valley are written in either case, so callers can log them after a failure.
bool ManualPicks::followFirstArrival(WaveAnalyzeInfo *point, int section, int *crest, int *valley) const
{
    const int start = point->timePos[section];
    const AmplitudeSearch search = searchAmplitudeAfter(point->wave[section], point->usableSampleCount(), start,
                                                        m_parts.header->firstArrivalThreshold());
    *crest = search.crest;
    *valley = search.valley;
    if (search.offset() <= 0)
        return false;
    point->ampPos[section] = start + search.offset();
    return true;
}

// The point goes first, so that the section-wide values computed next see its new results.
void ManualPicks::recomputePickedPoint(WaveAnalyzeInfo *point, int section)
{
    const FileHeaderPtr &header = m_parts.header;
    updatePointResults(point, section, header->calibZero(section));
    m_evaluation->calcSectionPsd(section, false);
    m_evaluation->calcSectionCriticalValues(section, header->checkStandard(), false);
}

// The time stored is that of the sample the first arrival moved to; a typed
// amplitude leaves the amplitude marker where it is.
void ManualPicks::tableValueChanged(int index, int column, float value)
{
    PointView *view = m_parts.crossHoleView;
    OpenFile *file = view->openFile();
    if (index < 0 || index >= file->pointCount()) {
        qDebug("跨孔声波表格数据改变退出 step 1 ... %d", index);
        return;
    }
    const qint64 focus = view->focusWaveIndex();
    // An edit is taken for the focused point alone, as the section to change is read from the same
    // focus value.
    if (index != focusWaveIndex(focus)) {
        qDebug("跨孔声波表格数据改变退出 step 2 ... %d", index);
        return;
    }
    // The cap keeps the index inside the per-section arrays when the focus names a section past
    // the last.
    const int s = qMin(int(focusSection(focus)), MAX_SECTIONS - 1);
    // Both refusals come before beginChange, so a rejected edit detaches no record and adds no
    // undo step.
    if (column != amplitudeColumn && column != timeColumn) {
        qDebug("跨孔声波不支持的类型的表格数据改变！");
        return;
    }
    if (column == timeColumn && !takesTypedTime(*file->pointAt(index), s, index))
        return;
    const MovePositionRecordPtr record = beginChange(file, index, s);
    WaveAnalyzeInfo *point = file->pointAt(index).data();
    if (column == amplitudeColumn) {
        // Old and new position are equal because the marker does not move; undo and redo of a
        // typed amplitude rest on the captured values.
        record->oldPosition = point->ampPos[s];
        record->newPosition = point->ampPos[s];
        point->manualAmp[s] = value;
        point->sectionResult[s][QuantityAmplitude] = value;
    } else {
        // The typed time is measured against the time of the wave's first sample, which takes in
        // the section's zero calibration.
        const float offset = firstSampleTime(*point, s, m_parts.header->calibZero(s));
        record->oldPosition = point->timePos[s];
        point->timePos[s] = firstArrivalOfTime(value, offset, point->sampleInterval, point->usableSampleCount());
        record->newPosition = point->timePos[s];
        int crest = NO_VALUE;
        int valley = NO_VALUE;
        // The result is not needed: without an extremum the amplitude marker keeps its place and
        // the new time still counts.
        followFirstArrival(point, s, &crest, &valley);
        qDebug("onMeasurePointDataChanged: idx_crest, idx_valley ... %d, %d", crest, valley);
    }
    pushChange(record, column == amplitudeColumn);
}
