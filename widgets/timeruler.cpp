/*
 * Draws a time axis by mapping times linearly onto the box inside the margins. The ruler paints
 * ground, axis lines, unit and ticks, then leaves the labels to paintTimeScaleLabels, which can
 * also be called alone for a row elsewhere. The ruler restores the painter's state when it is
 * done.
 */
#include "timeruler.h"

#include "waveplotscale.h"

#include <QPainter>

void paintTimeRuler(QPainter *painter, const QSize &size, const QMargins &margins, float t0, float t1,
                    const QString &unit)
{
    // Equal ends would make span zero, by which the tick positions are divided.
    if (t0 == t1)
        return;
    const double left = margins.left();
    const double top = margins.top();
    const double width = double(size.width() - margins.left() - margins.right());
    const double height = double(size.height() - margins.top() - margins.bottom());
    const double scaleRight = left + width;
    const int boxHeight = truncatedToInt(height);

    painter->save();
    painter->fillRect(painter->window(), Qt::white);
    QFont font = painter->font();
    font.setPixelSize(12);
    font.setWeight(50);
    painter->setFont(font);

    painter->drawLine(QPointF(left, top), QPointF(scaleRight, top));
    painter->drawLine(QPointF(left, top), QPointF(left, top + height));
    painter->setPen(Qt::blue);
    painter->drawText(QRect(0, 2, truncatedToInt(left), boxHeight), Qt::AlignHCenter | Qt::AlignTop, unit);

    painter->setPen(Qt::black);
    const double start = t0;
    const double span = double(t1) - start;
    for (const TimeTick &tick : timeRulerTicks(start, t1)) {
        // For times 100 to 300 in a box 400 wide starting at 50, a tick at 200 lands at 100 * 400
        // / 200 + 50 = 250.
        const double x = (double(tick.time) - start) * width / span + left;
        painter->drawLine(QPointF(x, top + (tick.major ? 10.0 : 5.0)), QPointF(x, top));
    }
    paintTimeScaleLabels(painter, start, t1, left, scaleRight, 0, boxHeight, Qt::AlignBottom);
    painter->restore();
}

// The labels are laid out with the metrics of the painter's current font, so set the font before
// the call.
void paintTimeScaleLabels(QPainter *painter, double t0, double t1, double scaleLeft, double scaleRight, int rowTop,
                          int rowHeight, Qt::Alignment vertical)
{
    for (const RowLabel &label : timeScaleLabels(t0, t1, scaleLeft, scaleRight, painter->fontMetrics()))
        painter->drawText(QRect(label.left, rowTop, label.width, rowHeight), Qt::AlignLeft | vertical, label.text);
}
