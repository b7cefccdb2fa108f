/*
 * Joins two panes, the wave area and the curve columns, into one widget and keeps them in step.
 * File header, point list and focus are written to both, while the header, points, count and
 * scales are read back from the wave area alone. Display switches go to the wave area, with a copy
 * kept here for the getters. Upwards, signals of the panes are passed on, except a focus request
 * and a flaw undo from the columns, which are handled here before the page hears of them.
 */
#include "wavepaneswidget.h"

#include "boreholesignalforward.h"
#include "curvecolumnswidget.h"
#include "minisplitter.h"
#include "tmuformat.h"
#include "waveareawidget.h"

#include <QVBoxLayout>

// Both panes must be non-null: they are dereferenced here and in nearly every method without a
// check.
WavePanesWidget::WavePanesWidget(WaveAreaWidget *waveArea, CurveColumnsWidget *curves, int curvesMinWidth,
                                 QWidget *parent)
    : QWidget(parent)
    , m_pWaveArea(waveArea)
    , m_pCurves(curves)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; adding it to the layout below makes this widget its parent and so
    // its owner.
    m_pSplitter = new MiniSplitter(Qt::Horizontal);
    m_pSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pWaveArea->setMinimumWidth(100);
    m_pCurves->setMinimumWidth(curvesMinWidth);
    m_pSplitter->addWidget(m_pWaveArea);
    m_pSplitter->addWidget(m_pCurves);
    m_pLayout->addWidget(m_pSplitter);
    connectPanes();
}

void WavePanesWidget::connectPanes()
{
    forwardWaveCommands(m_pWaveArea, this);
    connect(m_pWaveArea, &WaveAreaWidget::pointsAboutToChange, this, &WavePanesWidget::pointsAboutToChange);
    connect(m_pCurves, &CurveColumnsWidget::focusWaveIndexChanged, this, &WavePanesWidget::onFocusWaveIndexChanged2);
    connect(m_pCurves, &CurveColumnsWidget::undoAllFlawTriggered, this, &WavePanesWidget::onUndoAllFlawTriggered);
    connect(m_pCurves, &CurveColumnsWidget::pileLeanAmendStart, this, &WavePanesWidget::pileLeanAmendStart);
}

bool WavePanesWidget::isEmpty() const
{
    return m_pWaveArea->isEmpty();
}

int WavePanesWidget::waveCount() const
{
    return m_pWaveArea->waveCount();
}

void WavePanesWidget::clearData()
{
    m_pWaveArea->clearData();
    m_pCurves->clearData();
}

// Points at the wave area's own header pointer. Assign a new header through setFileHeader instead,
// or the columns are not given it.
FileHeaderPtr *WavePanesWidget::fileHeader() const
{
    return m_pWaveArea->fileHeader();
}

void WavePanesWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pWaveArea->setFileHeader(fileHeader);
    m_pCurves->setFileHeader(fileHeader);
}

const WaveAnalyzeInfoPtr &WavePanesWidget::waveDataAt(int index) const
{
    return m_pWaveArea->waveDataAt(index);
}

QList<WaveAnalyzeInfoPtr> *WavePanesWidget::waveData() const
{
    return m_pWaveArea->waveData();
}

void WavePanesWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_pWaveArea->setWaveData(waveDataList);
    m_pCurves->setWaveData(waveDataList);
}

void WavePanesWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    m_pWaveArea->prependWaveData(point);
    m_pCurves->prependWaveData(point);
}

void WavePanesWidget::updateWaveWidget(bool reset)
{
    qDebug("ShowHvrWaveWidget::updateWaveWidget: 波形个数为 ... %d", waveCount());
    m_pWaveArea->updateWaveWidget(reset);
    m_pCurves->refreshCurves(reset);
}

float WavePanesWidget::waveAmpScale() const
{
    return m_pWaveArea->waveAmpScale();
}

void WavePanesWidget::setWaveAmpScale(float level)
{
    m_pWaveArea->setWaveAmpScale(level);
}

float WavePanesWidget::waveSpaceScale() const
{
    return m_pWaveArea->waveSpaceScale();
}

void WavePanesWidget::setWaveSpaceScale(float level)
{
    m_pWaveArea->setWaveSpaceScale(level);
}

void WavePanesWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    m_pWaveArea->setFocusWaveIndex(dwWaveIndex);
    m_pCurves->setFocusWaveIndex(dwWaveIndex);
}

void WavePanesWidget::showView(short type, bool curvesAlone)
{
    // Stored even when the area is hidden, so the two can differ: showView(1, false) then
    // showView(2, true) leaves viewType() at 2 and the area on page 1.
    m_sViewType = type;
    m_pWaveArea->setVisible(!curvesAlone);
    if (!curvesAlone)
        m_pWaveArea->setFaceType(type);
}

void WavePanesWidget::setWaveDispType(short type)
{
    m_sWaveDispType = type;
    m_pWaveArea->setWaveDispType(type);
}

void WavePanesWidget::setAmpLineVisible(bool visible)
{
    m_blAmpLineVisible = visible;
    m_pWaveArea->setAmpLineVisible(visible);
}

void WavePanesWidget::setThresholdLineVisible(bool visible)
{
    m_blThresholdLineVisible = visible;
    m_pWaveArea->setThresholdLineVisible(visible);
}

void WavePanesWidget::setManualAssistLineVisible(bool visible)
{
    m_blManualAssistLineVisible = visible;
    m_pWaveArea->setManualAssistLineVisible(visible);
}

void WavePanesWidget::selectedRange(int *first, int *last)
{
    m_pWaveArea->selectedRange(first, last);
}

void WavePanesWidget::onFocusWaveIndexChanged2(qlonglong dwWaveIndex)
{
    // The views move before the signal goes out, so receivers find both panes already on the new
    // point.
    setFocusWaveIndex(dwWaveIndex);
    emit focusWaveIndexChanged(dwWaveIndex);
}

void WavePanesWidget::onUndoAllFlawTriggered(int section)
{
    qDebug("撤销当前剖面所有缺陷");
    if (section < 0 || section >= MAX_SECTIONS)
        return;
    // Must precede the loop, and waveData() is read only afterwards, so records the page swaps for
    // copies are the ones changed. An empty list gives the range 0 to -1.
    emit pointsAboutToChange(0, waveCount() - 1);
    bool changed = false;
    for (const WaveAnalyzeInfoPtr &point : *waveData()) {
        // Points without a type are skipped, so they are not marked modified.
        if (point->flawType[section] == NO_VALUE)
            continue;
        point->flawType[section] = NO_VALUE;
        point->modified = 1;
        changed = true;
    }
    // Nothing was cleared, so no data change is reported.
    if (!changed)
        return;
    m_pCurves->refreshCurves(false);
    emit waveAnaDataChanged();
}
