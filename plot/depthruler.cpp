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

// How a ruler divides its depths: a tick every minor step, a long one every
// labelEvery ticks. Labels in whole metres name only the whole metres among
// the long ticks; labels with decimals name every long tick.
struct TickSteps
{
    double labelStep;
    double minor;
    int decimals;
};

// The finer steps a ruler takes where its own leave fewer than two labels,
// coarsest first; up to a metre they keep the ticks every 0.1 m.
constexpr TickSteps FinerSteps[] = {
    {5.0, 1.0, 0},  {2.0, 0.4, 0},  {1.0, 0.1, 0},   {0.5, 0.1, 1},   {0.2, 0.1, 1},
    {0.1, 0.02, 1}, {0.05, 0.01, 2}, {0.02, 0.01, 2}, {0.01, 0.002, 2},
};

constexpr int EnoughLabels = 2;

bool isWholeMetre(double depth)
{
    return std::abs(depth - std::round(depth)) < 1e-6;
}

TickSteps stepsOfStretch(float depthStep, float stretchLevel)
{
    const double labelStep = std::pow(2.0, 1.0 - double(stretchLevel)) * depthStep;
    if (labelStep > 1.0)
        return {labelStep, labelStep / 5.0, 0};
    return {1.0, 0.1, 0};
}

QVector<DepthTick> ticksOf(TickSteps steps, double first, double last, double plotHeight)
{
    const double span = last - first;
    double minorStep = steps.minor;
    if (!(minorStep > 0.0) || !std::isfinite(minorStep))
        return {};
    const int labelEvery = qRound(steps.labelStep / steps.minor);
    while (std::abs(span) / minorStep > MostDepthTicks)
        minorStep *= 10.0;

    const double shallow = std::min(first, last);
    const double deep = std::max(first, last);
    const auto firstTick = qint64(std::ceil(shallow / minorStep - StepTolerance));
    const auto lastTick = qint64(std::floor(deep / minorStep + StepTolerance));
    QVector<DepthTick> ticks;
    for (qint64 k = firstTick; k <= lastTick; ++k) {
        const double depth = double(k) * minorStep;
        const double offset = depthOffset(depth, first, last, plotHeight);
        const bool major = k % labelEvery == 0;
        const bool labelled = major && (steps.decimals > 0 || isWholeMetre(depth));
        ticks.append({depth, qBound(0.0, offset, plotHeight), major, labelled, steps.decimals});
    }
    return ticks;
}

int labelCount(const QVector<DepthTick> &ticks)
{
    return int(std::count_if(ticks.cbegin(), ticks.cend(), [](const DepthTick &tick) { return tick.labelled; }));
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
    const double last = lastDepth;
    if (!std::isfinite(first) || !std::isfinite(last - first))
        return {};
    const TickSteps own = stepsOfStretch(depthStep, stretchLevel);
    QVector<DepthTick> best = ticksOf(own, first, last, plotHeight);
    int bestCount = labelCount(best);
    for (const TickSteps &finer : FinerSteps) {
        if (bestCount >= EnoughLabels)
            break;
        if (finer.labelStep >= own.labelStep)
            continue;
        QVector<DepthTick> ticks = ticksOf(finer, first, last, plotHeight);
        const int count = labelCount(ticks);
        if (count > bestCount) {
            best = std::move(ticks);
            bestCount = count;
        }
    }
    return best;
}

QString depthTickLabel(const DepthTick &tick)
{
    return QString::number(tick.depth, 'f', tick.decimals);
}
