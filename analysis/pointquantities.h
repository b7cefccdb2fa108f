#ifndef POINTQUANTITIES_H
#define POINTQUANTITIES_H

// Amplitude in dB of one analysis sample: 20 log10|a| + 45.5, 0 for a = 0.
float calcAmpDb(int sample);

// Time in us of a sample index: index * interval + offset (interval and offset in us).
float calcSonicTime(int index, float interval, float offset);

// Speed in m/s over a distance in mm and a time in us; 0 for a time <= 0 and
// for a speed beyond the float range.
float calcSonicSpeed(float distance, float time);

// PSD criterion (t - t0)^2 / (z - z0) of a point and the point before it,
// times in us and depths in m; 0 for two points at the same depth.
float calcPsd(float previousTime, float time, float previousDepth, float depth);

#endif // POINTQUANTITIES_H
