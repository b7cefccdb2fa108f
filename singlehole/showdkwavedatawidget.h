#ifndef SHOWDKWAVEDATAWIDGET_H
#define SHOWDKWAVEDATAWIDGET_H

#include "datapagewidget.h"

#include <QStringList>

class ShowDkInfoWidget;
class ShowDkWaveWidget;

// The single-hole page: the file list and hole information on the left, the
// views and the analysis column on the right. Channels 1 and 2 are sections
// 0 and 1 of the records. Its point lists keep the order the opening road
// hands them over; the focus holds the channel in bits 16..31 and the point
// in bits 0..15. A focus the user moves in a view is only stored here.
class ShowDkWaveDataWidget : public DataPageWidget
{
    Q_OBJECT

public:
    explicit ShowDkWaveDataWidget(QWidget *parent = nullptr);

    using DataPageWidget::fileHeader;
    void clearData() override;
    void prependWaveGroup(const WaveGroupPtr &waveGroup);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);

    qint64 focusWaveIndex() const override;
    void setFocusWaveIndex(qint64 dwWaveIndex) override;
    // The first selected row range of the data table.
    void selectedRange(int *top, int *bottom) override;
    // The data table's titles, corner label first.
    QStringList tableHeaderLabels() const;

    // 0 wave list, 1 gray image, 2 data table, each beside the analysis
    // column; 3 the analysis column alone; other values are ignored.
    void setViewType(short type) override;
    short viewType() const;
    // 0 waveform, 1 spectrum.
    void setWaveDispType(int type) override;
    int waveDispType() const;
    void setWaveAmpScale(float level) override;
    void setWaveSpaceScale(float level) override;
    float waveSpaceScale() const;
    void setAmpLineVisible(bool visible) override;
    void setThresholdLineVisible(bool visible) override;
    void setManualAssistLineVisible(bool visible) override;
    void setHStretch(bool on);
    bool isHStretch() const { return m_blHStretch; }

    // reset is true right after a file was opened: the views and the page's
    // own focus go back to channel 1, point 0, and the form is enabled.
    void updateWaveWidget(bool reset) override;
    void updateInfoWidget() override;

    ShowDkInfoWidget *infoWidget() const { return m_pInfoWidget; }
    ShowDkWaveWidget *waveWidget() const { return m_pWaveWidget; }

signals:
    void selectedFile(const QString &strDir, const QString &strFileName);
    void stretchScaleReset(bool blHStretch, bool blVStretch);
    void projectNameChanged();
    void workNameChanged();
    void detectUnitChanged();
    void detectNameChanged();
    void detectDataChanged();
    void detectDepthChanged(int pointCount);
    void pileNumChanged();
    void customFirstPoint(int channel, int timePos, int ampPos);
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

private slots:
    void onFocusWaveIndexChanged(qlonglong dwWaveIndex);

private:
    ShowDkWaveDataWidget(ShowDkInfoWidget *infoWidget, ShowDkWaveWidget *waveWidget, QWidget *parent);
    void connectPanels();
    void showFileHeader(const FileHeaderPtr &fileHeader) override;
    void showWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList) override;

    ShowDkInfoWidget *m_pInfoWidget;
    ShowDkWaveWidget *m_pWaveWidget;
    qint64 m_dwFocusWaveIndex = 0;
    bool m_blHStretch = false;
};

#endif // SHOWDKWAVEDATAWIDGET_H
