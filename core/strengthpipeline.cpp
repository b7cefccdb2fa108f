/*
 * Evaluates a strength file in place, on the region and group records it shares with its caller.
 * Picks give sample indices, from which a point's time, speed and amplitude follow; the frequency,
 * region and strength stages come after them. The staged calculations go through forEachRegion,
 * which selects regions, runs the stage and settles the modified mark. The edits write inputs
 * directly instead and leave the later stages to the caller.
 */
#include "strengthpipeline.h"

#include "fft.h"
#include "firstarrival.h"
#include "pickrules.h"
#include "pointquantities.h"
#include "sampletimes.h"
#include "strengthevaluation.h"

#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace {

constexpr int AllRegions = -1;
constexpr int AllPoints = -1;
constexpr int ReboundReadings = 16;
// Both picks start here; pickFirstArrival overwrites them.
constexpr int PresetPick = 100;
constexpr double MicrosecondsPerSecond = 1000000.0;

// An index outside the points gives an empty list, so callers can loop without a range test of
// their own.
QVector<int> selectedPoints(int point)
{
    if (point == AllPoints)
        return {0, 1, 2};
    if (point >= 0 && point < WaveAnalyzeInfo::StrengthPoints)
        return {point};
    return {};
}

// A wave without samples gives 0, not -1, because std::clamp needs an upper bound that is not
// below its lower bound of 0.
int lastSample(const WaveAnalyzeInfo &info)
{
    return std::max(info.usableSampleCount() - 1, 0);
}

// The pick window: the transmitter pulse in samples, rounded half up; -1
// when the sample interval is not positive.
int pulseWindow(const FileHeader &header)
{
    if (header.sampleInterval() <= 0)
        return -1;
    // The stored interval counts tenths of the pulse width's unit: a width of 20 and an interval
    // of 4 give 20 / 0.4 = 50 samples.
    const double samples = header.emitPulseWidth() / (header.sampleInterval() * 0.1);
    return int(std::floor(qBound(0.0, samples, double(MAX_WAVE_SAMPLES)) + 0.5));
}

// Sample index nearest to a position in samples (halves upward), within the wave.
int nearestSample(float position, int last)
{
    // The negated test also catches NaN, which must not reach the conversion to int.
    if (!(position > 0.0f))
        return 0;
    // With last at 100, a position of 7.5 gives 8 and one of 250 gives 100.
    return int(std::floor(std::min(double(position), double(last)) + 0.5));
}

// Sound time and speed of measuring point k from its first arrival.
void updatePointTime(WaveAnalyzeInfo *info, int k)
{
    float *results = info->sectionResult[k];
    results[QuantityTime] =
        calcSonicTime(info->timePos[k], info->sampleInterval, strengthFirstSampleTime(*info, k));
    // Reads the time stored just above, so the two steps cannot be swapped.
    results[QuantitySpeed] = calcSonicSpeed(info->measureDistance(k), results[QuantityTime]);
}

// Reads the amplitude marker, not the first arrival, so ampPos has to be set before the call.
void updatePointAmplitude(WaveAnalyzeInfo *info, int k)
{
    const int sample = pickedSample(info->ampPos[k]);
    info->sectionResult[k][QuantityAmplitude] = calcAmpDb(info->wave[k][sample]);
}

} // namespace

// The header is not owned and must outlive the pipeline. The lists are copies of shared pointers:
// edits reach the caller's regions, but regions the caller adds to its list later are not seen.
StrengthPipeline::StrengthPipeline(FileHeader *header, const QList<WaveAnalyzeInfoPtr> &regions,
                                   const QList<WaveGroupPtr> &groups)
    : m_header(header)
    , m_regions(regions)
    , m_groups(groups)
{
}

bool StrengthPipeline::hasRegion(int region) const
{
    return region >= 0 && region < m_regions.size();
}

QVector<int> StrengthPipeline::selectedRegions(int region) const
{
    QVector<int> indices;
    if (region == AllRegions) {
        for (int i = 0; i < m_regions.size(); ++i)
            indices.append(i);
    } else if (hasRegion(region)) {
        indices.append(region);
    }
    return indices;
}

