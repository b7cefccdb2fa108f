/*
 * Counts the whole steps of a curve scale, giving 0 when step is zero.
 */
#include "curvescale.h"

#include "waveplotscale.h"

#include <cmath>

int curveScaleIntervals(float min, float max, float step)
{
    const double quotient = double(max - min) / double(step);
    if (!std::isfinite(quotient) || quotient <= 0.0)
        return 0;
    return truncatedToInt(quotient);
}
