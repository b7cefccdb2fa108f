#ifndef DKWAVELISTASSISTANTWIDGET_H
#define DKWAVELISTASSISTANTWIDGET_H

#include "showdkwavewidgetbase.h"

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QPolygonF>
#include <QVector>

// One channel of the single-hole wave list: a trace per point in a row
// placed by depth, the trace of the focused point red, the first-arrival
// picks joined in red, the amplitude picks in blue and the manual-assist
// picks in dark green. A left click focuses the row under it; while the
// program's manual-assist mode is on, a drag draws a stroke that writes the
// assist position of every point it crosses.
//
// The axis and the traces, all black, are kept as a picture, rebuilt only
// when the records, header, levels, size or assist positions change. A paint
// copies it and draws over it the focused trace, the later traces that may
// lie over that one and the pick lines, in the order of a full paint, so
// every paint equals a paint without the picture.
class DkWaveListAssistantWidget : public ShowDkWaveWidgetBase
{
    Q_OBJECT

public:
    explicit DkWaveListAssistantWidget(QWidget *parent = nullptr);

    // Repaints from the records, which may have changed in place.
    void refresh() override;
    void setManualAssistLineVisible(bool visible);
    bool isManualAssistLineVisible() const { return m_bAssistLineVisible; }
    // Pixels of one point spacing: the vertical scroll step.
    int rowPitch() const;
    // One point of a manual-assist stroke; restart begins a new stroke.
    void addAssistPoint(int x, int y, bool restart);

    float depthTickStep() const { return m_geometry.depthStep; }
    float waveHeight() const { return float(m_geometry.waveHeight); }
    void setScrollValue(int value) { m_iScrollValue = value; }
    int scrollValue() const { return m_iScrollValue; }
    const QVector<QRectF> &rowRects() const { return m_geometry.rowRects; }
    const QVector<QPoint> &assistStroke() const { return m_assistLine; }

signals:
    // The assist line is about to change the records of points first..last.
    void pointsAboutToChange(int first, int last);
    void focusWaveIndexChanged(int channel, int dwWaveIndex);
    void manualAssistChanged();

protected:
    void viewInputChanged(ViewInput input) override;
    void focusChosen(qint64 dwWaveIndex) override;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;

    void calcDrawArea(QPainter *painter) override;
    void drawAxis(QPainter *painter) override;
    void drawData(QPainter *painter) override;

private:
    // The point drawn red: the focus's point index, -1 without focus.
    int redPoint() const;
    bool hasPlot() const;
    // Samples drawn of the point: none when skipped in the channel.
    int traceSampleCount(int point) const;
    double rowCentre(int point) const;
    QPointF sampleVertex(int point, int sample) const;
    void drawTrace(QPainter *painter, int point, const QColor &colour);
    void drawTraces(QPainter *painter, int redPoint);
    // The focused trace and the later traces that may lie over it.
    void drawFocusedTraceOver(QPainter *painter);
    enum class Pick { FirstArrival, Amplitude, Assist };
    // The line through the pick of every drawn point, in list order.
    QPolygonF pickLine(Pick pick) const;
    void drawPickLines(QPainter *painter);
    void rebuildPicture(const QRect &area);
    void invalidatePicture() { m_bPictureValid = false; }

    int m_iScrollValue = 0;
    bool m_bAssistLineVisible = true;
    RowGeometry m_geometry;
    QVector<QPoint> m_assistLine;
    QCursor m_penCursor;
    QVector<QPointF> m_traceBuffer;

    bool m_bPictureValid = false;
    QRect m_pictureRect;
    QImage m_picture;
};

#endif // DKWAVELISTASSISTANTWIDGET_H
