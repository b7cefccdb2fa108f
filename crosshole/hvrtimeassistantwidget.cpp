/*
 * Puts a new time wave widget into the shared assistant frame and connects slots by name.
 */
#include "hvrtimeassistantwidget.h"

#include "hvrtimewaveassistantwidget.h"

#include <QMetaObject>

HvrTimeAssistantWidget::HvrTimeAssistantWidget(QWidget *parent)
    : HvrAssistantFrameWidget(new HvrTimeWaveAssistantWidget, parent)
{
    QMetaObject::connectSlotsByName(this);
}
