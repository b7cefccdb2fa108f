#ifndef DKFOCUSEDWAVEWIDGET_H
#define DKFOCUSEDWAVEWIDGET_H

#include "fileheader.h"
#include "focusedwavepane.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QSize>

class DkSingleWaveAssistantWidget;
class QScrollArea;

// The upper pane of the single-hole view stack: the focused point's wave of
// channel 1 and of channel 2 side by side, each in its own scroll area. The
// Up and Down keys report a moved focus, resizes keep unstretched views as
// wide as their scroll areas, and the views' signals go on unchanged.
class DkFocusedWaveWidget : public FocusedWavePane
{
    Q_OBJECT

public:
    explicit DkFocusedWaveWidget(QWidget *parent = nullptr);

    float waveAmpScale() const;
    void setWaveAmpScale(float level);
    void setWaveDispType(short type);
    void setAmpLineVisible(bool visible);
    void setThresholdLineVisible(bool visible);
    void setHStretch(bool stretch);
    void clearData();
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    void setFileHeader(const FileHeaderPtr &fileHeader);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);
    void setFocusWaveIndex(qint64 dwWaveIndex);
    // Repaints both views; with reset (or while a view has no focus) point 0
    // is focused first.
    void updateWaveWidget(bool reset);

    DkSingleWaveAssistantWidget *waveView(int i) const { return m_pWaveWidgets[i]; }
    QScrollArea *scrollArea(int i) const { return m_pScrollAreas[i]; }

signals:
    void widgetSizeChanged(QSize size);
    void customFirstPoint(int channel, int timePoint, int ampPoint);
    void focusWaveIndexChanged(int channel, int dwWaveIndex);

public slots:
    void onCustomFirstPoint(int channel, int timePoint, int ampPoint);
    void onFocusWaveIndexChanged(int channel, int dwWaveIndex);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void stepFocus(int column, int key);

    QScrollArea *m_pScrollAreas[2];
    DkSingleWaveAssistantWidget *m_pWaveWidgets[2];
};

#endif // DKFOCUSEDWAVEWIDGET_H
