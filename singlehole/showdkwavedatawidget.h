#ifndef SHOWDKWAVEDATAWIDGET_H
#define SHOWDKWAVEDATAWIDGET_H

#include "datapagewidget.h"

#include <QStringList>

// The single-hole page: shows one opened single-hole file. Channels 1 and 2
// are sections 0 and 1 of the records. Its point lists keep the order the
// opening road hands them over; the focus holds the channel in bits 16..31
// and the point in bits 0..15, -1 none. It computes nothing and never changes
// a record.
class ShowDkWaveDataWidget : public DataPageWidget
{
    Q_OBJECT

public:
    explicit ShowDkWaveDataWidget(QWidget *parent = nullptr);

    void prependWaveGroup(const WaveGroupPtr &waveGroup);
    void prependWaveData(const WaveAnalyzeInfoPtr &point);

    qint64 focusWaveIndex() const override;
    void setFocusWaveIndex(qint64 dwWaveIndex) override;
    // The first selected row range of the data table.
    void selectedRange(int *top, int *bottom) override;
    // The data table's titles, corner label first.
    QStringList tableHeaderLabels() const;

    // 0 wave list, 1 gray image, 2 data table with the curve panel, 3 curve
    // panel only; other values are ignored.
    void setViewType(short type) override;
    short viewType() const { return m_sViewType; }
    // 0 waveform, 1 spectrum.
    void setWaveDispType(int type) override;
    int waveDispType() const { return m_iWaveDispType; }
    void setWaveSpaceScale(float level) override;
    float waveSpaceScale() const { return m_fWaveSpaceScale; }
    void setHStretch(bool on);
    bool isHStretch() const { return m_blHStretch; }

    // reset is true right after a file was opened: the focus goes back to
    // channel 1, point 0.
    void updateWaveWidget(bool reset) override;
    void updateInfoWidget() override;

signals:
    void selectedFile(const QString &strDir, const QString &strFileName);
    void projectNameChanged();
    void workNameChanged();
    void detectUnitChanged();
    void detectNameChanged();
    void detectDataChanged();
    void pileNumChanged();
    void detectDepthChanged(int pointCount);
    void customFirstPoint(int channel, int timePos, int ampPos);
    void firstLimenChanged();
    void manualAssistChanged();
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

private slots:
    void onTableRowSelected(int row);

private:
    bool isHeaderChanged(const FileHeader &header) const override;
    void refreshTable();
    void showFocusInTable();

    qint64 m_dwFocusWaveIndex = 0;
    float m_fWaveSpaceScale = 1.0f;
    short m_sViewType = 0;
    int m_iWaveDispType = 0;
    bool m_blHStretch = false;
};

#endif // SHOWDKWAVEDATAWIDGET_H