template <typename Stage>
void StrengthPipeline::forEachRegion(int region, bool keepFlags, Stage stage) const
{
    for (int index : selectedRegions(region)) {
        WaveAnalyzeInfo &info = *m_regions.at(index);
        // With keepFlags the mark is put back after the stage, whatever the stage did to it.
        // Otherwise it becomes 1, even where the stage returned early.
        const quint8 modified = info.modified;
        stage(index);
        info.modified = keepFlags ? modified : 1;
    }
}

void StrengthPipeline::updateRegionRebound(int region, bool keepFlags)
{
    forEachRegion(region, keepFlags,
                  [this](int index) { evaluateRegionRebound(*m_header, m_regions.at(index).data()); });
}

void StrengthPipeline::updateRegionSpeed(int region, bool keepFlags)
{
    forEachRegion(region, keepFlags,
                  [this](int index) { evaluateRegionSpeed(*m_header, m_regions.at(index).data()); });
}

// Works on the whole list at once, so it bypasses forEachRegion and its handling of the marks.
void StrengthPipeline::updateStrengthResults()
{
    evaluateStrengthResults(m_header, m_regions);
}

void StrengthPipeline::pickPoint(int region, int point, int window) const
{
    WaveAnalyzeInfo &info = *m_regions.at(region);
    int firstArrival = PresetPick;
    int extremum = PresetPick;
    pickFirstArrival(info.wave[point], info.usableSampleCount(), &firstArrival, &extremum, window,
                     m_header->firstArrivalThreshold());
    info.timePos[point] = firstArrival;
    info.ampPos[point] = extremum;
    // The group gets the same picks as the region; where the list is shorter or the entry is null,
    // they stay in the region only.
    if (region < m_groups.size() && m_groups.at(region)) {
        m_groups.at(region)->timePos[point] = firstArrival;
        m_groups.at(region)->ampPos[point] = extremum;
    }
    // Both updates read the picks stored above.
    updatePointTime(&info, point);
    updatePointAmplitude(&info, point);
}

void StrengthPipeline::calcStrFirstArrival(int point, bool keepFlags)
{
    if (m_regions.isEmpty())
        return;
    // The window depends on the header alone, so it serves all regions, and a bad interval ends
    // the call before any mark is touched.
    const int window = pulseWindow(*m_header);
    if (window < 0) {
        qWarning("calcStrFirstArrival: 采样间隔无效, 不判读首波 ... %d", m_header->sampleInterval());
        return;
    }
    const QVector<int> points = selectedPoints(point);
    forEachRegion(AllRegions, keepFlags, [this, &points, window](int index) {
        for (int k : points) {
            // An absent point keeps its earlier picks and results, though its region is still
            // marked.
            if (m_regions.at(index)->pointPresent(k) == 1)
                pickPoint(index, k, window);
        }
    });
}

void StrengthPipeline::calcStrMainFreq(int point, bool keepFlags)
{
    const QVector<int> points = selectedPoints(point);
    forEachRegion(AllRegions, keepFlags, [this, &points](int index) {
        WaveAnalyzeInfo &info = *m_regions.at(index);
        // The return below leaves the lambda only: the next region still gets its turn, and
        // forEachRegion still settles this one's mark. The negated test rejects NaN as well.
        if (!(info.sampleInterval > 0.0f)) {
            qWarning("calcStrMainFreq: 采样间隔无效, 不计算主频 ... %d", index);
            return;
        }
        // An interval of 0.5 us gives a rate of 2000000 samples per second.
        const double rate = MicrosecondsPerSecond / info.sampleInterval;
        for (int k : points) {
            if (info.pointPresent(k) == 1)
                info.sectionResult[k][QuantityFrequency] =
                    calcMainFrequency(info.wave[k], info.pointSpectrum(k), info.usableSampleCount(), rate);
        }
    });
}

