/*
 * Converts between wave units, sample indexes, times and pixels, and builds the ticks and labels
 * of a time scale. Conversions from double to int go through truncatedToInt, which holds results
 * at the int limits. For the labels, timeRulerTicks gives the values, timeLabelLeft their boxes,
 * and keptApart drops those that crowd an earlier one.
 */
#include "waveplotscale.h"

#include "pickrules.h"
#include "saturatedint.h"

#include <QFontMetrics>

#include <cmath>

int pickSampleOrFirst(qint32 pick)
{
    return isPickSet(pick) ? pick : 0;
}

double scaledByAmpLevel(double height, float ampLevel)
{
    // Both forms give the plain height at level 5, so the scale has no jump there; level 7 triples
    // the height and level 3 takes a third of it.
    return ampLevel >= 5.0f ? (double(ampLevel) - 4.0) * height : height / (6.0 - double(ampLevel));
}

double amplitudeFactor(float ampLevel)
{
    return scaledByAmpLevel(1.0, ampLevel);
}

int truncatedToInt(double value)
{
    return saturatedInt(value);
}

int roundedToPixel(double value)
{
    // floor is needed for negative values: -2.6 becomes -3, where truncating the sum -2.1 alone
    // would give -2.
    return truncatedToInt(std::floor(value + 0.5));
}

int sampleUnderX(double x, double plotLeft, double plotWidth, int sampleCount)
{
    if (plotWidth <= 0.0)
        return 0;
    return truncatedToInt((x - plotLeft) * sampleCount / plotWidth + 0.5);
}

int thresholdForHeight(double heightAboveCentre, double plotHeight, double ampFactor)
{
    if (plotHeight <= 0.0 || ampFactor <= 0.0)
        return 0;
    return truncatedToInt(heightAboveCentre * WaveFullScale / (plotHeight / 2.0) / ampFactor + 0.5);
}

QVector<TimeTick> timeRulerTicks(double t0, double t1)
{
    QVector<TimeTick> ticks;
    // Beyond this the whole numbers of the scale no longer fit the tick values.
    constexpr double largestTime = 1e15;
    // Negated comparisons also turn away a time that is not a number.
    if (!(t1 > t0) || !(std::fabs(t0) < largestTime) || !(std::fabs(t1) < largestTime))
        return ticks;
    // A range of 100 to 1100 gives unit 3, minor step 30 and major step 150, so the ticks run from
    // 120 to 1080.
    const qint64 unit = qint64(std::trunc((t1 - t0) / 400.0 + 1.0));
    const qint64 minorStep = 10 * unit;
    const qint64 majorStep = 50 * unit;
    const qint64 first = qint64(std::trunc(t0 + 1.0));
    const qint64 last = qint64(std::trunc(t1));
    // The first multiple of the minor step at or after first (C++ division
    // truncates toward zero).
    qint64 time = first / minorStep * minorStep;
    // With a step of 30, 101 is cut to 90 and must move on to 120, while -94 is cut to -90 and is
    // already in range.
    if (time < first)
        time += minorStep;
    for (; time <= last; time += minorStep)
        ticks.append({time, time % majorStep == 0});
    return ticks;
}

int timeLabelLeft(double x, int labelWidth, double scaleRight)
{
    return truncatedToInt(x + labelWidth + 20.0 >= scaleRight ? x - 40.0 : x - 20.0);
}

QVector<RowLabel> timeScaleLabels(double t0, double t1, double scaleLeft, double scaleRight,
                                  const QFontMetrics &metrics)
{
    if (t0 == t1)
        return {};
    constexpr int boxWidth = 40;
    const QString start = QString::asprintf("%.0f", t0);
    const int startWidth = metrics.horizontalAdvance(start);
    // The start label goes in first, so keptApart keeps it and drops a tick value too close to it.
    QVector<RowLabel> labels{{start, truncatedToInt(scaleLeft) - RowLabelGap - startWidth, startWidth}};
    const double span = t1 - t0;
    for (const TimeTick &tick : timeRulerTicks(t0, t1)) {
        if (!tick.major)
            continue;
        const double x = (double(tick.time) - t0) * (scaleRight - scaleLeft) / span + scaleLeft;
        const QString text = QString::number(tick.time);
        const int width = metrics.horizontalAdvance(text);
        labels.append({text, timeLabelLeft(x, width, scaleRight) + (boxWidth - width) / 2, width});
    }
    return keptApart(labels);
}
