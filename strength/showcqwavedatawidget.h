#ifndef SHOWCQWAVEDATAWIDGET_H
#define SHOWCQWAVEDATAWIDGET_H

#include "datapagewidget.h"

#include <QString>
#include <QStringList>

// The strength page: shows one opened strength file. One record is one test
// region with up to three measuring points. Its region lists keep file order;
// it holds the focused region and measuring point. The strength part of the
// shared header tells whether the header changed.
class ShowCqWaveDataWidget : public DataPageWidget
{
    Q_OBJECT

public:
    // The record bit of isModified().
    static constexpr int RegionsModified = PointsModified;

    explicit ShowCqWaveDataWidget(QWidget *parent = nullptr);

    void appendWaveGroup(const WaveGroupPtr &waveGroup);
    void appendWaveData(const WaveAnalyzeInfoPtr &region);

    int currentRegionIndex() const;
    // 0..2.
    int currentPointIndex() const;
    void setCurrentRegionIndex(int regionIndex);

    // reset is true right after a file was opened: the focus goes back to
    // region 0, point 0.
    void updateWaveWidget(bool reset) override;
    void updateAllDataTable();
    void updateInfoWidget() override;
    // Column titles of the strength table, for the Excel export.
    QStringList exportTableData() const;

    // 0 waveform, 1 spectrum.
    void setWaveDispType(int type) override;
    int waveDispType() const { return m_iWaveDispType; }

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

private:
    bool isHeaderChanged(const FileHeader &header) const override;

    int m_iCurrentRegionIndex = 0;
    int m_iCurrentPointIndex = 0;
    int m_iWaveDispType = 0;
};

#endif // SHOWCQWAVEDATAWIDGET_H
