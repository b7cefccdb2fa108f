/*
 * A plain QWidget without painting or input handling of its own.
 */
#include "hvrfreqwaveassistantwidget.h"

#include <QMetaObject>

HvrFreqWaveAssistantWidget::HvrFreqWaveAssistantWidget(QWidget *parent)
    : QWidget(parent)
{
    QMetaObject::connectSlotsByName(this);
}
