#ifndef INKONWHITE_H
#define INKONWHITE_H

#include <QColor>

// Whether a pixel shows ink of the colour ink on white, at any strength
// (anti-aliased edges included), and nothing of another colour.
bool isInkOnWhite(const QColor &pixel, const QColor &ink);

#endif // INKONWHITE_H
