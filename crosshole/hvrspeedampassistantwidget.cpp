/*
 * Puts a new speed and amplitude wave widget into the shared frame and connects slots by name.
 */
#include "hvrspeedampassistantwidget.h"

#include "hvrspeedampwaveassistantwidget.h"

#include <QMetaObject>

HvrSpeedAmpAssistantWidget::HvrSpeedAmpAssistantWidget(QWidget *parent)
    : HvrAssistantFrameWidget(new HvrSpeedAmpWaveAssistantWidget, parent)
{
    QMetaObject::connectSlotsByName(this);
}
