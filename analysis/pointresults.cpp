/*
 * Derives the stored time, speed and amplitude of a section from its picked positions, and turns a
 * typed time back into a position.
 */
#include "pointresults.h"

#include "pickrules.h"
#include "pointquantities.h"
#include "sampletimes.h"
#include "saturatedint.h"

#include <algorithm>
#include <cmath>

void updatePointResults(WaveAnalyzeInfo *point, int s, int calibZero)
{
    float *results = point->sectionResult[s];
    results[QuantityTime] =
        calcSonicTime(point->timePos[s], point->sampleInterval, firstSampleTime(*point, s, calibZero));
    // The speed divides by the time just stored, so this call has to come after it.
    updatePointSpeed(point, s);
    const int amplitudeSample = pickedSample(point->ampPos[s]);
    // A manual amplitude of exactly 0 counts as none.
    results[QuantityAmplitude] =
        point->manualAmp[s] != 0.0f ? point->manualAmp[s] : calcAmpDb(point->wave[s][amplitudeSample]);
}

void updatePointSpeed(WaveAnalyzeInfo *point, int s)
{
    float *results = point->sectionResult[s];
    // Widened to 64 bits first, so that the subtraction cannot overflow an int.
    const float distance = float(qint64(point->holeDistance[s]) - point->holeDistanceAmend[s]);
    results[QuantitySpeed] = calcSonicSpeed(distance, results[QuantityTime]);
}

int firstArrivalOfTime(float time, float offset, float interval, int sampleCount)
{
    // A NaN lands on sample 0 as well.
    const int samples = wholeSteps((double(time) - double(offset)) / double(interval));
    // Without samples the upper bound becomes 0, which keeps the bounds of clamp in order.
    return std::clamp(samples, 0, std::max(sampleCount - 1, 0));
}
