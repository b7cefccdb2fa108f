#ifndef CURVEPLOTSCALE_H
#define CURVEPLOTSCALE_H

#include "rowlabels.h"

#include <QPointF>
#include <QVector>

class QFontMetrics;

// Mappings between the values of a depth curve and the pixels of its plot:
// values run across the plot, points of the list down it, one row each.

// An axis across the plot, minimum at the left edge; reversed: maximum there.
struct CurveAxis
{
    double minimum;
    double maximum;
    bool reversed;
};

// Distance of value from the plot's left edge on a plot width pixels wide;
// 0 on an axis without extent and for values that map to no finite pixel.
double axisOffset(const CurveAxis &axis, double value, double width);

// One tick of an axis: its distance from the left edge, the value it marks
// and whether it is a labelled (every fifth) one.
struct AxisTick
{
    double offset;
    double value;
    bool major;
};

// Whether the axis can be drawn: finite limits with maximum above minimum.
// A curve on an axis that cannot be drawn is left out with its ticks.
bool isDrawableAxis(const CurveAxis &axis);

// Ticks every step from the left edge, as many as whole steps fit the axis's
// range, plus the one at the edge; values count from the minimum, or down
// from the maximum on a reversed axis. None on an axis that cannot be drawn;
// never more ticks than whole pixels of width, plus the one at the edge.
QVector<AxisTick> axisTicks(const CurveAxis &axis, double step, double width);

// The row of labels over an axis drawn from left over width pixels: the
// unit, ending at the axis's right end, then the value of every major tick,
// starting at its tick; a value that would come near a label before it is
// left out.
QVector<RowLabel> axisLabels(const QVector<AxisTick> &ticks, const QString &unit, double left, double width,
                             const QFontMetrics &metrics);

// Vertical distance between the rows of count points over height pixels;
// 0 with fewer than two points (a single point lies at the top).
double rowPitch(double height, int count);

// The point whose row band (from its row down to the next) holds y, for y
// strictly between top and top + height + 1; -1 elsewhere or without points.
int rowAtHeight(double y, double top, double height, int count);

// The polyline of values down the plot: point i at (left + offset, top + i *
// pitch). Points whose value is exactly 0 are left out when skipZeros is set;
// none on an axis that cannot be drawn.
QVector<QPointF> curvePolyline(const QVector<float> &values, const CurveAxis &axis, const QPointF &topLeft,
                               double width, double pitch, bool skipZeros);

#endif // CURVEPLOTSCALE_H
