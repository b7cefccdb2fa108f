/*
 * Builds a plain QWidget that adds only Qt's connection of slots by name.
 */
#include "hvrspeedwaveassistantwidget.h"

#include <QMetaObject>

HvrSpeedWaveAssistantWidget::HvrSpeedWaveAssistantWidget(QWidget *parent)
    : QWidget(parent)
{
    QMetaObject::connectSlotsByName(this);
}
