#include "cellentryvalidator.h"

#include "numbervalidator.h"
#include "tablewidgetitem.h"

CellEntryValidator::CellEntryValidator(QLineEdit *editor)
    : FieldValidator(editor)
{
}

QString CellEntryValidator::whatItTakes() const
{
    return NumberValidator::whatItTakes(TableWidgetItem::format());
}

QValidator::State CellEntryValidator::validate(QString &input, int &) const
{
    return TableWidgetItem::format().read(input) ? Acceptable : Intermediate;
}
