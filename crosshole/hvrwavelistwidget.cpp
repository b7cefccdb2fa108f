/*
 * Puts the wave image into a scroll area and a time ruler below it, outside the scroll area, so
 * the ruler stays in view while the image scrolls. The records, the focus and both stretch levels
 * live in the image; this class keeps no copy and forwards to it. A focus moved by the image or by
 * the arrow keys first refreshes the ruler and is then signalled on. Image size and space level
 * belong together, so the stretch and resize code sets both.
 */
#include "hvrwavelistwidget.h"

#include "focusindex.h"
#include "hvrwavelistassistantwidget.h"
#include "hvrwavelistrulertwidget.h"
#include "viewstate.h"
#include "waveplotscale.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int ScrollBarSize = 20;
constexpr int RulerHeight = 30;

} // namespace

HvrWaveListWidget::HvrWaveListWidget(QWidget *parent)
    : QWidget(parent)
    , m_pVerticalLayout(new QVBoxLayout(this))
    , m_pScrollArea(new QScrollArea(this))
    , m_pWaveListWidget(new HvrWaveListAssistantWidget)
    , m_pWaveRulerWidget(new HvrWaveListRulertWidget(this))
{
    m_pVerticalLayout->setObjectName("verticalLayout");
    m_pVerticalLayout->setSpacing(0);
    m_pVerticalLayout->setContentsMargins(0, 0, 0, 0);

    m_pScrollArea->setObjectName("scrollArea");
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pScrollArea->horizontalScrollBar()->setFixedHeight(ScrollBarSize);
    m_pScrollArea->verticalScrollBar()->setFixedWidth(ScrollBarSize);
    // The image's size carries the vertical stretch; a resizable scroll area would fit the image
    // to the viewport and undo it.
    m_pScrollArea->setWidgetResizable(false);
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setAlignment(Qt::AlignLeft);
    // The filter sees key presses before the scroll area handles them, which is how eventFilter
    // gets the arrow keys.
    m_pScrollArea->installEventFilter(this);

    m_pWaveListWidget->setObjectName("m_pWaveListWidget");
    m_pWaveListWidget->setGeometry(0, 0, m_pScrollArea->width(), m_pScrollArea->height());
    // The image was created without a parent; setWidget makes the scroll area its owner, which
    // deletes it.
    m_pScrollArea->setWidget(m_pWaveListWidget);
    m_pVerticalLayout->addWidget(m_pScrollArea);

    m_pWaveRulerWidget->setObjectName("m_pWaveRulerWidget");
    m_pWaveRulerWidget->setFixedHeight(RulerHeight);
    m_pVerticalLayout->addWidget(m_pWaveRulerWidget);

    connect(m_pWaveListWidget, SIGNAL(focusWaveIndexChanged(qint64)), this, SLOT(onFocusWaveIndexChanged(qint64)));
    connect(m_pScrollArea->verticalScrollBar(), SIGNAL(valueChanged(int)), this, SLOT(onSliderMoved(int)));
    connect(m_pWaveListWidget, SIGNAL(manualAssistChanged()), this, SLOT(onManualAssistChanged()));
    connect(m_pWaveListWidget, &HvrWaveListAssistantWidget::pointsAboutToChange, this,
            &HvrWaveListWidget::pointsAboutToChange);
}

void HvrWaveListWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pWaveListWidget->setFileHeader(fileHeader);
}

FileHeaderPtr *HvrWaveListWidget::fileHeader()
{
    return m_pWaveListWidget->fileHeader();
}

void HvrWaveListWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_pWaveListWidget->setWaveData(waveDataList);
}

void HvrWaveListWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    m_pWaveListWidget->prependWaveData(point);
}

void HvrWaveListWidget::clearData()
{
    m_pWaveListWidget->clearWaveData();
}

bool HvrWaveListWidget::isEmpty() const
{
    return m_pWaveListWidget->isEmpty();
}

int HvrWaveListWidget::waveCount() const
{
    return m_pWaveListWidget->waveCount();
}

const WaveAnalyzeInfoPtr &HvrWaveListWidget::waveDataAt(int index) const
{
    return m_pWaveListWidget->waveDataAt(index);
}

QList<WaveAnalyzeInfoPtr> *HvrWaveListWidget::waveData()
{
    return m_pWaveListWidget->waveData();
}

void HvrWaveListWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    m_pWaveListWidget->setFocusWaveIndex(dwWaveIndex);
}

float HvrWaveListWidget::waveAmpScale() const
{
    return m_pWaveListWidget->waveAmpScale();
}

void HvrWaveListWidget::setWaveAmpScale(float level)
{
    m_pWaveListWidget->setWaveAmpScale(level);
}

float HvrWaveListWidget::waveSpaceScale() const
{
    return m_pWaveListWidget->waveSpaceScale();
}

