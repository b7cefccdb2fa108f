#ifndef SHOWHVRWAVEDATAWIDGET_H
#define SHOWHVRWAVEDATAWIDGET_H

#include "wavepagewidget.h"

#include <QString>

class ShowHvrInfoWidget;
class ShowHvrWaveWidget;

// The validity check of a .tmu container, for the page's callers.
bool isFileCorrect(const QString &strFileName);

// The cross-hole page: the information panel beside the views of one opened
// cross-hole file. Its raw and analysed point lists run in increasing depth
// (the document's record order says how they map to the file's slots); the
// focus holds the section in bits 16..31 and the point in bits 0..15. It
// computes nothing and never changes a record; the main window does, and
// hears of every change in the page through the page's signals.
class ShowHvrWaveDataWidget : public WavePageWidget
{
    Q_OBJECT

public:
    explicit ShowHvrWaveDataWidget(QWidget *parent = nullptr);

    using DataPageWidget::browseFile;
    using DataPageWidget::fileHeader;
    // Also brings the focus back to section 0, point 0.
    void clearData() override;

    using DataPageWidget::waveGroupCount;
    // reset is true right after a file was opened: the focus goes back to
    // section 0, point 0.
    void updateWaveWidget(bool reset) override;
    // Reloads the project and pile fields from the header.
    void updateInfoWidget() override;

    // Focuses the section, keeping the point. The pile panel follows every
    // change of the focused section, by whatever road: it names the section
    // the views show and the commands work on.
    void switchSection(int section);
    // Focuses the profile after the focused one, and profile 0 after the last
    // profile of a file of sectionCount sections (sectionrules.h); a file of
    // fewer than two profiles keeps its focus.
    void switchToNextSection(int sectionCount);

signals:
    void pileLengthChanged();
    void holeDistanceChanged();
    void pileDiameterChanged();
    void sectionShapeChanged();
    void integrityChanged();
    void stdTypeChanged();
    void pileNameChanged();
    void customFirstPoint(int timePoint, int ampPoint);
    void menuPasteTriggered();
    void measurePointDataChanged(int index, int dataType, float fValue);

private slots:
    void onSectionChanged(int sectionIndex);

private:
    ShowHvrWaveDataWidget(ShowHvrInfoWidget *infoWidget, ShowHvrWaveWidget *waveWidget, QWidget *parent);
    void connectPanels();
    void showFileHeader(const FileHeaderPtr &fileHeader) override;
    void showWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList) override;
    void followFocus(qint64 dwWaveIndex) override;
    void keepFocusInList();

    ShowHvrInfoWidget *m_pInfoWidget;
    ShowHvrWaveWidget *m_pWaveWidget;
};

#endif // SHOWHVRWAVEDATAWIDGET_H
