/*
 * Applies answered dialog corrections straight to the open file's points and header. The paths
 * that write points share one pattern: detach the records, change them in place, drop the undo
 * history, recompute the section values that depend on them and repaint. The history has to go
 * because its states hold the points as they were before the correction. Filtering and time shifts
 * read the recorded wave groups instead of the current waves, while edits that touch header fields
 * alone just refresh the information fields and mark the header. The single-hole entry points sort
 * their work by parameter bits.
 */
#include "pointcorrections.h"

#include "firfilter.h"
#include "focusindex.h"
#include "heldrecords.h"
#include "nametables.h"
#include "openfile.h"
#include "pointevaluation.h"
#include "pointlistediting.h"
#include "pointresults.h"
#include "pointview.h"
#include "tubeinclination.h"

namespace {

constexpr int singleHoleChannels = 2;
constexpr double millimetresPerMetre = 1000.0;

// Moves one point's section by shift samples and computes its results again;
// only a point whose record changed gets the change mark, as after an
// evaluation.
void shiftPointAndMark(const WaveGroup &raw, WaveAnalyzeInfo *point, int section, int shift, int calibZero)
{
    // The whole record is copied for the comparison below, on the heap because it carries the wave
    // arrays of its sections.
    const auto before = std::make_unique<WaveAnalyzeInfo>(*point);
    shiftPointTime(raw, point, section, shift);
    updatePointResults(point, section, calibZero);
    if (!isSameRecord(*before, *point))
        point->modified = 1;
}

// Sets one section's tube distance of a point and computes its speed again;
// the point gets the change mark when either changed, so that Save writes it.
bool setPointDistance(WaveAnalyzeInfo *point, WaveGroup *group, int section, qint32 distance)
{
    const float speed = point->sectionResult[section][QuantitySpeed];
    // Three things count as a change: the point's distance, its group's own copy of it, or a speed
    // that comes out different. The last catches a point whose distance was already right but
    // whose stored speed was out of date.
    bool changed = point->holeDistance[section] != distance;
    point->holeDistance[section] = distance;
    // A point may have no wave group; then its own distance and speed decide alone.
    if (group) {
        changed = changed || group->holeDistance[section] != distance;
        group->holeDistance[section] = distance;
    }
    updatePointSpeed(point, section);
    changed = changed || !isSameRecord(speed, point->sectionResult[section][QuantitySpeed]);
    if (changed)
        point->modified = 1;
    return changed;
}

} // namespace

