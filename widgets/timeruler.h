#ifndef TIMERULER_H
#define TIMERULER_H

#include <QMargins>
#include <QString>

class QPainter;
class QSize;

// Paints the time scale in microseconds that stands under the traces of the
// wave lists and gray images: on a white ground, ticks hang from the top
// edge of the box left inside margins, labels stand at the bottom edge, the
// unit text sits left of the box and the start time at its left end.
// Nothing is painted for an empty range (t0 == t1).
void paintTimeRuler(QPainter *painter, const QSize &size, const QMargins &margins, float t0, float t1,
                    const QString &unit);

#endif // TIMERULER_H
