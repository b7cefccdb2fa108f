/*
 * Runs two channel views side by side as one: setters go to both views in turn, and getters ask
 * column 0, which speaks for both because the setters feed them alike. A subclass has to call
 * addColumn() for columns 0 and 1 before the other methods run, since the arrays start out null.
 * The scroll areas do not size their views, so stretching, resizing and resetting work out the
 * view sizes here. The rulers get their time ranges and margins from the views in updateRulers().
 */
#include "dkcolumnswidget.h"

#include "dkwavelistrulertwidget.h"
#include "showdkwavewidgetbase.h"
#include "waveplotscale.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace {

constexpr int ScrollBarSize = 20;
constexpr int RulerHeight = 30;

} // namespace

DkColumnsWidget::DkColumnsWidget(QWidget *parent)
    : QWidget(parent)
    , m_pGridLayout(new QGridLayout(this))
{
    m_pGridLayout->setObjectName("gridLayout");
    m_pGridLayout->setSpacing(0);
    m_pGridLayout->setContentsMargins(0, 0, 0, 0);
}

void DkColumnsWidget::addColumn(int i, ShowDkWaveWidgetBase *view, bool objectNames)
{
    auto *area = new QScrollArea(this);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->horizontalScrollBar()->setFixedHeight(ScrollBarSize);
    area->verticalScrollBar()->setFixedWidth(ScrollBarSize);
    // The view keeps the size given to it, which may be taller than the viewport; a resizable area
    // would interfere with the vertical stretch.
    area->setWidgetResizable(false);
    area->setFrameShape(QFrame::NoFrame);
    area->setAlignment(Qt::AlignLeft);

    view->setGeometry(0, 0, area->width(), area->height());
    view->setChannel(short(i));
    // setWidget() hands the view over to the area, which then owns and deletes it.
    area->setWidget(view);
    m_pGridLayout->addWidget(area, 0, i, 1, 1);

    auto *ruler = new DkWaveListRulertWidget;
    ruler->setFixedHeight(RulerHeight);
    m_pGridLayout->addWidget(ruler, 1, i, 1, 1);
    if (objectNames) {
        area->setObjectName(QString("scrollArea%1").arg(i));
        view->setObjectName(QString("m_pWaveListWidget%1").arg(i));
        ruler->setObjectName(QString("m_pWaveRulerWidget%1").arg(i));
    }
    m_pScrollAreas[i] = area;
    m_pViews[i] = view;
    m_pRulers[i] = ruler;
}

float DkColumnsWidget::waveAmpScale() const
{
    return m_pViews[0]->waveAmpScale();
}

void DkColumnsWidget::setWaveAmpScale(float level)
{
    for (ShowDkWaveWidgetBase *view : m_pViews)
        view->setWaveAmpScale(level);
}

float DkColumnsWidget::waveSpaceScale() const
{
    return m_pViews[0]->waveSpaceScale();
}

void DkColumnsWidget::setWaveSpaceScale(float level)
{
    const float current = m_pViews[0]->waveSpaceScale();
    if (level == current)
        return;
    // One level doubles the height: from level 1 to 2 the factor is 2, so 400 becomes 800, and
    // from 2 to 1 it is 0.5. Both columns use the level that column 0 had before the loop, because
    // the loop changes it.
    const double factor = std::pow(2.0, double(level) - double(current));
    for (int i = 0; i < 2; ++i) {
        ShowDkWaveWidgetBase *view = m_pViews[i];
        const int height = truncatedToInt(view->height() * factor);
        int width = view->width();
        const bool barVisible = isVerticalBarVisible(i);
        const int viewportHeight = m_pScrollAreas[i]->viewport()->height();
        // The width makes room for the bar that the new height brings, or takes back the room of
        // one that goes. With a viewport 500 high, growing from 400 to 800 needs the bar, so a
        // width of 620 becomes 600. Without this the view would be wider than the space beside the
        // bar.
        if (height > viewportHeight && !barVisible)
            width -= verticalBarWidth(i);
        else if (height <= viewportHeight && barVisible)
            width += verticalBarWidth(i);
        view->resize(width, height);
        view->setWaveSpaceScale(level);
        const int step = scrollStep(i);
        if (step > 0)
            m_pScrollAreas[i]->verticalScrollBar()->setSingleStep(step);
    }
}

