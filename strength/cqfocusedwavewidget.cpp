/*
 * Puts a wave plot into a scroll area and passes on the first point picked in it.
 */
#include "cqfocusedwavewidget.h"

#include "cqsinglewavehelperwidget.h"

#include <QScrollArea>

CqFocusedWaveWidget::CqFocusedWaveWidget(QWidget *parent)
    : FocusedWavePane(parent)
{
    m_pScrollArea = addPlotArea(0, 0, true);
    m_pWaveWidget = new CqSingleWaveHelperWidget;
    // The scroll area becomes the plot's owner, so the plot needs no parent.
    m_pScrollArea->setWidget(m_pWaveWidget);

    connect(m_pWaveWidget, &CqSingleWaveHelperWidget::customFirstPoint, this, &CqFocusedWaveWidget::customFirstPoint);
    connectPlot(m_pWaveWidget);
}

void CqFocusedWaveWidget::updateWaveWidget(bool reset)
{
    // The focus is settled before refresh, so that the plot is drawn for the right point.
    m_pWaveWidget->focusFirstPointWhen(reset);
    m_pWaveWidget->refresh();
}

void CqFocusedWaveWidget::onCustomFirstPoint(int timePos, int ampPos)
{
    emit customFirstPoint(timePos, ampPos);
}
