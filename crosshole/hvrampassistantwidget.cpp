/*
 * Hands a newly created inner widget and the parent to the frame base class.
 */
#include "hvrampassistantwidget.h"

#include "hvrampwaveassistantwidget.h"

#include <QMetaObject>

HvrAmpAssistantWidget::HvrAmpAssistantWidget(QWidget *parent)
    : HvrAssistantFrameWidget(new HvrAmpWaveAssistantWidget, parent)
{
    QMetaObject::connectSlotsByName(this);
}
