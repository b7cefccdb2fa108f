/*
 * Hands each call on a wave area to the views it concerns and takes the answers from one of them.
 * The views need no common base class: the template only asks for methods and signals of matching
 * names. A kind derives from it, lays the views out and calls connectCommonViewSignals to have
 * their signals passed up. The class itself holds just the four pointers; points, focus and levels
 * are kept by the views.
 */
#ifndef WAVEAREAVIEWS_H
#define WAVEAREAVIEWS_H

#include "waveareawidget.h"

// The four views every wave area holds, of the kind's own types: the focused
// point's pane, the wave list, the gray image and the data table. The page's
// list, header and focus go to all four; the zoom levels to the painted
// ones; the list answers for the points. A kind names its types once with
// an explicit instantiation in its own source, so that users of the area
// need none of the view headers.
template <typename Focused, typename List, typename Gray, typename Table>
class WaveAreaViews : public WaveAreaWidget
{
public:
    void setFileHeader(const FileHeaderPtr &fileHeader) override;
    void prependWaveData(const WaveAnalyzeInfoPtr &point) override;
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList) override;
    void clearData() override;
    void updateWaveWidget(bool reset) override;
    void setFocusWaveIndex(qint64 dwWaveIndex) override;
    // Reaches the list, the gray image and the focused pane, but not the table.
    void setWaveAmpScale(float level) override;
    void setWaveSpaceScale(float level) override;
    void setManualAssistLineVisible(bool visible) override;
    void setWaveDispType(short type) override;
    void setAmpLineVisible(bool visible) override;
    void setThresholdLineVisible(bool visible) override;
    void selectedRange(int *top, int *bottom) override;

    FileHeaderPtr *fileHeader() const override;
    bool isEmpty() const override;
    int waveCount() const override;
    const WaveAnalyzeInfoPtr &waveDataAt(int index) const override;
    // A change made through this pointer is not passed on to the other views by this class;
    // setWaveData and updateWaveWidget are calls that reach all four.
    QList<WaveAnalyzeInfoPtr> *waveData() const override;
    float waveAmpScale() const override;
    float waveSpaceScale() const override;

    // These give the concrete types, so that a kind can reach methods and signals beyond the
    // common ones. Ownership stays where it is.
    Focused *focusedWaveWidget() const { return m_pFocused; }
    List *waveListWidget() const { return m_pList; }
    Gray *grayDataWidget() const { return m_pGray; }
    Table *dataTableWidget() const { return m_pTable; }

protected:
    explicit WaveAreaViews(QWidget *parent);
    // Passes up what every kind's views say alike.
    void connectCommonViewSignals();

private:
    // Set in the constructor and not replaced by this class, so the methods use them without a
    // null check.
    Focused *m_pFocused;
    List *m_pList;
    Gray *m_pGray;
    Table *m_pTable;
};

// The views are made without a parent. Adding them to the splitter or the stack, as placePanes
// does, gives them their parent and with it their owner, so a kind has to place each of them.
template <typename Focused, typename List, typename Gray, typename Table>
WaveAreaViews<Focused, List, Gray, Table>::WaveAreaViews(QWidget *parent)
    : WaveAreaWidget(parent)
    , m_pFocused(new Focused())
    , m_pList(new List())
    , m_pGray(new Gray())
    , m_pTable(new Table())
{
}

// Each signal is connected straight to the area's signal, with no slot between. The names are
// resolved when the template is instantiated, so a view type lacking one of these signals does not
// compile. Call this once per area: a second call would connect everything again, and each signal
// would then go up twice.
template <typename Focused, typename List, typename Gray, typename Table>
void WaveAreaViews<Focused, List, Gray, Table>::connectCommonViewSignals()
{
    // The list and the gray image share this one signal of the area, so a listener cannot tell
    // from it which of the two was stretched.
    connect(m_pList, &List::stretchScaleReset, this, &WaveAreaWidget::stretchScaleReset);
    connect(m_pGray, &Gray::stretchScaleReset, this, &WaveAreaWidget::stretchScaleReset);
    connect(m_pFocused, &Focused::widgetSizeChanged, this, &WaveAreaWidget::widgetSizeChanged);
    connect(m_pFocused, &Focused::firstLimenChanged, this, &WaveAreaWidget::firstLimenChanged);
    connect(m_pFocused, &Focused::menuSingleWaveTriggered, this, &WaveAreaWidget::menuSingleWaveTriggered);
    connect(m_pFocused, &Focused::menuSingleFreqTriggered, this, &WaveAreaWidget::menuSingleFreqTriggered);
    connect(m_pList, &List::manualAssistChanged, this, &WaveAreaWidget::manualAssistChanged);
    // Within one thread Qt delivers this directly, so the listeners have finished before the
    // list's emit returns and can act while the records are still unchanged.
    connect(m_pList, &List::pointsAboutToChange, this, &WaveAreaWidget::pointsAboutToChange);
}

// The focused pane is told after the other views, here and in each call below that it shares with
// them.
template <typename Focused, typename List, typename Gray, typename Table>
void WaveAreaViews<Focused, List, Gray, Table>::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pList->setFileHeader(fileHeader);
    m_pGray->setFileHeader(fileHeader);
    m_pTable->setFileHeader(fileHeader);
    m_pFocused->setFileHeader(fileHeader);
}

// The views take the point one by one instead of reloading the list. A view left out would miss
// the point, and its indexes would no longer agree with waveDataAt.
template <typename Focused, typename List, typename Gray, typename Table>
void WaveAreaViews<Focused, List, Gray, Table>::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    m_pList->prependWaveData(point);
    m_pGray->prependWaveData(point);
    m_pTable->prependWaveData(point);
    m_pFocused->prependWaveData(point);
}

