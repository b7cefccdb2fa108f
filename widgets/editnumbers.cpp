#include "editnumbers.h"

#include "fieldnote.h"
#include "numbervalidator.h"
#include "saturatedint.h"

#include <QLineEdit>

std::optional<double> takeNumber(QLineEdit *edit, const NumberFormat &format, double stored)
{
    const std::optional<double> typed = format.read(edit->text());
    const QString storedText = format.text(stored);
    if (!typed && edit->text() != storedText) {
        edit->setText(storedText);
        FieldNote::showBeside(edit, NumberValidator::whatItTakes(format));
    }
    return typed;
}

bool everyNumberTaken(QWidget *form)
{
    for (QLineEdit *edit : form->findChildren<QLineEdit *>()) {
        const NumberFormat *format = NumberValidator::formatOf(edit);
        if (!format || !edit->isEnabled() || edit->isReadOnly() || !edit->isModified() || format->read(edit->text()))
            continue;
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        FieldNote::showBeside(edit, NumberValidator::whatItTakes(*format));
        return false;
    }
    return true;
}

int truncatedInt(double value)
{
    return saturatedInt(value);
}
