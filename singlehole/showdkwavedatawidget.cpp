#include "showdkwavedatawidget.h"

#include "showdkinfowidget.h"
#include "showdkwavewidget.h"
#include "signalrelay.h"

ShowDkWaveDataWidget::ShowDkWaveDataWidget(QWidget *parent)
    : ShowDkWaveDataWidget(new ShowDkInfoWidget, new ShowDkWaveWidget, parent)
{
}

ShowDkWaveDataWidget::ShowDkWaveDataWidget(ShowDkInfoWidget *infoWidget, ShowDkWaveWidget *waveWidget,
                                           QWidget *parent)
    : DataPageWidget(FileKind::SingleHole, infoWidget, infoWidget->fileListWidget(), waveWidget, parent)
    , m_pInfoWidget(infoWidget)
    , m_pWaveWidget(waveWidget)
{
    m_pInfoWidget->setMinimumWidth(50);
    m_pWaveWidget->setMinimumWidth(100);
    connectPanels();
}

void ShowDkWaveDataWidget::connectPanels()
{
    relaySignals(m_pInfoWidget, this,
                 {"selectedFile(QString,QString)", "projectNameChanged()", "workNameChanged()",
                  "detectUnitChanged()", "detectNameChanged()", "detectDataChanged()", "detectDepthChanged(int)",
                  "pileNumChanged()"});
    connect(m_pWaveWidget, &ShowDkWaveWidget::pointsAboutToChange, this, &DataPageWidget::detachHeldRecords);
    connect(m_pWaveWidget, SIGNAL(focusWaveIndexChanged(qlonglong)), this,
            SLOT(onFocusWaveIndexChanged(qlonglong)));
    relaySignals(m_pWaveWidget, this,
                 {"stretchScaleReset(bool,bool)", "customFirstPoint(int,int,int)", "firstLimenChanged()",
                  "menuCopyTriggered()", "menuPasteTriggered(int)", "menuSectionCopyTriggered()",
                  "menuSectionPasteTriggered()", "menuInsertUpTriggered()", "menuInsertDnTriggered()",
                  "menuClearTriggered()", "menuDeleteUpTriggered()", "menuDeleteDnTriggered()",
                  "menuZoomInTriggered()", "menuZoomOutTriggered()", "menuSpacerAddTriggered()",
                  "menuSpacerSubTriggered()", "menuCurInterpretationTriggered()",
                  "menuAllInterpretationTriggered()", "menuSingleWaveTriggered()", "menuSingleFreqTriggered()",
                  "waveAnaDataChanged()", "pileLeanPosChanged()", "pileLeanAmendStart()",
                  "manualAssistChanged()"});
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

void ShowDkWaveDataWidget::prependWaveGroup(const WaveGroupPtr &waveGroup)
{
    waveGroupList()->prepend(waveGroup);
}

void ShowDkWaveDataWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    waveData()->prepend(point);
    m_pWaveWidget->prependWaveData(point);
}

qint64 ShowDkWaveDataWidget::focusWaveIndex() const
{
    return m_dwFocusWaveIndex;
}

void ShowDkWaveDataWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    if (dwWaveIndex == m_dwFocusWaveIndex)
        return;
    m_dwFocusWaveIndex = dwWaveIndex;
    m_pWaveWidget->setFocusWaveIndex(dwWaveIndex);
}

void ShowDkWaveDataWidget::selectedRange(int *top, int *bottom)
{
    m_pWaveWidget->selectedRange(top, bottom);
}

QStringList ShowDkWaveDataWidget::tableHeaderLabels() const
{
    return m_pWaveWidget->tableHeaderLabels();
}

void ShowDkWaveDataWidget::setViewType(short type)
{
    m_pWaveWidget->setViewType(type);
}

short ShowDkWaveDataWidget::viewType() const
{
    return m_pWaveWidget->viewType();
}

void ShowDkWaveDataWidget::setWaveDispType(int type)
{
    m_pWaveWidget->setWaveDispType(short(type));
}

int ShowDkWaveDataWidget::waveDispType() const
{
    return m_pWaveWidget->waveDispType();
}

void ShowDkWaveDataWidget::setWaveAmpScale(float level)
{
    DataPageWidget::setWaveAmpScale(level);
    m_pWaveWidget->setWaveAmpScale(level);
}

void ShowDkWaveDataWidget::setWaveSpaceScale(float level)
{
    m_pWaveWidget->setWaveSpaceScale(level);
}

float ShowDkWaveDataWidget::waveSpaceScale() const
{
    return m_pWaveWidget->waveSpaceScale();
}

void ShowDkWaveDataWidget::setAmpLineVisible(bool visible)
{
    DataPageWidget::setAmpLineVisible(visible);
    m_pWaveWidget->setAmpLineVisible(visible);
}

void ShowDkWaveDataWidget::setThresholdLineVisible(bool visible)
{
    DataPageWidget::setThresholdLineVisible(visible);
    m_pWaveWidget->setThresholdLineVisible(visible);
}

void ShowDkWaveDataWidget::setManualAssistLineVisible(bool visible)
{
    DataPageWidget::setManualAssistLineVisible(visible);
    m_pWaveWidget->setManualAssistLineVisible(visible);
}

void ShowDkWaveDataWidget::setHStretch(bool on)
{
    m_blHStretch = on;
    m_pWaveWidget->setHStretch(on);
}

void ShowDkWaveDataWidget::updateWaveWidget(bool reset)
{
    qDebug("updateWaveWidget: 更新波形界面显示");
    // The commands index the point list with the stored focus, so a newly
    // opened file starts at channel 1, point 0 here as in the views.
    if (reset)
        m_dwFocusWaveIndex = 0;
    m_pWaveWidget->updateWaveWidget(reset);
    m_pInfoWidget->updateAllParams(reset);
}

void ShowDkWaveDataWidget::updateInfoWidget()
{
    m_pInfoWidget->updateAllParams(false);
}

void ShowDkWaveDataWidget::onFocusWaveIndexChanged(qlonglong dwWaveIndex)
{
    m_dwFocusWaveIndex = dwWaveIndex;
}
