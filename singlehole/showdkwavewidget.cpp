#include "showdkwavewidget.h"

#include "dkcurvewidget.h"
#include "dkwavewidget.h"
#include "minisplitter.h"
#include "signalrelay.h"
#include "tmuformat.h"

#include <QVBoxLayout>

ShowDkWaveWidget::ShowDkWaveWidget(QWidget *parent)
    : QWidget(parent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pSplitter = new MiniSplitter(Qt::Horizontal);
    m_pSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pWaveWidget = new DkWaveWidget();
    m_pWaveWidget->setMinimumWidth(100);
    m_pCurveWidget = new DkCurveWidget();
    m_pCurveWidget->setMinimumWidth(300);
    m_pSplitter->addWidget(m_pWaveWidget);
    m_pSplitter->addWidget(m_pCurveWidget);
    m_pLayout->addWidget(m_pSplitter);
    connectPanes();
}

void ShowDkWaveWidget::connectPanes()
{
    relaySignals(m_pWaveWidget, this, {"stretchScaleReset(bool,bool)"});
    connect(m_pWaveWidget, SIGNAL(widgetSizeChanged(QSize)), this, SLOT(onWidgetSizeChanged(QSize)));
    connect(m_pWaveWidget, SIGNAL(focusWaveIndexChanged(int,int)), this, SLOT(onFocusWaveIndexChanged(int,int)));
    connect(m_pCurveWidget, SIGNAL(focusWaveIndexChanged(qlonglong)), this,
            SLOT(onFocusWaveIndexChanged2(qlonglong)));
    relaySignals(m_pWaveWidget, this,
                 {"customFirstPoint(int,int,int)", "firstLimenChanged()", "menuCopyTriggered()",
                  "menuPasteTriggered(int)", "menuSectionCopyTriggered()", "menuSectionPasteTriggered()",
                  "menuInsertUpTriggered()", "menuInsertDnTriggered()", "menuClearTriggered()",
                  "menuDeleteUpTriggered()", "menuDeleteDnTriggered()", "menuZoomInTriggered()",
                  "menuZoomOutTriggered()", "menuSpacerAddTriggered()", "menuSpacerSubTriggered()",
                  "menuCurInterpretationTriggered()", "menuAllInterpretationTriggered()",
                  "menuSingleWaveTriggered()", "menuSingleFreqTriggered()"});
    connect(m_pCurveWidget, SIGNAL(flawTypeTriggered(int,int)), this, SLOT(onFlawTypeTriggered(int,int)));
    connect(m_pCurveWidget, SIGNAL(undoAllFlawTriggered(int)), this, SLOT(onUndoAllFlawTriggered(int)));
    connect(m_pCurveWidget, SIGNAL(pileLeanBeginTriggered(int,int)), this,
            SLOT(onPileLeanBeginTriggered(int,int)));
    connect(m_pCurveWidget, SIGNAL(pileLeanEndTriggered(int,int)), this, SLOT(onPileLeanEndTriggered(int,int)));
    relaySignals(m_pCurveWidget, this, {"pileLeanAmendStart()"});
    relaySignals(m_pWaveWidget, this, {"manualAssistChanged()", "pointsAboutToChange(int,int)"});
}

void ShowDkWaveWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pWaveWidget->setFileHeader(fileHeader);
    m_pCurveWidget->setFileHeader(fileHeader);
}

void ShowDkWaveWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    m_pWaveWidget->prependWaveData(point);
    m_pCurveWidget->prependWaveData(point);
}

void ShowDkWaveWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_pWaveWidget->setWaveData(waveDataList);
    m_pCurveWidget->setWaveData(waveDataList);
}

void ShowDkWaveWidget::clearData()
{
    m_pWaveWidget->clearData();
    m_pCurveWidget->clearData();
}

void ShowDkWaveWidget::updateWaveWidget(bool reset)
{
    qDebug("ShowHvrWaveWidget::updateWaveWidget: 波形个数为 ... %d", waveCount());
    m_pWaveWidget->updateWaveWidget(reset);
    m_pCurveWidget->updateWaveWidget(reset);
}

void ShowDkWaveWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    m_pWaveWidget->setFocusWaveIndex(dwWaveIndex);
    m_pCurveWidget->setFocusWaveIndex(dwWaveIndex);
}

void ShowDkWaveWidget::setViewType(short type)
{
    if (type >= 0 && type <= 2) {
        m_sViewType = type;
        if (!m_pWaveWidget->isVisibleTo(this))
            m_pWaveWidget->show();
        m_pWaveWidget->setFaceType(type);
        m_pCurveWidget->setShowAllCurves(false);
    } else if (type == 3) {
        m_sViewType = type;
        if (m_pWaveWidget->isVisibleTo(this))
            m_pWaveWidget->hide();
        m_pCurveWidget->setShowAllCurves(true);
    }
}

bool ShowDkWaveWidget::isEmpty() const
{
    return m_pWaveWidget->isEmpty();
}

