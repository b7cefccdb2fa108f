/*
 * Holds the gray image in a scroll area with a time ruler below it, and controls the image's size.
 * Points, header, focus and levels live in the image widget; the methods here mostly pass them
 * through. The vertical stretch level works by making the image taller than the scroll area, so
 * level and height have to change together. The ruler has no link to the image: its range and
 * margins are copied by updateRuler, which runs on a refresh and when the image reports a new
 * focus.
 */
#include "hvrgraydatawidget.h"

#include "focusindex.h"
#include "hvrgraydatahelperwidget.h"
#include "hvrwavelistrulertwidget.h"
#include "rowgeometry.h"
#include "viewstate.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int ScrollBarExtent = 20;
constexpr int RulerHeight = 30;
// The levels set when a change of height fits the image to the scroll area again.
constexpr float NaturalAmpLevel = 5.0f;
constexpr float FirstSpaceLevel = 1.0f;

} // namespace

HvrGrayDataWidget::HvrGrayDataWidget(QWidget *parent)
    : QWidget(parent)
    , m_pLayout(new QVBoxLayout(this))
    , m_pScrollArea(new QScrollArea(this))
    , m_pGrayDataWidget(new HvrGrayDataHelperWidget)
    , m_pRulerWidget(new HvrWaveListRulertWidget(this))
{
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);

    // Without a frame the viewport can take the whole scroll area, so an image of the area's size
    // needs no scroll bars.
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setWidgetResizable(false);
    m_pScrollArea->setAlignment(Qt::AlignLeft);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pScrollArea->horizontalScrollBar()->setFixedHeight(ScrollBarExtent);
    m_pScrollArea->verticalScrollBar()->setFixedWidth(ScrollBarExtent);
    m_pGrayDataWidget->setGeometry(0, 0, m_pScrollArea->width(), m_pScrollArea->height());
    // The image widget was created without a parent; the scroll area takes ownership of it. As the
    // area does not resize its widget, each size change is made by this class.
    m_pScrollArea->setWidget(m_pGrayDataWidget);
    m_pLayout->addWidget(m_pScrollArea);

    m_pRulerWidget->setFixedHeight(RulerHeight);
    m_pLayout->addWidget(m_pRulerWidget);

    connect(m_pGrayDataWidget, SIGNAL(focusWaveIndexChanged(qint64)), this, SLOT(onFocusWaveIndexChanged(qint64)));
}

void HvrGrayDataWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pGrayDataWidget->setFileHeader(fileHeader);
}

void HvrGrayDataWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_pGrayDataWidget->setWaveData(waveDataList);
}

void HvrGrayDataWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    m_pGrayDataWidget->prependWaveData(point);
}

void HvrGrayDataWidget::clearData()
{
    m_pGrayDataWidget->clearWaveData();
}

void HvrGrayDataWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    m_pGrayDataWidget->setFocusWaveIndex(dwWaveIndex);
}

void HvrGrayDataWidget::setWaveAmpScale(float level)
{
    m_pGrayDataWidget->setWaveAmpScale(level);
}

// Each level doubles the height: an image 400 pixels high goes to 1600 from level 1 to 3, and to
// 200 from level 2 to 1. The factor applies to the present height, so a level set without its
// resize would distort later steps.
void HvrGrayDataWidget::setWaveSpaceScale(float level)
{
    const float current = m_pGrayDataWidget->waveSpaceScale();
    if (level == current)
        return;
    const int newHeight = int(m_pGrayDataWidget->height() * std::pow(2.0, double(level) - double(current)));
    int newWidth = m_pGrayDataWidget->width();
    const QScrollBar *bar = m_pScrollArea->verticalScrollBar();
    const int viewportHeight = m_pScrollArea->viewport()->height();
    // The bar still shows the state before the resize, so the width is set for what comes next: an
    // image 600 wide becomes 580 when a bar 20 wide is about to appear, and gets the 20 back when
    // it goes.
    if (newHeight > viewportHeight && !bar->isVisible())
        newWidth -= bar->width();
    else if (newHeight <= viewportHeight && bar->isVisible())
        newWidth += bar->width();
    m_pGrayDataWidget->resize(newWidth, newHeight);
    m_pGrayDataWidget->setWaveSpaceScale(level);
}

