#ifndef HVRWAVELISTASSISTANTWIDGET_H
#define HVRWAVELISTASSISTANTWIDGET_H

#include "rowgeometry.h"
#include "showhvrwavewidgetbase.h"
#include "tracelayerkey.h"

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QPolygonF>
#include <QVector>

// The wave list image: one wiggle trace per point of the focused section in
// a row placed by depth, the focused trace red, the first-arrival picks
// joined in red, the amplitude picks in blue and the manual-assist positions
// in dark green. A left click focuses the row under it; while the program's
// manual-assist mode is on, a drag draws the assist line, writing one start
// sample per point.
//
// The axis, the black traces and the pick lines are kept in a picture that
// is rebuilt only when the records, levels, size or section change
// (updateWaveWidget after an edit); of that, the axis and the traces are
// drawn again only when what they show changed (TraceLayerKey), so a change
// of the picks alone redraws the pick lines. A paint copies the picture and
// draws over it, on a copy of the rows they reach, the focused trace, the
// traces that lie over it, the pick lines there and the assist line, so every
// paint equals a paint without the picture.
class HvrWaveListAssistantWidget : public ShowHvrWaveWidgetBase
{
    Q_OBJECT

public:
    explicit HvrWaveListAssistantWidget(QWidget *parent = nullptr);

    // Repaints from the records, which may have changed.
    void updateWaveWidget();
    void setManualAssistLineVisible(bool visible);

    // Pixels between two neighbouring rows for an image of the given height.
    double rowPitchForHeight(int height) const;

    float depthTickStep() const { return m_fDepthStep; }
    float waveHeight() const { return m_fWaveHeight; }
    void setScrollValue(int value) { m_iScrollValue = value; }
    int scrollValue() const { return m_iScrollValue; }
    bool isManualAssistLineEmpty() const { return m_assistLine.isEmpty(); }
    void clearManualAssistLine() { m_assistLine.clear(); }

    // Adds (x, y) to the assist line, or starts a new line with press, and
    // writes the start sample of every point the line covers.
    void editAssistLine(int x, int y, bool press);

signals:
    // The assist line is about to change the records of points first..last.
    void pointsAboutToChange(int first, int last);
    void manualAssistChanged();

protected:
    // A new list or section also drops the assist line.
    void viewInputChanged(ViewInput input) override;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

    void calcDrawArea(QPainter *painter) override;
    void drawAxis(QPainter *painter) override;
    void drawData(QPainter *painter) override;
    void drawMouseCursor(QPainter *painter) override;

private:
    int focusedSection() const;
    // -1 while nothing is focused.
    int focusedPoint() const;
    // A laid-out plot with room and a section the records hold.
    bool hasPlot() const;
    double rowCentre(int point) const;
    // Whether the trace of the point may reach into rect.
    bool traceMeets(int point, const QRectF &rect) const;
    bool tracesOverlap(int first, int second) const;
    // Samples drawn of the point in the focused section; 0 for a skipped point.
    int traceSampleCount(int point) const;
    QPointF sampleVertex(int point, int sample) const;
    void drawTrace(QPainter *painter, int point, const QColor &color);
    void drawTraces(QPainter *painter, const QRectF &rect, int focused);
    bool focusedTraceMeets(const QRectF &rect) const;
    // The focused trace and the later traces that lie over it.
    void drawFocusedTraceOver(QPainter *painter, const QRectF &rect);
    // The rows the focused trace and the traces drawn over it may reach.
    QRectF focusedTraceReach() const;
    enum class Pick { FirstArrival, Amplitude, Assist };
    // The line through the pick of every drawn point.
    QPolygonF pickLine(Pick pick) const;
    void drawPickLines(QPainter *painter, bool withAssistLine);

    void invalidatePicture();
    TraceLayerKey::Layout traceLayout(const QRect &rect) const;
    void rebuildPicture(const QRect &rect);
    // The rows of the picture the paint of m_paintRect draws over; empty when
    // it draws nothing over the picture.
    QRect overlayArea() const;
    // The picture's part in area with the focused trace, the traces over it
    // and the lines drawn over it.
    QImage composeOverlay(const QRect &area);

    float m_fDepthStep = 0.0f;
    float m_fWaveHeight = 0.0f;
    int m_iScrollValue = 0;
    RowGeometry m_geometry;
    QVector<QPoint> m_assistLine;
    bool m_bManualAssistLineVisible = false;
    QCursor m_penCursor;

    QVector<QPointF> m_traceBuffer;
    QRect m_paintRect;
    bool m_bPictureValid = false;
    QRect m_pictureRect;
    QImage m_picture;
    // The axis and black traces of the picture, and what they show.
    QImage m_traceLayer;
    TraceLayerKey m_traceKey;
    // The pick lines in the picture.
    QPolygonF m_firstArrivalLine;
    QPolygonF m_amplitudeLine;
};

#endif // HVRWAVELISTASSISTANTWIDGET_H
