/*
 * Draws a pile's cross-section with its tubes, their labels, the north mark and the current
 * section, into the widget or a pixmap. The setters store a value and schedule a repaint;
 * paintEvent() then calls drawSection(), which fits a square frame into the area and has
 * drawPile() fill it. drawSection() also remembers the inner square, which toPixmap() reuses, so a
 * pixmap shows the pile only after an earlier drawing.
 */
#include "hvrsectionimage.h"

#include "sectionlayout.h"
#include "tmuformat.h"

#include <QPainter>
#include <QPixmap>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Keeps absurd values from a caller within what a painter can draw.
constexpr int MAX_PEN_WIDTH = 512;
constexpr int MAX_FONT_PIXEL_SIZE = 512;

constexpr int FRAME_MARGIN = 2;
constexpr int DRAWING_INSET = 5;
// The vertical half axis of the oblong shapes is this much shorter.
constexpr double OBLONG_SHORTENING = 20.0;
constexpr double TUBE_INSET = 10.0;

// The values are compared directly with the shape number given to setSectionShape().
enum SectionShape { ShapeCircle = 0, ShapeSquare = 1, ShapeEllipse = 2, ShapeRectangle = 3 };

} // namespace

HvrSectionImage::HvrSectionImage(QWidget *parent)
    : QLabel(parent)
    , m_iShape(NO_VALUE)
    , m_iSectionCount(NO_VALUE)
    , m_iPipeNameStyle(NO_VALUE)
    , m_iCurrentSection(NO_VALUE)
{
}

void HvrSectionImage::setSectionShape(int shape)
{
    storeAndRepaint(m_iShape, shape);
}

void HvrSectionImage::setSectionCount(int count)
{
    storeAndRepaint(m_iSectionCount, count);
}

void HvrSectionImage::setCurrentSection(int section)
{
    storeAndRepaint(m_iCurrentSection, section);
}

void HvrSectionImage::setNorthAngle(double angle)
{
    m_dAngle = angle;
    update();
}

void HvrSectionImage::setPipeNameStyle(int style)
{
    storeAndRepaint(m_iPipeNameStyle, style);
}

void HvrSectionImage::setPenWidth(int width)
{
    storeAndRepaint(m_iPenWidth, width);
}

void HvrSectionImage::setFontPixelSize(int size)
{
    storeAndRepaint(m_iFontSize, size);
}

// The current section is left out: a pile without a chosen section can still be drawn.
bool HvrSectionImage::isReady() const
{
    return m_iShape != NO_VALUE && m_iSectionCount != NO_VALUE && m_iPipeNameStyle != NO_VALUE;
}

void HvrSectionImage::drawSection(QPainter &painter, const QRect &area)
{
    if (!isReady())
        return;
    // For an area of 200 by 100 the side is 96 and the frame starts at (52, 2), centred along the
    // longer side. The inset then leaves a square of 86 from (57, 7).
    const int side = std::min(area.width(), area.height()) - 2 * FRAME_MARGIN;
    const QRectF frame(area.x() + (area.width() - side) / 2.0,
                       area.y() + (area.height() - side) / 2.0, side, side);

    painter.save();
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::darkGray);
    painter.setBrush(Qt::white);
    painter.drawRect(frame);
    painter.restore();

    m_drawingSquare = frame.adjusted(DRAWING_INSET, DRAWING_INSET, -DRAWING_INSET, -DRAWING_INSET);
    drawPile(painter, m_drawingSquare);
}

QPixmap HvrSectionImage::toPixmap(int width, int height) const
{
    // Negative sizes become 0, and a pixmap with a zero side is null, which a painter could not
    // draw on.
    QPixmap pixmap(std::max(width, 0), std::max(height, 0));
    if (pixmap.isNull())
        return pixmap;
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    // The remembered square is used unscaled: width and height set the canvas, not the size of the
    // pile.
    drawPile(painter, m_drawingSquare);
    return pixmap;
}

double HvrSectionImage::angleFromPoint(const QPoint &point) const
{
    const double dx = point.x() - width() / 2.0;
    const double dy = point.y() - height() / 2.0;
    const double distance = std::hypot(dx, dy);
    if (distance <= 0.0)
        return 0.0;
    // The angle runs clockwise from straight up; dy is negated because y grows downwards. In a
    // widget of 200 by 200, (200, 100) gives 90, and (0, 100) also gives 90 from acos, turned into
    // 270 by the next line. The clamp keeps rounding from pushing the quotient outside the range
    // of acos, which would give NaN.
    const double angle = qRadiansToDegrees(std::acos(std::clamp(-dy / distance, -1.0, 1.0)));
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
    // update() only schedules painting, so several setters in a row end in one repaint.
    update();
}

