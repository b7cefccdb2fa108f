/*
 * Stacks a focused-data panel over a rebound table and keeps them in step. Data, header, region
 * focus and redraw calls fan out to three views: the wave plot and region table inside the panel,
 * and the rebound table. Questions about data and focus go to the plot alone, so the answers hold
 * for the tables only while regions are loaded and cleared through this class. Edits travel the
 * other way: child signals are re-emitted here under the same names, and the stored regions are
 * not changed on the way.
 */
#include "showcqwavewidget.h"

#include "cqalldatatablewidget.h"
#include "cqfocuseddatawidget.h"
#include "cqfocusedwavewidget.h"
#include "cqregiondatatablewidget.h"
#include "cqsinglewavehelperwidget.h"
#include "minisplitter.h"
#include "strengthsignalforward.h"

#include <QVBoxLayout>

ShowCqWaveWidget::ShowCqWaveWidget(QWidget *parent)
    : QWidget(parent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(2);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pSplitter = new MiniSplitter(this);
    m_pSplitter->setOrientation(Qt::Vertical);
    m_pSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLayout->addWidget(m_pSplitter);
    m_pFocusedData = new CqFocusedDataWidget(m_pSplitter);
    m_pFocusedData->setMinimumWidth(100);
    m_pReboundTable = new CqAllDataTableWidget(m_pSplitter);
    m_pReboundTable->setMinimumWidth(300);
    // This order fixes the splitter indexes used below: the panel is 0 and the table 1. With
    // factors 2 and 4 the table gets about two thirds of the extra height when the page grows.
    m_pSplitter->addWidget(m_pFocusedData);
    m_pSplitter->addWidget(m_pReboundTable);
    m_pSplitter->setStretchFactor(0, 2);
    m_pSplitter->setStretchFactor(1, 4);

    connect(m_pFocusedData, &CqFocusedDataWidget::focusWaveIndexChanged, this,
            &ShowCqWaveWidget::focusWaveIndexChanged);
    forwardPlotSignals(m_pFocusedData, this);
    forwardUltrasonicEdits(m_pFocusedData, this);
    // These string-based connections are matched at run time. A renamed signal or slot still
    // compiles, then gives only a warning and a lost edit, so the texts must follow the
    // declarations exactly.
    connect(m_pReboundTable, SIGNAL(strReboundDataChanged(int,int,float)), this,
            SLOT(onStrReboundthDataChanged(int,int,float)));
    connect(m_pReboundTable, SIGNAL(strTestAngleChanged(int,int)), this, SLOT(onStrTestAngleChanged(int,int)));
    connect(m_pReboundTable, SIGNAL(strTestMethodChanged(int,int)), this, SLOT(onStrTestMethodChanged(int,int)));
    connect(m_pReboundTable, SIGNAL(strTestSideChanged(int,int)), this, SLOT(onStrTestSideChanged(int,int)));
}

CqSingleWaveHelperWidget *ShowCqWaveWidget::waveWidget() const
{
    return m_pFocusedData->waveWidget();
}

CqRegionDataTableWidget *ShowCqWaveWidget::regionTable() const
{
    return m_pFocusedData->regionTable();
}

// The three views receive the same pointer, so they share one header object.
void ShowCqWaveWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    waveWidget()->setFileHeader(fileHeader);
    regionTable()->setFileHeader(fileHeader);
    m_pReboundTable->setFileHeader(fileHeader);
}

FileHeaderPtr ShowCqWaveWidget::fileHeader() const
{
    return waveWidget()->fileHeader();
}

void ShowCqWaveWidget::appendWaveData(const WaveAnalyzeInfoPtr &region)
{
    waveWidget()->appendWaveData(region);
    regionTable()->appendWaveData(region);
    m_pReboundTable->appendWaveData(region);
}

void ShowCqWaveWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &regions)
{
    waveWidget()->setWaveData(regions);
    regionTable()->setWaveData(regions);
    m_pReboundTable->setWaveData(regions);
}

void ShowCqWaveWidget::clearData()
{
    waveWidget()->clearData();
    regionTable()->clearData();
    m_pReboundTable->clearData();
}

bool ShowCqWaveWidget::isEmpty() const
{
    return waveWidget()->isEmpty();
}

int ShowCqWaveWidget::waveCount() const
{
    return waveWidget()->waveCount();
}

WaveAnalyzeInfoPtr ShowCqWaveWidget::waveDataAt(int index) const
{
    return waveWidget()->waveDataAt(index);
}

// The plot's reference is handed through without a copy. Its contents change with the next append,
// set or clear, so copy the list to keep a snapshot.
const QList<WaveAnalyzeInfoPtr> &ShowCqWaveWidget::waveData() const
{
    return waveWidget()->waveData();
}

// The plot is redrawn through its container, not through waveWidget(). The same reset value goes
// to the three views so that their focus moves together.
void ShowCqWaveWidget::updateWaveWidget(bool reset)
{
    m_pFocusedData->focusedWaveWidget()->updateWaveWidget(reset);
    regionTable()->updateTable(reset);
    m_pReboundTable->updateTable(reset);
}

// Passing false asks for a rebuild without sending the focus back to the first region; the plot
// and region table are left alone.
void ShowCqWaveWidget::updateAllDataTable()
{
    m_pReboundTable->updateTable(false);
}

// The index is narrowed to 16 bits for the views, so it must not exceed 32767: 65536 would arrive
// as 0, a valid region.
void ShowCqWaveWidget::setFocusRegion(int region)
{
    waveWidget()->setFocusRegion(qint16(region));
    regionTable()->setFocusRegion(qint16(region));
    m_pReboundTable->setFocusRegion(qint16(region));
}

// Only the plot is told about the point; the region focus and both tables stay as they are.
void ShowCqWaveWidget::setFocusPoint(int point)
{
    qDebug("显示焦点测点波形 ... %d", point);
    waveWidget()->setFocusPoint(qint16(point));
}

// The value -1 for no focus survives the narrowing unchanged.
int ShowCqWaveWidget::focusRegion() const
{
    return qint16(waveWidget()->focusRegion());
}

int ShowCqWaveWidget::focusPoint() const
{
    return qint16(waveWidget()->focusPoint());
}

float ShowCqWaveWidget::waveAmpScale() const
{
    return waveWidget()->waveAmpScale();
}

void ShowCqWaveWidget::setWaveAmpScale(float level)
{
    waveWidget()->setWaveAmpScale(level);
}

void ShowCqWaveWidget::setWaveDispType(int type)
{
    waveWidget()->setWaveDispType(type);
}

void ShowCqWaveWidget::setAmpLineVisible(bool visible)
{
    waveWidget()->setAmpLineVisible(visible);
}

void ShowCqWaveWidget::setThresholdLineVisible(bool visible)
{
    waveWidget()->setThresholdLineVisible(visible);
}

void ShowCqWaveWidget::setManualAssistLineVisible(bool visible)
{
    waveWidget()->setManualAssistLineVisible(visible);
}

// This slot and the three after it only re-emit their arguments, so calling one directly has the
// same effect as an edit in the rebound table.
void ShowCqWaveWidget::onStrReboundthDataChanged(int region, int index, float value)
{
    emit strReboundDataChanged(region, index, value);
}

void ShowCqWaveWidget::onStrTestAngleChanged(int region, int index)
{
    emit strTestAngleChanged(region, index);
}

void ShowCqWaveWidget::onStrTestMethodChanged(int region, int index)
{
    emit strTestMethodChanged(region, index);
}

void ShowCqWaveWidget::onStrTestSideChanged(int region, int index)
{
    emit strTestSideChanged(region, index);
}
