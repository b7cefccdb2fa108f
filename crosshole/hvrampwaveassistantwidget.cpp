/*
 * A plain QWidget that only connects its slots by object name.
 */
#include "hvrampwaveassistantwidget.h"

#include <QMetaObject>

HvrAmpWaveAssistantWidget::HvrAmpWaveAssistantWidget(QWidget *parent)
    : QWidget(parent)
{
    QMetaObject::connectSlotsByName(this);
}
