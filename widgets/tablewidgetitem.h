#ifndef TABLEWIDGETITEM_H
#define TABLEWIDGETITEM_H

#include "numberformat.h"

#include <QTableWidgetItem>

// A table cell that takes an edited value only when it is a plain decimal
// number, as the numeric fields do; any other edit is dropped and the cell
// keeps its value.
class TableWidgetItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;

    // The numbers a cell takes.
    static NumberFormat format();

    void setData(int role, const QVariant &value) override;
};

#endif // TABLEWIDGETITEM_H
