#ifndef DOWNWARDLABEL_H
#define DOWNWARDLABEL_H

#include <QPointF>
#include <QString>

class QPainter;

// Writes text downward from start with the painter's pen and font, the
// glyphs to the right of the baseline, on a white ground: a curve or line it
// crosses, drawn before, no longer runs through its letters.
void drawDownwardLabel(QPainter *painter, const QPointF &start, const QString &text);

#endif // DOWNWARDLABEL_H
