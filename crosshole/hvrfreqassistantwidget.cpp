/*
 * Builds a HvrFreqWaveAssistantWidget and hands it to the base class, whose scroll area owns it.
 */
#include "hvrfreqassistantwidget.h"

#include "hvrfreqwaveassistantwidget.h"

#include <QMetaObject>

HvrFreqAssistantWidget::HvrFreqAssistantWidget(QWidget *parent)
    : HvrAssistantFrameWidget(new HvrFreqWaveAssistantWidget, parent)
{
    QMetaObject::connectSlotsByName(this);
}
