#include "sectionsketch.h"

#include "sectionlayout.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Keeps absurd values from a caller within what a painter can draw.
constexpr int MAX_PEN_WIDTH = 512;
constexpr int MAX_FONT_PIXEL_SIZE = 512;

constexpr int FRAME_MARGIN = 2;
constexpr int DRAWING_INSET = 5;
// Between the drawing and the frame's line, whole pixels rounded: at least
// this, and a fifth of the labels' size, so that a tube's ring reads apart
// from the frame in a report's large letters.
constexpr double FRAME_CLEARANCE = 2.0;
constexpr double CLEARANCE_PER_FONT_PIXEL = 0.2;
// The vertical half axis of the oblong shapes is this much shorter.
constexpr double OBLONG_SHORTENING = 20.0;
constexpr double TUBE_INSET = 10.0;

enum SectionShape { ShapeCircle = 0, ShapeSquare = 1, ShapeEllipse = 2, ShapeRectangle = 3 };

} // namespace

bool SectionSketch::isReady() const
{
    return shape != NO_VALUE && sectionCount != NO_VALUE && pipeNameStyle != NO_VALUE;
}

QRectF SectionSketch::draw(QPainter &painter, const QRect &area) const
{
    if (!isReady())
        return QRectF();
    const int side = std::min(area.width(), area.height()) - 2 * FRAME_MARGIN;
    const QRectF frame(area.x() + (area.width() - side) / 2.0, area.y() + (area.height() - side) / 2.0, side, side);

    painter.save();
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::darkGray);
    painter.setBrush(Qt::white);
    painter.drawRect(frame);
    painter.restore();

    const QRectF square = frame.adjusted(DRAWING_INSET, DRAWING_INSET, -DRAWING_INSET, -DRAWING_INSET);
    drawPile(painter, square);
    return square;
}

void SectionSketch::drawPile(QPainter &painter, const QRectF &square) const
{
    if (square.width() <= 0.0 && square.height() <= 0.0)
        return;
    const QPointF centre = square.center();
    // A rotation that is not a number would spoil every coordinate.
    const double angle = std::isfinite(northAngle) ? northAngle : 0.0;
    const double radius = pileRadius(square.width() / 2.0, angle);
    const QPoint pileCentre(static_cast<int>(centre.x()), static_cast<int>(centre.y()));

    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    painter.translate(-centre);

    QFont font = painter.font();
    font.setPixelSize(boundedFontPixelSize());
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, boundedPenWidth()));
    painter.setBrush(Qt::white);

    const bool oblong = shape == ShapeEllipse || shape == ShapeRectangle || shape == SHAPE_SLOT_WALL;
    const double down = oblong ? radius - OBLONG_SHORTENING : radius;
    drawOutline(painter, pileCentre, radius, down);

    const QVector<QPoint> tubes =
        sectionTubeCentres(shape, sectionCount, pileCentre, radius - TUBE_INSET, down - TUBE_INSET);
    if (isSectionOfCount(currentSection, sectionCount)) {
        const QPair<int, int> ends = sectionTubes(currentSection);
        painter.drawLine(tubes.at(ends.first), tubes.at(ends.second));
    }
    const int tubeRadius = tubeRingRadius();
    for (const QPoint &tube : tubes)
        painter.drawEllipse(tube, tubeRadius, tubeRadius);
    drawLabels(painter, tubes);
    painter.restore();
}

// The outline takes the whole square unless its pen, the rings of the tubes
// on it (whose labels grow with the font) or its corners turned by the north
// angle would reach the frame around the square; then it is drawn smaller.
double SectionSketch::pileRadius(double halfSide, double angle) const
{
    const double ringOut = std::max(0.0, tubeRingRadius() - TUBE_INSET);
    const double clearance = std::max(FRAME_CLEARANCE, CLEARANCE_PER_FONT_PIXEL * boundedFontPixelSize());
    const double reach = halfSide + DRAWING_INSET - clearance - boundedPenWidth() / 2.0 - ringOut;
    const bool cornered = shape == ShapeSquare || shape == ShapeRectangle || shape == SHAPE_SLOT_WALL;
    const double turn = qDegreesToRadians(angle);
    const double cornerReach = cornered ? std::abs(std::cos(turn)) + std::abs(std::sin(turn)) : 1.0;
    return std::max(0.0, std::min(halfSide, reach / cornerReach));
}

int SectionSketch::tubeRingRadius() const
{
    return (boundedFontPixelSize() + 4) / 2;
}

void SectionSketch::drawOutline(QPainter &painter, const QPoint &centre, double across, double down) const
{
    const QRectF bounds(centre.x() - across, centre.y() - down, 2 * across, 2 * down);
    switch (shape) {
    case ShapeCircle:
    case ShapeEllipse:
        painter.drawEllipse(bounds);
        break;
    case ShapeSquare:
    case ShapeRectangle:
    case SHAPE_SLOT_WALL:
        painter.drawRect(bounds);
        break;
    default:
        break;
    }
}

void SectionSketch::drawLabels(QPainter &painter, const QVector<QPoint> &tubes) const
{
    const int box = 4 * boundedFontPixelSize();
    const int halfBox = 2 * boundedFontPixelSize();
    const bool northAboveRight = shape == SHAPE_SLOT_WALL && tubes.size() > 2;
    painter.setPen(QPen(Qt::black, 1));
    for (int tube = 0; tube < tubes.size(); ++tube) {
        const QPoint &at = tubes.at(tube);
        painter.drawText(QRect(at.x() - halfBox, at.y() - halfBox, box, box), Qt::AlignCenter, tubeLabel(tube));
        if (tube != 0)
            continue;
        const QRect northBox =
            northAboveRight ? QRect(at.x(), at.y() - box, box, box) : QRect(at.x() - halfBox, at.y(), box, box);
        painter.drawText(northBox, Qt::AlignCenter, tr("北"));
    }
}

QString SectionSketch::tubeLabel(int tube) const
{
    switch (pipeNameStyle) {
    case 0:
        return QString::number(tube + 1);
    case 1:
        return QString(QChar('A' + tube));
    default:
        return QString(QChar('a' + tube));
    }
}

int SectionSketch::boundedFontPixelSize() const
{
    return std::clamp(fontPixelSize, 1, MAX_FONT_PIXEL_SIZE);
}

int SectionSketch::boundedPenWidth() const
{
    return std::clamp(penWidth, 0, MAX_PEN_WIDTH);
}
