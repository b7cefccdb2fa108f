#include "cqfocusedwavewidget.h"

#include "cqsinglewavehelperwidget.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>

CqFocusedWaveWidget::CqFocusedWaveWidget(QWidget *parent)
    : QWidget(parent)
{
    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_pGridLayout->setSpacing(2);
    m_pGridLayout->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pScrollArea->horizontalScrollBar()->setFixedHeight(20);
    m_pScrollArea->verticalScrollBar()->setFixedWidth(20);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setFrameShadow(QFrame::Plain);
    m_pGridLayout->addWidget(m_pScrollArea, 0, 0, 1, 1);
    m_pWaveWidget = new CqSingleWaveHelperWidget;
    m_pScrollArea->setWidget(m_pWaveWidget);

    connect(m_pWaveWidget, SIGNAL(customFirstPoint(int,int)), this, SLOT(onCustomFirstPoint(int,int)));
    connect(m_pWaveWidget, SIGNAL(firstLimenChanged()), this, SLOT(onFirstLimenChanged()));
    connect(m_pWaveWidget, SIGNAL(menuSingleWaveTriggered()), this, SLOT(onMenuSingleWaveTriggered()));
    connect(m_pWaveWidget, SIGNAL(menuSingleFreqTriggered()), this, SLOT(onMenuSingleFreqTriggered()));
}

void CqFocusedWaveWidget::updateWaveWidget(bool reset)
{
    m_pWaveWidget->focusFirstPointWhen(reset);
    m_pWaveWidget->refresh();
}

void CqFocusedWaveWidget::onCustomFirstPoint(int timePos, int ampPos)
{
    emit customFirstPoint(timePos, ampPos);
}

void CqFocusedWaveWidget::onFirstLimenChanged()
{
    emit firstLimenChanged();
}

void CqFocusedWaveWidget::onMenuSingleWaveTriggered()
{
    emit menuSingleWaveTriggered();
}

void CqFocusedWaveWidget::onMenuSingleFreqTriggered()
{
    emit menuSingleFreqTriggered();
}
