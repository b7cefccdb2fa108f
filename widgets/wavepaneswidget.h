#ifndef WAVEPANESWIDGET_H
#define WAVEPANESWIDGET_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QWidget>

class CurveColumnsWidget;
class MiniSplitter;
class QVBoxLayout;
class WaveAreaWidget;

// The right-hand side of the cross-hole and single-hole pages: the wave area
// beside the curve columns. Hands the page's operations to both, keeps the
// display switches, follows a focus the columns ask for, takes back every
// flaw type of a section and passes the notifications both kinds share up
// under the same names. The kind's own signals and marks are its own.
class WavePanesWidget : public QWidget
{
    Q_OBJECT

public:
    bool isEmpty() const;
    int waveCount() const;
    void clearData();
    FileHeaderPtr *fileHeader() const;
    void setFileHeader(const FileHeaderPtr &fileHeader);
    // A null pointer for an index outside the list.
    const WaveAnalyzeInfoPtr &waveDataAt(int index) const;
    QList<WaveAnalyzeInfoPtr> *waveData() const;
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);
    // reset: a file was just opened, the views start at the first point.
    void updateWaveWidget(bool reset);

    float waveAmpScale() const;
    void setWaveAmpScale(float level);
    float waveSpaceScale() const;
    void setWaveSpaceScale(float level);
    void setFocusWaveIndex(qint64 dwWaveIndex);
    // The kind's views; other types are ignored.
    virtual void setViewType(short type) = 0;
    short viewType() const { return m_sViewType; }
    // 0 curve, 1 spectrum.
    void setWaveDispType(short type);
    short waveDispType() const { return m_sWaveDispType; }
    void setAmpLineVisible(bool visible);
    bool isAmpLineVisible() const { return m_blAmpLineVisible; }
    void setThresholdLineVisible(bool visible);
    bool isThresholdLineVisible() const { return m_blThresholdLineVisible; }
    void setManualAssistLineVisible(bool visible);
    bool isManualAssistLineVisible() const { return m_blManualAssistLineVisible; }
    // The first selected row range of the data table, as list indexes.
    void selectedRange(int *first, int *last);

signals:
    // Records of points first..last are about to change in place; the page
    // makes them its own first (a copy where an undo state holds one).
    void pointsAboutToChange(int first, int last);
    void stretchScaleReset(bool blHStretch, bool blVStretch);
    void focusWaveIndexChanged(qlonglong dwWaveIndex);
    void firstLimenChanged();
    void menuCopyTriggered();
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
    // The curve columns asked for a point: every view follows.
    void onFocusWaveIndexChanged2(qlonglong dwWaveIndex);
    // The begin/end marks stay: they are read only where a type is set.
    void onUndoAllFlawTriggered(int section);

protected:
    // The wave area, at least 100 wide, takes the left pane of the splitter,
    // the curve columns the right one.
    WavePanesWidget(WaveAreaWidget *waveArea, CurveColumnsWidget *curves, int curvesMinWidth, QWidget *parent);
    // Shows the wave area on stack page type beside the columns, or with
    // curvesAlone the columns alone; the area keeps its page while hidden.
    void showView(short type, bool curvesAlone);

private:
    void connectPanes();

    QVBoxLayout *m_pLayout;
    MiniSplitter *m_pSplitter;
    WaveAreaWidget *m_pWaveArea;
    CurveColumnsWidget *m_pCurves;
    short m_sViewType = 0;
    short m_sWaveDispType = 0;
    bool m_blAmpLineVisible = false;
    bool m_blThresholdLineVisible = false;
    bool m_blManualAssistLineVisible = false;
};

#endif // WAVEPANESWIDGET_H
