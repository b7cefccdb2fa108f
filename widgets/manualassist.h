#ifndef MANUALASSIST_H
#define MANUALASSIST_H

#include "waveanalyzeinfo.h"

#include <QList>
#include <QPoint>
#include <QRectF>
#include <QVector>

// The free-hand assist line drawn down the wave list: its vertices stand in
// ascending y, at most one per pixel row.

// Starts a new line at vertex with press; otherwise inserts vertex by its y.
// False, and the line unchanged, when a vertex at that y exists already.
bool addAssistVertex(QVector<QPoint> *line, const QPoint &vertex, bool press);

// The point under y when the integer part of the plot height is shared evenly
// among pointCount points in list order; 0..pointCount - 1, 0 for no points.
int assistPointAt(int y, double plotTop, double plotHeight, int pointCount);

// The sample under x on a trace of sampleCount samples over plotWidth pixels,
// rounded half up and limited to the wave; 0 for an empty wave or plot.
int assistSampleAt(int x, double plotLeft, int plotWidth, int sampleCount);

// The first and last point under the vertices of line; *first > *last when
// there is no vertex or no point.
void assistPointSpan(const QVector<QPoint> &line, const QRectF &plot, int pointCount, int *first, int *last);

// Writes, for every vertex of line, the sample under its x into the assist
// position in section of the point under its y (rows as equal shares of the
// plot, samples over rowWidth pixels) and marks that point modified.
void writeAssistPositions(const QVector<QPoint> &line, const QList<WaveAnalyzeInfoPtr> &points, int section,
                          const QRectF &plot, int rowWidth);

#endif // MANUALASSIST_H
