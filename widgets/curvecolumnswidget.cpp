/*
 * Re-emits each menu request unchanged under its signal, keeping no state. Curves joined through
 * connectCurveMenu() do not pass through these slots, as their signals are connected directly to
 * the signals here.
 */
#include "curvecolumnswidget.h"

CurveColumnsWidget::CurveColumnsWidget(QWidget *parent)
    : QWidget(parent)
{
}

void CurveColumnsWidget::onFlawTypeTriggered(int section, int waveIndex)
{
    emit flawTypeTriggered(section, waveIndex);
}

void CurveColumnsWidget::onUndoAllFlawTriggered(int section)
{
    emit undoAllFlawTriggered(section);
}

void CurveColumnsWidget::onPileLeanBeginTriggered(int section, int waveIndex)
{
    emit pileLeanBeginTriggered(section, waveIndex);
}

void CurveColumnsWidget::onPileLeanEndTriggered(int section, int waveIndex)
{
    emit pileLeanEndTriggered(section, waveIndex);
}

void CurveColumnsWidget::onPileLeanAmendStart()
{
    emit pileLeanAmendStart();
}
