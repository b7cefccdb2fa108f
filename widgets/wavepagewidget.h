#ifndef WAVEPAGEWIDGET_H
#define WAVEPAGEWIDGET_H

#include "boreholesignalforward.h"
#include "datapagewidget.h"

class WavePanesWidget;

// What the cross-hole and single-hole pages share beyond every data page:
// the wave panes on the right, which take the display switches and the
// zoom levels, the page's own stored focus (which the commands index the
// point list with) and the notifications both kinds pass up from their
// panels under the same names. The information panel on the left and the
// kind's own signals are the kind's.
class WavePageWidget : public DataPageWidget
{
    Q_OBJECT

public:
    void prependWaveGroup(const WaveGroupPtr &waveGroup);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);

    qint64 focusWaveIndex() const override;
    void setFocusWaveIndex(qint64 dwWaveIndex) override;
    // The first selected row range of the data table, as list indexes.
    void selectedRange(int *first, int *last) override;

    void setViewType(short type) override;
    short viewType() const;
    // 0 waveform, 1 spectrum.
    void setWaveDispType(int type) override;
    short waveDispType() const;
    void setWaveAmpScale(float level) override;
    void setWaveSpaceScale(float level) override;
    float waveSpaceScale() const;
    void setAmpLineVisible(bool visible) override;
    void setThresholdLineVisible(bool visible) override;
    void setManualAssistLineVisible(bool visible) override;

signals:
    void selectedFile(const QString &strDir, const QString &strFileName);
    void stretchScaleReset(bool blHStretch, bool blVStretch);
    void projectNameChanged();
    void detectUnitChanged();
    void detectNameChanged();
    void detectDataChanged();
    void pileNumChanged();
    // stepCount point spacings were added (> 0) or removed (< 0).
    void detectDepthChanged(int stepCount);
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

private slots:
    void onFocusWaveIndexChanged(qlonglong dwWaveIndex);

protected:
    // infoPanel holds fileList; panes take the rest of the page.
    WavePageWidget(FileKind kind, QWidget *infoPanel, FileListWidget *fileList, WavePanesWidget *panes,
                   QWidget *parent);

    // Passes the information panel's file choice and project and depth
    // edits up, which both kinds' panels announce alike.
    template <typename Info>
    void forwardInfoSignals(Info *info)
    {
        connect(info, &Info::selectedFile, this, &WavePageWidget::selectedFile);
        forwardProjectEdits(info, this);
    }
    // The stored focus, for the kind's own rules of where it goes.
    void storeFocus(qint64 dwWaveIndex) { m_dwFocusWaveIndex = dwWaveIndex; }
    // A click, a key or a command moved the focus: the kind's panels follow
    // it, then it is stored.
    void moveFocus(qint64 dwWaveIndex);

private:
    void connectPanes();
    // Called while the stored focus still names the point left, so that what
    // a panel still holds for that point's section reaches it there.
    virtual void followFocus(qint64 dwWaveIndex) { Q_UNUSED(dwWaveIndex) }

    WavePanesWidget *m_pPanes;
    qint64 m_dwFocusWaveIndex = 0;
};

#endif // WAVEPAGEWIDGET_H
