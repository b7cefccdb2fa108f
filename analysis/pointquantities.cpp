/*
 * Stateless formulas for the values of one point, in which a zero sample, a zero divisor or an
 * overflowing quotient yields 0 instead of an infinity.
 */
#include "pointquantities.h"

#include <cmath>
#include <limits>

namespace {

// Stored results are floats; a quotient beyond their range counts as not computed.
float toStoredFloat(double value)
{
    // The range is checked before the cast because converting a double outside the float range is
    // undefined.
    return std::isfinite(value) && std::abs(value) <= std::numeric_limits<float>::max() ? float(value) : 0.0f;
}

} // namespace

float calcAmpDb(int sample)
{
    if (sample == 0)
        return 0.0f;
    // A sample of 100 gives 20 * 2 + 45.5 = 85.5 dB.
    return float(20.0 * std::log10(std::abs(double(sample))) + 45.5);
}

float calcSonicTime(int index, float interval, float offset)
{
    return float(index) * interval + offset;
}

float calcSonicSpeed(float distance, float time)
{
    // Negated so that a NaN time, which fails the comparison, also returns 0.
    if (!(time > 0.0f))
        return 0.0f;
    return toStoredFloat(distance * 1000.0 / time);
}

float calcPsd(float previousTime, float time, float previousDepth, float depth)
{
    const double depthStep = double(depth) - double(previousDepth);
    if (depthStep == 0.0)
        return 0.0f;
    const double timeStep = double(time) - double(previousTime);
    return toStoredFloat(timeStep * timeStep / depthStep);
}
