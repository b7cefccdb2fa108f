#ifndef DKCURVEWIDGET_H
#define DKCURVEWIDGET_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QSize>
#include <QWidget>

class DkAnalysisCurveWidget;
class DkAnalysisInfoWidget;
class QHBoxLayout;
class QVBoxLayout;

// The analysis column of the single-hole page: the focused point's numbers
// above the speed-depth curve. It hands the page's data to both panels and
// shows the column in the curve view, and in the other views while the focus
// lies on channel 1. A click on the curve goes up as a focus request.
class DkCurveWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DkCurveWidget(QWidget *parent = nullptr);

    void clearData();
    void setFileHeader(const FileHeaderPtr &fileHeader);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    // reset (or no focus yet) starts at point 0.
    void updateWaveWidget(bool reset);
    void setFocusWaveIndex(qint64 dwWaveIndex);
    qint64 focusWaveIndex() const { return m_dwFocusWaveIndex; }
    // On for the curve view, where the column shows whatever the focus.
    void setShowAllCurves(bool showAll);
    // The information panel stands level with the focused waves of this size.
    void setInfoHeight(QSize size);

    QWidget *column() const { return m_pColumnWidget; }
    DkAnalysisInfoWidget *infoWidget() const { return m_pInfoWidget; }
    DkAnalysisCurveWidget *curveWidget() const { return m_pCurveWidget; }

signals:
    void focusWaveIndexChanged(qlonglong dwWaveIndex);
    void flawTypeTriggered(int section, int waveIndex);
    void undoAllFlawTriggered(int section);
    void pileLeanBeginTriggered(int section, int waveIndex);
    void pileLeanEndTriggered(int section, int waveIndex);
    void pileLeanAmendStart();

public slots:
    void onFocusWaveIndexChanged(short waveIndex);
    void onFlawTypeTriggered(int section, int waveIndex);
    void onUndoAllFlawTriggered(int section);
    void onPileLeanBeginTriggered(int section, int waveIndex);
    void onPileLeanEndTriggered(int section, int waveIndex);
    void onPileLeanAmendStart();

private:
    void updateColumnVisibility();
    void refreshPanels();

    bool m_blShowAll = false;
    int m_iSectionCount = 0;
    qint64 m_dwFocusWaveIndex = -1;
    QHBoxLayout *m_pHLayout;
    QWidget *m_pColumnWidget;
    QVBoxLayout *m_pVLayout;
    DkAnalysisInfoWidget *m_pInfoWidget;
    DkAnalysisCurveWidget *m_pCurveWidget;
};

#endif // DKCURVEWIDGET_H
