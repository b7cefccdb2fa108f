/*
 * Turns the painter a quarter clockwise at the start point, so ordinary horizontal text runs down
 * the plot.
 */
#include "downwardlabel.h"

#include <QFontMetricsF>
#include <QPainter>

void drawDownwardLabel(QPainter *painter, const QPointF &start, const QString &text)
{
    painter->save();
    painter->translate(start);
    painter->rotate(90);
    // The rectangle is relative to the text's origin, so it matches text drawn at (0, 0).
    const QRectF ink = QFontMetricsF(painter->font()).tightBoundingRect(text);
    painter->fillRect(ink.adjusted(-1, -1, 1, 1), Qt::white);
    painter->drawText(QPointF(0, 0), text);
    painter->restore();
}
