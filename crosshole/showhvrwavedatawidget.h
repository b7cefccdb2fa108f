#ifndef SHOWHVRWAVEDATAWIDGET_H
#define SHOWHVRWAVEDATAWIDGET_H

#include "datapagewidget.h"

#include <QString>

class ShowHvrInfoWidget;
class ShowHvrWaveWidget;

// The validity check of a .tmu container, for the page's callers.
bool isFileCorrect(const QString &strFileName);

// The cross-hole page: the information panel beside the views of one opened
// cross-hole file. Its raw and analysed point lists are in reverse file order
// (list index i is file record count - 1 - i); the focus holds the section in
// bits 16..31 and the point in bits 0..15. It computes nothing and never
// changes a record; the main window does, and hears of every change in the
// page through the page's signals.
class ShowHvrWaveDataWidget : public DataPageWidget
{
    Q_OBJECT

public:
    explicit ShowHvrWaveDataWidget(QWidget *parent = nullptr);

    using DataPageWidget::browseFile;
    using DataPageWidget::fileHeader;
    // Also brings the focus back to section 0, point 0.
    void clearData() override;

    using DataPageWidget::waveGroupCount;
    void prependWaveGroup(const WaveGroupPtr &waveGroup);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);
    // reset is true right after a file was opened: the focus goes back to
    // section 0, point 0.
    void updateWaveWidget(bool reset) override;
    // Reloads the project and pile fields from the header.
    void updateInfoWidget() override;

    void setWaveAmpScale(float level) override;
    float waveSpaceScale() const;
    void setWaveSpaceScale(float level) override;
    // 0 wave list, 1 gray image, 2 data table, 3 curves of all sections,
    // 4 3D view; other values are ignored.
    void setViewType(short type) override;
    short viewType() const;
    // 0 curve, 1 spectrum.
    void setWaveDispType(int type) override;
    short waveDispType() const;
    void setAmpLineVisible(bool visible) override;
    void setThresholdLineVisible(bool visible) override;
    void setManualAssistLineVisible(bool visible) override;

    qint64 focusWaveIndex() const override;
    void setFocusWaveIndex(qint64 dwWaveIndex) override;
    // The first selected row range of the data table, as list indexes.
    void selectedRange(int *first, int *last) override;
    // Focuses the section, keeping the point; the pile panel follows.
    void switchSection(int section);

signals:
    void selectedFile(const QString &strDir, const QString &strFileName);
    void stretchScaleReset(bool blHStretch, bool blVStretch);
    void projectNameChanged();
    void detectUnitChanged();
    void detectNameChanged();
    void detectDataChanged();
    void pileNumChanged();
    void pileLengthChanged();
    // stepCount point spacings were added (> 0) or removed (< 0).
    void detectDepthChanged(int stepCount);
    void holeDistanceChanged();
    void pileDiameterChanged();
    void sectionShapeChanged();
    void integrityChanged();
    void stdTypeChanged();
    void pileNameChanged();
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
    void onFocusWaveIndexChanged(qlonglong dwWaveIndex);
    void onSectionChanged(int sectionIndex);

private:
    ShowHvrWaveDataWidget(ShowHvrInfoWidget *infoWidget, ShowHvrWaveWidget *waveWidget, QWidget *parent);
    void connectPanels();
    void showFileHeader(const FileHeaderPtr &fileHeader) override;
    void showWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList) override;
    void keepFocusInList();

    ShowHvrInfoWidget *m_pInfoWidget;
    ShowHvrWaveWidget *m_pWaveWidget;
    qint64 m_dwFocusWaveIndex = 0;
};

#endif // SHOWHVRWAVEDATAWIDGET_H
