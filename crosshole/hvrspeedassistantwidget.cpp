/*
 * Puts a new speed wave widget into the shared assistant frame and connects slots by name.
 */
#include "hvrspeedassistantwidget.h"

#include "hvrspeedwaveassistantwidget.h"

#include <QMetaObject>

HvrSpeedAssistantWidget::HvrSpeedAssistantWidget(QWidget *parent)
    : HvrAssistantFrameWidget(new HvrSpeedWaveAssistantWidget, parent)
{
    QMetaObject::connectSlotsByName(this);
}
