#include "timeruler.h"

#include "waveplotscale.h"

#include <QPainter>

void paintTimeRuler(QPainter *painter, const QSize &size, const QMargins &margins, float t0, float t1,
                    const QString &unit)
{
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
        const double x = (double(tick.time) - start) * width / span + left;
        if (!tick.major) {
            painter->drawLine(QPointF(x, top + 5.0), QPointF(x, top));
            continue;
        }
        painter->drawLine(QPointF(x, top + 10.0), QPointF(x, top));
        const QString label = QString::asprintf("%d", int(tick.time));
        const int labelLeft = timeLabelLeft(x, painter->fontMetrics().horizontalAdvance(label), scaleRight);
        painter->drawText(QRect(labelLeft, 0, 40, boxHeight), Qt::AlignHCenter | Qt::AlignBottom, label);
    }
    painter->drawText(QRect(truncatedToInt(left), 0, 40, boxHeight), Qt::AlignLeft | Qt::AlignTop,
                      QString::asprintf("%.0f", start));
    painter->restore();
}
