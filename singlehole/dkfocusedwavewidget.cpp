/*
 * Keeps two wave views, one per channel, on the same points, header, levels and focus by passing
 * each setting to both. Keys and scroll bar releases are caught by an event filter on the scroll
 * areas and their horizontal bars, so the views need not handle them. A key press does not move
 * the focus itself: stepFocus() only emits the new one, and the views change when
 * setFocusWaveIndex() is called. The width of a view follows its scroll area unless horizontal
 * stretch is on.
 */
#include "dkfocusedwavewidget.h"

#include "dksinglewaveassistantwidget.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QtDebug>

DkFocusedWaveWidget::DkFocusedWaveWidget(QWidget *parent)
    : FocusedWavePane(parent)
{
    for (int i = 0; i < 2; ++i) {
        QScrollArea *area = addPlotArea(0, i, true);
        area->installEventFilter(this);
        area->horizontalScrollBar()->installEventFilter(this);

        auto *view = new DkSingleWaveAssistantWidget;
        view->setChannel(short(i));
        area->setWidget(view);
        m_pScrollAreas[i] = area;
        m_pWaveWidgets[i] = view;

        connect(view, &DkSingleWaveAssistantWidget::customFirstPoint, this, &DkFocusedWaveWidget::customFirstPoint);
        connectPlot(view);
    }
    QMetaObject::connectSlotsByName(this);
}

float DkFocusedWaveWidget::waveAmpScale() const
{
    // View 0 can answer for both, because the setter below gives them the same level.
    return m_pWaveWidgets[0]->waveAmpScale();
}

void DkFocusedWaveWidget::setWaveAmpScale(float level)
{
    for (DkSingleWaveAssistantWidget *view : m_pWaveWidgets)
        view->setWaveAmpScale(level);
}

void DkFocusedWaveWidget::setWaveDispType(short type)
{
    for (DkSingleWaveAssistantWidget *view : m_pWaveWidgets)
        view->setWaveDispType(type);
}

void DkFocusedWaveWidget::setAmpLineVisible(bool visible)
{
    for (DkSingleWaveAssistantWidget *view : m_pWaveWidgets)
        view->setAmpLineVisible(visible);
}

void DkFocusedWaveWidget::setThresholdLineVisible(bool visible)
{
    for (DkSingleWaveAssistantWidget *view : m_pWaveWidgets)
        view->setThresholdLineVisible(visible);
}

void DkFocusedWaveWidget::setHStretch(bool stretch)
{
    for (DkSingleWaveAssistantWidget *view : m_pWaveWidgets)
        view->setHStretch(stretch);
}

void DkFocusedWaveWidget::clearData()
{
    for (DkSingleWaveAssistantWidget *view : m_pWaveWidgets)
        view->clearWaveData();
}

void DkFocusedWaveWidget::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    for (DkSingleWaveAssistantWidget *view : m_pWaveWidgets)
        view->setWaveData(waveDataList);
}

void DkFocusedWaveWidget::setFileHeader(const FileHeaderPtr &fileHeader)
{
    for (DkSingleWaveAssistantWidget *view : m_pWaveWidgets)
        view->setFileHeader(fileHeader);
}

void DkFocusedWaveWidget::prependWaveData(const WaveAnalyzeInfoPtr &point)
{
    for (DkSingleWaveAssistantWidget *view : m_pWaveWidgets)
        view->prependWaveData(point);
}

void DkFocusedWaveWidget::setFocusWaveIndex(qint64 dwWaveIndex)
{
    for (DkSingleWaveAssistantWidget *view : m_pWaveWidgets)
        view->setFocusWaveIndex(dwWaveIndex);
}

void DkFocusedWaveWidget::updateWaveWidget(bool reset)
{
    for (DkSingleWaveAssistantWidget *view : m_pWaveWidgets) {
        // The test is made for each view, so one without focus moves to point 0 while the other
        // keeps its own.
        if (reset || view->focusWaveIndex() == -1)
            view->setFocusWaveIndex(0);
        view->update();
    }
}

// Lets a caller raise the signal through a slot; the connection for customFirstPoint in the
// constructor runs from signal to signal and does not pass here.
void DkFocusedWaveWidget::onCustomFirstPoint(int channel, int timePoint, int ampPoint)
{
    emit customFirstPoint(channel, timePoint, ampPoint);
}

void DkFocusedWaveWidget::onFocusWaveIndexChanged(int channel, int dwWaveIndex)
{
    emit focusWaveIndexChanged(channel, dwWaveIndex);
}

bool DkFocusedWaveWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The scroll position is handed to the view only when the mouse button is released on the bar,
    // not at each step of a drag.
    for (int i = 0; i < 2; ++i) {
        if (watched == m_pScrollAreas[i] && event->type() == QEvent::KeyPress)
            stepFocus(i, static_cast<QKeyEvent *>(event)->key());
        else if (watched == m_pScrollAreas[i]->horizontalScrollBar() && event->type() == QEvent::MouseButtonRelease)
            m_pWaveWidgets[i]->setHScrollValue(m_pScrollAreas[i]->horizontalScrollBar()->value());
    }
    // False lets the scroll area and the bar still process the event themselves.
    return false;
}

void DkFocusedWaveWidget::resizeEvent(QResizeEvent *event)
{
    for (int i = 0; i < 2; ++i) {
        DkSingleWaveAssistantWidget *view = m_pWaveWidgets[i];
        // A stretched view is wider by intent of the setting, so its width and scroll position
        // survive the resize.
        if (view->isHStretch())
            continue;
        view->setFixedWidth(m_pScrollAreas[i]->width());
        view->setHScrollValue(0);
    }
    emit widgetSizeChanged(event->size());
}

void DkFocusedWaveWidget::stepFocus(int column, int key)
{
    const DkSingleWaveAssistantWidget *view = m_pWaveWidgets[column];
    if (view->isEmpty() || (key != Qt::Key_Up && key != Qt::Key_Down))
        return;
    // The signed cast turns the low bits of focus -1 back into -1 instead of 65535: Up then stops
    // at once, and Down goes to point 0.
    int point = qint16(view->focusWaveIndex() & 0xFFFF);
    if (key == Qt::Key_Up) {
        qDebug("DkFocusedWaveWidget: 上按键按下!");
        if (point <= 0)
            return;
        --point;
    } else {
        qDebug("DkFocusedWaveWidget: 下按键按下!");
        // The last point is waveCount() - 1: with 10 points, Down on point 9 does nothing.
        if (point >= view->waveCount() - 1)
            return;
        ++point;
    }
    // The column number doubles as the channel, since the constructor gave view i channel i.
    emit focusWaveIndexChanged(column, int(view->focusWithPoint(short(point))));
}
