#ifndef ROWGEOMETRY_H
#define ROWGEOMETRY_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QRectF>
#include <QVector>

// Layout of the painted views that place one horizontal row per point by its
// depth (the wave list and the gray image).
struct RowGeometry
{
    float depthStep = 1.0f;   // m, major tick step before the stretch
    double rowPitch = 0.0;    // pixels between two neighbouring points
    double waveHeight = 0.0;  // pixels of a full-scale wave
    // One per point, in list order: the band of the point's row, cut to the
    // plot, where a click selects it.
    QVector<QRectF> rowRects;
    // One per point: the height of its depth, where its trace and picks
    // stand; the depth ruler puts the depth there too, also for the first and
    // last rows, whose bands the plot's edges cut in half.
    QVector<double> rowCentres;
};

// Point spacing in mm for FileHeader::sampleStep.
int pointSpacingMm(qint32 sampleStepCode);

// Major tick step in m, chosen by the last depth alone.
float depthTickStep(float lastDepth);

// Pixels between two neighbouring points on a plot of plotHeight pixels;
// equal first and last depths give one row filling the plot.
double rowPitchFor(double plotHeight, float firstDepth, float lastDepth, int spacingMm);

// Full-scale wave height for the row pitch, stretch level z and amplitude level s.
double waveHeightFor(double rowPitch, float stretchLevel, float ampLevel);

// plot: the plot rectangle; firstDepth/lastDepth in m. Equal first and last
// depths give every point one band filling the plot, its centre at the top
// where the depth ruler has that depth.
RowGeometry layoutRows(const QList<WaveAnalyzeInfoPtr> &points, const QRectF &plot, float firstDepth,
                       float lastDepth, int spacingMm, float stretchLevel, float ampLevel);

// t0 and t1 in us of the section's time window of sampleCount samples; 0, 0
// without a header or for a section outside the header.
void sectionTimeRange(const FileHeader *header, int section, int sampleCount, float *t0, float *t1);

#endif // ROWGEOMETRY_H
