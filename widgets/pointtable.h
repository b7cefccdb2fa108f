#ifndef POINTTABLE_H
#define POINTTABLE_H

#include "waveanalyzeinfo.h"

#include <QList>
#include <QStringList>
#include <QVector>

class DataTableWidget;

// The data tables of the pages: one row per point of the page's list.

// One cell per point: its depth in m with two decimals.
QVector<QStringList> depthRows(const QList<WaveAnalyzeInfoPtr> &points);
// Fills the table without reporting the placed cells as edits; no rows
// empties it.
void fillTableRows(DataTableWidget *table, const QVector<QStringList> &rows);
// Makes the row current when the table has it.
void selectExistingRow(DataTableWidget *table, int row);

#endif // POINTTABLE_H