float HvrGrayDataWidget::waveAmpScale() const
{
    return m_pGrayDataWidget->waveAmpScale();
}

float HvrGrayDataWidget::waveSpaceScale() const
{
    return m_pGrayDataWidget->waveSpaceScale();
}

bool HvrGrayDataWidget::isEmpty() const
{
    return m_pGrayDataWidget->isEmpty();
}

int HvrGrayDataWidget::waveCount() const
{
    return m_pGrayDataWidget->waveCount();
}

// The result is a reference handed on from the image widget; copy the pointer to keep the point
// beyond a change of the list.
const WaveAnalyzeInfoPtr &HvrGrayDataWidget::waveDataAt(int index) const
{
    return m_pGrayDataWidget->waveDataAt(index);
}

// Gives the list itself, not a copy. After changing records through it, call updateWaveWidget,
// which drops the image kept from the old values.
QList<WaveAnalyzeInfoPtr> *HvrGrayDataWidget::waveData()
{
    return m_pGrayDataWidget->waveData();
}

// The kept image is dropped each time, since records may have been changed in place. Size and
// focus start afresh only on a reset or without a focus; otherwise the present stretch is kept.
void HvrGrayDataWidget::updateWaveWidget(bool reset)
{
    m_pGrayDataWidget->invalidatePicture();
    if (reset || m_pGrayDataWidget->focusWaveIndex() == NoFocus) {
        m_pGrayDataWidget->setFocusWaveIndex(focusIndexOf(0, 0));
        fitImageToScrollArea();
    }
    m_pGrayDataWidget->update();
    // This comes after the focus is set, because the focused section decides the time range.
    updateRuler();
}

// Besides the time range of the section, the ruler gets the image's left and right margins, so
// that its scale starts and ends at the same x positions as the plot.
void HvrGrayDataWidget::updateRuler()
{
    float t0 = 0.0f;
    float t1 = 0.0f;
    const FileHeaderPtr *header = m_pGrayDataWidget->fileHeader();
    sectionTimeRange(header->data(), focusSection(m_pGrayDataWidget->focusWaveIndex()), getWaveSampleCount(), &t0,
                     &t1);
    m_pRulerWidget->setTimeRange(t0, t1);
    const QMargins imageMargins = m_pGrayDataWidget->margins();
    m_pRulerWidget->setMargins(imageMargins.left(), 0, imageMargins.right(), 0);
}

void HvrGrayDataWidget::onFocusWaveIndexChanged(qlonglong dwWaveIndex)
{
    qDebug("HvrGrayDataWidget: dwWaveIndex ... %lld", dwWaveIndex);
    // The new focus may lie in another section with a different time range, so the ruler is
    // brought up to date before listeners hear of the change.
    updateRuler();
    emit focusWaveIndexChanged(dwWaveIndex);
}

void HvrGrayDataWidget::resizeEvent(QResizeEvent *event)
{
    // A change of width alone keeps the image's height, and with it the stretch level. A change of
    // height ends here only for the width; it goes on to fit the image and reset both levels.
    if (event->size().height() == event->oldSize().height()) {
        // The scroll area's width less the bar: the room the viewport has.
        const QScrollBar *bar = m_pScrollArea->verticalScrollBar();
        const int width = m_pScrollArea->width() - (bar->isVisible() ? bar->width() : 0);
        m_pGrayDataWidget->resize(width, m_pGrayDataWidget->height());
        return;
    }
    fitImageToScrollArea();
    m_pGrayDataWidget->setWaveAmpScale(NaturalAmpLevel);
    // The level is set on the image widget directly, because the image already has its new height.
    // This class's own setWaveSpaceScale would scale it again: coming from level 3, it would cut
    // the height to a quarter.
    m_pGrayDataWidget->setWaveSpaceScale(FirstSpaceLevel);
    // Tells listeners that the levels were reset here, so that controls showing them can follow.
    emit stretchScaleReset(true, true);
}

void HvrGrayDataWidget::fitImageToScrollArea()
{
    // Uses the size of the whole scroll area, not of the viewport, so the result does not depend
    // on bars that are visible at the moment.
    m_pGrayDataWidget->resize(m_pScrollArea->size());
}
