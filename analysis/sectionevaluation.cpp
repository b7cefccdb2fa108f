/*
 * Evaluates a profile and writes the results into the point records and the file header. Picks
 * give positions, and time, speed and amplitude follow from them; PSD compares the times of
 * neighbouring points, and the statistics read the finished results, so calcAllProfileParams keeps
 * that order. Work that concerns one point alone goes through evaluatePoints, which may spread it
 * over threads, while PSD and statistics run serially. Points whose values differ are noted in
 * m_changed, and markPoints turns these notes into the modified flag unless keepFlags is set.
 */
#include "sectionevaluation.h"

#include "criticalvalue.h"
#include "fft.h"
#include "firstarrival.h"
#include "heldrecords.h"
#include "pointresults.h"
#include "pointquantities.h"
#include "saturatedint.h"
#include "sectionrules.h"

#include "workerpool.h"

#include <QtDebug>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr int PickWindow = 5;
constexpr int PresetPick = 100;
// Used as a divisor: a depth of 2500 mm becomes 2.5 m.
constexpr float MetresPerMillimetre = 1000.0f;
constexpr double KilometresPerMetre = 0.001;
constexpr double AmplitudeCriticalDrop = 6.0;
// Standards whose amplitude critical value is their own, not the mean - 6 dB.
constexpr int OwnAmplitudeCriticalStandards[] = {15, 16};
// Below this many waves per thread, threads cost more than they save: a
// wave's transform pays for a wake-up, its pick alone far less, and the
// results from the picks never do.
constexpr int TransformedWavesPerThread = 64;
constexpr int PickedWavesPerThread = 1024;
// As the divisor in forEachPoint it leaves a quotient of at most 1, so the clamp settles on one
// thread.
constexpr int SerialOnly = std::numeric_limits<int>::max();
// Points a thread takes at a time.
constexpr int PointsPerBlock = 8;

// The formulas return 0 where they cannot compute a value, so a 0 stays out of the statistics just
// as NO_VALUE_F, NaN and infinities do.
bool isCounted(float value)
{
    return value != NO_VALUE_F && value != 0.0f && std::isfinite(value);
}

} // namespace

// m_changed gets one element per point here and is indexed by list position, so m_points must keep
// its length and order.
SectionEvaluation::SectionEvaluation(FileHeader *header, const QList<WaveAnalyzeInfoPtr> &points,
                                     const QList<WaveGroupPtr> &groups, Mode mode, bool manualAssistEnabled)
    : m_header(header)
    , m_points(points)
    , m_groups(groups)
    , m_mode(mode)
    , m_manualAssistEnabled(manualAssistEnabled)
    , m_threads(WorkerPool::threadCount() + 1)
    , m_changed(size_t(points.size()), 0)
{
}

void SectionEvaluation::setThreadCount(int threads)
{
    // forEachPoint uses m_threads as the upper bound of a clamp that starts at 1, so it may not
    // fall below that.
    m_threads = std::max(1, threads);
}

// A section of -1 selects them all, and single-hole mode ignores the argument and takes sections 0
// and 1. Other values are moved to the nearest section: with a last section of 2, 7 gives {2, 2}.
// Without sections the last index is negative, and loops over the range do not run.
SectionEvaluation::SectionRange SectionEvaluation::sectionRange(int section) const
{
    if (m_mode == SingleHoleMode)
        return {0, 1};
    const int last = lastSectionOf(m_header->sectionCount());
    if (section == -1 || last < 0)
        return {0, last};
    const int only = std::clamp(section, 0, last);
    return {only, only};
}

