/*
 * Joins a data page to its wave panes, passing settings down and the panes' signals up. The focus
 * travels both ways: setFocusWaveIndex moves the page's focus and then tells the panes, while a
 * change made in the panes only moves the page's. Some display settings go to the base page and
 * the panes alike; view type, display type and spacing go to the panes alone, which also answer
 * for them.
 */
#include "wavepagewidget.h"

#include "wavepaneswidget.h"

WavePageWidget::WavePageWidget(FileKind kind, QWidget *infoPanel, FileListWidget *fileList,
                               WavePanesWidget *panes, QWidget *parent)
    : DataPageWidget(kind, infoPanel, fileList, panes, parent)
    , m_pPanes(panes)
{
    // The connections use m_pPanes, so they are made once the initialisers have set it.
    connectPanes();
}

void WavePageWidget::connectPanes()
{
    const WavePanesWidget *panes = m_pPanes;
    // This signal comes before the points change, which is when records held elsewhere have to be
    // detached.
    connect(panes, &WavePanesWidget::pointsAboutToChange, this, &DataPageWidget::detachHeldRecords);
    connect(panes, &WavePanesWidget::focusWaveIndexChanged, this, &WavePageWidget::onFocusWaveIndexChanged);
    forwardWaveCommands(panes, this);
    connect(panes, &WavePanesWidget::waveAnaDataChanged, this, &WavePageWidget::waveAnaDataChanged);
    connect(panes, &WavePanesWidget::pileLeanPosChanged, this, &WavePageWidget::pileLeanPosChanged);
    connect(panes, &WavePanesWidget::pileLeanAmendStart, this, &WavePageWidget::pileLeanAmendStart);
}

// The group goes in through the open file, not straight to the panes.
void WavePageWidget::prependWaveGroup(const WaveGroupPtr &waveGroup)
{
    openFile()->prependGroup(waveGroup);
}

void WavePageWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    openFile()->prependPoint(point);
}

qint64 WavePageWidget::focusWaveIndex() const
{
    return m_dwFocusWaveIndex;
}

void WavePageWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    // Setting the current focus again does nothing, neither here nor in the panes.
    if (dwWaveIndex == m_dwFocusWaveIndex)
        return;
    // The page's focus moves first, so code run by the panes' update already meets the new one.
    moveFocus(dwWaveIndex);
    m_pPanes->setFocusWaveIndex(dwWaveIndex);
}

void WavePageWidget::moveFocus(qint64 dwWaveIndex)
{
    // followFocus runs before the new index is stored.
    followFocus(dwWaveIndex);
    storeFocus(dwWaveIndex);
}

void WavePageWidget::selectedRange(int *first, int *last)
{
    m_pPanes->selectedRange(first, last);
}

void WavePageWidget::setViewType(short type)
{
    m_pPanes->setViewType(type);
}

short WavePageWidget::viewType() const
{
    return m_pPanes->viewType();
}

void WavePageWidget::setWaveDispType(int type)
{
    // The panes take a short, so the type has to fit one.
    m_pPanes->setWaveDispType(short(type));
}

short WavePageWidget::waveDispType() const
{
    return m_pPanes->waveDispType();
}

void WavePageWidget::setWaveAmpScale(float level)
{
    // Both the base page and the panes must get the level, or the two would disagree; the three
    // line switches below work alike.
    DataPageWidget::setWaveAmpScale(level);
    m_pPanes->setWaveAmpScale(level);
}

void WavePageWidget::setWaveSpaceScale(float level)
{
    m_pPanes->setWaveSpaceScale(level);
}

float WavePageWidget::waveSpaceScale() const
{
    return m_pPanes->waveSpaceScale();
}

void WavePageWidget::setAmpLineVisible(bool visible)
{
    DataPageWidget::setAmpLineVisible(visible);
    m_pPanes->setAmpLineVisible(visible);
}

void WavePageWidget::setThresholdLineVisible(bool visible)
{
    DataPageWidget::setThresholdLineVisible(visible);
    m_pPanes->setThresholdLineVisible(visible);
}

void WavePageWidget::setManualAssistLineVisible(bool visible)
{
    DataPageWidget::setManualAssistLineVisible(visible);
    m_pPanes->setManualAssistLineVisible(visible);
}

void WavePageWidget::onFocusWaveIndexChanged(qlonglong dwWaveIndex)
{
    // The panes are not told, as the change came from them. Unlike setFocusWaveIndex, this does
    // not skip an index that is already the focus.
    moveFocus(dwWaveIndex);
}
