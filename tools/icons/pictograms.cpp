/*
 * Paints the pictures' parts with QPainter in canvas units, each shape placed as a fraction of the
 * rectangle or radius it is given. Shapes are stacked from back to front, so the order of the
 * drawing calls decides what is hidden. Most public functions set a pen and brush through the
 * helpers at the top and leave them set on return, so a caller can't count on its own pen or brush
 * surviving. Only the two pencil functions change the painter's transform, and they restore the
 * whole painter state.
 */
#include "pictograms.h"

#include <QPainter>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace {

constexpr qreal outlineWidth = 1.2;
constexpr qreal strokeWidth = 2.2;
constexpr qreal arrowHeadLength = 4.5;
constexpr qreal arrowHeadHalfWidth = 3.2;

// Round caps and joins keep corners from spiking, but they also lengthen open lines by half the
// pen width at both ends.
QPen outlinePen(qreal width = outlineWidth, const QColor &color = IconColor::outline)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Also takes a QRectF, which converts to a polygon. The outline pen and the fill stay set
// afterwards; drawGear relies on that pen for its hub.
void fillShape(QPainter &painter, const QPolygonF &shape, const QColor &fill)
{
    painter.setPen(outlinePen());
    painter.setBrush(fill);
    painter.drawPolygon(shape);
}

// A zero vector gives the positive x direction instead of a division by zero, so an arrow with
// coinciding ends still gets a head.
QPointF unitVector(const QPointF &direction)
{
    const qreal length = std::hypot(direction.x(), direction.y());
    return length > 0.0 ? direction / length : QPointF(1.0, 0.0);
}

// Filled head whose base is centred on base and whose tip lies
// arrowHeadLength further along direction.
void drawArrowHead(QPainter &painter, const QPointF &base, const QPointF &direction,
                   const QColor &color)
{
    const QPointF along = unitVector(direction);
    // The direction turned by a quarter, which spreads the two base corners evenly to both sides
    // of the axis.
    const QPointF across(-along.y(), along.x());
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF({base + along * arrowHeadLength,
                                   base + across * arrowHeadHalfWidth,
                                   base - across * arrowHeadHalfWidth}));
}

// A line that falls exactly on bottom is still drawn, and nothing is drawn when top lies below
// bottom. From 10 to 18 the lines sit at 10, 13.5 and 17.
void drawTextLines(QPainter &painter, qreal left, qreal right, qreal top, qreal bottom)
{
    constexpr qreal lineSpacing = 3.5;
    painter.setPen(outlinePen(1.0, IconColor::printerBody));
    for (qreal y = top; y <= bottom; y += lineSpacing)
        painter.drawLine(QPointF(left, y), QPointF(right, y));
}

// The pencil lies along the positive x axis with its tip at the origin.
struct PencilShape
{
    qreal length;
    qreal halfWidth;
    qreal coneLength;
};

// All proportions follow from the length, so the pencil and its halo agree when given the same
// one. A length of 20 gives a half width of 2.8 and a cone of 6.72.
PencilShape pencilShape(qreal length)
{
    const qreal halfWidth = length * 0.14;
    return {length, halfWidth, halfWidth * 2.4};
}

// Outer contour only, with the cone and body as one shape, so that the halo has no inner edges.
QPolygonF pencilSilhouette(const PencilShape &pencil)
{
    return QPolygonF({{0.0, 0.0},
                      {pencil.coneLength, -pencil.halfWidth},
                      {pencil.length, -pencil.halfWidth},
                      {pencil.length, pencil.halfWidth},
                      {pencil.coneLength, pencil.halfWidth}});
}

// Moving before rotating makes the tip the centre of rotation. A positive angle turns clockwise on
// screen, so the x axis then points to the lower right. Callers must save the painter first and
// restore it afterwards.
void placePencil(QPainter &painter, const QPointF &tip)
{
    painter.translate(tip);
    painter.rotate(45.0);
}

} // namespace