// Each point is handled by exactly one thread and writes only its own
// records, so the results equal those of a serial run. Waking the pool's
// threads pays only for enough work: each thread takes its share of at least
// wavesPerThread waves.
void SectionEvaluation::forEachPoint(int sections, int wavesPerThread, const std::function<void(int)> &work) const
{
    const int count = m_points.size();
    // 500 points with 3 sections are 1500 waves: at 64 per thread that asks for 23 threads, cut to
    // m_threads, and at 1024 for one.
    const int threads = std::clamp(count * sections / wavesPerThread, 1, m_threads);
    WorkerPool::forEach(count, threads, PointsPerBlock, work);
}

// Has to run before the threads start: a QList still shared with the caller would otherwise be
// detached by several threads at their first write.
void SectionEvaluation::detachLists()
{
    m_points.detach();
    m_groups.detach();
}

// Marks the point without comparing anything, so call it only once a value is known to differ.
WaveAnalyzeInfo *SectionEvaluation::changedPoint(int index)
{
    m_changed[size_t(index)] = 1;
    return writableAt(&m_points, index);
}

// Only points whose values changed get the mark: a save needs to write no
// more, and an unchanged point stays shared with the undo states.
bool SectionEvaluation::markPoints(bool keepFlags)
{
    // With keepFlags the marks in m_changed are not cleared, so a later call without it still
    // flags those points.
    if (keepFlags || m_points.isEmpty())
        return false;
    for (int i = 0; i < m_points.size(); ++i) {
        // A point already flagged is not taken for writing again.
        if (m_changed[size_t(i)] && m_points.at(i)->modified != 1)
            writableAt(&m_points, i)->modified = 1;
    }
    // Tells that flags were allowed, not that a point changed: it is true even without a single
    // mark.
    return true;
}

void SectionEvaluation::pickPoint(int index, int s)
{
    const WaveAnalyzeInfo &point = *m_points.at(index);
    const int count = point.usableSampleCount();
    // With manual assist the search begins at the assist position. Clamping keeps the start inside
    // the wave, and at the limit no samples are left to search.
    const int start = m_manualAssistEnabled ? std::clamp(int(point.assistPos[s]), 0, count) : 0;
    int firstArrival = PresetPick;
    int extremum = PresetPick;
    pickFirstArrival(point.wave[s] + start, count - start, &firstArrival, &extremum, PickWindow,
                     m_header->firstArrivalThreshold());
    // The pick counts from start, so start is added back: a start of 40 and a pick of 60 give
    // sample 100.
    const int f = start + firstArrival;
    const int e = start + extremum;
    const int calibZero = m_header->calibZero(s);
    bool changed = false;
    changeAt(&m_points, index, [s, f, e, calibZero, &changed](WaveAnalyzeInfo *picked) {
        const qint32 timeBefore = picked->timePos[s];
        const qint32 ampBefore = picked->ampPos[s];
        // The old results are saved because updatePointResults overwrites them in place. They can
        // change while both positions stay, for instance after a new zero calibration.
        float results[QuantityCount];
        std::copy(std::begin(picked->sectionResult[s]), std::end(picked->sectionResult[s]), std::begin(results));
        picked->timePos[s] = f;
        picked->ampPos[s] = e;
        updatePointResults(picked, s, calibZero);
        changed = timeBefore != f || ampBefore != e || !isSameRecord(results, picked->sectionResult[s]);
    });
    // The recorded group holds the same two positions and is kept in step. The group list may be
    // shorter than the point list, hence the index test.
    if (index < m_groups.size() && (m_groups.at(index)->timePos[s] != f || m_groups.at(index)->ampPos[s] != e)) {
        WaveGroup *group = writableAt(&m_groups, index);
        group->timePos[s] = f;
        group->ampPos[s] = e;
        changed = true;
    }
    if (changed)
        m_changed[size_t(index)] = 1;
}

bool SectionEvaluation::calcSectionFirstArrival(int section, bool keepFlags)
{
    return evaluatePoints(section, keepFlags, PickedWavesPerThread, &SectionEvaluation::pickUnlessSkipped);
}