void HvrSectionImage::drawPile(QPainter &painter, const QRectF &square) const
{
    // A small area leaves no room: 14 pixels give a frame of 10 and, after the inset, a square of
    // 0.
    if (square.width() <= 0.0 && square.height() <= 0.0)
        return;
    const double radius = square.width() / 2.0;
    const QPointF centre = square.center();
    // A rotation that is not a number would spoil every coordinate.
    const double angle = std::isfinite(m_dAngle) ? m_dAngle : 0.0;
    // Cut to whole pixels, because the tube centres are worked out in integers.
    const QPoint pileCentre(static_cast<int>(centre.x()), static_cast<int>(centre.y()));

    painter.save();
    // Moving the centre to the origin and back makes the rotation turn about the centre;
    // everything up to restore() turns with it, labels included.
    painter.translate(centre);
    painter.rotate(angle);
    painter.translate(-centre);

    QFont font = painter.font();
    font.setPixelSize(fontPixelSize());
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, penWidth()));
    painter.setBrush(Qt::white);

    const bool oblong = m_iShape == ShapeEllipse || m_iShape == ShapeRectangle
            || m_iShape == SHAPE_SLOT_WALL;
    // With a radius of 100, an oblong shape reaches 100 across and 80 down, and its tubes get half
    // axes of 90 and 70.
    const double down = oblong ? radius - OBLONG_SHORTENING : radius;
    drawOutline(painter, pileCentre, radius, down);

    const QVector<QPoint> tubes = sectionTubeCentres(m_iShape, m_iSectionCount, pileCentre,
                                                     radius - TUBE_INSET, down - TUBE_INSET);
    // Tested before the tube list is indexed, so a section outside the count draws no line. The
    // line comes before the tubes, whose white filling covers its ends.
    if (isSectionOfCount(m_iCurrentSection, m_iSectionCount)) {
        const QPair<int, int> ends = sectionTubes(m_iCurrentSection);
        painter.drawLine(tubes.at(ends.first), tubes.at(ends.second));
    }
    // Grows with the text so that a label fits: a font of 12 pixels gives a radius of 8.
    const int tubeRadius = (fontPixelSize() + 4) / 2;
    for (const QPoint &tube : tubes)
        painter.drawEllipse(tube, tubeRadius, tubeRadius);
    drawLabels(painter, tubes);
    painter.restore();
}

void HvrSectionImage::drawOutline(QPainter &painter, const QPoint &centre, double across,
                                  double down) const
{
    const QRectF bounds(centre.x() - across, centre.y() - down, 2 * across, 2 * down);
    switch (m_iShape) {
    case ShapeCircle:
    case ShapeEllipse:
        painter.drawEllipse(bounds);
        break;
    case ShapeSquare:
    case ShapeRectangle:
    case SHAPE_SLOT_WALL:
        painter.drawRect(bounds);
        break;
    // An unknown shape gets no outline.
    default:
        break;
    }
}

void HvrSectionImage::drawLabels(QPainter &painter, const QVector<QPoint> &tubes) const
{
    // The boxes are wide enough to centre text on a point without measuring it: a font of 12 gives
    // a box of 48, set 24 left of and above the tube.
    const int box = 4 * fontPixelSize();
    const int halfBox = 2 * fontPixelSize();
    const bool northAboveRight = m_iShape == SHAPE_SLOT_WALL && tubes.size() > 2;
    painter.setPen(QPen(Qt::black, 1));
    for (int tube = 0; tube < tubes.size(); ++tube) {
        const QPoint &at = tubes.at(tube);
        painter.drawText(QRect(at.x() - halfBox, at.y() - halfBox, box, box), Qt::AlignCenter,
                         tubeLabel(tube));
        if (tube != 0)
            continue;
        // With a font of 12 and the first tube at (100, 50), the mark is centred at (100, 74),
        // below the tube, or at (124, 26), above and to its right, for a slot wall with more than
        // two tubes.
        const QRect northBox = northAboveRight ? QRect(at.x(), at.y() - box, box, box)
                                               : QRect(at.x() - halfBox, at.y(), box, box);
        painter.drawText(northBox, Qt::AlignCenter, tr("北"));
    }
}

QString HvrSectionImage::tubeLabel(int tube) const
{
    // Tube 0 becomes "1", "A" or "a"; any style but 0 and 1 gives small letters.
    switch (m_iPipeNameStyle) {
    case 0:
        return QString::number(tube + 1);
    case 1:
        return QString(QChar('A' + tube));
    default:
        return QString(QChar('a' + tube));
    }
}

int HvrSectionImage::fontPixelSize() const
{
    // At least 1, as Qt accepts no pixel size of 0 or less.
    return std::clamp(m_iFontSize, 1, MAX_FONT_PIXEL_SIZE);
}

int HvrSectionImage::penWidth() const
{
    // 0 is allowed: Qt draws such a pen one pixel wide.
    return std::clamp(m_iPenWidth, 0, MAX_PEN_WIDTH);
}
