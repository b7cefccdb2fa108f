#ifndef SHOWHVRWAVEWIDGET_H
#define SHOWHVRWAVEWIDGET_H

#include "fileheader.h"
#include "modaldialogrunner.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QSize>
#include <QWidget>

class HvrCurveWidget;
class HvrFlawSetupDlg;
class HvrWaveWidget;
class MiniSplitter;
class QVBoxLayout;

// The right-hand side of the cross-hole page: the wave area beside the curve
// columns. Hands the page's operations to both, switches between the
// single-section views and the curves of all sections, stores the flaw marks
// and tube-inclination range that the curves' menu asks for, and passes the
// children's signals up unchanged.
class ShowHvrWaveWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ShowHvrWaveWidget(QWidget *parent = nullptr);
    ~ShowHvrWaveWidget() override;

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

    float waveAmpScale() const;
    void setWaveAmpScale(float level);
    float waveSpaceScale() const;
    void setWaveSpaceScale(float level);
    void setFocusWaveIndex(qint64 dwWaveIndex);
    // 0 wave list, 1 gray image, 2 data table, 3 curves of all sections,
    // 4 3D view; other values, taken as unsigned 16-bit, are ignored.
    void setViewType(short type);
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
    // Runs the flaw dialog; modally by default. Not owned.
    void setDialogRunner(DialogRunner *dialogs);

signals:
    // Records of points first..last are about to change in place; the page
    // makes them its own first (a copy where an undo state holds one).
    void pointsAboutToChange(int first, int last);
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
    void onWidgetSizeChanged(QSize size);
    // From the wave area, whose views already follow.
    void onFocusWaveIndexChanged(qlonglong dwWaveIndex);
    // From the curve columns.
    void onFocusWaveIndexChanged2(qlonglong dwWaveIndex);
    void onFlawTypeTriggered(int section, int waveIndex);
    void onUndoAllFlawTriggered(int section);
    void onPileLeanBeginTriggered(int section, int waveIndex);
    void onPileLeanEndTriggered(int section, int waveIndex);

private:
    void setupUi();
    void connectChildren();
    // Only a point of the list in one of the six sections carries a mark.
    bool isMarkablePoint(int section, int waveIndex) const;
    // A changed begin (or end) of the tube-inclination range is stored,
    // shown and announced; the header's change mark is the receiver's.
    void storePileLeanIndex(int section, int waveIndex, bool begin);

    QVBoxLayout *m_pLayout;
    MiniSplitter *m_pSplitter;
    HvrWaveWidget *m_pWaveWidget;
    HvrCurveWidget *m_pCurveWidget;
    HvrFlawSetupDlg *m_pFlawSetupDlg;
    DialogRunner *m_dialogs = ModalDialogRunner::shared();
    short m_sViewType = 0;
    short m_sWaveDispType = 0;
    bool m_blAmpLineVisible = false;
    bool m_blThresholdLineVisible = false;
    bool m_blManualAssistLineVisible = false;
};

#endif // SHOWHVRWAVEWIDGET_H