PointCorrections::PointCorrections(const EditingParts &parts, PointListEditing *lists, PointEvaluation *evaluation,
                                   QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_lists(lists)
    , m_evaluation(evaluation)
    , m_filter(std::make_unique<FirFilter>())
{
}

PointCorrections::~PointCorrections() = default;

void PointCorrections::holeDistancesChanged()
{
    qDebug("管距改变!\r\n");
    const int standard = m_parts.header->checkStandard();
    if (m_parts.activeView->openFile()->kind() == FileKind::SingleHole) {
        setHoleDistances(0, singleHoleChannels - 1);
        // Section -1 covers both channels, whose distances were just set.
        m_evaluation->calcSectionCriticalValues(-1, standard, false);
    } else {
        const int s = qMin(int(focusSection(m_parts.crossHoleView->focusWaveIndex())), MAX_SECTIONS - 1);
        setHoleDistances(s, s);
        m_evaluation->calcSectionCriticalValues(s, standard, false);
    }
    m_parts.activeView->updateWaveWidget(false);
}

void PointCorrections::setHoleDistances(int firstSection, int lastSection)
{
    const OpenFile *file = m_parts.activeView->openFile();
    // Undo states may share these records, so they are detached before being written in place.
    m_lists->detachRecords(0, file->pointCount() - 1);
    bool changed = false;
    for (int i = 0; i < file->pointCount(); ++i) {
        for (int s = firstSection; s <= lastSection; ++s) {
            const qint32 distance = m_parts.header->holeDistance(s);
            if (file->kind() == FileKind::SingleHole)
                qDebug("nHoleDistance[%02d] ... %d", s, distance);
            // The call stands left of the || so that it runs for each point and section even once
            // changed is true; the other way round, the first change would stop the rest from
            // being set.
            changed = setPointDistance(file->pointAt(i).data(), file->groupAt(i).data(), s, distance) || changed;
        }
    }
    // A pass that changed nothing keeps the undo history.
    if (changed)
        m_lists->forgetUndoHistory();
}

void PointCorrections::filterWaves(const WaveFilterChoice &choice)
{
    FileHeader *header = m_parts.header.data();
    if (choice.highPassHz != header->filterHighPass())
        header->setFilterHighPass(choice.highPassHz);
    if (choice.lowPassHz != header->filterLowPass())
        header->setFilterLowPass(choice.lowPassHz);
    if (choice.order != header->filterOrder())
        header->setFilterOrder(choice.order);
    filterActiveWaves(choice);
    // Marked even when the waves could not be filtered, since the choice is stored in the header
    // either way.
    m_parts.activeView->openFile()->markHeaderChanged();
    m_parts.activeView->updateWaveWidget(false);
}

// Only the main frequencies follow the filtered waves.
void PointCorrections::filterActiveWaves(const WaveFilterChoice &choice)
{
    const FileHeader &header = *m_parts.header;
    if (header.sampleInterval() == 0) {
        qDebug("采样间隔为0, 不滤波");
        return;
    }
    // A choice that gives no filter ends here, before any record is detached or the history
    // dropped.
    if (!designWaveFilter(m_filter.get(), choice, header.sampleInterval()))
        return;
    const int sectionCount = header.sectionCount();
    const OpenFile *file = m_parts.activeView->openFile();
    m_lists->detachRecords(0, file->pointCount() - 1);
    for (int i = 0; i < file->pointCount(); ++i) {
        const WaveGroupPtr &group = file->groupAt(i);
        // Without a recorded wave there is nothing to filter from, so the point keeps its wave and
        // gets no change mark.
        if (!group)
            continue;
        WaveAnalyzeInfo *point = file->pointAt(i).data();
        filterPointFromRaw(*m_filter, *group, point, sectionCount);
        // Set without comparing, unlike in shiftPointAndMark: each point filtered counts as
        // changed.
        point->modified = 1;
    }
    m_lists->forgetUndoHistory();
    m_evaluation->calcSectionMainFreq(-1, false);
}

// The array needs an entry for each usable section. The shift call stands left of the || so that
// later sections are still moved after a first success, and a single repaint serves them all.
void PointCorrections::shiftTimes(const float *times)
{
    bool shifted = false;
    for (int s = 0; s < m_parts.header->usableSectionCount(); ++s) {
        if (times[s] != NO_VALUE_F)
            shifted = shiftSectionTime(s, times[s]) || shifted;
    }
    if (shifted)
        m_parts.crossHoleView->updateWaveWidget(false);
}

// The waves and picks start from the recorded waves and the automatic picks,
// so a second correction of a section replaces the first.
bool PointCorrections::shiftSectionTime(int section, float time)
{
    const OpenFile *file = m_parts.crossHoleView->openFile();
    if (file->isEmpty())
        return false;
    qDebug("剖面声时修正 section, fNewTime ... %d, %f", section, double(time));
    const FileHeader &header = *m_parts.header;
    // The shift is counted in samples, which a zero interval cannot give; leaving here keeps
    // records and history untouched.
    if (header.sampleInterval() == 0) {
        qDebug("采样间隔为0, 不修正声时");
        return false;
    }
    const int shift = timeShiftSamples(time, header.sampleInterval());
    const int calibZero = header.calibZero(section);
    m_lists->detachRecords(0, file->pointCount() - 1);
    for (int i = 0; i < file->pointCount(); ++i) {
        const WaveGroupPtr &group = file->groupAt(i);
        // The recorded wave is the source of the shift, so a point without a group stays as it is.
        if (group)
            shiftPointAndMark(*group, file->pointAt(i).data(), section, shift, calibZero);
    }
    m_lists->forgetUndoHistory();
    // PSD and critical values come after the loop, when the whole section has its new times.
    m_evaluation->calcSectionPsd(section, false);
    m_evaluation->calcSectionCriticalValues(section, header.checkStandard(), false);
    return true;
}

void PointCorrections::correctInclination(int section)
{
    const FileHeader &header = *m_parts.header;
    const int begin = header.pileLeanBegin(section);
    const int end = header.pileLeanEnd(section);
    // The marks may be set in either order; they are sorted for the log alone and handed on below
    // as they stand.
    qDebug("启动斜管修正 section, start, end ... %d, %d, %d", section, qMin(begin, end), qMax(begin, end));
    const OpenFile *file = m_parts.crossHoleView->openFile();
    // The distances change from the first mark on, and every speed is
    // computed again.
    m_lists->detachRecords(0, file->pointCount() - 1);
    // When the correction reports failure, the undo history stays and nothing is recomputed or
    // repainted.
    if (!correctTubeInclination(file->points(), section, begin, end))
        return;
    m_lists->forgetUndoHistory();
    m_evaluation->calcSectionCriticalValues(section, header.checkStandard(), false);
    m_parts.crossHoleView->updateWaveWidget(false);
}

// Serves as the snapshot zeroCalibrationsEdited compares with; that method calls it again to read
// the edited values.
PointCorrections::ZeroCalibrations PointCorrections::zeroCalibrations(const FileHeader &header)
{
    ZeroCalibrations values{};
    for (int s = 0; s < MAX_SECTIONS; ++s)
        values[size_t(s)] = header.calibZero(s);
    return values;
}

void PointCorrections::crossHoleHeaderEdited() { headerEdited(m_parts.crossHoleView); }

bool PointCorrections::crossHoleDepthEdited()
{
    // The two pages round differently: a depth 2.6 spacings beyond the last point counts as 2
    // here, but as 3 with the single-hole page's HalfUp.
    return detectDepthEdited(m_parts.crossHoleView, SpacingRounding::TowardZero);
}

void PointCorrections::singleHoleProjectEdited(int paramBits) { singleHoleHeaderEdited(paramBits, false); }

void PointCorrections::singleHoleSampleEdited(int paramBits)
{
    singleHoleHeaderEdited(paramBits, true);
}

// Zero calibrations are handled first, then the depth, then the distances. A value of 0x60 holds
// the depth bit 0x20 and one distance bit 0x40, so both steps run and headerEdited is skipped.
void PointCorrections::singleHoleHeaderEdited(int paramBits, bool logDepths)
{
    qDebug("paramBits ... 0x%x", paramBits);
    if (paramBits & SingleHoleZeroBits) {
        m_lists->forgetUndoHistory();
        m_evaluation->recalibrateSection(-1);
        m_parts.activeView->updateWaveWidget(false);
    }
    // The points added for a new depth take the new distances too. A depth
    // the points cannot follow leaves the other edits to be marked below.
    if (paramBits & SingleHoleDepthBit) {
        qDebug("检测深度被改变");
        const OpenFile *file = m_parts.singleHoleView->openFile();
        // An empty list asks for index -1, hence the null test before the point is read.
        const WaveAnalyzeInfoPtr &lastPoint = file->pointAt(file->pointCount() - 1);
        if (logDepths && lastPoint) {
            // Point depths and spacings are in millimetres, the header's depth in metres: a point
            // depth of 12500 is logged as 12.5.
            qDebug("fStartDepth, fLastDepth, fSampleStep ... %f, %f, %f", double(m_parts.header->detectDepth()),
                   lastPoint->depth / millimetresPerMetre,
                   sampleStepFromCode(m_parts.header->sampleStep()) / millimetresPerMetre);
        }
        if (!detectDepthEdited(m_parts.singleHoleView, SpacingRounding::HalfUp)) {
            // A refused depth loses its bit. With 0x20 alone nothing is left and the method
            // returns; with 0x320 the zero bits 0x300 remain, and headerEdited below marks the
            // header for them.
            paramBits &= ~SingleHoleDepthBit;
            if (!paramBits)
                return;
        }
    }
    if (paramBits & SingleHoleDistanceBits)
        holeDistancesChanged();
    if (!(paramBits & (SingleHoleDepthBit | SingleHoleDistanceBits)))
        headerEdited(m_parts.singleHoleView);
}

void PointCorrections::zeroCalibrationsEdited(const ZeroCalibrations &before)
{
    const ZeroCalibrations after = zeroCalibrations(*m_parts.header);
    // Unchanged values leave the undo history and the change mark alone.
    if (after == before)
        return;
    m_lists->forgetUndoHistory();
    m_parts.activeView->openFile()->markHeaderChanged();
    // The comparison above spans MAX_SECTIONS, this loop the usable ones: a new value beyond them
    // marks the header but recomputes nothing.
    for (int s = 0; s < m_parts.header->usableSectionCount(); ++s) {
        if (after[size_t(s)] != before[size_t(s)])
            m_evaluation->recalibrateSection(s);
    }
    m_parts.activeView->updateWaveWidget(false);
}

void PointCorrections::headerEdited(PointView *view)
{
    view->updateInfoWidget();
    view->openFile()->markHeaderChanged();
}

bool PointCorrections::detectDepthEdited(PointView *view, SpacingRounding rounding)
{
    const OpenFile *file = view->openFile();
    const WaveAnalyzeInfoPtr &lastPoint = file->pointAt(file->pointCount() - 1);
    // Without a last point the count stays 0, and changeDetectDepth still decides the result.
    int steps = 0;
    if (lastPoint) {
        steps = spacingsToDepth(lastPoint->depth, m_parts.header->detectDepth(),
                                sampleStepFromCode(m_parts.header->sampleStep()), rounding);
    }
    return m_lists->changeDetectDepth(steps);
}
