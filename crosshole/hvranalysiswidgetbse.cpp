/*
 * Hands the parent to AnalysisColumnBase, which holds the column's state.
 */
#include "hvranalysiswidgetbse.h"

HvrAnalysisWidgetBse::HvrAnalysisWidgetBse(QWidget *parent)
    : AnalysisColumnBase(parent)
{
}