int ShowDkWaveWidget::waveCount() const
{
    return m_pWaveWidget->waveCount();
}

const WaveAnalyzeInfoPtr &ShowDkWaveWidget::waveDataAt(int index) const
{
    return m_pWaveWidget->waveDataAt(index);
}

QList<WaveAnalyzeInfoPtr> *ShowDkWaveWidget::waveData() const
{
    return m_pWaveWidget->waveData();
}

FileHeaderPtr *ShowDkWaveWidget::fileHeader() const
{
    return m_pWaveWidget->fileHeader();
}

void ShowDkWaveWidget::setWaveAmpScale(float level)
{
    m_pWaveWidget->setWaveAmpScale(level);
}

float ShowDkWaveWidget::waveAmpScale() const
{
    return m_pWaveWidget->waveAmpScale();
}

void ShowDkWaveWidget::setWaveSpaceScale(float level)
{
    m_pWaveWidget->setWaveSpaceScale(level);
}

float ShowDkWaveWidget::waveSpaceScale() const
{
    return m_pWaveWidget->waveSpaceScale();
}

void ShowDkWaveWidget::setWaveDispType(short type)
{
    m_sWaveDispType = type;
    m_pWaveWidget->setWaveDispType(type);
}

void ShowDkWaveWidget::setAmpLineVisible(bool visible)
{
    m_pWaveWidget->setAmpLineVisible(visible);
}

void ShowDkWaveWidget::setThresholdLineVisible(bool visible)
{
    m_pWaveWidget->setThresholdLineVisible(visible);
}

void ShowDkWaveWidget::setManualAssistLineVisible(bool visible)
{
    m_pWaveWidget->setManualAssistLineVisible(visible);
}

void ShowDkWaveWidget::setHStretch(bool stretch)
{
    m_pWaveWidget->setHStretch(stretch);
}

void ShowDkWaveWidget::selectedRange(int *top, int *bottom)
{
    m_pWaveWidget->selectedRange(top, bottom);
}

QStringList ShowDkWaveWidget::tableHeaderLabels() const
{
    return m_pWaveWidget->tableHeaderLabels();
}

void ShowDkWaveWidget::onWidgetSizeChanged(QSize size)
{
    m_pCurveWidget->setInfoHeight(size);
}

void ShowDkWaveWidget::onFocusWaveIndexChanged(int channel, int dwWaveIndex)
{
    m_pCurveWidget->setFocusWaveIndex(qint64(dwWaveIndex));
    const qint32 focus = qint32((quint32(channel) << 16) | (quint32(dwWaveIndex) & 0xFFFF));
    emit focusWaveIndexChanged(qlonglong(focus));
}

void ShowDkWaveWidget::onFocusWaveIndexChanged2(qlonglong dwWaveIndex)
{
    setFocusWaveIndex(dwWaveIndex);
    emit focusWaveIndexChanged(dwWaveIndex);
}

void ShowDkWaveWidget::onFlawTypeTriggered(int section, int waveIndex)
{
    Q_UNUSED(section)
    Q_UNUSED(waveIndex)
}

void ShowDkWaveWidget::onUndoAllFlawTriggered(int section)
{
    qDebug("撤销当前剖面所有缺陷");
    if (section < 0 || section >= MAX_SECTIONS)
        return;
    emit pointsAboutToChange(0, waveCount() - 1);
    bool changed = false;
    for (int i = 0; i < waveCount(); ++i) {
        WaveAnalyzeInfo &point = *waveDataAt(i);
        if (point.flawType[section] == NO_VALUE)
            continue;
        point.flawType[section] = NO_VALUE;
        point.modified = 1;
        changed = true;
    }
    if (!changed)
        return;
    m_pCurveWidget->updateWaveWidget(false);
    emit waveAnaDataChanged();
}

bool ShowDkWaveWidget::storeLeanMark(int section, int waveIndex, qint16 (FileHeader::*get)(int) const,
                                     void (FileHeader::*set)(int, qint16))
{
    const FileHeaderPtr &header = *fileHeader();
    if (!header || section < 0 || section >= MAX_SECTIONS || ((*header).*get)(section) == waveIndex)
        return false;
    ((*header).*set)(section, qint16(waveIndex));
    return true;
}

void ShowDkWaveWidget::onPileLeanBeginTriggered(int section, int waveIndex)
{
    if (!storeLeanMark(section, waveIndex, &FileHeader::pileLeanBegin, &FileHeader::setPileLeanBegin))
        return;
    m_pCurveWidget->updateWaveWidget(false);
    emit pileLeanPosChanged();
}

void ShowDkWaveWidget::onPileLeanEndTriggered(int section, int waveIndex)
{
    if (!storeLeanMark(section, waveIndex, &FileHeader::pileLeanEnd, &FileHeader::setPileLeanEnd))
        return;
    m_pCurveWidget->updateWaveWidget(false);
    emit pileLeanPosChanged();
}
