/*
 * Puts a new PSD wave widget into the shared assistant frame and connects slots by name.
 */
#include "hvrpsdassistantwidget.h"

#include "hvrpsdwaveassistantwidget.h"

#include <QMetaObject>

HvrPsdAssistantWidget::HvrPsdAssistantWidget(QWidget *parent)
    : HvrAssistantFrameWidget(new HvrPsdWaveAssistantWidget, parent)
{
    QMetaObject::connectSlotsByName(this);
}
