#ifndef SHOWCQWAVEWIDGET_H
#define SHOWCQWAVEWIDGET_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QWidget>

class CqAllDataTableWidget;
class CqFocusedDataWidget;
class CqRegionDataTableWidget;
class CqSingleWaveHelperWidget;
class MiniSplitter;
class QVBoxLayout;

// Right half of the strength page: the wave plot and the ultrasonic table of
// the regions above the rebound table. The three views always get the same
// regions; questions about the data are answered from the wave plot's list.
class ShowCqWaveWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ShowCqWaveWidget(QWidget *parent = nullptr);

    void setFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr fileHeader() const;
    void appendWaveData(const WaveAnalyzeInfoPtr &region);
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &regions);
    void clearData();
    bool isEmpty() const;
    int waveCount() const;
    WaveAnalyzeInfoPtr waveDataAt(int index) const;
    const QList<WaveAnalyzeInfoPtr> &waveData() const;

    // Redraws the plot and rebuilds both tables; reset puts the focus on
    // region 0, point 0.
    void updateWaveWidget(bool reset);
    void updateAllDataTable();
    void setFocusRegion(int region);
    void setFocusPoint(int point);
    int focusRegion() const;
    int focusPoint() const;

    float waveAmpScale() const;
    void setWaveAmpScale(float level);
    void setWaveDispType(int type);
    void setAmpLineVisible(bool visible);
    void setThresholdLineVisible(bool visible);
    void setManualAssistLineVisible(bool visible);

    CqSingleWaveHelperWidget *waveWidget() const;
    CqRegionDataTableWidget *regionTable() const;
    CqAllDataTableWidget *reboundTable() const { return m_pReboundTable; }

signals:
    void strReboundDataChanged(int region, int index, float value);
    void strTestAngleChanged(int region, int index);
    void strTestMethodChanged(int region, int index);
    void strTestSideChanged(int region, int index);
    void focusWaveIndexChanged(int region, int point);
    void customFirstPoint(int timePos, int ampPos);
    void firstLimenChanged();
    void menuSingleWaveTriggered();
    void menuSingleFreqTriggered();
    void holeDistanceChanged(int region, int point, float value);
    void sonicTimeChanged(int region, int point, float value);

public slots:
    void onStrReboundthDataChanged(int region, int index, float value);
    void onStrTestAngleChanged(int region, int index);
    void onStrTestMethodChanged(int region, int index);
    void onStrTestSideChanged(int region, int index);

private:
    QVBoxLayout *m_pLayout;
    MiniSplitter *m_pSplitter;
    CqFocusedDataWidget *m_pFocusedData;
    CqAllDataTableWidget *m_pReboundTable;
};

#endif // SHOWCQWAVEWIDGET_H
