/*
 * Draws the toolbar icons and the pen cursor from shapes and renders them to images. A table ties
 * each file name to a pixel size and a drawing function; renderIcon() makes a transparent image
 * and scales the painter, so the functions share one set of units, running from 0 to about 32,
 * whatever the image size. They combine shared pictograms with shapes of their own. Later shapes
 * cover earlier ones, so the order of calls within a function decides what lies in front.
 */
#include "icondrawings.h"

#include "pictograms.h"

#include <QPainter>
#include <QtMath>

namespace {

constexpr int iconPixels = 64;
constexpr int cursorPixels = 32;
constexpr QRectF panelRect(2.0, 2.0, 28.0, 28.0);
constexpr QRectF badgePageRect(9.0, 2.0, 20.0, 27.0);
// The badge covers x 2 to 18 while the page begins at x 9, so it sticks out 7 units to the left of
// the page and overlaps its lower part.
constexpr QRectF letterBadgeRect(2.0, 12.0, 16.0, 16.0);
constexpr QPointF badgeCentre(24.5, 24.5);

// Leaves the outline pen and the paper brush set on the painter; a caller that draws on the panel
// sets its own.
void drawPanel(QPainter &painter)
{
    painter.setPen(QPen(IconColor::outline, 1.2));
    painter.setBrush(IconColor::paper);
    painter.drawRoundedRect(panelRect, 2.0, 2.0);
}

void drawOpen(QPainter &painter)
{
    drawOpenFolder(painter, QRectF(2.0, 5.0, 28.0, 22.0));
}

void drawSave(QPainter &painter)
{
    drawDisk(painter, QRectF(4.0, 4.0, 24.0, 24.0));
}

void drawSaveAs(QPainter &painter)
{
    drawDisk(painter, QRectF(2.0, 2.0, 21.0, 21.0));
    // Drawn after the disk, whose lower right corner it covers from (15.5, 15.5) on.
    drawPencil(painter, QPointF(15.5, 15.5), 16.0);
}

void drawPrint(QPainter &painter)
{
    drawPrinter(painter, QRectF(3.0, 3.0, 26.0, 26.0));
}

void drawPrintSetup(QPainter &painter)
{
    drawPrinter(painter, QRectF(1.0, 1.0, 24.0, 24.0));
    // Comes after the printer, so that it lies over the printer's lower right corner at (25, 25).
    drawGear(painter, QPointF(23.5, 23.5), 7.5);
}

void drawPrintPreview(QPainter &painter)
{
    drawPage(painter, QRectF(3.0, 2.0, 20.0, 26.0));
    drawMagnifier(painter, QPointF(17.5, 17.0), 6.0);
}

void drawExportWord(QPainter &painter)
{
    // The letter is laid out in a square from 0 to 1 with y pointing down: the outer strokes start
    // at the top, and the middle peak rises only to 0.35.
    QPainterPath letterW;
    letterW.moveTo(0.0, 0.0);
    letterW.lineTo(0.25, 1.0);
    letterW.lineTo(0.5, 0.35);
    letterW.lineTo(0.75, 1.0);
    letterW.lineTo(1.0, 0.0);
    drawPage(painter, badgePageRect);
    drawLetterBadge(painter, letterBadgeRect, IconColor::blue, letterW);
}

void drawExportExcel(QPainter &painter)
{
    QPainterPath letterX;
    letterX.moveTo(0.1, 0.0);
    letterX.lineTo(0.9, 1.0);
    // A second moveTo starts a separate stroke, so the two diagonals are not joined by a line.
    letterX.moveTo(0.9, 0.0);
    letterX.lineTo(0.1, 1.0);
    drawPage(painter, badgePageRect);
    drawLetterBadge(painter, letterBadgeRect, IconColor::green, letterX);
}

void drawExportImage(QPainter &painter)
{
    const QRectF frame(2.0, 5.0, 28.0, 22.0);
    painter.setPen(QPen(IconColor::outline, 1.2));
    painter.setBrush(IconColor::sky);
    painter.drawRect(frame);
    painter.setPen(Qt::NoPen);
    painter.setBrush(IconColor::sun);
    painter.drawEllipse(QPointF(23.0, 11.0), 3.0, 3.0);
    painter.setBrush(IconColor::green);
    // The hills have no outline and stay 0.6 inside the frame, half the width of its 1.2 pen: 2.6
    // on the left, 29.4 on the right and 26.4 at the bottom. Further out they would paint over the
    // frame's line.
    painter.drawPolygon(QPolygonF({{2.6, 26.4}, {11.0, 13.5}, {17.0, 21.0}, {21.0, 17.0},
                                   {29.4, 26.4}}));
}

void drawUndo(QPainter &painter)
{
    drawArcArrow(painter, QPointF(16.0, 19.0), 9.5, 0.0, 180.0, IconColor::blue);
}

void drawRedo(QPainter &painter)
{
    // The same half circle as for undo, begun at the other end and swept the opposite way.
    drawArcArrow(painter, QPointF(16.0, 19.0), 9.5, 180.0, -180.0, IconColor::blue);
}

void drawWaveList(QPainter &painter)
{
    constexpr int traces = 4;
    // The four traces share the panel's inner height of 26 units: each is 6.5 high, they start at
    // 3, 9.5, 16 and 22.5, and the last ends at 29.
    constexpr qreal traceHeight = 26.0 / traces;
    // At 22 percent of the trace width, x = 3 + 5.72 = 8.72. The line is drawn after the traces so
    // that it runs across all of them.
    constexpr qreal firstArrival = 3.0 + 26.0 * 0.22;
    drawPanel(painter);
    for (int trace = 0; trace < traces; ++trace)
        drawWave(painter, QRectF(3.0, 3.0 + trace * traceHeight, 26.0, traceHeight), 0.95,
                 IconColor::green);
    painter.setPen(QPen(IconColor::red, 1.2));
    painter.drawLine(QPointF(firstArrival, 3.0), QPointF(firstArrival, 29.0));
}

void drawGrayImage(QPainter &painter)
{
    constexpr int rows = 7;
    constexpr int columns = 13;
    constexpr qreal cellWidth = 26.0 / columns;
    constexpr qreal cellHeight = 26.0 / rows;
    drawPanel(painter);
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A sine wave five columns long, moved 0.4 column to the right with each row, which
            // makes slanting bands. In row 0, column 0 gives gray 128, column 1 gives 242 and
            // column 4 gives 14. The values stay between 8 and 248, within the limits of qBound.
            const qreal phase = 2.0 * M_PI * (column - 0.4 * row) / 5.0;
            const int gray = qBound(0, qRound(128.0 + 120.0 * std::sin(phase)), 255);
            painter.setBrush(QColor(gray, gray, gray));
            // Each cell is 0.05 larger than its share, so that neighbours overlap and antialiasing
            // leaves no light seams between them.
            painter.drawRect(QRectF(3.0 + column * cellWidth, 3.0 + row * cellHeight,
                                    cellWidth + 0.05, cellHeight + 0.05));
        }
    }
}

