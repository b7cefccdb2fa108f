#ifndef HVRFOCUSEDWAVEWIDGET_H
#define HVRFOCUSEDWAVEWIDGET_H

#include "fileheader.h"
#include "focusedwavepane.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QSize>

class HvrSingleWaveAssistantWidget;
class QScrollArea;

// The top pane of the wave area: the focused point drawn large by the single
// wave view, whose state (points, header, focus, levels) it forwards to. The
// Up and Down keys ask for the previous or next point; the pane does not move
// the focus itself, the wave area hands the new focus to all its views.
class HvrFocusedWaveWidget : public FocusedWavePane
{
    Q_OBJECT

public:
    explicit HvrFocusedWaveWidget(QWidget *parent = nullptr);

    void setWaveAmpScale(float level);
    float waveAmpScale() const;
    // 0 the wave as a curve, 1 its spectrum.
    void setWaveDispType(short type);
    void setAmpLineVisible(bool visible);
    void setThresholdLineVisible(bool visible);
    void clearData();
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);
    void setFileHeader(const FileHeaderPtr &fileHeader);
    void setFocusWaveIndex(qint64 dwWaveIndex);
    // reset, or no focus yet: the view starts at section 0, point 0.
    void updateWaveWidget(bool reset);

signals:
    void widgetSizeChanged(QSize size);
    void customFirstPoint(int timePoint, int ampPoint);
    void focusWaveIndexChanged(qlonglong dwWaveIndex);

public slots:
    void onCustomFirstPoint(int timePoint, int ampPoint);
    void onFocusWaveIndexChanged(qlonglong dwWaveIndex);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The point the key leads to, or -1 at either end of the list.
    int steppedPoint(int key) const;

    QScrollArea *m_pScrollArea;
    HvrSingleWaveAssistantWidget *m_pSingleWaveWidget;
};

#endif // HVRFOCUSEDWAVEWIDGET_H