// Runs update for every section of the range, with all sections of a point in the same call. Since
// other points may be processed at the same time, update may write only to the point it is given.
bool SectionEvaluation::evaluatePoints(int section, bool keepFlags, int wavesPerThread,
                                       void (SectionEvaluation::*update)(int, int))
{
    if (m_points.isEmpty())
        return false;
    const SectionRange range = sectionRange(section);
    detachLists();
    forEachPoint(range.last - range.first + 1, wavesPerThread, [this, range, update](int i) {
        for (int s = range.first; s <= range.last; ++s)
            (this->*update)(i, s);
    });
    return markPoints(keepFlags);
}

void SectionEvaluation::pickUnlessSkipped(int index, int section)
{
    // A skipped section keeps its former positions and results.
    if (!m_points.at(index)->sectionSkip[section])
        pickPoint(index, section);
}

// Picks and main frequencies are each a point's own: with both asked for,
// one pass does both while the point's waves are at hand.
void SectionEvaluation::pickAndMeasure(int index, int section)
{
    pickUnlessSkipped(index, section);
    updateMainFrequency(index, section);
}

// Works from the stored positions without a new pick, so positions set by hand survive.
bool SectionEvaluation::calcSectionResults(int section, bool keepFlags)
{
    return evaluatePoints(section, keepFlags, SerialOnly, &SectionEvaluation::updateResults);
}

void SectionEvaluation::updateResults(int index, int s)
{
    if (m_points.at(index)->sectionSkip[s])
        return;
    const int calibZero = m_header->calibZero(s);
    bool changed = false;
    changeAt(&m_points, index, [s, calibZero, &changed](WaveAnalyzeInfo *point) {
        float results[QuantityCount];
        std::copy(std::begin(point->sectionResult[s]), std::end(point->sectionResult[s]), std::begin(results));
        updatePointResults(point, s, calibZero);
        // A point counts as changed only if its results differ from the saved ones after the
        // update.
        changed = !isSameRecord(results, point->sectionResult[s]);
    });
    if (changed)
        m_changed[size_t(index)] = 1;
}

bool SectionEvaluation::calcSectionMainFreq(int section, bool keepFlags)
{
    return evaluatePoints(section, keepFlags, TransformedWavesPerThread, &SectionEvaluation::updateMainFrequency);
}

// The spectrum is computed aside and written only where a value differs.
// A computed spectrum holds no NaN, so equal bytes are equal values; only
// where the bytes differ (a stored -0 for a computed +0 is no change) are
// the values compared.
void SectionEvaluation::updateMainFrequency(int index, int s)
{
    const WaveAnalyzeInfo &point = *m_points.at(index);
    if (point.sectionSkip[s])
        return;
    const int count = point.usableSampleCount();
    // Not initialised; only the first count values are compared and copied below.
    std::array<float, MAX_WAVE_SAMPLES> spectrum;
    // One million over the interval in us is the sampling rate in Hz: 0.5 us gives 2000000.
    const float frequency = calcMainFrequency(point.wave[s], spectrum.data(), count, 1000000 / point.sampleInterval);
    if (frequency == point.sectionResult[s][QuantityFrequency]
        && (std::memcmp(spectrum.data(), point.spectrum[s], sizeof(float) * size_t(count)) == 0
            || std::equal(spectrum.begin(), spectrum.begin() + count, std::begin(point.spectrum[s]))))
        return;
    // Writes go through this pointer, since taking a shared record for writing can put a copy in
    // the list that the reference above does not see.
    WaveAnalyzeInfo *changed = changedPoint(index);
    changed->sectionResult[s][QuantityFrequency] = frequency;
    std::copy(spectrum.begin(), spectrum.begin() + count, std::begin(changed->spectrum[s]));
}

