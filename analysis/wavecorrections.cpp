/*
 * Rebuilds a point's waves from the recorded ones, either filtered or shifted in time. Both ways
 * copy the raw wave of a section into a buffer, change the copy and store it in the point, so the
 * recording stays as it was. designWaveFilter prepares the filter that filterPointFromRaw applies,
 * and timeShiftSamples yields the shift that shiftPointTime takes.
 */
#include "wavecorrections.h"

#include "curvetools.h"
#include "firfilter.h"
#include "sectionrules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int BlackmanWindow = 4;
constexpr double FilterAmplitude = 1.0;
// Sample intervals are stored in 0.1 us.
constexpr double TenthsPerSecond = 10000000.0;
constexpr double MicrosecondsPerTenth = 0.1;

using WaveBuffer = std::array<qint16, MAX_WAVE_SAMPLES>;

WaveBuffer rawWave(const WaveGroup &raw, int section)
{
    WaveBuffer buffer;
    std::copy(std::begin(raw.wave[section]), std::end(raw.wave[section]), buffer.begin());
    return buffer;
}

} // namespace

bool designWaveFilter(FirFilter *filter, const WaveFilterChoice &choice, int sampleInterval)
{
    if (sampleInterval <= 0 || (!choice.highPassChecked && !choice.lowPassChecked))
        return false;
    // An interval of 5, which is 0.5 us, gives 2,000,000 Hz.
    const double fs = TenthsPerSecond / sampleInterval;
    const double f1 = choice.lowPassHz;
    const double f2 = choice.highPassHz;
    if (choice.highPassChecked && choice.lowPassChecked)
        filter->designBandPass(BlackmanWindow, choice.order, f1, f2, fs, FilterAmplitude);
    else if (choice.highPassChecked)
        filter->designHighPass(BlackmanWindow, choice.order, f1, f2, fs, FilterAmplitude);
    else
        filter->designLowPass(BlackmanWindow, choice.order, f1, f2, fs, FilterAmplitude);
    return true;
}

void filterPointFromRaw(const FirFilter &filter, const WaveGroup &raw, WaveAnalyzeInfo *point, int sectionCount)
{
    const int count = point->usableSampleCount();
    for (int s = 0; s < usableSectionCount(sectionCount); ++s) {
        WaveBuffer buffer = rawWave(raw, s);
        filter.filter(buffer.data(), count);
        // Samples from count on keep what the point held before.
        std::copy_n(buffer.begin(), count, point->wave[s]);
    }
}

int timeShiftSamples(float time, int sampleInterval)
{
    if (sampleInterval <= 0)
        return 0;
    // At interval 5, 12.3 us is 24.6 samples and gives 24; -12.3 us gives -24.
    const double samples = std::trunc(double(time) / (sampleInterval * MicrosecondsPerTenth));
    if (std::isnan(samples))
        return 0;
    // Limited before the conversion, since a large or infinite quotient does not fit an int.
    return int(std::clamp(samples, -double(MAX_WAVE_SAMPLES), double(MAX_WAVE_SAMPLES)));
}

void shiftPointTime(const WaveGroup &raw, WaveAnalyzeInfo *point, int section, int shift)
{
    const int count = point->usableSampleCount();
    WaveBuffer buffer = rawWave(raw, section);
    shiftWave(buffer.data(), count, -shift, shift);
    std::copy(buffer.begin(), buffer.end(), point->wave[section]);
    // Without samples the upper limit stays 0, because std::clamp needs limits in order.
    const qint64 last = std::max(count - 1, 0);
    // The 64-bit difference cannot overflow. A pick at 30 with a shift of 50 stops at 0.
    point->timePos[section] = qint32(std::clamp(qint64(raw.timePos[section]) - shift, qint64(0), last));
    point->ampPos[section] = qint32(std::clamp(qint64(raw.ampPos[section]) - shift, qint64(0), last));
}
