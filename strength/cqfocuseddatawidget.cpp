/*
 * Stacks the wave plot above the region table and passes their signals on as its own, while
 * waveWidget and setHorizontalStretch reach through the pane to the plot inside it.
 */
#include "cqfocuseddatawidget.h"

#include "cqfocusedwavewidget.h"
#include "cqregiondatatablewidget.h"
#include "cqsinglewavehelperwidget.h"
#include "strengthsignalforward.h"

#include <QVBoxLayout>

CqFocusedDataWidget::CqFocusedDataWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CqFocusedDataWidget"));
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_pFocusedWave = new CqFocusedWaveWidget(this);
    m_pRegionTable = new CqRegionDataTableWidget(this);
    // The stretch factors divide the height 5 to 4, so of 900 free pixels the plot gets about 500
    // and the table 400.
    m_pLayout->addWidget(m_pFocusedWave, 5);
    m_pLayout->addWidget(m_pRegionTable, 4);

    connect(m_pRegionTable, &CqRegionDataTableWidget::focusWaveIndexChanged, this,
            &CqFocusedDataWidget::focusWaveIndexChanged);
    forwardPlotSignals(m_pFocusedWave, this);
    forwardUltrasonicEdits(m_pRegionTable, this);
}

CqSingleWaveHelperWidget *CqFocusedDataWidget::waveWidget() const
{
    return m_pFocusedWave->waveWidget();
}

void CqFocusedDataWidget::setHorizontalStretch(bool stretch)
{
    waveWidget()->setHorizontalStretch(stretch);
}
