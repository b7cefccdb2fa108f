#include "probesketch.h"

#include <QPainter>

#include <cstdlib>

namespace {

constexpr int NoProbe = -100;

} // namespace

QRectF ProbeSketch::draw(QPainter *painter, const QRectF &area) const
{
    if (type == NoProbe)
        return QRectF();
    const float width = float(area.width());
    const float height = float(area.height());
    const float a = width * 0.5f - 4.0f;
    const float b = height - 4.0f;
    painter->save();
    painter->fillRect(area, Qt::white);
    const QRectF frame(area.x() + (width - a) * 0.5f, area.y() + (height - b) * 0.5f, a, b);
    painter->setPen(QPen(Qt::darkGray, 1));
    painter->setBrush(Qt::white);
    painter->drawRect(frame);
    const QRectF inner = frame.adjusted(5, 5, -5, -5);
    drawProbes(painter, inner);
    painter->restore();
    return inner;
}

void ProbeSketch::drawProbes(QPainter *painter, const QRectF &rect) const
{
    const qreal x = rect.x();
    const qreal y = rect.y();
    const qreal w = rect.width();
    const qreal h = rect.height();
    if (h <= 0 || w <= 0)
        return;
    const QRectF top(x, y, w, h / 4);
    const QRectF middle(x, y + 3 * h / 8, w, h / 4);
    const QRectF bottom(x, y + 3 * h / 4, w, h / 4);
    painter->setPen(QPen(QColor(255, 0, 0), penWidth));
    painter->drawRect(top);
    painter->drawRect(middle);
    painter->drawRect(bottom);
    painter->drawLine(QPointF(x, y + h / 4), QPointF(x, y + 3 * h / 8));
    painter->drawLine(QPointF(x, y + 5 * h / 8), QPointF(x, y + 3 * h / 4));

    QFont font = painter->font();
    font.setPixelSize(qMax(1, fontPixelSize));
    font.setWeight(QFont::Normal);
    painter->setFont(font);
    painter->setPen(QPen(Qt::black, 1));
    const bool transmitterOnTop = type == 0;
    const QString mm = tr("mm");
    const int lowerGap = transmitterOnTop ? distance1 : distance2;
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    painter->drawText(top, flags, transmitterOnTop ? tr("发射") : tr("接收1"));
    painter->drawText(middle, flags, tr("接收2"));
    painter->drawText(bottom, flags, transmitterOnTop ? tr("接收1") : tr("发射"));
    painter->drawText(QRectF(x, y + h / 4, w, h / 8), flags,
                      QString::number(std::abs(qint64(distance1) - distance2)) + mm);
    painter->drawText(QRectF(x, y + 5 * h / 8, w, h / 8), flags, QString::number(lowerGap) + mm);
}
