#ifndef BITMAPLABEL_H
#define BITMAPLABEL_H

#include <QByteArray>
#include <QPoint>
#include <QSize>

// GLUT's bitmap font for texts in a GL scene. freeglut ends the process when
// its font is used before glutInit and when glutInit finds no X display, so
// GLUT is initialised once, on first use, and only on an X display; without
// one no label is drawn.
bool bitmapLabelsAvailable();

// Draws text in GLUT's 18-point Helvetica at the raster position (x, y, z),
// moved by shift screen pixels (y down), with the current colour. Needs the
// caller's GL context to be current.
void drawBitmapLabel(float x, float y, float z, const QByteArray &text, const QPoint &shift = QPoint());
// The size of a text of digits in that font, in pixels, from its baseline up;
// empty where no label is drawn.
QSize bitmapLabelSize(const QByteArray &text);

#endif // BITMAPLABEL_H