bool DkColumnsWidget::isEmpty() const
{
    return m_pViews[0]->isEmpty();
}

int DkColumnsWidget::waveCount() const
{
    return m_pViews[0]->waveCount();
}

const WaveAnalyzeInfoPtr &DkColumnsWidget::waveDataAt(int index) const
{
    return m_pViews[0]->waveDataAt(index);
}

QList<WaveAnalyzeInfoPtr> *DkColumnsWidget::waveData()
{
    return m_pViews[0]->waveData();
}

FileHeaderPtr *DkColumnsWidget::fileHeader()
{
    return m_pViews[0]->fileHeader();
}

void DkColumnsWidget::clearData()
{
    for (ShowDkWaveWidgetBase *view : m_pViews)
        view->clearWaveData();
}

void DkColumnsWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    for (ShowDkWaveWidgetBase *view : m_pViews)
        view->setWaveData(waveDataList);
}

void DkColumnsWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    for (ShowDkWaveWidgetBase *view : m_pViews)
        view->prependWaveData(point);
}

void DkColumnsWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    for (ShowDkWaveWidgetBase *view : m_pViews)
        view->setFileHeader(fileHeader);
}

void DkColumnsWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    for (ShowDkWaveWidgetBase *view : m_pViews)
        view->setFocusWaveIndex(dwWaveIndex);
}

void DkColumnsWidget::updateWaveWidget(bool reset)
{
    for (int i = 0; i < 2; ++i) {
        ShowDkWaveWidgetBase *view = m_pViews[i];
        // Each view is checked by itself, so one without focus starts at point 0 even when reset
        // is false.
        if (reset || view->focusWaveIndex() == -1) {
            view->setFocusWaveIndex(0);
            view->resize(m_pScrollAreas[i]->size());
        }
        view->refresh();
    }
    // The rulers come last, so they read time ranges and margins after both views have been
    // refreshed.
    updateRulers();
}

void DkColumnsWidget::updateRulers()
{
    for (int i = 0; i < 2; ++i) {
        float t0 = 0.0f;
        float t1 = 0.0f;
        m_pViews[i]->channelTimeRange(&t0, &t1);
        m_pRulers[i]->setTimeRange(t0, t1);
        const QMargins viewMargins = m_pViews[i]->margins();
        m_pRulers[i]->setMargins(viewMargins.left(), 0, viewMargins.right(), 0);
    }
}

int DkColumnsWidget::scrollStep(int) const
{
    return 0;
}

void DkColumnsWidget::resizeEvent(QResizeEvent *event)
{
    // With the height unchanged, the stretched view heights and both levels stay; only the widths
    // follow, less the bar where one shows.
    if (event->size().height() == event->oldSize().height()) {
        for (int i = 0; i < 2; ++i) {
            const int width = m_pScrollAreas[i]->width() - (isVerticalBarVisible(i) ? verticalBarWidth(i) : 0);
            m_pViews[i]->resize(width, m_pViews[i]->height());
        }
        return;
    }
    // A new height drops the stretch: each view is fitted to its area, the levels go back to 5 and
    // 1, and the signal reports both resets.
    for (int i = 0; i < 2; ++i) {
        m_pViews[i]->resize(m_pScrollAreas[i]->size());
        m_pViews[i]->setWaveAmpScale(5.0f);
        m_pViews[i]->setWaveSpaceScale(1.0f);
    }
    emit stretchScaleReset(true, true);
}

int DkColumnsWidget::verticalBarWidth(int i) const
{
    return m_pScrollAreas[i]->verticalScrollBar()->width();
}

bool DkColumnsWidget::isVerticalBarVisible(int i) const
{
    return m_pScrollAreas[i]->verticalScrollBar()->isVisible();
}