bool SectionEvaluation::calcSectionPsd(int section, bool keepFlags)
{
    if (m_points.isEmpty())
        return false;
    const SectionRange range = sectionRange(section);
    for (int i = 0; i < m_points.size(); ++i) {
        const WaveAnalyzeInfo &point = *m_points.at(i);
        for (int s = range.first; s <= range.last; ++s) {
            if (point.sectionSkip[s])
                continue;
            // The first point and a point right after a skipped one get 0; no earlier point stands
            // in for the missing neighbour.
            float psd = 0.0f;
            if (i > 0 && !m_points.at(i - 1)->sectionSkip[s]) {
                const WaveAnalyzeInfo &previous = *m_points.at(i - 1);
                // Times of 120 and 130 us at depths of 2500 and 2750 mm give 10 * 10 / 0.25 = 400.
                psd = calcPsd(previous.sectionResult[s][QuantityTime], point.sectionResult[s][QuantityTime],
                              previous.depth / MetresPerMillimetre, point.depth / MetresPerMillimetre);
            }
            setResult(i, s, QuantityPsd, psd);
        }
    }
    markPoints(keepFlags);
    // The header is flagged even when no PSD value differed.
    if (!keepFlags)
        m_header->setHeaderChanged(1);
    return !keepFlags;
}

void SectionEvaluation::collectStatistics(int s, int quantity, int standard, std::vector<float> *buffer) const
{
    // The caller's buffer keeps its capacity when cleared, so one allocation serves all sections
    // and quantities.
    buffer->clear();
    // Starting from the stored statistics carries over the fields that are not recomputed here.
    QuantityStats stats = m_header->quantityStats(s, quantity);
    stats.min = QuantityStats::NothingCountedMin;
    stats.max = 0.0f;
    for (const WaveAnalyzeInfoPtr &point : m_points) {
        const float value = point->sectionResult[s][quantity];
        if (point->sectionSkip[s] || !isCounted(value))
            continue;
        buffer->push_back(value);
        stats.min = std::min(stats.min, value);
        stats.max = std::max(stats.max, value);
    }
    calcCriticalValue(buffer->data(), int(buffer->size()), &stats, standard, quantity);

    // Speeds are stored in m/s but their statistics in km/s: 4000 becomes 4. Minimum and maximum
    // were reset above and are scaled in either case, the other three only when something was
    // counted.
    if (quantity == QuantitySpeed) {
        if (!buffer->empty()) {
            stats.mean = float(stats.mean * KilometresPerMetre);
            stats.critical = float(stats.critical * KilometresPerMetre);
            stats.sd = float(stats.sd * KilometresPerMetre);
        }
        stats.min = float(stats.min * KilometresPerMetre);
        stats.max = float(stats.max * KilometresPerMetre);
    }
    const bool ownAmplitudeCritical = std::find(std::begin(OwnAmplitudeCriticalStandards),
                                                std::end(OwnAmplitudeCriticalStandards), standard)
                                      != std::end(OwnAmplitudeCriticalStandards);
    // Replaces the critical value from calcCriticalValue, so it has to follow that call: a mean of
    // 92 dB gives 86 dB.
    if (quantity == QuantityAmplitude && !ownAmplitudeCritical)
        stats.critical = float(stats.mean - AmplitudeCriticalDrop);
    m_header->setQuantityStats(s, quantity, stats);
}

// Bytes compared, so that a NaN written again is no change.
void SectionEvaluation::setResult(int index, int s, int quantity, float value)
{
    if (!isSameRecord(m_points.at(index)->sectionResult[s][quantity], value))
        changedPoint(index)->sectionResult[s][quantity] = value;
}

