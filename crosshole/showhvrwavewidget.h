#ifndef SHOWHVRWAVEWIDGET_H
#define SHOWHVRWAVEWIDGET_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QWidget>

class HvrDataTableWidget;
class MiniSplitter;
class QVBoxLayout;

// The right-hand side of the cross-hole page: takes every operation of the
// page that concerns the views of the points and passes their signals up.
// The points show in the cross-hole data table; its selection is the focus.
class ShowHvrWaveWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ShowHvrWaveWidget(QWidget *parent = nullptr);

    bool isEmpty() const;
    int waveCount() const;
    void clearData();
    FileHeaderPtr *fileHeader();
    void setFileHeader(const FileHeaderPtr &fileHeader);
    // A null pointer for an index outside the list.
    const WaveAnalyzeInfoPtr &waveDataAt(int index) const;
    QList<WaveAnalyzeInfoPtr> *waveData();
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);
    // reset: a file was just opened, the views start at section 0, point 0.
    void updateWaveWidget(bool reset);

    float waveAmpScale() const { return m_fWaveAmpScale; }
    void setWaveAmpScale(float level) { m_fWaveAmpScale = level; }
    float waveSpaceScale() const { return m_fWaveSpaceScale; }
    void setWaveSpaceScale(float level) { m_fWaveSpaceScale = level; }
    void setFocusWaveIndex(qint64 dwWaveIndex);
    // 0 wave list, 1 gray image, 2 data table, 3 curves of all sections,
    // 4 3D view; other values, taken as unsigned 16-bit, are ignored.
    void setViewType(short type);
    short viewType() const { return m_sViewType; }
    // 0 curve, 1 spectrum.
    void setWaveDispType(short type) { m_sWaveDispType = type; }
    short waveDispType() const { return m_sWaveDispType; }
    void setAmpLineVisible(bool visible) { m_blAmpLineVisible = visible; }
    bool isAmpLineVisible() const { return m_blAmpLineVisible; }
    void setThresholdLineVisible(bool visible) { m_blThresholdLineVisible = visible; }
    bool isThresholdLineVisible() const { return m_blThresholdLineVisible; }
    void setManualAssistLineVisible(bool visible) { m_blManualAssistLineVisible = visible; }
    bool isManualAssistLineVisible() const { return m_blManualAssistLineVisible; }
    // The first selected row range of the data table, as list indexes.
    void selectedRange(int *first, int *last);

signals:
    void stretchScaleReset(bool blHStretch, bool blVStretch);
    void focusWaveIndexChanged(qlonglong dwWaveIndex);
    void customFirstPoint(int timePoint, int ampPoint);
    void firstLimenChanged();
    void menuCopyTriggered();
    void menuPasteTriggered();
    void menuSectionCopyTriggered();
    void menuSectionPasteTriggered();
    void menuInsertUpTriggered();
    void menuInsertDnTriggered();
    void menuClearTriggered();
    void menuDeleteUpTriggered();
    void menuDeleteDnTriggered();
    void menuZoomInTriggered();
    void menuZoomOutTriggered();
    void menuSpacerAddTriggered();
    void menuSpacerSubTriggered();
    void menuCurInterpretationTriggered();
    void menuAllInterpretationTriggered();
    void menuSingleWaveTriggered();
    void menuSingleFreqTriggered();
    void waveAnaDataChanged();
    void pileLeanPosChanged();
    void pileLeanAmendStart();
    void measurePointDataChanged(int index, int dataType, float fValue);
    void manualAssistChanged();

private slots:
    void onTableFocusChanged(qlonglong dwWaveIndex);

private:
    QVBoxLayout *m_pLayout;
    MiniSplitter *m_pSplitter;
    HvrDataTableWidget *m_pDataTableWidget;
    FileHeaderPtr m_pFileHeader;
    QList<WaveAnalyzeInfoPtr> m_waveDataList;
    qint64 m_dwFocusWaveIndex = 0;
    float m_fWaveAmpScale = 5.0f;
    float m_fWaveSpaceScale = 1.0f;
    short m_sViewType = 0;
    short m_sWaveDispType = 0;
    bool m_blAmpLineVisible = false;
    bool m_blThresholdLineVisible = false;
    bool m_blManualAssistLineVisible = false;
};

#endif // SHOWHVRWAVEWIDGET_H
