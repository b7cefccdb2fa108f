#ifndef DKCOLUMNSWIDGET_H
#define DKCOLUMNSWIDGET_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QWidget>

class DkWaveListRulertWidget;
class QGridLayout;
class QScrollArea;
class ShowDkWaveWidgetBase;

// The two columns of a single-hole page view, channel 1 left and channel 2
// right: each a painted view in a scroll area over a time ruler. It hands
// every tree-wide operation to both views, stretches them vertically, fits
// them to a new size and keeps the rulers on the views' time windows.
class DkColumnsWidget : public QWidget
{
    Q_OBJECT

public:
    float waveAmpScale() const;
    void setWaveAmpScale(float level);
    float waveSpaceScale() const;
    // Stretches the views by 2^(level - current level) in height.
    void setWaveSpaceScale(float level);

    bool isEmpty() const;
    int waveCount() const;
    const WaveAnalyzeInfoPtr &waveDataAt(int index) const;
    QList<WaveAnalyzeInfoPtr> *waveData();
    FileHeaderPtr *fileHeader();

    void clearData();
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);
    void setFileHeader(const FileHeaderPtr &fileHeader);
    void setFocusWaveIndex(qint64 dwWaveIndex);

    // Repaints both views; with reset (or while a view has no focus) point 0
    // is focused and the view fitted to its scroll area first.
    void updateWaveWidget(bool reset);
    void updateRulers();

signals:
    void focusWaveIndexChanged(int channel, int dwWaveIndex);
    void stretchScaleReset(bool blHStretch, bool blVStretch);

protected:
    explicit DkColumnsWidget(QWidget *parent = nullptr);

    // Puts view into column i with channel i, in a scroll area over a ruler;
    // with objectName the three get the names of the wave list.
    void addColumn(int i, ShowDkWaveWidgetBase *view, bool objectNames);
    QScrollArea *scrollArea(int i) const { return m_pScrollAreas[i]; }
    ShowDkWaveWidgetBase *view(int i) const { return m_pViews[i]; }
    // The vertical scroll step of column i after a stretch; 0 leaves it.
    virtual int scrollStep(int i) const;

    void resizeEvent(QResizeEvent *event) override;

private:
    int verticalBarWidth(int i) const;
    bool isVerticalBarVisible(int i) const;

    QGridLayout *m_pGridLayout;
    QScrollArea *m_pScrollAreas[2] = {};
    ShowDkWaveWidgetBase *m_pViews[2] = {};
    DkWaveListRulertWidget *m_pRulers[2] = {};
};

#endif // DKCOLUMNSWIDGET_H
