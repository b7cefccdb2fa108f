#ifndef SAMPLETIMES_H
#define SAMPLETIMES_H

#include "waveanalyzeinfo.h"

#include <optional>

// The sound times in us that a wave holds: those of its first and its last
// sample. A typed sound time is stored as the sample it falls on, so only
// times between these two find one.
struct SampleTimes
{
    float first = 0.0f;
    float last = 0.0f;
};

// The time of sample 0 of a section of a cross-hole or single-hole point: its
// delay less the zero calibration (us) and the point's time correction.
float firstSampleTime(const WaveAnalyzeInfo &point, int section, int calibZero);
// The time of sample 0 of measuring point k of a strength region: its delay
// less its zero calibration.
float strengthFirstSampleTime(const WaveAnalyzeInfo &region, int k);

// The times of a wave of sampleCount samples taken every interval us from
// firstTime; none without samples, with an interval that is not positive or
// with times that are no numbers, where no time finds its sample.
std::optional<SampleTimes> sampleTimes(float firstTime, float interval, int sampleCount);

#endif // SAMPLETIMES_H
