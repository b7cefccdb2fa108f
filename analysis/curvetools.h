#ifndef CURVETOOLS_H
#define CURVETOOLS_H

#include <QPoint>
#include <QPointF>
#include <QVector>
#include <QtGlobal>

// Moves a wave by whole samples, keeping its length: front < 0 removes that
// many samples at the start, front > 0 puts zeros in front; then back < 0
// removes samples at the end, back > 0 mirrors that many end samples (the
// last sample first). Shifts are limited to count - 1; positions left
// without a sample become 0.
void shiftWave(qint16 *wave, int count, int front, int back);

// Completes a manual-assist polyline (points in increasing y) with one point
// per pixel row between two drawn points.
void interpolateAssistLine(QVector<QPoint> *polyline);

// Each x replaced by the mean of the x values from two points before to two
// points after it (fewer at the ends); y stays.
QVector<QPointF> smoothCurve(const QVector<QPointF> &points);

#endif // CURVETOOLS_H
