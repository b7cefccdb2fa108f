/*
 * Holds the values of a section sketch, paints it into the label and turns a point of the label
 * into an angle. drawSection keeps the square that the sketch returns, and toPixmap draws into
 * that same square, so a paint has to come first.
 */
#include "hvrsectionimage.h"

#include <QPainter>
#include <QPixmap>
#include <QtMath>

#include <algorithm>
#include <cmath>

HvrSectionImage::HvrSectionImage(QWidget *parent)
    : QLabel(parent)
{
}

void HvrSectionImage::setSectionShape(int shape)
{
    storeAndRepaint(m_sketch.shape, shape);
}

void HvrSectionImage::setSectionCount(int count)
{
    storeAndRepaint(m_sketch.sectionCount, count);
}

void HvrSectionImage::setCurrentSection(int section)
{
    storeAndRepaint(m_sketch.currentSection, section);
}

void HvrSectionImage::setNorthAngle(double angle)
{
    m_sketch.northAngle = angle;
    update();
}

void HvrSectionImage::setPipeNameStyle(int style)
{
    storeAndRepaint(m_sketch.pipeNameStyle, style);
}

void HvrSectionImage::setPenWidth(int width)
{
    storeAndRepaint(m_sketch.penWidth, width);
}

void HvrSectionImage::setFontPixelSize(int size)
{
    storeAndRepaint(m_sketch.fontPixelSize, size);
}

void HvrSectionImage::drawSection(QPainter &painter, const QRect &area)
{
    if (m_sketch.isReady())
        m_drawingSquare = m_sketch.draw(painter, area);
}

QPixmap HvrSectionImage::toPixmap(int width, int height) const
{
    QPixmap pixmap(std::max(width, 0), std::max(height, 0));
    // A width or height of 0 gives a null pixmap, on which no painter can work.
    if (pixmap.isNull())
        return pixmap;
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    m_sketch.drawPile(painter, m_drawingSquare);
    return pixmap;
}

double HvrSectionImage::angleFromPoint(const QPoint &point) const
{
    const double dx = point.x() - width() / 2.0;
    const double dy = point.y() - height() / 2.0;
    const double distance = std::hypot(dx, dy);
    // The centre has no direction, and the division below needs a distance above 0.
    if (distance <= 0.0)
        return 0.0;
    // Screen y grows downward, hence -dy; the clamp keeps rounding errors inside the domain of
    // acos.
    const double angle = qRadiansToDegrees(std::acos(std::clamp(-dy / distance, -1.0, 1.0)));
    // acos covers 0 to 180 only: a point straight to the left gives 90, which becomes 270.
    return dx < 0.0 ? 360.0 - angle : angle;
}

void HvrSectionImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawSection(painter, rect());
}

void HvrSectionImage::storeAndRepaint(int &member, int value)
{
    member = value;
    update();
}