void drawPage(QPainter &painter, const QRectF &rect)
{
    // Taken from the shorter side so that the fold is a right-angled triangle with equal legs and
    // fits narrow pages too. A 20 by 24 page gets a fold of 6.
    const qreal fold = std::min(rect.width(), rect.height()) * 0.3;
    const QPointF foldCorner(rect.right() - fold, rect.top() + fold);
    fillShape(painter,
              QPolygonF({rect.topLeft(), QPointF(foldCorner.x(), rect.top()),
                         QPointF(rect.right(), foldCorner.y()), rect.bottomRight(),
                         rect.bottomLeft()}),
              IconColor::paper);
    // Covers the inner side of the cut corner; its slanted edge coincides with the edge of the
    // page drawn before.
    fillShape(painter,
              QPolygonF({QPointF(foldCorner.x(), rect.top()), foldCorner,
                         QPointF(rect.right(), foldCorner.y())}),
              IconColor::shade);
    // The text starts below the fold, so its lines can run to the right margin without crossing
    // the turned corner.
    const qreal margin = rect.width() * 0.18;
    drawTextLines(painter, rect.left() + margin, rect.right() - margin, foldCorner.y() + 2.5,
                  rect.bottom() - margin);
}

void drawOpenFolder(QPainter &painter, const QRectF &rect)
{
    const qreal l = rect.left();
    const qreal t = rect.top();
    const qreal w = rect.width();
    const qreal h = rect.height();
    fillShape(painter,
              QPolygonF({{l, t}, {l + 0.38 * w, t}, {l + 0.46 * w, t + 0.14 * h},
                         {l + 0.9 * w, t + 0.14 * h}, {l + 0.9 * w, t + h}, {l, t + h}}),
              IconColor::folder);
    // Drawn between back and flap: the flap starts at 0.4 of the height and hides the lower part
    // of this sheet, which reaches down to 0.52.
    fillShape(painter, QRectF(l + 0.12 * w, t + 0.22 * h, 0.66 * w, 0.3 * h), IconColor::paper);
    fillShape(painter,
              QPolygonF({{l + 0.14 * w, t + 0.4 * h}, {l + w, t + 0.4 * h},
                         {l + 0.86 * w, t + h}, {l, t + h}}),
              IconColor::folderFront);
}

void drawDisk(QPainter &painter, const QRectF &rect)
{
    const qreal w = rect.width();
    const qreal h = rect.height();
    painter.setPen(outlinePen());
    painter.setBrush(IconColor::blue);
    painter.drawRoundedRect(rect, w * 0.1, h * 0.1);
    // Starts at the top edge of the disk; the slot that follows is measured from the shutter, not
    // the disk, so it moves and scales with it.
    const QRectF shutter(rect.left() + 0.24 * w, rect.top(), 0.5 * w, 0.34 * h);
    fillShape(painter, shutter, IconColor::shade);
    fillShape(painter,
              QRectF(shutter.left() + 0.3 * shutter.width(), shutter.top() + 0.2 * shutter.height(),
                     0.22 * shutter.width(), 0.6 * shutter.height()),
              IconColor::outline);
    const QRectF label(rect.left() + 0.15 * w, rect.top() + 0.5 * h, 0.7 * w, 0.44 * h);
    fillShape(painter, label, IconColor::paper);
    drawTextLines(painter, label.left() + 2.0, label.right() - 2.0, label.top() + 3.0,
                  label.bottom() - 2.0);
}

void drawPrinter(QPainter &painter, const QRectF &rect)
{
    const qreal l = rect.left();
    const qreal t = rect.top();
    const qreal w = rect.width();
    const qreal h = rect.height();
    // The body begins at 0.3 of the height and covers the last 0.06 of this sheet, which makes the
    // paper seem to stand in the printer.
    fillShape(painter, QRectF(l + 0.22 * w, t, 0.56 * w, 0.36 * h), IconColor::paper);
    painter.setPen(outlinePen());
    painter.setBrush(IconColor::printerBody);
    // Both radii come from the width, so the corners stay circular whatever the height.
    painter.drawRoundedRect(QRectF(l, t + 0.3 * h, w, 0.42 * h), 0.08 * w, 0.08 * w);
    painter.setBrush(IconColor::green);
    painter.drawEllipse(QPointF(l + 0.84 * w, t + 0.42 * h), 0.05 * w, 0.05 * w);
    // Painted after the body, which ends at 0.72 of the height, so that the sheet appears in front
    // of it and runs on to the bottom of the rectangle.
    const QRectF sheet(l + 0.2 * w, t + 0.58 * h, 0.6 * w, 0.42 * h);
    fillShape(painter, sheet, IconColor::paper);
    drawTextLines(painter, sheet.left() + 2.0, sheet.right() - 2.0, sheet.top() + 3.5,
                  sheet.bottom() - 1.5);
}

