/*
 * Builds a plain QWidget that adds only Qt's connection of slots by name.
 */
#include "hvrspeedampwaveassistantwidget.h"

#include <QMetaObject>

HvrSpeedAmpWaveAssistantWidget::HvrSpeedAmpWaveAssistantWidget(QWidget *parent)
    : QWidget(parent)
{
    QMetaObject::connectSlotsByName(this);
}
