/*
 * Computes the time axis of a wave: the time of sample 0 from the delay and its corrections, and
 * from such a start the times of both ends.
 */
#include "sampletimes.h"

#include "pointquantities.h"

#include <cmath>

float firstSampleTime(const WaveAnalyzeInfo &point, int section, int calibZero)
{
    return point.sectionResult[section][QuantityDelay] - float(calibZero) - point.timeAmend[section];
}

float strengthFirstSampleTime(const WaveAnalyzeInfo &region, int k)
{
    return region.sectionResult[k][QuantityDelay] - region.calibZero[k];
}

std::optional<SampleTimes> sampleTimes(float firstTime, float interval, int sampleCount)
{
    if (!(interval > 0.0f) || sampleCount < 1)
        return std::nullopt;
    // 100 samples every 0.5 us from 10 us end at 99 * 0.5 + 10 = 59.5 us.
    const SampleTimes times{calcSonicTime(0, interval, firstTime), calcSonicTime(sampleCount - 1, interval, firstTime)};
    if (!std::isfinite(times.first) || !std::isfinite(times.last))
        return std::nullopt;
    return times;
}
