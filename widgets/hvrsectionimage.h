#ifndef HVRSECTIONIMAGE_H
#define HVRSECTIONIMAGE_H

#include "sectionsketch.h"

#include <QLabel>
#include <QPoint>
#include <QRectF>

class QPainter;
class QPixmap;

// The cross-section of a pile seen from above: outline, access tubes with
// their labels, the current section as a line and a north mark, the whole
// turned by the north angle. It paints nothing until shape, section count and
// naming style are all set. The reports use it unshown: set the values, size
// it, and grab it or call drawSection on their own painter.
class HvrSectionImage : public QLabel
{
    Q_OBJECT

public:
    explicit HvrSectionImage(QWidget *parent = nullptr);

    void setSectionShape(int shape);
    void setSectionCount(int count);
    // Any index outside the sections of the count (reports pass 6) draws no line.
    void setCurrentSection(int section);
    // Degrees, clockwise on screen.
    void setNorthAngle(double angle);
    void setPipeNameStyle(int style);
    void setPenWidth(int width);
    void setFontPixelSize(int size);

    // Frame and drawing over the whole of area; nothing until shape, section
    // count and naming style are all set.
    void drawSection(QPainter &painter, const QRect &area);

    // The drawing alone on black, in the square of the last paint.
    QPixmap toPixmap(int width, int height) const;
    // Clockwise angle in degrees (0 to 360) of point around the centre,
    // measured from straight up.
    double angleFromPoint(const QPoint &point) const;

signals:
    void northAngleChange(double angle);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void storeAndRepaint(int &member, int value);

    SectionSketch m_sketch;
    QRectF m_drawingSquare;
};

#endif // HVRSECTIONIMAGE_H
