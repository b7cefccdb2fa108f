#ifndef DKGRAYDATAHELPERWIDGET_H
#define DKGRAYDATAHELPERWIDGET_H

#include "grayrowimage.h"
#include "showdkwavewidgetbase.h"

#include <QPolygonF>

// One channel of the single-hole gray image: one image row per point and
// one column per sample, darker the stronger the wave, stretched into the
// rows placed by depth, with the first-arrival picks joined in red and the
// amplitude picks in blue. A left click focuses the row under it; the focus
// itself is not marked.
//
// The converted rows and the painted view are kept until the records,
// header, levels or size change, so a repaint for a moved focus or mouse
// copies the kept picture.
class DkGrayDataHelperWidget : public ShowDkWaveWidgetBase
{
    Q_OBJECT

public:
    explicit DkGrayDataHelperWidget(QWidget *parent = nullptr);

    void refresh() override;
    void waveToGrayRow(int row, const qint16 *samples, int count);
    const QImage &grayImage() const { return m_grayRows.image(); }
    const QVector<QRectF> &rowRects() const { return m_geometry.rowRects; }
    void setScrollValue(int value) { m_iScrollValue = value; }
    int scrollValue() const { return m_iScrollValue; }

signals:
    void focusWaveIndexChanged(int channel, int dwWaveIndex);

protected:
    void viewInputChanged(ViewInput input) override;
    void focusChosen(qint64 dwWaveIndex) override;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    void calcDrawArea(QPainter *painter) override;
    void drawAxis(QPainter *painter) override;
    void drawData(QPainter *painter) override;
    void drawMouseCursor(QPainter *painter) override;

private:
    void collectPickVertices(QPolygonF *firstArrivals, QPolygonF *amplitudes) const;

    int m_iScrollValue = 0;
    RowGeometry m_geometry;
    GrayRowImage m_grayRows;
    bool m_bGrayRowsValid = false;
};

#endif // DKGRAYDATAHELPERWIDGET_H
