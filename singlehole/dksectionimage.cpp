#include "dksectionimage.h"

#include <QPainter>

#include <cstdlib>

DkSectionImage::DkSectionImage(QWidget *parent)
    : QLabel(parent)
{
}

void DkSectionImage::setProbeType(int type)
{
    m_probe.type = type;
    update();
}

void DkSectionImage::setPenWidth(int width)
{
    m_probe.penWidth = width;
    update();
}

void DkSectionImage::setFontPixelSize(int pixelSize)
{
    m_probe.fontPixelSize = pixelSize;
    update();
}

void DkSectionImage::setDistances(int distance1, int distance2)
{
    m_probe.distance1 = distance1;
    m_probe.distance2 = distance2;
}

void DkSectionImage::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    if (m_probe.type == -100)
        return;
    m_rectDraw = drawFrame(&painter, QSizeF(painter.device()->width(), painter.device()->height()));
    drawProbes(&painter, m_rectDraw, m_probe);
}

QRectF DkSectionImage::drawFrame(QPainter *painter, const QSizeF &size)
{
    const float width = float(size.width());
    const float height = float(size.height());
    const float a = width * 0.5f - 4.0f;
    const float b = height - 4.0f;
    painter->fillRect(painter->window(), Qt::white);
    painter->save();
    const QRectF frame((width - a) * 0.5f, (height - b) * 0.5f, a, b);
    painter->setPen(QPen(Qt::darkGray, 1));
    painter->setBrush(Qt::white);
    painter->drawRect(frame);
    painter->restore();
    return frame.adjusted(5, 5, -5, -5);
}

void DkSectionImage::drawProbes(QPainter *painter, const QRectF &rect, const Probe &probe)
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
    painter->setPen(QPen(QColor(255, 0, 0), probe.penWidth));
    painter->drawRect(top);
    painter->drawRect(middle);
    painter->drawRect(bottom);
    painter->drawLine(QPointF(x, y + h / 4), QPointF(x, y + 3 * h / 8));
    painter->drawLine(QPointF(x, y + 5 * h / 8), QPointF(x, y + 3 * h / 4));

    QFont font = painter->font();
    font.setPixelSize(probe.fontPixelSize);
    font.setWeight(50);
    painter->setFont(font);
    painter->setPen(QPen(Qt::black, 1));
    const bool transmitterOnTop = probe.type == 0;
    const QString mm = tr("mm");
    const int lowerGap = transmitterOnTop ? probe.distance1 : probe.distance2;
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter;
    painter->drawText(top, flags, transmitterOnTop ? tr("发射") : tr("接收1"));
    painter->drawText(middle, flags, tr("接收2"));
    painter->drawText(bottom, flags, transmitterOnTop ? tr("接收1") : tr("发射"));
    painter->drawText(QRectF(x, y + h / 4, w, h / 8), flags,
                      QString::number(std::abs(probe.distance1 - probe.distance2)) + mm);
    painter->drawText(QRectF(x, y + 5 * h / 8, w, h / 8), flags, QString::number(lowerGap) + mm);
}
