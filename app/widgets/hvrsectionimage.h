#ifndef HVRSECTIONIMAGE_H
#define HVRSECTIONIMAGE_H

#include <QLabel>
#include <QPoint>
#include <QRectF>
#include <QVector>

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
    // True once shape, section count and naming style are all set.
    bool isReady() const;
    void storeAndRepaint(int &member, int value);
    void drawPile(QPainter &painter, const QRectF &square) const;
    void drawOutline(QPainter &painter, const QPoint &centre, double across,
                     double down) const;
    void drawLabels(QPainter &painter, const QVector<QPoint> &tubes) const;
    QString tubeLabel(int tube) const;
    int fontPixelSize() const;
    int penWidth() const;

    double m_dAngle = 0.0;
    int m_iShape;
    int m_iSectionCount;
    int m_iPipeNameStyle;
    QRectF m_drawingSquare;
    int m_iCurrentSection;
    int m_iPenWidth = 1;
    int m_iFontSize = 13;
};

#endif // HVRSECTIONIMAGE_H
