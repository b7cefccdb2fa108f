#ifndef POINTRESULTS_H
#define POINTRESULTS_H

#include "waveanalyzeinfo.h"

// Sound time, speed and amplitude of one section of a point from its
// first-arrival and amplitude positions as they stand, set by hand or by the
// automatic pick: time from the first-arrival sample, the point's delay, the
// section's zero calibration (us) and the point's time correction; speed over
// the corrected tube distance; the manual amplitude when there is one, else
// the amplitude of the sample at the amplitude position (kept inside the wave).
void updatePointResults(WaveAnalyzeInfo *point, int section, int calibZero);

// Only the speed, from the stored time and the corrected tube distance.
void updatePointSpeed(WaveAnalyzeInfo *point, int section);

// The first-arrival sample of a typed sound time: the whole steps of
// (time - offset) / interval (wholeSteps), kept within 0 .. sampleCount - 1;
// offset and interval in us. The interval must not be 0.
int firstArrivalOfTime(float time, float offset, float interval, int sampleCount);

#endif // POINTRESULTS_H
