#ifndef SHOWDKWAVEWIDGET_H
#define SHOWDKWAVEWIDGET_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QSize>
#include <QStringList>
#include <QWidget>

class DkCurveWidget;
class DkWaveWidget;
class MiniSplitter;
class QVBoxLayout;

// The right-hand side of the single-hole page: the view stack beside the
// analysis column. It hands the page's operations to both, keeps their focus
// in step and passes their notifications up under the same names.
class ShowDkWaveWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ShowDkWaveWidget(QWidget *parent = nullptr);

    void setFileHeader(const FileHeaderPtr &fileHeader);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    void clearData();
    void updateWaveWidget(bool reset);
    void setFocusWaveIndex(qint64 dwWaveIndex);
    // 0 wave list, 1 gray image, 2 data table, each beside the analysis
    // column; 3 the analysis column alone. Other types are ignored.
    void setViewType(short type);
    short viewType() const { return m_sViewType; }

    bool isEmpty() const;
    int waveCount() const;
    const WaveAnalyzeInfoPtr &waveDataAt(int index) const;
    QList<WaveAnalyzeInfoPtr> *waveData() const;
    FileHeaderPtr *fileHeader() const;

    void setWaveAmpScale(float level);
    float waveAmpScale() const;
    void setWaveSpaceScale(float level);
    float waveSpaceScale() const;
    void setWaveDispType(short type);
    short waveDispType() const { return m_sWaveDispType; }
    void setAmpLineVisible(bool visible);
    void setThresholdLineVisible(bool visible);
    void setManualAssistLineVisible(bool visible);
    void setHStretch(bool stretch);
    void selectedRange(int *top, int *bottom);
    QStringList tableHeaderLabels() const;

    DkWaveWidget *waveWidget() const { return m_pWaveWidget; }
    DkCurveWidget *curveWidget() const { return m_pCurveWidget; }

signals:
    // Records of points first..last are about to change in place; the page
    // makes them its own first (a copy where an undo state holds one).
    void pointsAboutToChange(int first, int last);
    void stretchScaleReset(bool blHStretch, bool blVStretch);
    void focusWaveIndexChanged(qlonglong dwWaveIndex);
    void customFirstPoint(int channel, int timePoint, int ampPoint);
    void firstLimenChanged();
    void menuCopyTriggered();
    void menuPasteTriggered(int channel);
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
    void manualAssistChanged();

public slots:
    void onWidgetSizeChanged(QSize size);
    // A view moved the focus: the analysis column follows, the page learns
    // the channel in bits 16..31 with the point index.
    void onFocusWaveIndexChanged(int channel, int dwWaveIndex);
    // The analysis column asked for a point: every view follows.
    void onFocusWaveIndexChanged2(qlonglong dwWaveIndex);
    void onFlawTypeTriggered(int section, int waveIndex);
    void onUndoAllFlawTriggered(int section);
    void onPileLeanBeginTriggered(int section, int waveIndex);
    void onPileLeanEndTriggered(int section, int waveIndex);

private:
    void connectPanes();
    // Stores waveIndex in the lean mark when it differs; true when stored.
    bool storeLeanMark(int section, int waveIndex, qint16 (FileHeader::*get)(int) const,
                       void (FileHeader::*set)(int, qint16));

    QVBoxLayout *m_pLayout;
    MiniSplitter *m_pSplitter;
    DkWaveWidget *m_pWaveWidget;
    DkCurveWidget *m_pCurveWidget;
    short m_sViewType = 0;
    short m_sWaveDispType = 0;
};

#endif // SHOWDKWAVEWIDGET_H
