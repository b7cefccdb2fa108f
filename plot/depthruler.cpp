#include "depthruler.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// Far more than any pile needs (1000 m at 0.1 m); the minor step of a span
// that would need more grows tenfold until they fit.
constexpr double MostDepthTicks = 10000.0;

// Depths are millimetres in single precision: a tick this close to the end of
// the range, in steps, still lies within it.
constexpr double StepTolerance = 1e-3;

bool isWholeMetre(double depth)
{
    return std::abs(depth - std::round(depth)) < 1e-6;
}

} // namespace

double depthOffset(double depth, double firstDepth, double lastDepth, double plotHeight)
{
    const double span = lastDepth - firstDepth;
    return span == 0.0 ? 0.0 : (depth - firstDepth) * plotHeight / span;
}

QVector<DepthTick> depthRulerTicks(float firstDepth, float lastDepth, float depthStep, float stretchLevel,
                                   double plotHeight)
{
    const double first = firstDepth;
    const double span = double(lastDepth) - first;
    if (!std::isfinite(first) || !std::isfinite(span))
        return {};
    const double labelStep = std::pow(2.0, 1.0 - double(stretchLevel)) * depthStep;
    double minorStep = 0.1;
    int labelEvery = 10;
    if (labelStep > 1.0) {
        minorStep = labelStep / 5.0;
        labelEvery = 5;
    }
    if (!(minorStep > 0.0) || !std::isfinite(minorStep))
        return {};
    while (std::abs(span) / minorStep > MostDepthTicks)
        minorStep *= 10.0;

    const double shallow = std::min(first, first + span);
    const double deep = std::max(first, first + span);
    const auto firstTick = qint64(std::ceil(shallow / minorStep - StepTolerance));
    const auto lastTick = qint64(std::floor(deep / minorStep + StepTolerance));
    QVector<DepthTick> ticks;
    for (qint64 k = firstTick; k <= lastTick; ++k) {
        const double depth = double(k) * minorStep;
        const double offset = depthOffset(depth, first, double(lastDepth), plotHeight);
        const bool major = k % labelEvery == 0;
        ticks.append({depth, qBound(0.0, offset, plotHeight), major, major && isWholeMetre(depth)});
    }
    return ticks;
}
