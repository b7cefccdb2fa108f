#include "showhvrwavedatawidget.h"

#include "filecheck.h"
#include "focusindex.h"
#include "showhvrinfowidget.h"
#include "showhvrwavewidget.h"
#include "signalrelay.h"

bool isFileCorrect(const QString &strFileName)
{
    return FileCheck::isFileCorrect(strFileName);
}

ShowHvrWaveDataWidget::ShowHvrWaveDataWidget(QWidget *parent)
    : ShowHvrWaveDataWidget(new ShowHvrInfoWidget, new ShowHvrWaveWidget, parent)
{
}

ShowHvrWaveDataWidget::ShowHvrWaveDataWidget(ShowHvrInfoWidget *infoWidget, ShowHvrWaveWidget *waveWidget,
                                             QWidget *parent)
    : DataPageWidget(FileKind::CrossHole, infoWidget, infoWidget->fileListWidget(), waveWidget, parent)
    , m_pInfoWidget(infoWidget)
    , m_pWaveWidget(waveWidget)
{
    connectPanels();
}

void ShowHvrWaveDataWidget::connectPanels()
{
    connect(m_pInfoWidget, SIGNAL(sectionChanged(int)), this, SLOT(onSectionChanged(int)));
    connect(m_pWaveWidget, &ShowHvrWaveWidget::pointsAboutToChange, this, &DataPageWidget::detachHeldRecords);
    connect(m_pWaveWidget, SIGNAL(focusWaveIndexChanged(qlonglong)), this, SLOT(onFocusWaveIndexChanged(qlonglong)));
    relaySignals(m_pInfoWidget, this,
                 {"selectedFile(QString,QString)", "projectNameChanged()", "detectUnitChanged()", "detectNameChanged()",
                  "detectDataChanged()", "pileNumChanged()", "pileLengthChanged()", "detectDepthChanged(int)",
                  "holeDistanceChanged()", "pileDiameterChanged()", "sectionShapeChanged()", "integrityChanged()",
                  "stdTypeChanged()", "pileNameChanged()"});
    relaySignals(m_pWaveWidget, this,
                 {"stretchScaleReset(bool,bool)",
                  "customFirstPoint(int,int)",
                  "firstLimenChanged()",
                  "menuCopyTriggered()",
                  "menuPasteTriggered()",
                  "menuSectionCopyTriggered()",
                  "menuSectionPasteTriggered()",
                  "menuInsertUpTriggered()",
                  "menuInsertDnTriggered()",
                  "menuClearTriggered()",
                  "menuDeleteUpTriggered()",
                  "menuDeleteDnTriggered()",
                  "menuZoomInTriggered()",
                  "menuZoomOutTriggered()",
                  "menuSpacerAddTriggered()",
                  "menuSpacerSubTriggered()",
                  "menuCurInterpretationTriggered()",
                  "menuAllInterpretationTriggered()",
                  "menuSingleWaveTriggered()",
                  "menuSingleFreqTriggered()",
                  "waveAnaDataChanged()",
                  "pileLeanPosChanged()",
                  "pileLeanAmendStart()",
                  "measurePointDataChanged(int,int,float)",
                  "manualAssistChanged()"});
}

void ShowHvrWaveDataWidget::showFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pInfoWidget->setFileHeader(fileHeader);
    m_pWaveWidget->setFileHeader(fileHeader);
}

void ShowHvrWaveDataWidget::clearData()
{
    m_pWaveWidget->clearData();
    m_pInfoWidget->clearData();
    DataPageWidget::clearData();
    // The commands index the point list with the stored focus, which must not
    // name a point of the previous file.
    m_dwFocusWaveIndex = 0;
}

void ShowHvrWaveDataWidget::showWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_pWaveWidget->setWaveData(waveDataList);
    keepFocusInList();
}

void ShowHvrWaveDataWidget::prependWaveGroup(const WaveGroupPtr &waveGroup)
{
    waveGroupList()->prepend(waveGroup);
}

void ShowHvrWaveDataWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    waveData()->prepend(point);
    m_pWaveWidget->prependWaveData(point);
}

void ShowHvrWaveDataWidget::updateWaveWidget(bool reset)
{
    if (reset)
        m_dwFocusWaveIndex = 0;
    m_pWaveWidget->updateWaveWidget(reset);
    m_pInfoWidget->updateInfo(reset);
}

void ShowHvrWaveDataWidget::updateInfoWidget()
{
    m_pInfoWidget->updateInfo(false);
}

void ShowHvrWaveDataWidget::setWaveAmpScale(float level)
{
    DataPageWidget::setWaveAmpScale(level);
    m_pWaveWidget->setWaveAmpScale(level);
}

float ShowHvrWaveDataWidget::waveSpaceScale() const
{
    return m_pWaveWidget->waveSpaceScale();
}

void ShowHvrWaveDataWidget::setWaveSpaceScale(float level)
{
    m_pWaveWidget->setWaveSpaceScale(level);
}

void ShowHvrWaveDataWidget::setViewType(short type)
{
    m_pWaveWidget->setViewType(type);
}

short ShowHvrWaveDataWidget::viewType() const
{
    return m_pWaveWidget->viewType();
}

void ShowHvrWaveDataWidget::setWaveDispType(int type)
{
    m_pWaveWidget->setWaveDispType(short(type));
}

short ShowHvrWaveDataWidget::waveDispType() const
{
    return m_pWaveWidget->waveDispType();
}

void ShowHvrWaveDataWidget::setAmpLineVisible(bool visible)
{
    DataPageWidget::setAmpLineVisible(visible);
    m_pWaveWidget->setAmpLineVisible(visible);
}

void ShowHvrWaveDataWidget::setThresholdLineVisible(bool visible)
{
    DataPageWidget::setThresholdLineVisible(visible);
    m_pWaveWidget->setThresholdLineVisible(visible);
}

void ShowHvrWaveDataWidget::setManualAssistLineVisible(bool visible)
{
    DataPageWidget::setManualAssistLineVisible(visible);
    m_pWaveWidget->setManualAssistLineVisible(visible);
}

qint64 ShowHvrWaveDataWidget::focusWaveIndex() const
{
    return m_dwFocusWaveIndex;
}

void ShowHvrWaveDataWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    if (dwWaveIndex == m_dwFocusWaveIndex)
        return;
    m_dwFocusWaveIndex = dwWaveIndex;
    m_pWaveWidget->setFocusWaveIndex(dwWaveIndex);
}

void ShowHvrWaveDataWidget::selectedRange(int *first, int *last)
{
    m_pWaveWidget->selectedRange(first, last);
}

void ShowHvrWaveDataWidget::switchSection(int section)
{
    onSectionChanged(section);
    m_pInfoWidget->setSection(section);
}

void ShowHvrWaveDataWidget::onFocusWaveIndexChanged(qlonglong dwWaveIndex)
{
    m_dwFocusWaveIndex = dwWaveIndex;
}

void ShowHvrWaveDataWidget::onSectionChanged(int sectionIndex)
{
    if (sectionIndex == focusSection(m_dwFocusWaveIndex))
        return;
    m_dwFocusWaveIndex = focusIndexOf(sectionIndex, ::focusWaveIndex(m_dwFocusWaveIndex));
    m_pWaveWidget->setFocusWaveIndex(m_dwFocusWaveIndex);
}

void ShowHvrWaveDataWidget::keepFocusInList()
{
    // Deleting points may leave the focus behind the end of the new list.
    const int count = waveCount();
    if (count == 0 || ::focusWaveIndex(m_dwFocusWaveIndex) < count)
        return;
    m_dwFocusWaveIndex = withFocusPoint(m_dwFocusWaveIndex, count - 1);
    m_pWaveWidget->setFocusWaveIndex(m_dwFocusWaveIndex);
}
