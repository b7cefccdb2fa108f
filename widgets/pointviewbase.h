#ifndef POINTVIEWBASE_H
#define POINTVIEWBASE_H

#include "fileheader.h"
#include "rowgeometry.h"
#include "waveanalyzeinfo.h"

#include <QImage>
#include <QList>
#include <QMargins>
#include <QRectF>
#include <QVector>
#include <QWidget>

class QMouseEvent;
class QPainter;

// What the painted point views of every data kind share: their own copy of
// the page's point list (page order) and the shared header, margins, plot
// rectangle, depth and time ranges, the two zoom levels, the focus (section
// or channel in bits 16..31, point in bits 0..15) and the last mouse
// position. A paint runs calcDrawArea, drawAxis, drawData and
// drawMouseCursor in this order, and nothing at all while the list is empty.
class PointViewBase : public QWidget
{
    Q_OBJECT

public:
    explicit PointViewBase(QWidget *parent = nullptr);

    // The list setters do not repaint.
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);
    void clearWaveData();
    // A null pointer for an index outside the list.
    const WaveAnalyzeInfoPtr &waveDataAt(int index) const;
    int waveCount() const { return m_waveDataList.size(); }
    bool isEmpty() const { return m_waveDataList.isEmpty(); }
    QList<WaveAnalyzeInfoPtr> *waveData() { return &m_waveDataList; }
    const QList<WaveAnalyzeInfoPtr> &waveDataList() const { return m_waveDataList; }

    void setFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr *fileHeader() { return &m_pFileHeader; }
    const FileHeaderPtr &header() const { return m_pFileHeader; }

    void setMargins(int left, int top, int right, int bottom);
    QMargins margins() const;
    void setDrawRect(const QRectF &rect) { m_drawRect = rect; }
    QRectF drawRect() const { return m_drawRect; }
    void setDepthRange(float first, float last);
    void depthRange(float *first, float *last) const;
    void setTimeRange(float t0, float t1);
    void timeRange(float *t0, float *t1) const;

    // Both store the level and repaint only when it changes.
    void setWaveSpaceScale(float level);
    float waveSpaceScale() const { return m_fWaveSpaceScale; }
    void setWaveAmpScale(float level);
    float waveAmpScale() const { return m_fWaveAmpScale; }

    // Point spacing in mm from the header's spacing code; 20 without a header.
    int pointSpacing() const;

    void setMousePos(int x, int y);
    QPoint mousePos() const { return QPoint(m_iMouseX, m_iMouseY); }

    // Ignored when negative or while the list is empty; repaints on a change.
    virtual void setFocusWaveIndex(qint64 dwWaveIndex);
    qint64 focusWaveIndex() const { return m_dwFocusWaveIndex; }

    // Off: every paint draws everything anew (the reference of kept pictures).
    void setPictureCacheEnabled(bool enabled);
    bool isPictureCacheEnabled() const { return m_bPictureCacheEnabled; }

protected:
    // What the list, header and level setters, a move of the focus to
    // another section and a view's own channel changed; views that keep
    // pictures drawn from it drop them in viewInputChanged.
    enum class ViewInput { Records, Header, Levels, Section, Channel };
    virtual void viewInputChanged(ViewInput input);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    virtual void calcDrawArea(QPainter *painter);
    virtual void drawAxis(QPainter *painter);
    virtual void drawData(QPainter *painter);
    virtual void drawMouseCursor(QPainter *painter);

    // Which depth picks the major tick step of the depth axis.
    enum class DepthTickBasis { LastDepth, DepthRange };
    // The layout shared by the row views: stores the plot rectangle (the
    // window less the margins) and the depth range, and returns the rows.
    RowGeometry layoutPointRows(QPainter *painter, DepthTickBasis basis);
    // The depth axis shared by the row views, after layoutPointRows.
    void drawDepthAxis(QPainter *painter, const RowGeometry &geometry);

    // For subclasses that keep the focus without the base's conditions.
    void storeFocusWaveIndex(qint64 dwWaveIndex) { m_dwFocusWaveIndex = dwWaveIndex; }
    // Stores the press position. A plain left click on a view with points
    // focuses the point of the row under it, if any, reports it through
    // focusChosen and returns true; other clicks go on to the parent.
    bool focusRowAtPress(QMouseEvent *event, const QVector<QRectF> &rows);
    // The user chose the focus in this view.
    virtual void focusChosen(qint64 dwWaveIndex);

    // Begins painter on image, which shows the widget's area from origin on,
    // set up like a painter on the widget, in widget coordinates.
    void beginOnImage(QPainter *painter, QImage *image, const QPoint &origin) const;
    // A paint that copies a kept picture of the whole view (the steps before
    // drawMouseCursor), drawn again only after dropPicture or for a part it
    // does not cover. Views whose every pixel follows from the view inputs use
    // it as their paint.
    void paintFromPicture(QPaintEvent *event);
    void dropPicture();

private:
    QRect pictureAreaFor(const QRect &paintRect) const;
    void renderPicture(const QRect &area);

    QList<WaveAnalyzeInfoPtr> m_waveDataList;
    FileHeaderPtr m_pFileHeader;
    int m_iMouseX = 0;
    int m_iMouseY = 0;
    int m_iLeftMargin = 20;
    int m_iTopMargin = 20;
    int m_iRightMargin = 20;
    int m_iBottomMargin = 20;
    QRectF m_drawRect;
    float m_fFirstDepth = 0.0f;
    float m_fLastDepth = 0.0f;
    float m_fStartTime = 0.0f;
    float m_fEndTime = 0.0f;
    float m_fWaveSpaceScale = 1.0f;
    float m_fWaveAmpScale = 1.0f;
    qint64 m_dwFocusWaveIndex = 0;
    bool m_bPictureCacheEnabled = true;
    QImage m_picture;
    QRect m_pictureArea;
};

#endif // POINTVIEWBASE_H