void drawMagnifier(QPainter &painter, const QPointF &centre, qreal radius)
{
    const QPointF diagonal(radius, radius);
    painter.setPen(outlinePen(3.4));
    // The handle starts about 1.02 radii from the centre, because the diagonal is 1.41 radii long.
    // The lens must be painted after it to cover the round cap that reaches inside the rim.
    painter.drawLine(centre + diagonal * 0.72, centre + diagonal * 1.75);
    painter.setPen(outlinePen(2.0));
    painter.setBrush(IconColor::sky);
    painter.drawEllipse(centre, radius, radius);
}

void drawGear(QPainter &painter, const QPointF &centre, qreal radius)
{
    constexpr int teeth = 8;
    constexpr int cornersPerTooth = 4;
    const qreal inner = radius * 0.72;
    QPolygonF outline;
    for (int corner = 0; corner < teeth * cornersPerTooth; ++corner) {
        // The 32 corners lie 11.25 degrees apart. The half step puts the first at 5.625 degrees,
        // so no corner falls on an axis.
        const qreal angle = qDegreesToRadians(360.0 * (corner + 0.5) / (teeth * cornersPerTooth));
        // Of each four corners, the first two lie on the outer circle and form the tooth, the
        // other two on the inner circle and form the gap.
        const qreal r = corner % cornersPerTooth < 2 ? radius : inner;
        outline << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    fillShape(painter, outline, IconColor::printerBody);
    // Only the brush changes here; the hub gets its outline from the pen that fillShape left set.
    painter.setBrush(IconColor::paper);
    painter.drawEllipse(centre, radius * 0.32, radius * 0.32);
}

void drawPencil(QPainter &painter, const QPointF &tip, qreal length)
{
    const PencilShape pencil = pencilShape(length);
    const qreal w = pencil.halfWidth;
    const qreal eraserLength = w * 1.6;
    // At 0.4 of the cone's length the cone is 0.4 of its full width, which is why the lead below
    // uses the same factor for its half width and meets the cone's edges.
    const qreal leadLength = pencil.coneLength * 0.4;
    painter.save();
    placePencil(painter, tip);
    fillShape(painter, QRectF(pencil.coneLength, -w, length - pencil.coneLength, 2 * w),
              IconColor::folder);
    fillShape(painter, QRectF(length - eraserLength, -w, eraserLength, 2 * w), IconColor::eraser);
    fillShape(painter, QPolygonF({{0.0, 0.0}, {pencil.coneLength, -w}, {pencil.coneLength, w}}),
              IconColor::wood);
    painter.setPen(Qt::NoPen);
    painter.setBrush(IconColor::graphite);
    // Begins 0.3 before the tip so that the dark point also covers the outline there.
    painter.drawPolygon(QPolygonF({{-0.3, 0.0}, {leadLength, -w * 0.4}, {leadLength, w * 0.4}}));
    painter.restore();
}

// Has to be drawn before the pencil, or it would paint over it. Its pen reaches 1.3 units beyond
// the contour and the pencil's outline only 0.6, which leaves a rim of about 0.7.
void drawPencilHalo(QPainter &painter, const QPointF &tip, qreal length)
{
    painter.save();
    placePencil(painter, tip);
    painter.setPen(outlinePen(2.6, IconColor::paper));
    painter.setBrush(IconColor::paper);
    painter.drawPolygon(pencilSilhouette(pencilShape(length)));
    painter.restore();
}

void drawWave(QPainter &painter, const QRectF &band, qreal amplitude, const QColor &color)
{
    constexpr int sampleCount = 97;
    constexpr qreal onset = 0.22;
    constexpr qreal periods = 3.2;
    std::vector<qreal> samples(sampleCount, 0.0);
    for (int i = 0; i < sampleCount; ++i) {
        // Maps the part after the onset to 0..1. With 96 steps, sample 21 lies at 0.219 and stays
        // zero, while sample 22 at 0.229 is the first to move. The factor s * 6 fades the
        // oscillation in over the first sixth, and the exponential then damps it.
        const qreal s = (qreal(i) / (sampleCount - 1) - onset) / (1.0 - onset);
        if (s > 0.0)
            samples[i] = std::sin(2.0 * M_PI * periods * s) * std::min(1.0, s * 6.0)
                    * std::exp(-2.0 * s);
    }
    const auto [lowest, highest] = std::minmax_element(samples.cbegin(), samples.cend());
    // The largest swing in either direction. Dividing by it makes the wave reach the requested
    // amplitude exactly, whatever the fade-in and damping do to the sine.
    const qreal peak = std::max(-*lowest, *highest);
    const qreal scale = peak > 0.0 ? amplitude * band.height() / 2.0 / peak : 0.0;
    QPolygonF line;
    for (int i = 0; i < sampleCount; ++i)
        line << QPointF(band.left() + band.width() * i / (sampleCount - 1),
                        band.center().y() - samples[i] * scale);
    painter.setPen(outlinePen(1.6, color));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
}

void drawArrow(QPainter &painter, const QPointF &from, const QPointF &to, const QColor &color)
{
    const QPointF direction = unitVector(to - from);
    // The shaft stops at the base of the head and has a flat cap, so the tip alone touches the end
    // point.
    const QPointF base = to - direction * arrowHeadLength;
    painter.setPen(QPen(color, strokeWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, base);
    drawArrowHead(painter, base, direction, color);
}

void drawArcArrow(QPainter &painter, const QPointF &centre, qreal radius, qreal startAngle,
                  qreal sweep, const QColor &color)
{
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath arc;
    // Moves to the start of the arc first; otherwise arcTo would join it to the path's origin with
    // a straight line.
    arc.arcMoveTo(circle, startAngle);
    arc.arcTo(circle, startAngle, sweep);
    painter.setPen(QPen(color, strokeWidth + 0.6, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    // Screen y grows downwards, so the counter-clockwise tangent at angle a
    // is (-sin a, -cos a).
    const qreal end = qDegreesToRadians(startAngle + sweep);
    // A clockwise sweep reverses the tangent. For a sweep from 0 to 90 degrees the arc ends at the
    // top and the head points left, (-1, 0). The head's base sits on that end, so its tip lies
    // beyond the sweep.
    const qreal turn = sweep >= 0.0 ? 1.0 : -1.0;
    drawArrowHead(painter, arc.currentPosition(),
                  QPointF(-std::sin(end), -std::cos(end)) * turn, color);
}

void drawSignBadge(QPainter &painter, const QPointF &centre, bool plus)
{
    constexpr qreal radius = 6.0;
    constexpr qreal arm = 3.4;
    painter.setPen(outlinePen(1.0, IconColor::paper));
    painter.setBrush(plus ? IconColor::green : IconColor::red);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(outlinePen(2.0, IconColor::paper));
    // Both signs share this bar; the plus adds the upright one. With the round cap an arm reaches
    // 4.4 units, inside the radius of 6.
    painter.drawLine(centre - QPointF(arm, 0.0), centre + QPointF(arm, 0.0));
    if (plus)
        painter.drawLine(centre - QPointF(0.0, arm), centre + QPointF(0.0, arm));
}

void drawLetterBadge(QPainter &painter, const QRectF &rect, const QColor &color,
                     const QPainterPath &letterStrokes)
{
    painter.setPen(outlinePen(1.0, IconColor::paper));
    painter.setBrush(color);
    painter.drawRoundedRect(rect, rect.width() * 0.15, rect.height() * 0.15);
    const QRectF letterBox = rect.adjusted(rect.width() * 0.22, rect.height() * 0.22,
                                           -rect.width() * 0.22, -rect.height() * 0.22);
    // A point is scaled first and then moved, so (0, 0) and (1, 1) land on opposite corners of the
    // letter box. Mapping the path instead of scaling the painter keeps the stroke 2 units wide.
    const QTransform toBox = QTransform::fromTranslate(letterBox.left(), letterBox.top())
                                     .scale(letterBox.width(), letterBox.height());
    painter.setPen(outlinePen(2.0, IconColor::paper));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(toBox.map(letterStrokes));
}

void drawTable(QPainter &painter, const QRectF &rect, int rows, int columns)
{
    // Both counts must be at least 1, since they divide the size. The header takes one of the
    // rows, so 4 rows leave 3 for the body.
    const qreal rowHeight = rect.height() / rows;
    const qreal columnWidth = rect.width() / columns;
    painter.setPen(Qt::NoPen);
    painter.setBrush(IconColor::paper);
    painter.drawRect(rect);
    painter.setBrush(IconColor::blue);
    painter.drawRect(QRectF(rect.left(), rect.top(), rect.width(), rowHeight));
    painter.setPen(outlinePen(1.0));
    for (int row = 1; row < rows; ++row)
        painter.drawLine(QPointF(rect.left(), rect.top() + row * rowHeight),
                         QPointF(rect.right(), rect.top() + row * rowHeight));
    for (int column = 1; column < columns; ++column)
        painter.drawLine(QPointF(rect.left() + column * columnWidth, rect.top()),
                         QPointF(rect.left() + column * columnWidth, rect.bottom()));
    // The frame comes last so that it covers the ends of the grid lines and the edges of the
    // fills.
    painter.setPen(outlinePen());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}
