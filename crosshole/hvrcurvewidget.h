#ifndef HVRCURVEWIDGET_H
#define HVRCURVEWIDGET_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QSize>
#include <QWidget>

class HvrAnalysisCurveWidget;
class HvrAnalysisInfoWidget;
class QHBoxLayout;

// The profile-curve area: one column per section, the section's numbers above
// its depth curves. Shows the focused section's column only, or all of them.
class HvrCurveWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ColumnCount = 6;

    explicit HvrCurveWidget(QWidget *parent = nullptr);

    void setFileHeader(const FileHeaderPtr &fileHeader);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    // Empties every column and hides it.
    void clearData();
    // resetFocus (or no focus yet): section 0, point 0.
    void refreshColumns(bool resetFocus);
    void setFocusWaveIndex(qint64 dwWaveIndex);
    qint64 focusWaveIndex() const { return m_dwFocusWaveIndex; }
    void setShowAllSections(bool showAll);
    bool isShowAllSections() const { return m_blShowAllSections; }
    // Lines the column heads up with a pane of this size beside them.
    void setInfoPanelSize(const QSize &size);

    HvrAnalysisInfoWidget *infoWidget(int column) const;
    HvrAnalysisCurveWidget *curveWidget(int column) const;

signals:
    void focusWaveIndexChanged(qlonglong dwWaveIndex);
    void flawTypeTriggered(int section, int waveIndex);
    void undoAllFlawTriggered(int section);
    void pileLeanBeginTriggered(int section, int waveIndex);
    void pileLeanEndTriggered(int section, int waveIndex);
    void pileLeanAmendStart();

private slots:
    void onFocusWaveIndexChanged(short waveIndex);
    void onFlawTypeTriggered(int section, int waveIndex);
    void onUndoAllFlawTriggered(int section);
    void onPileLeanBeginTriggered(int section, int waveIndex);
    void onPileLeanEndTriggered(int section, int waveIndex);
    void onPileLeanAmendStart();

private:
    void setupUi();
    void connectColumns();

    bool m_blShowAllSections = false;
    int m_iSectionCount = 0;
    qint64 m_dwFocusWaveIndex = -1;
    QHBoxLayout *m_pLayout = nullptr;
    QWidget *m_pColumns[ColumnCount] = {};
    HvrAnalysisInfoWidget *m_pInfoWidgets[ColumnCount] = {};
    HvrAnalysisCurveWidget *m_pCurveWidgets[ColumnCount] = {};
};

#endif // HVRCURVEWIDGET_H
