#ifndef SHOWCQWAVEDATAWIDGET_H
#define SHOWCQWAVEDATAWIDGET_H

#include "fileheader.h"
#include "wavegroup.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class DataTableWidget;
class FileListWidget;
class MiniSplitter;
class QVBoxLayout;

// The strength page: shows one opened strength file. One record is one test
// region with up to three measuring points. It holds the file's folder and
// path, the shared strength header and the raw and analysed region lists in
// file order, and the focused region and measuring point.
class ShowCqWaveDataWidget : public QWidget
{
    Q_OBJECT

public:
    // Bits of isModified().
    static constexpr int RegionsModified = 1;
    static constexpr int HeaderModified = 2;

    explicit ShowCqWaveDataWidget(QWidget *parent = nullptr);

    void setFileDir(const QString &strDir);
    QString fileDir() const;
    void setFileName(const QString &strFileName);
    QString fileName() const;
    // The file list shows the file and emits selectedFile.
    void openFile(const QString &strFileName);

    void clearData();
    void setFileHeader(const FileHeaderPtr &fileHeader);
    void appendWaveGroup(const WaveGroupPtr &waveGroup);
    void appendWaveData(const WaveAnalyzeInfoPtr &waveData);
    bool isEmpty() const;
    int waveCount() const;
    // A null pointer for an index outside the list.
    const WaveAnalyzeInfoPtr &waveDataAt(int index) const;
    // A null pointer for an index outside the list.
    const WaveGroupPtr &waveGroupAt(int index) const;
    // HeaderModified when the strength header's change byte is set, ORed
    // with RegionsModified when a region is marked; 0 without header or regions.
    int isModified() const;

    int currentRegionIndex() const;
    // 0..2.
    int currentPointIndex() const;
    void setCurrentRegionIndex(int regionIndex);

    // reset is true right after a file was opened: the focus goes back to
    // region 0, point 0.
    void updateWaveWidget(bool reset);
    void updateAllDataTable();
    void updateInfoWidget();
    // Column titles of the strength table, for the Excel export.
    QStringList exportTableData() const;

    void setWaveAmpScale(float level);
    float waveAmpScale() const { return m_fWaveAmpScale; }
    // 0 waveform, 1 spectrum.
    void setWaveDispType(int type);
    int waveDispType() const { return m_iWaveDispType; }
    void setAmpLineVisible(bool visible);
    bool isAmpLineVisible() const { return m_blAmpLineVisible; }
    void setThresholdLineVisible(bool visible);
    bool isThresholdLineVisible() const { return m_blThresholdLineVisible; }
    void setManualAssistLineVisible(bool visible);
    bool isManualAssistLineVisible() const { return m_blManualAssistLineVisible; }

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

private slots:
    void onSelectedFile(const QString &strDir, const QString &strFileName);

private:
    QString m_strFileDir;
    QString m_strFileName;
    FileHeaderPtr m_pFileHeader;
    QList<WaveGroupPtr> m_waveGroupList;
    QList<WaveAnalyzeInfoPtr> m_waveDataList;
    QVBoxLayout *m_pLayout;
    MiniSplitter *m_pSplitter;
    FileListWidget *m_pFileListWidget;
    DataTableWidget *m_pDataTableWidget;
    int m_iCurrentRegionIndex = 0;
    int m_iCurrentPointIndex = 0;
    float m_fWaveAmpScale = 5.0f;
    int m_iWaveDispType = 0;
    bool m_blAmpLineVisible = false;
    bool m_blThresholdLineVisible = false;
    bool m_blManualAssistLineVisible = false;
};

#endif // SHOWCQWAVEDATAWIDGET_H