void StrengthPipeline::calcStrAllProfileParams(bool keepFlags)
{
    qDebug("calcStrAllProfileParams: 计算首波所有参数!");
    if (m_regions.isEmpty())
        return;
    // The picks come first because they refresh the point times and speeds; the strength stage
    // comes last, after the region stages. A bad header interval skips the picks alone, and the
    // other stages still run.
    calcStrFirstArrival(AllPoints, keepFlags);
    updateRegionSpeed(AllRegions, keepFlags);
    calcStrMainFreq(AllPoints, keepFlags);
    updateRegionRebound(AllRegions, keepFlags);
    updateStrengthResults();
}

bool StrengthPipeline::setRebound(int region, int reading, float value)
{
    if (!hasRegion(region) || reading < 0 || reading >= ReboundReadings)
        return false;
    m_regions.at(region)->setRebound(reading, value);
    // A typed reading counts as valid from now on, whatever its mark was before.
    m_regions.at(region)->setReboundValid(reading, 1);
    return true;
}

bool StrengthPipeline::setMeasureDistance(int region, int point, float distance)
{
    const QVector<int> regions = selectedRegions(region);
    const QVector<int> points = selectedPoints(point);
    for (int index : regions) {
        for (int k : points)
            m_regions.at(index)->setMeasureDistance(k, distance);
    }
    // True once both selections hold something, even when the new distance equals the old one.
    return !regions.isEmpty() && !points.isEmpty();
}

bool StrengthPipeline::setSonicTime(int region, int point, float time)
{
    const QVector<int> points = selectedPoints(point);
    bool changed = false;
    for (int index : selectedRegions(region)) {
        WaveAnalyzeInfo &info = *m_regions.at(index);
        if (!(info.sampleInterval > 0.0f)) {
            qWarning("setSonicTime: 采样间隔无效, 声时不变 ... %d", index);
            continue;
        }
        for (int k : points) {
            const float offset = strengthFirstSampleTime(info, k);
            // Turns the time back into a sample: 52.2 us with an offset of 2 us and an interval of
            // 0.5 us is position 100.4, so sample 100. The time is then computed anew from that
            // sample and can differ from the typed one.
            info.timePos[k] = nearestSample((time - offset) / info.sampleInterval, lastSample(info));
            updatePointTime(&info, k);
            changed = true;
        }
    }
    return changed;
}

bool StrengthPipeline::setCustomFirstPoint(int region, int point, int timePoint, int ampPoint)
{
    // The size test also refuses -1, which selects three points, so point is a plain index from
    // here on.
    if (!hasRegion(region) || selectedPoints(point).size() != 1)
        return false;
    WaveAnalyzeInfo &info = *m_regions.at(region);
    const int last = lastSample(info);
    // A marker moves only when exactly one of the two is set. With both or neither set, the
    // results are just computed again and the call still returns true.
    if (!isPickSet(timePoint) && isPickSet(ampPoint)) {
        info.ampPos[point] = std::clamp(ampPoint, 0, last);
    } else if (!isPickSet(ampPoint) && isPickSet(timePoint)) {
        const int start = std::clamp(timePoint, 0, last);
        info.timePos[point] = start;
        // The amplitude marker follows a moved first arrival. The offset counts from start: 200
        // with an offset of 15 gives 215. Without a hit the marker stays where it was.
        const int offset = searchAmplitudeAfter(info.wave[point], info.usableSampleCount(), start,
                                                m_header->firstArrivalThreshold())
                               .offset();
        if (offset > 0)
            info.ampPos[point] = start + offset;
        else
            qDebug("onStrCustomFirstPoint: 无法找到对应的首波幅值位置!");
    }
    updatePointTime(&info, point);
    updatePointAmplitude(&info, point);
    return true;
}

bool StrengthPipeline::applyPlanarSpeedCoeff(float coeff)
{
    bool changed = false;
    for (const WaveAnalyzeInfoPtr &info : m_regions) {
        if (info->speedAmended() == NO_VALUE_F || info->testMethod() != PlanarMethod)
            continue;
        // Starts from the uncorrected speed, so a new coeff replaces the former correction instead
        // of multiplying it: with a face factor of 1, 4000 at 1.05 gives 4200, and a later 1.10
        // gives 4400.
        info->setSpeedAmended(getSiteCoeff(PlanarMethod, info->testSide()) * coeff * info->speed());
        info->modified = 1;
        changed = true;
    }
    return changed;
}
