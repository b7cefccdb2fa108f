#include "tablewidgetitem.h"

#include <QRegExp>
#include <QRegExpValidator>

namespace {

bool isPlainDecimalNumber(QString text)
{
    static const QRegExpValidator validator(QRegExp(QStringLiteral("[+-]?\\d*\\.?\\d+")));
    int position = 0;
    return validator.validate(text, position) == QValidator::Acceptable;
}

} // namespace

void TableWidgetItem::setData(int role, const QVariant &value)
{
    if (role == Qt::EditRole && !isPlainDecimalNumber(value.toString())) {
        qDebug("输入出错!");
        return;
    }
    QTableWidgetItem::setData(role, value);
}