void drawPile(QPainter &painter)
{
    const qreal left = 8.0;
    const qreal right = 24.0;
    const qreal top = 7.0;
    const qreal bottom = 26.0;
    // Half the height of the flattened ellipses that stand for the round cross-section; the bottom
    // edge, the red ring and the top face share it, so they look tilted alike.
    const qreal rise = 3.5;
    QLinearGradient concrete(left, 0.0, right, 0.0);
    concrete.setColorAt(0.0, IconColor::printerBody);
    concrete.setColorAt(0.45, IconColor::shade);
    concrete.setColorAt(1.0, IconColor::printerBody);
    QPainterPath body;
    body.moveTo(left, top);
    body.lineTo(left, bottom);
    // The ellipse is centred on the bottom edge, so its 180 degree point is exactly where the left
    // side ended. The sweep goes through the lowest point to the right side. The path stays open
    // at the top, where the top face covers the gap.
    body.arcTo(QRectF(left, bottom - rise, right - left, 2 * rise), 180.0, 180.0);
    body.lineTo(right, top);
    painter.setPen(QPen(IconColor::outline, 1.2));
    painter.setBrush(concrete);
    painter.drawPath(body);
    painter.setPen(QPen(IconColor::red, 2.0));
    painter.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, unlike arcTo above, hence the factor 16. Half a
    // turn from 180 degrees is the lower half of the ellipse, the part of the ring on the pile's
    // near side.
    painter.drawArc(QRectF(left, 15.0 - rise, right - left, 2 * rise), 180 * 16, 180 * 16);
    painter.setPen(QPen(IconColor::outline, 1.2));
    painter.setBrush(IconColor::shade);
    // Drawn after the body and the ring, so that the top face hides the upper end of the gradient.
    painter.drawEllipse(QRectF(left, top - rise, right - left, 2 * rise));
    painter.setPen(Qt::NoPen);
    painter.setBrush(IconColor::blue);
    // The middle tube sits higher on the face and so appears further back. The tubes are flattened
    // too, 1.3 by 1.0.
    for (const QPointF &tube : {QPointF(12.0, 7.0), QPointF(16.0, 5.0), QPointF(20.0, 7.0)})
        painter.drawEllipse(tube, 1.3, 1.0);
}

