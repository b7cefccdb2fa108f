#include "showhvrwavewidget.h"

#include "hvrcurvewidget.h"
#include "hvrflawsetupdlg.h"
#include "hvrwavewidget.h"
#include "minisplitter.h"
#include "signalrelay.h"

#include <QVBoxLayout>

namespace {

constexpr short AllSectionCurves = 3;
constexpr int DefectFlawType = 5;
constexpr int NoFlawMark = 0;

} // namespace

ShowHvrWaveWidget::ShowHvrWaveWidget(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    m_pFlawSetupDlg = new HvrFlawSetupDlg;
    connectChildren();
}

ShowHvrWaveWidget::~ShowHvrWaveWidget()
{
    delete m_pFlawSetupDlg;
}

void ShowHvrWaveWidget::setupUi()
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pSplitter = new MiniSplitter(this);
    m_pSplitter->setOrientation(Qt::Horizontal);
    m_pSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLayout->addWidget(m_pSplitter);

    m_pWaveWidget = new HvrWaveWidget(m_pSplitter);
    m_pWaveWidget->setMinimumWidth(100);
    m_pSplitter->addWidget(m_pWaveWidget);
    m_pCurveWidget = new HvrCurveWidget(m_pSplitter);
    m_pCurveWidget->setMinimumWidth(280);
    m_pSplitter->addWidget(m_pCurveWidget);
}

void ShowHvrWaveWidget::connectChildren()
{
    connect(m_pWaveWidget, SIGNAL(stretchScaleReset(bool, bool)), this, SIGNAL(stretchScaleReset(bool, bool)));
    connect(m_pWaveWidget, SIGNAL(widgetSizeChanged(QSize)), this, SLOT(onWidgetSizeChanged(QSize)));
    connect(m_pWaveWidget, SIGNAL(focusWaveIndexChanged(qint64)), this, SLOT(onFocusWaveIndexChanged(qlonglong)));
    connect(m_pCurveWidget, SIGNAL(focusWaveIndexChanged(qint64)), this, SLOT(onFocusWaveIndexChanged2(qlonglong)));
    relaySignals(m_pWaveWidget, this,
                 {"customFirstPoint(int,int)", "firstLimenChanged()", "menuCopyTriggered()", "menuPasteTriggered()",
                  "menuSectionCopyTriggered()", "menuSectionPasteTriggered()", "menuInsertUpTriggered()",
                  "menuInsertDnTriggered()", "menuClearTriggered()", "menuDeleteUpTriggered()",
                  "menuDeleteDnTriggered()", "menuZoomInTriggered()", "menuZoomOutTriggered()",
                  "menuSpacerAddTriggered()", "menuSpacerSubTriggered()", "menuCurInterpretationTriggered()",
                  "menuAllInterpretationTriggered()", "menuSingleWaveTriggered()", "menuSingleFreqTriggered()"});
    connect(m_pCurveWidget, SIGNAL(flawTypeTriggered(int, int)), this, SLOT(onFlawTypeTriggered(int, int)));
    connect(m_pCurveWidget, SIGNAL(undoAllFlawTriggered(int)), this, SLOT(onUndoAllFlawTriggered(int)));
    connect(m_pCurveWidget, SIGNAL(pileLeanBeginTriggered(int, int)), this,
            SLOT(onPileLeanBeginTriggered(int, int)));
    connect(m_pCurveWidget, SIGNAL(pileLeanEndTriggered(int, int)), this, SLOT(onPileLeanEndTriggered(int, int)));
    relaySignals(m_pCurveWidget, this, {"pileLeanAmendStart()"});
    relaySignals(m_pWaveWidget, this,
                 {"measurePointDataChanged(int,int,float)", "manualAssistChanged()", "pointsAboutToChange(int,int)"});
}

bool ShowHvrWaveWidget::isEmpty() const
{
    return m_pWaveWidget->isEmpty();
}

int ShowHvrWaveWidget::waveCount() const
{
    return m_pWaveWidget->waveCount();
}

void ShowHvrWaveWidget::clearData()
{
    m_pWaveWidget->clearData();
    m_pCurveWidget->clearData();
}

FileHeaderPtr *ShowHvrWaveWidget::fileHeader()
{
    return m_pWaveWidget->fileHeader();
}

void ShowHvrWaveWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pWaveWidget->setFileHeader(fileHeader);
    m_pCurveWidget->setFileHeader(fileHeader);
}

const WaveAnalyzeInfoPtr &ShowHvrWaveWidget::waveDataAt(int index) const
{
    return m_pWaveWidget->waveDataAt(index);
}

QList<WaveAnalyzeInfoPtr> *ShowHvrWaveWidget::waveData()
{
    return m_pWaveWidget->waveData();
}

void ShowHvrWaveWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_pWaveWidget->setWaveData(waveDataList);
    m_pCurveWidget->setWaveData(waveDataList);
}

void ShowHvrWaveWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    m_pWaveWidget->prependWaveData(point);
    m_pCurveWidget->prependWaveData(point);
}

void ShowHvrWaveWidget::updateWaveWidget(bool reset)
{
    qDebug("ShowHvrWaveWidget::updateWaveWidget: 波形个数为 ... %d", waveCount());
    m_pWaveWidget->updateWaveWidget(reset);
    m_pCurveWidget->refreshColumns(reset);
}

float ShowHvrWaveWidget::waveAmpScale() const
{
    return m_pWaveWidget->waveAmpScale();
}

