/*
 * Measures a text once in the painter's font and keeps its size and overhang for placing and
 * drawing; draw therefore needs a painter with the same font.
 */
#include "scalelabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

ScaleLabel::ScaleLabel(const QPainter &painter, const QString &text)
    : m_text(text)
{
    const QFontMetricsF metrics(painter.font());
    m_size = QSizeF(metrics.horizontalAdvance(text), metrics.height());
    const QRectF ink = metrics.boundingRect(text);
    m_overhang = qMax(0.0, qMax(-ink.left(), ink.right() - width()));
}

// With right at 100, a label 10 wide at tick 95 would reach 105, so it starts at 85.
double ScaleLabel::leftAtTick(double tickX, double right) const
{
    return tickX + width() > right ? tickX - width() : tickX;
}

void ScaleLabel::draw(QPainter *painter, double left, double top, double bandHeight) const
{
    const double band = bandHeight > 0.0 ? bandHeight : height();
    const double boxHeight = qMax(band, height());
    // A band of 10 from top 100 and a line of 14 give 100 + (10 - 14) / 2 = 98.
    const double boxTop = top + (band - boxHeight) / 2;
    // Centred in a box wider by the overhang on both sides, the text starts at left.
    painter->drawText(QRectF(left - m_overhang, boxTop, width() + 2 * m_overhang, boxHeight), Qt::AlignCenter,
                      m_text);
}