void SectionEvaluation::calcReceiverSpeeds()
{
    for (int i = 0; i < m_points.size(); ++i) {
        const WaveAnalyzeInfoPtr &point = m_points.at(i);
        // Whole microseconds; times and distances come from the file, so the
        // differences are taken in 64 bits.
        const qint64 t0 = saturatedInt(point->sectionResult[0][QuantityTime]);
        const qint64 t1 = saturatedInt(point->sectionResult[1][QuantityTime]);
        // The two receivers' corrected distances are subtracted. Distances of 500 and 700 mm with
        // times of 120 and 170 us give 200 * 1000 / 50 = 4000 m/s.
        const qint64 spacing = std::abs((qint64(point->holeDistance[0]) - point->holeDistanceAmend[0])
                                        - (qint64(point->holeDistance[1]) - point->holeDistanceAmend[1]));
        // Equal whole times would divide by zero and give 0 instead.
        const float speed = (t0 == t1 || point->sectionSkip[0]) ? 0.0f
                                                                 : float(spacing) * 1000.0f / float(std::abs(t0 - t1));
        // Skipping section 0 clears the speed of both sections, skipping section 1 only its own.
        const float secondSpeed = point->sectionSkip[1] ? 0.0f : speed;
        setResult(i, 0, QuantityReceiverSpeed, speed);
        setResult(i, 1, QuantityReceiverSpeed, secondSpeed);
    }
}

bool SectionEvaluation::calcSectionCriticalValues(int section, int standard, bool keepFlags)
{
    if (m_points.isEmpty())
        return false;
    const SectionRange range = sectionRange(section);
    std::vector<float> buffer;
    buffer.reserve(size_t(m_points.size()));
    for (int s = range.first; s <= range.last; ++s) {
        // The loop runs over consecutive enum values, so the order of the quantities decides which
        // of them get statistics.
        for (int quantity = QuantitySpeed; quantity <= QuantityPsd; ++quantity)
            collectStatistics(s, quantity, standard, &buffer);
    }
    // This needs sections 0 and 1 together, which the single-hole range always covers.
    if (m_mode == SingleHoleMode)
        calcReceiverSpeeds();
    markPoints(keepFlags);
    if (!keepFlags)
        m_header->setHeaderChanged(1);
    return !keepFlags;
}

bool SectionEvaluation::calcAllProfileParams(bool keepFlags)
{
    qDebug("calcAllProfileParams: 计算首波所有参数!");
    if (m_points.isEmpty())
        return false;
    evaluatePoints(-1, keepFlags, TransformedWavesPerThread, &SectionEvaluation::pickAndMeasure);
    calcSectionPsd(-1, keepFlags);
    // One result can stand for all three steps, because each returns !keepFlags once there are
    // points.
    return calcSectionCriticalValues(-1, m_header->checkStandard(), keepFlags);
}

bool SectionEvaluation::modifiedFileVersion2Newest()
{
    QString version = m_header->version();
    if (!version.contains(QLatin1String("2017")))
        return false;
    version.replace(QLatin1String("2017"), QLatin1String("2018"));
    m_header->overwriteVersion(version);
    m_header->setHeaderChanged(1);
    qDebug("modifiedFileVersion2Newest: 重新更新一下主频\r\n");
    // keepFlags is false, so points whose frequency or spectrum differs are flagged as modified.
    calcSectionMainFreq(-1, false);
    return true;
}

bool SectionEvaluation::markEmptySections()
{
    bool marked = false;
    const SectionRange range = sectionRange(-1);
    for (int i = 0; i < m_points.size(); ++i) {
        for (int s = range.first; s <= range.last; ++s) {
            // Fetched again for each section, because changedPoint may have replaced the record in
            // the list.
            const WaveAnalyzeInfo &point = *m_points.at(i);
            // Both values must be 0: a negative time also has speed 0, but such a section is not
            // empty.
            if (!point.sectionSkip[s] && point.sectionResult[s][QuantitySpeed] == 0.0f
                && point.sectionResult[s][QuantityTime] == 0.0f) {
                WaveAnalyzeInfo *skipped = changedPoint(i);
                skipped->sectionSkip[s] = 1;
                skipped->modified = 1;
                marked = true;
            }
        }
    }
    // Sections already skipped do not count, so a second call in a row returns false.
    return marked;
}
