/*
 * Turns a typed depth into whole point spacings from the current depth, dropping any remainder
 * towards the current depth.
 */
#include "detectdepthsteps.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

DetectDepthStep stepDetectDepth(double typedDepth, float currentDepth, int spacingMm)
{
    if (!std::isfinite(currentDepth) || spacingMm <= 0)
        return {};

    const double current = currentDepth;
    double target = std::isnan(typedDepth) ? 0.0 : typedDepth;
    target = qMax(qMin(target, 2.0 * current), 0.0);

    // Rounding both depths to whole millimetres keeps float noise from costing a step: 10.0 to
    // 10.55 at 250 mm is 550 / 250, cut to 2 steps, so 10.5.
    const double distanceMm = std::round(target * 1000.0) - std::round(current * 1000.0);
    const double steps = std::trunc(distanceMm / spacingMm);
    if (steps == 0.0 || std::fabs(steps) > std::numeric_limits<int>::max())
        return {};

    DetectDepthStep step;
    step.stepCount = int(steps);
    step.depth = float(current + steps * spacingMm / 1000.0);
    return step;
}
