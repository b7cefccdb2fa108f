/*
 * Builds a plain QWidget that adds only Qt's connection of slots by name.
 */
#include "hvrtimewaveassistantwidget.h"

#include <QMetaObject>

HvrTimeWaveAssistantWidget::HvrTimeWaveAssistantWidget(QWidget *parent)
    : QWidget(parent)
{
    QMetaObject::connectSlotsByName(this);
}
