#ifndef PICTOGRAMS_H
#define PICTOGRAMS_H

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

// Building blocks of the tool-bar icons. Every function draws on a 32 x 32
// unit canvas; the caller scales the painter to the pixel size it renders.

inline constexpr qreal iconUnits = 32.0;

namespace IconColor {
inline const QColor outline(0x34, 0x45, 0x56);
inline const QColor paper(0xff, 0xff, 0xff);
inline const QColor shade(0xdd, 0xe3, 0xea);
inline const QColor blue(0x2b, 0x78, 0xc5);
inline const QColor green(0x2f, 0x9e, 0x44);
inline const QColor red(0xd9, 0x48, 0x0f);
inline const QColor folder(0xf2, 0xb6, 0x32);
inline const QColor folderFront(0xf8, 0xd0, 0x6b);
inline const QColor wood(0xf4, 0xc4, 0x7a);
inline const QColor graphite(0x22, 0x22, 0x22);
inline const QColor eraser(0xe8, 0x7a, 0x90);
inline const QColor sky(0xd6, 0xe9, 0xfa);
inline const QColor sun(0xf7, 0xc5, 0x2a);
inline const QColor printerBody(0x9a, 0xa9, 0xb8);
}

// A sheet of paper with a folded top-right corner.
void drawPage(QPainter &painter, const QRectF &rect);
// An open folder: the back of the folder and the tilted front flap.
void drawOpenFolder(QPainter &painter, const QRectF &rect);
// A diskette with its shutter and label.
void drawDisk(QPainter &painter, const QRectF &rect);
// A printer with a sheet coming out of it.
void drawPrinter(QPainter &painter, const QRectF &rect);
void drawMagnifier(QPainter &painter, const QPointF &centre, qreal radius);
void drawGear(QPainter &painter, const QPointF &centre, qreal radius);
// A pencil whose tip sits at tip, its body running length units towards
// the lower right at 45 degrees.
void drawPencil(QPainter &painter, const QPointF &tip, qreal length);
// A white rim around the same pencil, so that it stands out on any
// background.
void drawPencilHalo(QPainter &painter, const QPointF &tip, qreal length);
// A received wave across the band: quiet at first, then a decaying
// oscillation reaching amplitude times half the band's height.
void drawWave(QPainter &painter, const QRectF &band, qreal amplitude, const QColor &color);
// A straight arrow with a filled head at to.
void drawArrow(QPainter &painter, const QPointF &from, const QPointF &to, const QColor &color);
// An arrow along a circular arc, its head at the end of the sweep. Angles
// in degrees as QPainterPath takes them: positive sweeps run
// counter-clockwise on screen.
void drawArcArrow(QPainter &painter, const QPointF &centre, qreal radius, qreal startAngle,
                  qreal sweep, const QColor &color);
// A round badge with a plus or a minus sign.
void drawSignBadge(QPainter &painter, const QPointF &centre, bool plus);
// A coloured square holding a letter; the letter's strokes are given in
// the unit square.
void drawLetterBadge(QPainter &painter, const QRectF &rect, const QColor &color,
                     const QPainterPath &letterStrokes);
// A table with a coloured header row.
void drawTable(QPainter &painter, const QRectF &rect, int rows, int columns);

#endif // PICTOGRAMS_H
