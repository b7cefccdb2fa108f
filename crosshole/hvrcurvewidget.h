#ifndef HVRCURVEWIDGET_H
#define HVRCURVEWIDGET_H

#include "curvecolumnswidget.h"

#include <QSize>

class HvrAnalysisCurveWidget;
class HvrAnalysisInfoWidget;
class QHBoxLayout;

// The profile-curve area: one column per section, the section's numbers above
// its depth curves. Shows the focused section's column only, or all of them.
// A click in a column asks for its point in the column's section, the focused
// depth of another section's column included.
class HvrCurveWidget : public CurveColumnsWidget
{
    Q_OBJECT

public:
    static constexpr int ColumnCount = 6;

    explicit HvrCurveWidget(QWidget *parent = nullptr);

    void setFileHeader(const FileHeaderPtr &fileHeader) override;
    void prependWaveData(const WaveAnalyzeInfoPtr &point) override;
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList) override;
    // Empties every column and hides it.
    void clearData() override;
    // resetFocus (or no focus yet): section 0, point 0.
    void refreshColumns(bool resetFocus);
    void refreshCurves(bool reset) override { refreshColumns(reset); }
    void setFocusWaveIndex(qint64 dwWaveIndex) override;
    qint64 focusWaveIndex() const { return m_dwFocusWaveIndex; }
    void setShowAllSections(bool showAll);
    bool isShowAllSections() const { return m_blShowAllSections; }
    // Lines the column heads up with a pane of this size beside them.
    void setInfoPanelSize(const QSize &size);

    HvrAnalysisInfoWidget *infoWidget(int column) const;
    HvrAnalysisCurveWidget *curveWidget(int column) const;

private slots:
    void onFocusWaveIndexChanged(short waveIndex);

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
