/*
 * Converts between curve values and plot pixels: offsets, ticks and labels across, rows down. The
 * ticks from axisTicks feed axisLabels, and curvePolyline places its points through axisOffset, so
 * ticks and curve share one scale. Input that cannot be mapped gives 0, -1 or an empty list
 * instead of an error.
 */
#include "curveplotscale.h"

#include <QFontMetrics>

#include <cmath>

double axisOffset(const CurveAxis &axis, double value, double width)
{
    const double range = axis.maximum - axis.minimum;
    if (!(range != 0.0))
        return 0.0;
    // With limits 0 and 150 on 300 pixels, 50 lies at 100, or at 200 when reversed; values beyond
    // the limits are not clamped.
    const double fromStart = axis.reversed ? axis.maximum - value : value - axis.minimum;
    const double offset = fromStart * width / range;
    return std::isfinite(offset) ? offset : 0.0;
}

bool isDrawableAxis(const CurveAxis &axis)
{
    return std::isfinite(axis.minimum) && std::isfinite(axis.maximum) && axis.maximum > axis.minimum;
}

QVector<AxisTick> axisTicks(const CurveAxis &axis, double step, double width)
{
    QVector<AxisTick> ticks;
    const double steps = (axis.maximum - axis.minimum) / step;
    if (!isDrawableAxis(axis) || !(step > 0.0) || !(steps >= 0.0) || !(width >= 0.0))
        return ticks;
    // 0 to 100 in steps of 10 over 250 pixels gives 10 ticks after the edge one, 25 pixels apart;
    // 1e6 keeps the conversion to int in range.
    const int count = int(std::fmin(std::trunc(steps), std::trunc(std::fmin(width, 1e6))));
    const double pitch = count > 0 ? step * width / (axis.maximum - axis.minimum) : 0.0;
    ticks.reserve(count + 1);
    for (int i = 0; i <= count; ++i) {
        const double value = axis.reversed ? axis.maximum - step * i : axis.minimum + step * i;
        ticks.append({i * pitch, value, i % 5 == 0});
    }
    return ticks;
}

double rowPitch(double height, int count)
{
    return count > 1 ? height / (count - 1) : 0.0;
}

int rowAtHeight(double y, double top, double height, int count)
{
    if (count <= 0 || !(y > top && y < top + height + 1.0))
        return -1;
    const double pitch = rowPitch(height, count);
    if (!(pitch > 0.0))
        return 0;
    // With 201 rows over 100 pixels the pitch is 0.5, and 100.9 below the top would give row 201;
    // the limit makes it 200, the last.
    return int(std::fmin(std::trunc((y - top) / pitch), double(count - 1)));
}

QVector<QPointF> curvePolyline(const QVector<float> &values, const CurveAxis &axis, const QPointF &topLeft,
                               double width, double pitch, bool skipZeros)
{
    QVector<QPointF> points;
    if (!isDrawableAxis(axis))
        return points;
    points.reserve(values.size());
    for (int i = 0; i < values.size(); ++i) {
        if (skipZeros && values.at(i) == 0.0f)
            continue;
        // i counts skipped zeros too, so the remaining points keep their height.
        points.append(topLeft + QPointF(axisOffset(axis, values.at(i), width), i * pitch));
    }
    return points;
}

QVector<RowLabel> axisLabels(const QVector<AxisTick> &ticks, const QString &unit, double left, double width,
                             const QFontMetrics &metrics)
{
    const int unitWidth = metrics.horizontalAdvance(unit);
    // The unit goes in first, so a tick value too near it is the one to give way.
    QVector<RowLabel> labels{{unit, int(std::floor(left + width)) - unitWidth, unitWidth}};
    for (const AxisTick &tick : ticks) {
        if (!tick.major)
            continue;
        const QString text = QString::asprintf("%.0f", tick.value);
        labels.append({text, int(std::floor(left + tick.offset)), metrics.horizontalAdvance(text)});
    }
    return keptApart(labels);
}
