/*
 * Drops an edited value that the significant number format cannot read; the other roles pass
 * unchecked.
 */
#include "tablewidgetitem.h"

NumberFormat TableWidgetItem::format()
{
    return NumberFormat::significant();
}

void TableWidgetItem::setData(int role, const QVariant &value)
{
    if (role == Qt::EditRole && !format().read(value.toString())) {
        qDebug("输入出错!");
        return;
    }
    QTableWidgetItem::setData(role, value);
}
