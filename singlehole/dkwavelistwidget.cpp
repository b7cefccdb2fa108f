/*
 * Builds two wave lists as columns and drives them as a pair. An Up or Down key caught on a
 * column's scroll area goes through eventFilter to moveFocus, which sets the new focus, updates
 * the rulers and only then emits the change. Assist line visibility and the scroll value go to
 * both lists alike.
 */
#include "dkwavelistwidget.h"

#include "dkwavelistassistantwidget.h"

#include <QKeyEvent>
#include <QScrollArea>

DkWaveListWidget::DkWaveListWidget(QWidget *parent)
    : DkColumnsWidget(parent)
{
    for (int i = 0; i < 2; ++i) {
        m_pWaveListWidgets[i] = new DkWaveListAssistantWidget;
        addColumn(i, m_pWaveListWidgets[i], true);
        scrollArea(i)->installEventFilter(this);
    }
    for (DkWaveListAssistantWidget *view : m_pWaveListWidgets) {
        connect(view, SIGNAL(focusWaveIndexChanged(qint32, qint32)), this,
                SLOT(onFocusWaveIndexChanged(qint32, qint32)));
        connect(view, SIGNAL(manualAssistChanged()), this, SLOT(onManualAssistChanged()));
        connect(view, &DkWaveListAssistantWidget::pointsAboutToChange, this, &DkWaveListWidget::pointsAboutToChange);
    }
}

void DkWaveListWidget::setManualAssistLineVisible(bool visible)
{
    for (DkWaveListAssistantWidget *view : m_pWaveListWidgets)
        view->setManualAssistLineVisible(visible);
}

void DkWaveListWidget::onFocusWaveIndexChanged(int channel, int dwWaveIndex)
{
    updateRulers();
    emit focusWaveIndexChanged(channel, dwWaveIndex);
}

void DkWaveListWidget::onManualAssistChanged()
{
    emit manualAssistChanged();
}

void DkWaveListWidget::onSliderMoved(int value)
{
    for (DkWaveListAssistantWidget *view : m_pWaveListWidgets)
        view->setScrollValue(value);
}

bool DkWaveListWidget::eventFilter(QObject *watched, QEvent *event)
{
    const int column = watched == scrollArea(0) ? 0 : watched == scrollArea(1) ? 1 : -1;
    if (column < 0 || isEmpty() || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Up)
        moveFocus(column, -1);
    else if (key == Qt::Key_Down)
        moveFocus(column, 1);
    // The key is not consumed even when it moved the focus, so the scroll area still receives it.
    return false;
}

int DkWaveListWidget::scrollStep(int i) const
{
    return m_pWaveListWidgets[i]->rowPitch();
}

void DkWaveListWidget::moveFocus(int column, int step)
{
    DkWaveListAssistantWidget *view = m_pWaveListWidgets[column];
    // The low 16 bits are read as signed: 0xFFFF gives -1, so Down leads to point 0 while Up gives
    // -2 and is turned away below. With a waveCount of 0 the upper bound is -1, so no step passes.
    const int point = qint16(view->focusWaveIndex() & 0xFFFF) + step;
    if (point < 0 || point > view->waveCount() - 1)
        return;
    const qint64 focus = view->focusWithPoint(short(point));
    setFocusWaveIndex(focus);
    updateRulers();
    emit focusWaveIndexChanged(column, int(focus));
}
