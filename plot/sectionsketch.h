#ifndef SECTIONSKETCH_H
#define SECTIONSKETCH_H

#include "tmuformat.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRectF>
#include <QVector>

class QPainter;

// The cross-section of a pile seen from above (outline, access tubes with
// their labels, the current section as a line and a north mark, the whole
// turned by the north angle), drawn on any painter. It needs no widget, so
// report pages draw it in any thread; the section picture widget paints
// with it too and shares its texts.
class SectionSketch
{
    Q_DECLARE_TR_FUNCTIONS(HvrSectionImage)

public:
    int shape = NO_VALUE;
    int sectionCount = NO_VALUE;
    int pipeNameStyle = NO_VALUE;
    // Any index outside the sections of the count (reports pass 6) draws no line.
    int currentSection = NO_VALUE;
    double northAngle = 0.0; // degrees, clockwise on screen
    int penWidth = 1;
    int fontPixelSize = 13;

    // True once shape, section count and naming style are all set.
    bool isReady() const;
    // White ground, a grey square frame and the pile over the whole of area;
    // returns the square the pile was drawn in, or an empty one when the
    // sketch is not ready.
    QRectF draw(QPainter &painter, const QRect &area) const;
    // The pile alone inside square; its outline, tubes and labels, turned
    // by the north angle, stay clear of the frame around the square.
    void drawPile(QPainter &painter, const QRectF &square) const;

private:
    double pileRadius(double halfSide, double angle) const;
    int tubeRingRadius() const;
    void drawOutline(QPainter &painter, const QPoint &centre, double across, double down) const;
    void drawLabels(QPainter &painter, const QVector<QPoint> &tubes) const;
    QString tubeLabel(int tube) const;
    int boundedFontPixelSize() const;
    int boundedPenWidth() const;
};

#endif // SECTIONSKETCH_H
