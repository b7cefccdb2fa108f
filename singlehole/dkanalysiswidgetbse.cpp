/*
 * Turns the stored focus into a list index that is valid for the current points.
 */
#include "dkanalysiswidgetbse.h"

DkAnalysisWidgetBse::DkAnalysisWidgetBse(QWidget *parent)
    : AnalysisColumnBase(parent)
{
}

int DkAnalysisWidgetBse::focusedListIndex() const
{
    if (isEmpty() || focusWaveIndex() < 0)
        return -1;
    return qMin(int(focusWaveIndex()), waveCount() - 1);
}