void drawDataList(QPainter &painter)
{
    drawTable(painter, QRectF(3.0, 4.0, 26.0, 24.0), 5, 3);
}

void drawProfileCurves(QPainter &painter)
{
    drawPanel(painter);
    painter.setPen(QPen(IconColor::outline, 1.2));
    painter.drawLine(QPointF(6.0, 6.0), QPointF(27.0, 6.0));
    painter.drawLine(QPointF(6.0, 6.0), QPointF(6.0, 28.0));
    // Samples a sine running down the panel every half unit from y 8 to 27, which makes 39 points.
    // Steps of 0.5 are exact in floating point, so the last point is reached.
    const auto curve = [](qreal centre, qreal swing, qreal phase) {
        QPolygonF line;
        for (qreal y = 8.0; y <= 27.0; y += 0.5)
            line << QPointF(centre + swing * std::sin(y * 0.55 + phase), y);
        return line;
    };
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(IconColor::blue, 1.6));
    // Blue swings between x 10 and 16 and red between 19.5 and 24.5, so the curves never touch;
    // the different phases keep them from moving in step.
    painter.drawPolyline(curve(13.0, 3.0, 0.0));
    painter.setPen(QPen(IconColor::red, 1.6));
    painter.drawPolyline(curve(22.0, 2.5, 1.7));
}

void drawWaveStretched(QPainter &painter)
{
    drawWave(painter, QRectF(2.0, 3.0, 28.0, 16.0), 0.9, IconColor::green);
    drawArrow(painter, QPointF(13.0, 25.5), QPointF(2.5, 25.5), IconColor::blue);
    drawArrow(painter, QPointF(19.0, 25.5), QPointF(29.5, 25.5), IconColor::blue);
}

// The counterpart of drawWaveStretched(): the wave is 16 units wide instead of 28 at the same
// height, and each arrow has its two end points swapped.
void drawWaveCompressed(QPainter &painter)
{
    drawWave(painter, QRectF(8.0, 3.0, 16.0, 16.0), 0.9, IconColor::green);
    drawArrow(painter, QPointF(2.5, 25.5), QPointF(13.0, 25.5), IconColor::blue);
    drawArrow(painter, QPointF(29.5, 25.5), QPointF(19.0, 25.5), IconColor::blue);
}

void drawAmplitudeUp(QPainter &painter)
{
    drawWave(painter, QRectF(2.0, 2.0, 28.0, 22.0), 1.0, IconColor::green);
    drawSignBadge(painter, badgeCentre, true);
}

// Uses the same rectangle as drawAmplitudeUp(), so that only the amplitude factor, 0.35 against
// 1.0, and the sign tell the two icons apart.
void drawAmplitudeDown(QPainter &painter)
{
    drawWave(painter, QRectF(2.0, 2.0, 28.0, 22.0), 0.35, IconColor::green);
    drawSignBadge(painter, badgeCentre, false);
}

// Places two traces evenly about the middle, y = 16, with gap units between them. A gap of 14 puts
// them at 1 to 9 and 23 to 31, a gap of 2 at 7 to 15 and 17 to 25. Above 16 the upper trace would
// start at a negative y and be cut off.
void drawTracePair(QPainter &painter, qreal gap)
{
    constexpr qreal traceHeight = 8.0;
    const qreal upperTop = 16.0 - gap / 2.0 - traceHeight;
    drawWave(painter, QRectF(2.0, upperTop, 28.0, traceHeight), 0.95, IconColor::green);
    drawWave(painter, QRectF(2.0, 16.0 + gap / 2.0, 28.0, traceHeight), 0.95, IconColor::green);
}

void drawSpacingUp(QPainter &painter)
{
    drawTracePair(painter, 14.0);
    // Both arrows start in the middle and stop half a unit short of the traces, which leave y 9 to
    // 23 free.
    drawArrow(painter, QPointF(16.0, 16.0), QPointF(16.0, 9.5), IconColor::blue);
    drawArrow(painter, QPointF(16.0, 16.0), QPointF(16.0, 22.5), IconColor::blue);
}

void drawSpacingDown(QPainter &painter)
{
    drawTracePair(painter, 2.0);
    // The gap of 2 has no room for arrows, so they come from the outer edges and end half a unit
    // inside the traces.
    drawArrow(painter, QPointF(5.0, 0.5), QPointF(5.0, 7.5), IconColor::blue);
    drawArrow(painter, QPointF(5.0, 31.5), QPointF(5.0, 24.5), IconColor::blue);
}

