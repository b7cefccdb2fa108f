#include "detectdepthsteps.h"

#include "saturatedint.h"

#include <cmath>

namespace {

constexpr double millimetresPerMetre = 1000.0;

double wholeMillimetres(double metres)
{
    return std::round(metres * millimetresPerMetre);
}

// Below 2^51 mm, 2 * distance + spacing is exact and the quotient cannot round
// across a whole number; longer distances saturate the count anyway.
double wholeSpacings(double distanceMm, int spacingMm, SpacingRounding rounding)
{
    if (rounding == SpacingRounding::HalfUp)
        return std::floor((2.0 * distanceMm + spacingMm) / (2.0 * spacingMm));
    return std::trunc(distanceMm / spacingMm);
}

} // namespace

DetectDepthStep stepDetectDepth(double typedDepth, float currentDepth, int spacingMm, SpacingRounding rounding)
{
    if (!std::isfinite(currentDepth) || spacingMm <= 0)
        return {};

    const double current = currentDepth;
    const double target = std::isnan(typedDepth) ? 0.0 : qMax(typedDepth, 0.0);

    const double distanceMm = wholeMillimetres(target) - wholeMillimetres(current);
    // Rounded half up, a distance under one spacing still leaves the depth.
    const bool underOneSpacing = std::fabs(distanceMm) < spacingMm;
    const double steps = underOneSpacing ? 0.0 : wholeSpacings(distanceMm, spacingMm, rounding);
    if (steps == 0.0)
        return {};

    // A count beyond the int range still tells that the points cannot follow.
    DetectDepthStep step;
    step.stepCount = saturatedInt(steps);
    step.depth = float(current + double(step.stepCount) * spacingMm / millimetresPerMetre);
    return step;
}

double DetectDepthRange::depthAfter(int steps) const
{
    return (lastDepthMm + qint64(steps) * spacingMm) / millimetresPerMetre;
}

DetectDepthRange detectDepthRange(int pointCount, qint32 lastDepthMm, int spacingMm)
{
    DetectDepthRange range;
    range.lastDepthMm = lastDepthMm;
    range.spacingMm = spacingMm;
    if (pointCount <= 0 || spacingMm <= 0)
        return range;
    range.fewestSteps = -qMax(pointCount - 2, 0);
    range.mostSteps = int(qMin<qint64>(pointCount, qMax<qint64>(lastDepthMm, 0) / spacingMm));
    return range;
}

int spacingsToDepth(qint32 pointDepthMm, float depth, int spacingMm, SpacingRounding rounding)
{
    if (!std::isfinite(depth) || spacingMm <= 0)
        return 0;
    const double distanceMm = wholeMillimetres(depth) - pointDepthMm;
    return saturatedInt(wholeSpacings(distanceMm, spacingMm, rounding));
}
