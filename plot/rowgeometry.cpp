/*
 * Turns depths and display levels into the pixel layout of one row per point. layoutRows takes the
 * tick step and the row pitch first, because the wave height is derived from that pitch, then
 * places each point. sectionTimeRange stands apart and works out a section's time window from the
 * file header.
 */
#include "rowgeometry.h"

#include "depthruler.h"
#include "nametables.h"
#include "waveplotscale.h"

#include <QtMath>

#include <cmath>

int pointSpacingMm(qint32 sampleStepCode)
{
    return sampleStepFromCode(sampleStepCode);
}

float depthTickStep(float lastDepth)
{
    struct StepFrom
    {
        float depth;
        float step;
    };
    // Ordered from deep to shallow because the first match wins: 60 m passes 200 and 100, stops at
    // 50 and gets 10 m.
    constexpr StepFrom steps[] = {{200.0f, 40.0f}, {100.0f, 20.0f}, {50.0f, 10.0f}, {20.0f, 4.0f}, {10.0f, 2.0f}};
    for (const StepFrom &s : steps) {
        if (lastDepth >= s.depth)
            return s.step;
    }
    return 1.0f;
}

double rowPitchFor(double plotHeight, float firstDepth, float lastDepth, int spacingMm)
{
    const double span = double(lastDepth) - double(firstDepth);
    return span == 0.0 ? plotHeight : std::abs(spacingMm / 1000.0 * plotHeight / span);
}

double waveHeightFor(double rowPitch, float stretchLevel, float ampLevel)
{
    // At stretch level 1 a wave is 16 pitches high and each further level halves that, so level 5
    // gives one pitch before the amplitude level is applied.
    return scaledByAmpLevel(rowPitch * 16.0 / std::pow(2.0, double(stretchLevel) - 1.0), ampLevel);
}

RowGeometry layoutRows(const QList<WaveAnalyzeInfoPtr> &points, const QRectF &plot, float firstDepth,
                       float lastDepth, int spacingMm, float stretchLevel, float ampLevel)
{
    RowGeometry geometry;
    geometry.depthStep = depthTickStep(lastDepth);
    const bool flat = double(lastDepth) - double(firstDepth) == 0.0;
    geometry.rowPitch = rowPitchFor(plot.height(), firstDepth, lastDepth, spacingMm);
    geometry.waveHeight = waveHeightFor(geometry.rowPitch, stretchLevel, ampLevel);
    geometry.rowRects.reserve(points.size());
    geometry.rowCentres.reserve(points.size());
    const double plotBottom = plot.top() + plot.height();
    for (const WaveAnalyzeInfoPtr &point : points) {
        const double centre =
            plot.top() + depthOffset(point->depth / 1000.0, firstDepth, lastDepth, plot.height());
        // With a pitch of 10 pixels, a centre at the plot's top gets a band of 5, since the upper
        // half is cut away.
        const double top = flat ? plot.top() : qBound(plot.top(), centre - geometry.rowPitch / 2.0, plotBottom);
        const double bottom = flat ? plotBottom : qBound(plot.top(), centre + geometry.rowPitch / 2.0, plotBottom);
        geometry.rowRects.append(QRectF(plot.left(), top, plot.width(), bottom - top));
        geometry.rowCentres.append(centre);
    }
    return geometry;
}

void sectionTimeRange(const FileHeader *header, int section, int sampleCount, float *t0, float *t1)
{
    *t0 = 0.0f;
    *t1 = 0.0f;
    if (!header || section < 0 || section >= MAX_SECTIONS)
        return;
    const double start = double(float(header->delay(section) * 0.1)) - header->calibZero(section)
        - header->timeAmend(section);
    *t0 = float(start);
    *t1 = float(start + double(sampleCount) * header->sampleInterval() * 0.1);
}
