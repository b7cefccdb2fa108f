/*
 * Holds the settings of a probe sketch, lets the sketch paint itself into the label and remembers
 * the rectangle it reports.
 */
#include "dksectionimage.h"

#include <QPainter>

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

// QLabel's own painting is not called, so a text or pixmap set on the label does not show.
void DkSectionImage::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const QRectF drawn = m_probe.draw(&painter, rect());
    // A null result keeps the previous rectangle, so drawRect() can describe an earlier paint.
    if (!drawn.isNull())
        m_rectDraw = drawn;
}