// All four get the same list in one call, which keeps an index meaning the same point in each of
// them.
template <typename Focused, typename List, typename Gray, typename Table>
void WaveAreaViews<Focused, List, Gray, Table>::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_pList->setWaveData(waveDataList);
    m_pGray->setWaveData(waveDataList);
    m_pTable->setWaveData(waveDataList);
    m_pFocused->setWaveData(waveDataList);
}

// Reaches all four, so that none goes on showing points the list no longer answers for.
template <typename Focused, typename List, typename Gray, typename Table>
void WaveAreaViews<Focused, List, Gray, Table>::clearData()
{
    m_pList->clearData();
    m_pGray->clearData();
    m_pTable->clearData();
    m_pFocused->clearData();
}

template <typename Focused, typename List, typename Gray, typename Table>
void WaveAreaViews<Focused, List, Gray, Table>::updateWaveWidget(bool reset)
{
    m_pList->updateWaveWidget(reset);
    m_pGray->updateWaveWidget(reset);
    m_pTable->updateWaveWidget(reset);
    m_pFocused->updateWaveWidget(reset);
}

// The index is passed on unchecked, so each view has to cope with one for which it has no point.
template <typename Focused, typename List, typename Gray, typename Table>
void WaveAreaViews<Focused, List, Gray, Table>::setFocusWaveIndex(qint64 dwWaveIndex)
{
    m_pList->setFocusWaveIndex(dwWaveIndex);
    m_pGray->setFocusWaveIndex(dwWaveIndex);
    m_pTable->setFocusWaveIndex(dwWaveIndex);
    m_pFocused->setFocusWaveIndex(dwWaveIndex);
}

// waveAmpScale reads the level back from the list alone, so change the level here and not on a
// single view, or the answer no longer holds for the others.
template <typename Focused, typename List, typename Gray, typename Table>
void WaveAreaViews<Focused, List, Gray, Table>::setWaveAmpScale(float level)
{
    m_pList->setWaveAmpScale(level);
    m_pGray->setWaveAmpScale(level);
    m_pFocused->setWaveAmpScale(level);
}

// The focused pane and the table are not told of the spacing.
template <typename Focused, typename List, typename Gray, typename Table>
void WaveAreaViews<Focused, List, Gray, Table>::setWaveSpaceScale(float level)
{
    m_pList->setWaveSpaceScale(level);
    m_pGray->setWaveSpaceScale(level);
}

// Only the list is told; it is also the view whose manualAssistChanged and pointsAboutToChange go
// up.
template <typename Focused, typename List, typename Gray, typename Table>
void WaveAreaViews<Focused, List, Gray, Table>::setManualAssistLineVisible(bool visible)
{
    m_pList->setManualAssistLineVisible(visible);
}

// The pane's two menu signals merely go up as requests. Nothing in this class switches the display
// until the owner answers with this call.
template <typename Focused, typename List, typename Gray, typename Table>
void WaveAreaViews<Focused, List, Gray, Table>::setWaveDispType(short type)
{
    m_pFocused->setWaveDispType(type);
}

template <typename Focused, typename List, typename Gray, typename Table>
void WaveAreaViews<Focused, List, Gray, Table>::setAmpLineVisible(bool visible)
{
    m_pFocused->setAmpLineVisible(visible);
}

template <typename Focused, typename List, typename Gray, typename Table>
void WaveAreaViews<Focused, List, Gray, Table>::setThresholdLineVisible(bool visible)
{
    m_pFocused->setThresholdLineVisible(visible);
}

// The table writes the result. The pointers go on unchecked, and the selected range is separate
// from the focus set by setFocusWaveIndex.
template <typename Focused, typename List, typename Gray, typename Table>
void WaveAreaViews<Focused, List, Gray, Table>::selectedRange(int *top, int *bottom)
{
    m_pTable->selectedRange(top, bottom);
}

// The list answers this and the queries below, so it must receive each call that changes the
// header, the points or the levels.
template <typename Focused, typename List, typename Gray, typename Table>
FileHeaderPtr *WaveAreaViews<Focused, List, Gray, Table>::fileHeader() const
{
    return m_pList->fileHeader();
}

template <typename Focused, typename List, typename Gray, typename Table>
bool WaveAreaViews<Focused, List, Gray, Table>::isEmpty() const
{
    return m_pList->isEmpty();
}

template <typename Focused, typename List, typename Gray, typename Table>
int WaveAreaViews<Focused, List, Gray, Table>::waveCount() const
{
    return m_pList->waveCount();
}

// Passes the list's reference through without a copy, so copy the pointer before a call that may
// change the points.
template <typename Focused, typename List, typename Gray, typename Table>
const WaveAnalyzeInfoPtr &WaveAreaViews<Focused, List, Gray, Table>::waveDataAt(int index) const
{
    return m_pList->waveDataAt(index);
}

template <typename Focused, typename List, typename Gray, typename Table>
QList<WaveAnalyzeInfoPtr> *WaveAreaViews<Focused, List, Gray, Table>::waveData() const
{
    return m_pList->waveData();
}

// The gray image and the focused pane are not asked; they agree as long as setWaveAmpScale is the
// way the level is set.
template <typename Focused, typename List, typename Gray, typename Table>
float WaveAreaViews<Focused, List, Gray, Table>::waveAmpScale() const
{
    return m_pList->waveAmpScale();
}

template <typename Focused, typename List, typename Gray, typename Table>
float WaveAreaViews<Focused, List, Gray, Table>::waveSpaceScale() const
{
    return m_pList->waveSpaceScale();
}

#endif // WAVEAREAVIEWS_H