void ShowHvrWaveWidget::setWaveAmpScale(float level)
{
    m_pWaveWidget->setWaveAmpScale(level);
}

float ShowHvrWaveWidget::waveSpaceScale() const
{
    return m_pWaveWidget->waveSpaceScale();
}

void ShowHvrWaveWidget::setWaveSpaceScale(float level)
{
    m_pWaveWidget->setWaveSpaceScale(level);
}

void ShowHvrWaveWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    m_pWaveWidget->setFocusWaveIndex(dwWaveIndex);
    m_pCurveWidget->setFocusWaveIndex(dwWaveIndex);
}

// The wave area keeps its face while hidden, so a later single view shows
// the one asked for then.
void ShowHvrWaveWidget::setViewType(short type)
{
    if (quint16(type) > 4)
        return;
    m_sViewType = type;
    const bool allSections = type == AllSectionCurves;
    m_pWaveWidget->setVisible(!allSections);
    if (!allSections)
        m_pWaveWidget->setFaceType(type);
    m_pCurveWidget->setShowAllSections(allSections);
}

void ShowHvrWaveWidget::setWaveDispType(short type)
{
    m_sWaveDispType = type;
    m_pWaveWidget->setWaveDispType(type);
}

void ShowHvrWaveWidget::setAmpLineVisible(bool visible)
{
    m_blAmpLineVisible = visible;
    m_pWaveWidget->setAmpLineVisible(visible);
}

void ShowHvrWaveWidget::setThresholdLineVisible(bool visible)
{
    m_blThresholdLineVisible = visible;
    m_pWaveWidget->setThresholdLineVisible(visible);
}

void ShowHvrWaveWidget::setManualAssistLineVisible(bool visible)
{
    m_blManualAssistLineVisible = visible;
    m_pWaveWidget->setManualAssistLineVisible(visible);
}

void ShowHvrWaveWidget::selectedRange(int *first, int *last)
{
    m_pWaveWidget->selectedRange(first, last);
}

void ShowHvrWaveWidget::setDialogRunner(DialogRunner *dialogs)
{
    m_dialogs = dialogs;
}

void ShowHvrWaveWidget::onWidgetSizeChanged(QSize size)
{
    m_pCurveWidget->setInfoPanelSize(size);
}

void ShowHvrWaveWidget::onFocusWaveIndexChanged(qlonglong dwWaveIndex)
{
    m_pCurveWidget->setFocusWaveIndex(dwWaveIndex);
    emit focusWaveIndexChanged(dwWaveIndex);
}

void ShowHvrWaveWidget::onFocusWaveIndexChanged2(qlonglong dwWaveIndex)
{
    setFocusWaveIndex(dwWaveIndex);
    emit focusWaveIndexChanged(dwWaveIndex);
}

bool ShowHvrWaveWidget::isMarkablePoint(int section, int waveIndex) const
{
    return section >= 0 && section < MAX_SECTIONS && waveDataAt(waveIndex);
}

void ShowHvrWaveWidget::onFlawTypeTriggered(int section, int waveIndex)
{
    if (!isMarkablePoint(section, waveIndex))
        return;
    m_pFlawSetupDlg->setFlawType(DefectFlawType);
    m_pFlawSetupDlg->setFlawBeginEnd(NoFlawMark);
    if (m_dialogs->run(m_pFlawSetupDlg) != QDialog::Accepted)
        return;
    emit pointsAboutToChange(waveIndex, waveIndex);
    WaveAnalyzeInfo &point = *waveDataAt(waveIndex);
    point.flawType[section] = qint16(m_pFlawSetupDlg->flawType());
    point.flawMark[section] = qint8(m_pFlawSetupDlg->flawBeginEnd());
    point.modified = 1;
    m_pCurveWidget->refreshColumns(false);
    emit waveAnaDataChanged();
}

// The begin/end marks stay: they are read only where a type is set.
void ShowHvrWaveWidget::onUndoAllFlawTriggered(int section)
{
    qDebug("撤销当前剖面所有缺陷");
    if (section < 0 || section >= MAX_SECTIONS)
        return;
    emit pointsAboutToChange(0, waveData()->size() - 1);
    bool changed = false;
    for (const WaveAnalyzeInfoPtr &point : *waveData()) {
        if (point->flawType[section] == NO_VALUE)
            continue;
        point->flawType[section] = NO_VALUE;
        point->modified = 1;
        changed = true;
    }
    if (!changed)
        return;
    m_pCurveWidget->refreshColumns(false);
    emit waveAnaDataChanged();
}

void ShowHvrWaveWidget::storePileLeanIndex(int section, int waveIndex, bool begin)
{
    const FileHeaderPtr &header = *fileHeader();
    if (!header || !isMarkablePoint(section, waveIndex))
        return;
    const int stored = begin ? header->pileLeanBegin(section) : header->pileLeanEnd(section);
    if (stored == waveIndex)
        return;
    if (begin)
        header->setPileLeanBegin(section, qint16(waveIndex));
    else
        header->setPileLeanEnd(section, qint16(waveIndex));
    m_pCurveWidget->refreshColumns(false);
    emit pileLeanPosChanged();
}

void ShowHvrWaveWidget::onPileLeanBeginTriggered(int section, int waveIndex)
{
    storePileLeanIndex(section, waveIndex, true);
}

void ShowHvrWaveWidget::onPileLeanEndTriggered(int section, int waveIndex)
{
    storePileLeanIndex(section, waveIndex, false);
}