void drawSectionSwitch(QPainter &painter)
{
    painter.setPen(QPen(IconColor::outline, 1.2, Qt::DashLine));
    painter.drawLine(QPointF(7.0, 16.0), QPointF(25.0, 16.0));
    painter.setPen(QPen(IconColor::outline, 1.2));
    painter.setBrush(IconColor::shade);
    // Drawn after the dashed line, so that the circles hide its ends.
    painter.drawEllipse(QPointF(6.0, 16.0), 3.5, 3.5);
    painter.drawEllipse(QPointF(26.0, 16.0), 3.5, 3.5);
    // The arcs start half a turn apart, at 150 and -30 degrees, and each sweeps 100 degrees the
    // same way, which leaves two gaps of 80 degrees between them.
    drawArcArrow(painter, QPointF(16.0, 16.0), 11.0, 150.0, -100.0, IconColor::blue);
    drawArcArrow(painter, QPointF(16.0, 16.0), 11.0, -30.0, -100.0, IconColor::blue);
}

void drawManualAssist(QPainter &painter)
{
    drawWave(painter, QRectF(2.0, 2.0, 28.0, 16.0), 0.9, IconColor::green);
    QPainterPath stroke;
    stroke.moveTo(3.0, 29.0);
    stroke.quadTo(6.0, 16.0, 14.0, 17.0);
    painter.setPen(QPen(IconColor::red, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stroke);
    // The pencil is placed at (14, 17), where the red stroke ends, so that it seems to be drawing
    // it; the two points have to be moved together.
    drawPencil(painter, QPointF(14.0, 17.0), 17.0);
}

// The hot spot of the cursor is the image's top-left pixel, so the pencil's
// tip sits there.
void drawPenCursor(QPainter &painter)
{
    const QPointF tip(0.6, 0.6);
    constexpr qreal length = 26.0;
    // The halo goes first with the same tip and length, so that the pencil lies on top of it.
    drawPencilHalo(painter, tip, length);
    drawPencil(painter, tip, length);
}

} // namespace

const QVector<IconDrawing> &iconDrawings()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A new icon needs a drawing function and a row here.
    static const QVector<IconDrawing> drawings = {
        {"open_ali.png", iconPixels, drawOpen},
        {"save_ali.png", iconPixels, drawSave},
        {"save_as_ali.png", iconPixels, drawSaveAs},
        {"print_setup_ali.png", iconPixels, drawPrintSetup},
        {"print_preview_ali.png", iconPixels, drawPrintPreview},
        {"print_ali.png", iconPixels, drawPrint},
        {"export_word_ali.png", iconPixels, drawExportWord},
        {"export_image_ali.png", iconPixels, drawExportImage},
        {"export_excel_ali.png", iconPixels, drawExportExcel},
        {"undo.png", iconPixels, drawUndo},
        {"redo.png", iconPixels, drawRedo},
        {"wavelist_ali.png", iconPixels, drawWaveList},
        {"wave_gray_ali.png", iconPixels, drawGrayImage},
        {"3d_ali.png", iconPixels, drawPile},
        {"data_list_ali.png", iconPixels, drawDataList},
        {"curve_ali.png", iconPixels, drawProfileCurves},
        {"wave_h_stretch_ali.png", iconPixels, drawWaveStretched},
        {"wave_h_compress_ali.png", iconPixels, drawWaveCompressed},
        {"wave_amp_add_ali.png", iconPixels, drawAmplitudeUp},
        {"wave_amp_sub_ali.png", iconPixels, drawAmplitudeDown},
        {"wave_row_space_add_ali.png", iconPixels, drawSpacingUp},
        {"wave_row_space_sub_ali.png", iconPixels, drawSpacingDown},
        {"section_switch_ali.png", iconPixels, drawSectionSwitch},
        {"manual_interpretation_ali.png", iconPixels, drawManualAssist},
        {"draw_pen_ali.png", cursorPixels, drawPenCursor},
    };
    return drawings;
}

QImage renderIcon(const IconDrawing &drawing)
{
    QImage image(drawing.pixelSize, drawing.pixelSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn on it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Turns drawing units into pixels: a 64 pixel icon is drawn at twice the scale of the 32 pixel
    // cursor.
    painter.scale(drawing.pixelSize / iconUnits, drawing.pixelSize / iconUnits);
    drawing.draw(painter);
    return image;
}
