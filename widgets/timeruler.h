#ifndef TIMERULER_H
#define TIMERULER_H

#include <QMargins>
#include <QtGlobal>
#include <QString>

class QPainter;
class QSize;

// Paints the time scale in microseconds that stands under the traces of the
// wave lists and gray images: on a white ground, ticks hang from the top
// edge of the box left inside margins, labels stand at the bottom edge, the
// unit text sits left of the box above the start time (timeScaleLabels).
// Nothing is painted for an empty range (t0 == t1).
void paintTimeRuler(QPainter *painter, const QSize &size, const QMargins &margins, float t0, float t1,
                    const QString &unit);

// Paints the labels of a time scale from t0 to t1 drawn from scaleLeft to
// scaleRight (timeScaleLabels) on the row from rowTop, rowHeight high, placed
// in it by vertical: the scale's start left of it, the values of its major
// ticks under them, none over another.
void paintTimeScaleLabels(QPainter *painter, double t0, double t1, double scaleLeft, double scaleRight, int rowTop,
                          int rowHeight, Qt::Alignment vertical);

#endif // TIMERULER_H
