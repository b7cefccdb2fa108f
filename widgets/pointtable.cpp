/*
 * Turns a point list into table rows and puts rows and the selection into a table.
 */
#include "pointtable.h"

#include "datatablewidget.h"

QVector<QStringList> depthRows(const QList<WaveAnalyzeInfoPtr> &points)
{
    QVector<QStringList> rows;
    rows.reserve(points.size());
    // A null point still gets a row, with an empty cell, so that row numbers equal list indexes. A
    // depth of 1250 shows as 1.25.
    for (const WaveAnalyzeInfoPtr &point : points)
        rows.append({point ? QString::number(point->depth / 1000.0, 'f', 2) : QString()});
    return rows;
}

void fillTableRows(DataTableWidget *table, const QVector<QStringList> &rows)
{
    // With a current item every placed cell would come back as an edit.
    table->setCurrentItem(nullptr);
    if (rows.isEmpty())
        table->clearTable();
    else
        table->setTableData(rows, {});
}

void selectExistingRow(DataTableWidget *table, int row)
{
    if (row >= 0 && row < table->rowCount())
        table->selectRow(row);
}