void HvrWaveListWidget::setWaveSpaceScale(float level)
{
    // The stretch is relative to the present height: at 600 pixels, going from level 1 to 3 gives
    // 600 * 2^2 = 2400. The level stored in the image must therefore always be the one its height
    // was made with. An unchanged level leaves size and scroll step alone.
    const float current = m_pWaveListWidget->waveSpaceScale();
    if (level == current)
        return;
    const int height =
        truncatedToInt(m_pWaveListWidget->height() * std::pow(2.0, double(level) - double(current)));
    int width = m_pWaveListWidget->width();
    // Read before the resize below, which can itself show or hide the bar. When the new height
    // brings the bar in, the image gives up its 20 pixels of width, so no horizontal bar appears
    // as well; when the bar goes away, the image takes them back.
    const bool barVisible = isVerticalBarVisible();
    const int viewportHeight = m_pScrollArea->viewport()->height();
    if (height > viewportHeight && !barVisible)
        width -= verticalBarWidth();
    else if (height <= viewportHeight && barVisible)
        width += verticalBarWidth();
    m_pWaveListWidget->resize(width, height);
    m_pWaveListWidget->setWaveSpaceScale(level);
    // One step of the scroll bar moves by about one row, so the step has to follow each new row
    // pitch.
    m_pScrollArea->verticalScrollBar()->setSingleStep(
        truncatedToInt(m_pWaveListWidget->rowPitchForHeight(height)));
}

void HvrWaveListWidget::setManualAssistLineVisible(bool visible)
{
    m_pWaveListWidget->setManualAssistLineVisible(visible);
}

void HvrWaveListWidget::updateWaveWidget(bool reset)
{
    if (reset || m_pWaveListWidget->focusWaveIndex() == NoFocus) {
        m_pWaveListWidget->setFocusWaveIndex(focusIndexOf(0, 0));
        m_pWaveListWidget->resize(m_pScrollArea->size());
    }
    m_pWaveListWidget->updateWaveWidget();
    // The ruler comes after the focus is set, because it reads the focused section back from the
    // image.
    updateRuler();
}

void HvrWaveListWidget::updateRuler()
{
    float t0 = 0.0f;
    float t1 = 0.0f;
    sectionTimeRange(m_pWaveListWidget->fileHeader()->data(), focusSection(m_pWaveListWidget->focusWaveIndex()),
                     getWaveSampleCount(), &t0, &t1);
    m_pWaveRulerWidget->setTimeRange(t0, t1);
    const QMargins imageMargins = m_pWaveListWidget->margins();
    // With the image's own left and right margins the ruler's ticks line up with the samples above
    // them; top and bottom stay 0 because the ruler is a strip of its own.
    m_pWaveRulerWidget->setMargins(imageMargins.left(), 0, imageMargins.right(), 0);
}

void HvrWaveListWidget::onFocusWaveIndexChanged(qlonglong dwWaveIndex)
{
    updateRuler();
    emit focusWaveIndexChanged(dwWaveIndex);
}

void HvrWaveListWidget::onSliderMoved(int value)
{
    m_pWaveListWidget->setScrollValue(value);
}

void HvrWaveListWidget::onManualAssistChanged()
{
    emit manualAssistChanged();
}

// Returns false in every case, so the scroll area still gets the key: an arrow key moves the focus
// here and then scrolls the view by its single step. Without points the focus stays where it is.
bool HvrWaveListWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_pScrollArea || event->type() != QEvent::KeyPress || m_pWaveListWidget->isEmpty())
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Up)
        moveFocus(-1);
    else if (key == Qt::Key_Down)
        moveFocus(1);
    return false;
}

void HvrWaveListWidget::resizeEvent(QResizeEvent *event)
{
    // With the height unchanged the vertical stretch stays valid and only the width follows, less
    // the scroll bar if it shows. A new height drops the stretch: the image is fitted again, both
    // levels return to their defaults and stretchScaleReset tells the listeners.
    if (event->size().height() == event->oldSize().height()) {
        const int width = m_pScrollArea->width() - (isVerticalBarVisible() ? verticalBarWidth() : 0);
        m_pWaveListWidget->resize(width, m_pWaveListWidget->height());
        return;
    }
    m_pWaveListWidget->resize(m_pScrollArea->size());
    m_pWaveListWidget->setWaveAmpScale(5.0f);
    // Sets the level on the image directly. This class's own setWaveSpaceScale would also rescale
    // the height just fitted, for example to a quarter when coming from level 3.
    m_pWaveListWidget->setWaveSpaceScale(1.0f);
    emit stretchScaleReset(true, true);
}

void HvrWaveListWidget::moveFocus(int step)
{
    const qint64 focus = m_pWaveListWidget->focusWaveIndex();
    // Read as a signed 16-bit number, a point part of 0xFFFF counts as -1, so Down then goes to
    // point 0 and Up does nothing.
    const int point = qint16(focusWaveIndex(focus));
    const int moved = point + step;
    // The focus stops at both ends without wrapping: with 10 points, Down on point 9 gives 10 and
    // returns with no signal.
    if (moved < 0 || moved > m_pWaveListWidget->waveCount() - 1)
        return;
    const qint64 newFocus = withFocusPoint(focus, moved);
    m_pWaveListWidget->setFocusWaveIndex(newFocus);
    updateRuler();
    emit focusWaveIndexChanged(newFocus);
}

bool HvrWaveListWidget::isVerticalBarVisible() const
{
    return m_pScrollArea->verticalScrollBar()->isVisible();
}

int HvrWaveListWidget::verticalBarWidth() const
{
    return m_pScrollArea->verticalScrollBar()->width();
}
