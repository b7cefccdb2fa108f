/*
 * Turns one section of a point design into stored results. The pick positions are copied, time
 * comes from the onset, speed from time and distance, and amplitude from the wave sample at the
 * peak.
 */
#include "designedresults.h"

#include "pointdesign.h"
#include "waveanalyzeinfo.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr float DbOffset = 45.5f;
constexpr float TenthMicrosecond = 0.1f;

} // namespace

void DesignedResults::fill(const PointDesign &design, int section, float sampleInterval, float timeCorrection,
                        WaveAnalyzeInfo *info)
{
    const int onset = design.onset[section];
    const int peak = design.peak[section];
    const float delay = design.pointDelay[section] * TenthMicrosecond;
    // An onset of 400 at 0.5 us with a delay of 10 and a correction of 5 gives 205 us.
    const float time = onset * sampleInterval + delay - timeCorrection;
    float *results = info->sectionResult[section];
    info->timePos[section] = onset;
    info->ampPos[section] = peak;
    results[QuantityDelay] = delay;
    results[QuantityTime] = time;
    results[QuantitySpeed] = time > 0.0f ? design.distance[section] * 1000.0f / time : 0.0f;
    results[QuantityAmplitude] = amplitudeDb(info->wave[section][peak]);
    results[QuantityFrequency] = float(design.frequency[section]);
}

float DesignedResults::amplitudeDb(int sample)
{
    // Zero has no logarithm and yields 0. The sign is ignored: 100 and -100 both give 85.5.
    return sample == 0 ? 0.0f : float(20.0 * std::log10(std::abs(sample)) + DbOffset);
}
