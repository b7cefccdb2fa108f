/*
 * Puts one gray view per channel into two columns and ties their vertical scroll bars together: a
 * move of either bar reaches onSliderMoved, which gives the new value to both views.
 */
#include "dkgraydatawidget.h"

#include "dkgraydatahelperwidget.h"

#include <QScrollArea>
#include <QScrollBar>

DkGrayDataWidget::DkGrayDataWidget(QWidget *parent)
    : DkColumnsWidget(parent)
{
    for (int i = 0; i < 2; ++i) {
        m_pGrayWidgets[i] = new DkGrayDataHelperWidget;
        addColumn(i, m_pGrayWidgets[i], false);
    }
    for (int i = 0; i < 2; ++i) {
        connect(m_pGrayWidgets[i], SIGNAL(focusWaveIndexChanged(qint32, qint32)), this,
                SLOT(onFocusWaveIndexChanged(qint32, qint32)));
        connect(scrollArea(i)->verticalScrollBar(), SIGNAL(valueChanged(int)), this, SLOT(onSliderMoved(int)));
    }
}

void DkGrayDataWidget::onFocusWaveIndexChanged(int channel, int dwWaveIndex)
{
    qDebug("DkGrayDataWidget: channel, dwWaveIndex ... %d, %d", channel, dwWaveIndex);
    updateRulers();
    emit focusWaveIndexChanged(channel, dwWaveIndex);
}

void DkGrayDataWidget::onSliderMoved(int value)
{
    // The view that was moved is set as well; a scroll bar already at value emits no further
    // valueChanged.
    for (DkGrayDataHelperWidget *view : m_pGrayWidgets)
        view->setScrollValue(value);
}
