#include "tablewidgetitem.h"

#include "numberformat.h"

void TableWidgetItem::setData(int role, const QVariant &value)
{
    if (role == Qt::EditRole && !NumberFormat::significant().read(value.toString())) {
        qDebug("输入出错!");
        return;
    }
    QTableWidgetItem::setData(role, value);
}
