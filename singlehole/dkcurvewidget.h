#ifndef DKCURVEWIDGET_H
#define DKCURVEWIDGET_H

#include "curvecolumnswidget.h"

#include <QSize>

class DkAnalysisCurveWidget;
class DkAnalysisInfoWidget;
class QHBoxLayout;
class QVBoxLayout;

// The analysis column of the single-hole page: the focused point's numbers
// above the speed-depth curve. It hands the page's data to both panels and
// shows the column in the curve view, and in the other views while the focus
// lies on channel 1. A click on the curve goes up as a focus request.
class DkCurveWidget : public CurveColumnsWidget
{
    Q_OBJECT

public:
    explicit DkCurveWidget(QWidget *parent = nullptr);

    void clearData() override;
    void setFileHeader(const FileHeaderPtr &fileHeader) override;
    void prependWaveData(const WaveAnalyzeInfoPtr &point) override;
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList) override;
    // reset (or no focus yet) starts at point 0.
    void updateWaveWidget(bool reset);
    void refreshCurves(bool reset) override { updateWaveWidget(reset); }
    void setFocusWaveIndex(qint64 dwWaveIndex) override;
    qint64 focusWaveIndex() const { return m_dwFocusWaveIndex; }
    // On for the curve view, where the column shows whatever the focus.
    void setShowAllCurves(bool showAll);
    // The information panel stands level with the focused waves of this size.
    void setInfoHeight(QSize size);

    QWidget *column() const { return m_pColumnWidget; }
    DkAnalysisInfoWidget *infoWidget() const { return m_pInfoWidget; }
    DkAnalysisCurveWidget *curveWidget() const { return m_pCurveWidget; }

public slots:
    void onFocusWaveIndexChanged(short waveIndex);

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
