#ifndef SHOWDKWAVEDATAWIDGET_H
#define SHOWDKWAVEDATAWIDGET_H

#include "wavepagewidget.h"

#include <QStringList>

class ShowDkInfoWidget;
class ShowDkWaveWidget;

// The single-hole page: the file list and hole information on the left, the
// views and the analysis column on the right. Channels 1 and 2 are sections
// 0 and 1 of the records. Its point lists keep the order the opening road
// hands them over; the focus holds the channel in bits 16..31 and the point
// in bits 0..15. A focus the user moves in a view is only stored here.
class ShowDkWaveDataWidget : public WavePageWidget
{
    Q_OBJECT

public:
    explicit ShowDkWaveDataWidget(QWidget *parent = nullptr);

    using DataPageWidget::fileHeader;
    void clearData() override;
    // The data table's titles, corner label first.
    QStringList tableHeaderLabels() const;

    bool canStretchHorizontally() const override { return true; }
    void setHStretch(bool on) override;
    bool isHStretch() const { return m_blHStretch; }

    // reset is true right after a file was opened: the views and the page's
    // own focus go back to channel 1, point 0, and the form is enabled.
    void updateWaveWidget(bool reset) override;
    void updateInfoWidget() override;

    ShowDkInfoWidget *infoWidget() const { return m_pInfoWidget; }
    ShowDkWaveWidget *waveWidget() const { return m_pWaveWidget; }

signals:
    void workNameChanged();
    void customFirstPoint(int channel, int timePos, int ampPos);
    void menuPasteTriggered(int channel);

private:
    ShowDkWaveDataWidget(ShowDkInfoWidget *infoWidget, ShowDkWaveWidget *waveWidget, QWidget *parent);
    void connectPanels();
    void showFileHeader(const FileHeaderPtr &fileHeader) override;
    void showWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList) override;

    ShowDkInfoWidget *m_pInfoWidget;
    ShowDkWaveWidget *m_pWaveWidget;
    bool m_blHStretch = false;
};

#endif // SHOWDKWAVEDATAWIDGET_H
