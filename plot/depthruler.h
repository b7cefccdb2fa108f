#ifndef DEPTHRULER_H
#define DEPTHRULER_H

#include <QString>
#include <QVector>

// One tick of the depth ruler beside a plot of points placed by depth.
struct DepthTick
{
    double depth;  // m, a whole multiple of the minor step
    double offset; // pixels below the plot's top
    bool major;    // a whole multiple of the label step: a long tick
    bool labelled; // a major tick whose label names its depth
    int decimals;  // of the ruler's labels: 0 for whole metres
};

// Pixels below the top of a plot plotHeight pixels high that shows firstDepth
// at its top and lastDepth at its bottom (m; either may be the deeper) at
// which depth stands. Rows, curves and the ruler of every plot by depth stand
// where this puts them. A plot of one depth has it at its top.
double depthOffset(double depth, double firstDepth, double lastDepth, double plotHeight);

// The ticks of a plot plotHeight pixels high that shows firstDepth at its top
// and lastDepth at its bottom (m; either may be the deeper), with the major
// tick step depthStep at stretch level 1. The label step is
// 2^(1 - stretchLevel) x depthStep: up to 1 m, ticks every 0.1 m and labels
// every metre; above, ticks every fifth of it, and the whole metres among its
// multiples labelled. Where that leaves fewer than two labels on the plot,
// the coarsest of the steps 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.02 and 0.01 m
// that gives two labels takes its place, finer than a metre with decimal
// labels; a plot no step gives two keeps the one that gives the most. Ticks
// stand at the whole multiples of their step between the two depths, so
// that every label names the depth at its tick whatever depth the plot
// begins at.
QVector<DepthTick> depthRulerTicks(float firstDepth, float lastDepth, float depthStep, float stretchLevel,
                                   double plotHeight);

// The depth a labelled tick names, in metres with the ruler's decimals and
// without a unit: "1", "0.4".
QString depthTickLabel(const DepthTick &tick);

#endif // DEPTHRULER_H
