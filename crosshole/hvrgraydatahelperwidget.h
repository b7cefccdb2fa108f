#ifndef HVRGRAYDATAHELPERWIDGET_H
#define HVRGRAYDATAHELPERWIDGET_H

#include "grayrowimage.h"
#include "showhvrwavewidgetbase.h"

#include <QPolygonF>

// The gray image of the focused section: one image row per point and one
// column per sample, dark where the signal is strong, with the first-arrival
// picks joined in red and the amplitude picks in blue over it.
//
// Filling the image and painting the whole view are the expensive steps, so
// both results are kept: the filled image until the records, the header or
// the section change, and the painted view (around the visible part) until
// anything it shows changes. A repaint for a moved focus or mouse copies
// the kept picture.
class HvrGrayDataHelperWidget : public ShowHvrWaveWidgetBase
{
    Q_OBJECT

public:
    explicit HvrGrayDataHelperWidget(QWidget *parent = nullptr);

    // Drops the kept image and picture after the records were changed in
    // place; the next paint rebuilds them.
    void invalidatePicture();

    // Writes image row `row` from `count` samples; rows or samples outside
    // the image are not written.
    void waveToGrayRow(int row, const qint16 *samples, int count);
    const QImage &grayImage() const { return m_grayRows.image(); }
    const QVector<QRectF> &rowRects() const { return m_rowGeometry.rowRects; }

protected:
    void viewInputChanged(ViewInput input) override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

    void calcDrawArea(QPainter *painter) override;
    void drawAxis(QPainter *painter) override;
    void drawData(QPainter *painter) override;
    void drawMouseCursor(QPainter *painter) override;

private:
    // Section drawn: the focused one, 0 while nothing is focused.
    int drawnSection() const;
    void collectPickVertices(int section, QPolygonF *firstArrivals, QPolygonF *amplitudes) const;

    // Depth tick step, wave height and row rectangles of the last layout.
    RowGeometry m_rowGeometry;
    GrayRowImage m_grayRows;
    bool m_bGrayRowsValid = false;
};

#endif // HVRGRAYDATAHELPERWIDGET_H
