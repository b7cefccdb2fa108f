/*
 * Ties the information panel and the wave panel together into one page. A header goes to both
 * panels and the wave records to the wave panel alone, while signals from either are passed on as
 * the page's own. A refresh runs through updateWaveWidget, whose reset flag decides whether the
 * stored focus starts over.
 */
#include "showdkwavedatawidget.h"

#include "showdkinfowidget.h"
#include "showdkwavewidget.h"

// Creates both panels before delegating, because the base class constructor needs them as
// arguments and runs before the members of this class are set.
ShowDkWaveDataWidget::ShowDkWaveDataWidget(QWidget *parent)
    : ShowDkWaveDataWidget(new ShowDkInfoWidget, new ShowDkWaveWidget, parent)
{
}

ShowDkWaveDataWidget::ShowDkWaveDataWidget(ShowDkInfoWidget *infoWidget, ShowDkWaveWidget *waveWidget,
                                           QWidget *parent)
    : WavePageWidget(FileKind::SingleHole, infoWidget, infoWidget->fileListWidget(), waveWidget, parent)
    , m_pInfoWidget(infoWidget)
    , m_pWaveWidget(waveWidget)
{
    m_pInfoWidget->setMinimumWidth(50);
    m_pWaveWidget->setMinimumWidth(100);
    connectPanels();
}

void ShowDkWaveDataWidget::connectPanels()
{
    forwardInfoSignals(m_pInfoWidget);
    connect(m_pInfoWidget, &ShowDkInfoWidget::workNameChanged, this, &ShowDkWaveDataWidget::workNameChanged);
    connect(m_pWaveWidget, &ShowDkWaveWidget::customFirstPoint, this, &ShowDkWaveDataWidget::customFirstPoint);
    connect(m_pWaveWidget, &ShowDkWaveWidget::menuPasteTriggered, this, &ShowDkWaveDataWidget::menuPasteTriggered);
}

void ShowDkWaveDataWidget::showFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pInfoWidget->setFileHeader(fileHeader);
    m_pWaveWidget->setFileHeader(fileHeader);
}

void ShowDkWaveDataWidget::clearData()
{
    m_pWaveWidget->clearData();
    m_pInfoWidget->clearData();
    DataPageWidget::clearData();
}

void ShowDkWaveDataWidget::showWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_pWaveWidget->setWaveData(waveDataList);
}

QStringList ShowDkWaveDataWidget::tableHeaderLabels() const
{
    return m_pWaveWidget->tableHeaderLabels();
}

void ShowDkWaveDataWidget::setHStretch(bool on)
{
    // Kept here as well so that isHStretch can answer without asking the views.
    m_blHStretch = on;
    m_pWaveWidget->setHStretch(on);
}

void ShowDkWaveDataWidget::updateWaveWidget(bool reset)
{
    qDebug("updateWaveWidget: 更新波形界面显示");
    // The commands index the point list with the stored focus, so a newly
    // opened file starts at channel 1, point 0 here as in the views.
    if (reset)
        storeFocus(0);
    // The stored focus is reset before the views update, so anything that reads it during the
    // update finds 0 and not a point of the previous file.
    m_pWaveWidget->updateWaveWidget(reset);
    m_pInfoWidget->updateAllParams(reset);
}

void ShowDkWaveDataWidget::updateInfoWidget()
{
    // Passes false, as a refresh without reset does, and leaves the wave panel alone.
    m_pInfoWidget->updateAllParams(false);
}
