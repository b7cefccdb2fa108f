#ifndef SHOWCQWAVEWIDGETBASE_H
#define SHOWCQWAVEWIDGETBASE_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QMargins>
#include <QRectF>
#include <QWidget>

class QPainter;

// What the views of the strength page share: the test regions of the open
// file in file order, its header, the plot geometry, the levels and the focus,
// which is a region index and a measuring point 0..2 (-1 none). Painting runs
// four steps that the painted views override; the tables keep them empty.
class ShowCqWaveWidgetBase : public QWidget
{
    Q_OBJECT

public:
    static constexpr int NoFocus = -1;

    explicit ShowCqWaveWidgetBase(QWidget *parent = nullptr);

    void setFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr fileHeader() const;

    void appendWaveData(const WaveAnalyzeInfoPtr &region);
    // The list already held changes nothing; another list keeps the focus.
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &regions);
    virtual void clearData();
    const QList<WaveAnalyzeInfoPtr> &waveData() const;
    bool isEmpty() const;
    int waveCount() const;
    // A null pointer for an index outside the list.
    WaveAnalyzeInfoPtr waveDataAt(int index) const;
    WaveAnalyzeInfoPtr firstWaveData() const;
    WaveAnalyzeInfoPtr lastWaveData() const;

    QMargins margins() const;
    void setMargins(const QMargins &margins);
    void setMargins(int left, int top, int right, int bottom);
    QRectF drawRect() const;
    void setDrawRect(const QRectF &rect);
    void setDrawRect(double x, double y, double width, double height);
    void depthRange(float *first, float *last) const;
    void setDepthRange(float first, float last);
    void timeRange(float *first, float *last) const;
    void setTimeRange(float first, float last);
    float waveSpaceScale() const;
    void setWaveSpaceScale(float level);
    float waveAmpScale() const;
    void setWaveAmpScale(float level);
    void mousePos(int *x, int *y) const;
    void setMousePos(int x, int y);

    int focusRegion() const;
    // A region outside the list, or any region while the list is empty, is
    // refused and the focus stays.
    virtual void setFocusRegion(qint16 region);
    int focusPoint() const;
    // A point outside 0..2, or any point while the list is empty, is refused.
    void setFocusPoint(qint16 point);
    // With reset, or while the focus names no point, the focus goes to
    // region 0, point 0.
    void focusFirstPointWhen(bool reset);
    // The focused region, or null when the focus names none.
    WaveAnalyzeInfoPtr focusedRegion() const;

    void refresh();
    void resetDefaults();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // The drawing steps, called in this order.
    virtual void calcDrawArea(QPainter *painter);
    virtual void drawAxis(QPainter *painter);
    virtual void drawData(QPainter *painter);
    virtual void drawMouseCursor(QPainter *painter);

private:
    QList<WaveAnalyzeInfoPtr> m_regions;
    FileHeaderPtr m_pFileHeader;
    int m_iMouseX = 0;
    int m_iMouseY = 0;
    QMargins m_margins;
    QRectF m_drawRect;
    float m_fDepthFirst = 0.0f;
    float m_fDepthLast = 0.0f;
    float m_fTimeFirst = 0.0f;
    float m_fTimeLast = 0.0f;
    float m_fWaveSpaceScale = 1.0f;
    float m_fWaveAmpScale = 1.0f;
    int m_iFocusRegion = NoFocus;
    int m_iFocusPoint = NoFocus;
};

#endif // SHOWCQWAVEWIDGETBASE_H
