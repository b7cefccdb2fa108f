#ifndef SHOWCQWAVEDATAWIDGET_H
#define SHOWCQWAVEDATAWIDGET_H

#include "datapagewidget.h"

#include <QString>
#include <QStringList>

class ShowCqInfoWidget;
class ShowCqWaveWidget;

// The strength page: shows one opened strength file. One record is one test
// region with up to three measuring points. The parameter panel sits on the
// left, the wave plot and the two tables on the right; every edit made in them
// leaves the page as a signal, and the main window stores it, evaluates the
// file again and asks the page to redraw. The page holds the focused region
// and measuring point; the strength part of the shared header tells whether
// the header changed.
class ShowCqWaveDataWidget : public DataPageWidget
{
    Q_OBJECT

public:
    // The record bit of isModified().
    static constexpr int RegionsModified = PointsModified;

    explicit ShowCqWaveDataWidget(QWidget *parent = nullptr);

    static bool isFileCorrect(const QString &strFileName);

    using DataPageWidget::fileHeader;
    void clearData() override;
    // The regions run in file order.
    void appendWaveGroup(const WaveGroupPtr &waveGroup);
    using DataPageWidget::waveGroupCount;
    void appendWaveData(const WaveAnalyzeInfoPtr &region);

    int currentRegionIndex() const;
    // 0..2.
    int currentPointIndex() const;
    // A region outside the list is refused.
    void setCurrentRegionIndex(int regionIndex);
    // A point outside 0..2 is refused.
    void setCurrentPointIndex(int pointIndex);

    // reset is true right after a file was opened: the focus goes back to
    // region 0, point 0.
    void updateWaveWidget(bool reset) override;
    void updateAllDataTable();
    void updateInfoWidget() override;
    // Column titles of the strength table, for the Excel export.
    QStringList exportTableData() const;

    // 0 waveform, 1 spectrum.
    void setWaveDispType(int type) override;
    int waveDispType() const;
    void setWaveAmpScale(float level) override;
    void setAmpLineVisible(bool visible) override;
    void setThresholdLineVisible(bool visible) override;
    void setManualAssistLineVisible(bool visible) override;

    ShowCqInfoWidget *infoWidget() const { return m_pInfoWidget; }
    ShowCqWaveWidget *waveWidget() const { return m_pWaveWidget; }

signals:
    void selectedFile(const QString &strDir, const QString &strFileName);
    void strReboundDataChanged(int regionIndex, int readingIndex, float value);
    void strTestAngleChanged(int regionIndex, int angleIndex);
    void strTestMethodChanged(int regionIndex, int methodIndex);
    void strTestSideChanged(int regionIndex, int sideIndex);
    void strComponentNameChanged(const QString &strName);
    void strRegionIndexChanged(int regionIndex);
    void strTestStandardChanged(int standardIndex);
    void strAggregateTypeChanged(int aggregateType);
    void strStrengthCoeffChanged(float a, float b, float c);
    void strSideSpeedCoeffChanged(float coeff);
    void strPlanarSpeedCoeffChanged(float coeff);
    void strStrengthAmendCoeffChanged(float coeff);
    void customFirstPoint(int timePos, int ampPos);
    void firstLimenChanged();
    void menuSingleWaveTriggered();
    void menuSingleFreqTriggered();
    void holeDistanceChanged(int regionIndex, int pointIndex, float value);
    void sonicTimeChanged(int regionIndex, int pointIndex, float value);

public slots:
    void onSelectedFile(const QString &strDir, const QString &strFileName);
    void onStrReboundthDataChanged(int regionIndex, int readingIndex, float value);
    void onStrTestAngleChanged(int regionIndex, int angleIndex);
    void onStrTestMethodChanged(int regionIndex, int methodIndex);
    void onStrTestSideChanged(int regionIndex, int sideIndex);

private slots:
    void onFocusWaveIndexChanged(int regionIndex, int pointIndex);

private:
    ShowCqWaveDataWidget(ShowCqInfoWidget *infoWidget, ShowCqWaveWidget *waveWidget, QWidget *parent);
    void connectPanels();
    void showFileHeader(const FileHeaderPtr &fileHeader) override;
    void showWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList) override;
    void moveFocusRegion(int regionIndex);
    void moveFocusPoint(int pointIndex);

    ShowCqInfoWidget *m_pInfoWidget;
    ShowCqWaveWidget *m_pWaveWidget;
    int m_iCurrentRegionIndex = 0;
    int m_iCurrentPointIndex = 0;
};

#endif // SHOWCQWAVEDATAWIDGET_H
