/*
 * Builds a plain QWidget that adds only Qt's connection of slots by name.
 */
#include "hvrpsdwaveassistantwidget.h"

#include <QMetaObject>

HvrPsdWaveAssistantWidget::HvrPsdWaveAssistantWidget(QWidget *parent)
    : QWidget(parent)
{
    QMetaObject::connectSlotsByName(this);
}
