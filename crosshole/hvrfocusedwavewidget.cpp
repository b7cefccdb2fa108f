/*
 * Puts the single wave view into a scroll area and passes calls straight to it, keeping no copy of
 * points, header, focus or levels. Setters alone may leave the pane without a focus;
 * updateWaveWidget supplies the first one and asks for a repaint. User input goes outwards as
 * signals: the view's picks and focus changes are re-emitted, and keys caught at the scroll area
 * are turned into a new focus index.
 */
#include "hvrfocusedwavewidget.h"

#include "focusindex.h"
#include "hvrsinglewaveassistantwidget.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollArea>

HvrFocusedWaveWidget::HvrFocusedWaveWidget(QWidget *parent)
    : FocusedWavePane(parent)
{
    m_pScrollArea = addPlotArea(1, 0, false);
    // Keys go to the scroll area when it has the keyboard focus, so they are caught there and not
    // in this widget's own key handler.
    m_pScrollArea->installEventFilter(this);

    m_pSingleWaveWidget = new HvrSingleWaveAssistantWidget();
    m_pSingleWaveWidget->setGeometry(QRect(QPoint(0, 0), m_pScrollArea->size()));
    // The view was created without a parent; the scroll area owns it from here on.
    m_pScrollArea->setWidget(m_pSingleWaveWidget);

    connect(m_pSingleWaveWidget, &HvrSingleWaveAssistantWidget::customFirstPoint, this,
            &HvrFocusedWaveWidget::customFirstPoint);
    connectPlot(m_pSingleWaveWidget);
}

void HvrFocusedWaveWidget::setWaveAmpScale(float level)
{
    m_pSingleWaveWidget->setWaveAmpScale(level);
}

float HvrFocusedWaveWidget::waveAmpScale() const
{
    return m_pSingleWaveWidget->waveAmpScale();
}

void HvrFocusedWaveWidget::setWaveDispType(short type)
{
    m_pSingleWaveWidget->setWaveDispType(type);
}

void HvrFocusedWaveWidget::setAmpLineVisible(bool visible)
{
    m_pSingleWaveWidget->setAmpLineVisible(visible);
}

void HvrFocusedWaveWidget::setThresholdLineVisible(bool visible)
{
    m_pSingleWaveWidget->setThresholdLineVisible(visible);
}

void HvrFocusedWaveWidget::clearData()
{
    m_pSingleWaveWidget->clearWaveData();
}

void HvrFocusedWaveWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_pSingleWaveWidget->setWaveData(waveDataList);
}

void HvrFocusedWaveWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    m_pSingleWaveWidget->prependWaveData(point);
}

void HvrFocusedWaveWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pSingleWaveWidget->setFileHeader(fileHeader);
}

void HvrFocusedWaveWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    m_pSingleWaveWidget->setFocusWaveIndex(dwWaveIndex);
}

// Does not load anything: points and header have to be set before. An existing focus is kept
// unless a reset is asked for.
void HvrFocusedWaveWidget::updateWaveWidget(bool reset)
{
    if (reset || m_pSingleWaveWidget->focusWaveIndex() == NoFocus)
        m_pSingleWaveWidget->setFocusWaveIndex(focusIndexOf(0, 0));
    m_pSingleWaveWidget->update();
}

void HvrFocusedWaveWidget::onCustomFirstPoint(int timePoint, int ampPoint)
{
    emit customFirstPoint(timePoint, ampPoint);
}

void HvrFocusedWaveWidget::onFocusWaveIndexChanged(qlonglong dwWaveIndex)
{
    emit focusWaveIndexChanged(dwWaveIndex);
}

// Returns false even for a key that moved the focus, so the scroll area still gets the event and
// can scroll with it.
bool HvrFocusedWaveWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pScrollArea && event->type() == QEvent::KeyPress && !m_pSingleWaveWidget->isEmpty()) {
        const int point = steppedPoint(static_cast<QKeyEvent *>(event)->key());
        // Only the point part of the index is replaced; the section stays the same.
        if (point >= 0)
            emit focusWaveIndexChanged(withFocusPoint(m_pSingleWaveWidget->focusWaveIndex(), point));
    }
    return false;
}

// With 10 points and the focus on point 9, Up gives 8 and Down gives -1; on point 0, Up gives -1.
// Other keys give -1 too.
int HvrFocusedWaveWidget::steppedPoint(int key) const
{
    const int point = qint16(focusWaveIndex(m_pSingleWaveWidget->focusWaveIndex()));
    // This would be -1 for an empty list; the event filter asks only when there are points.
    const int lastPoint = m_pSingleWaveWidget->waveCount() - 1;
    if (key == Qt::Key_Up && point > 0)
        return point - 1;
    if (key == Qt::Key_Down && point < lastPoint)
        return point + 1;
    return -1;
}

void HvrFocusedWaveWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Sent after the base class has handled the event, with the new size.
    emit widgetSizeChanged(event->size());
}
