/*
 * Reads numeric line edits through their format and refuses text the format cannot read, either by
 * putting the stored value back or by moving the focus to the field, with a note beside it both
 * times.
 */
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
        // setText also clears the field's modified flag, so a later everyNumberTaken passes over
        // this field.
        edit->setText(storedText);
        FieldNote::showBeside(edit, NumberValidator::whatItTakes(format));
    }
    return typed;
}

bool everyNumberTaken(QWidget *form)
{
    for (QLineEdit *edit : form->findChildren<QLineEdit *>()) {
        const NumberFormat *format = NumberValidator::formatOf(edit);
        if (format && !typedNumberTaken(edit, *format))
            return false;
    }
    return true;
}

bool typedNumberTaken(QLineEdit *edit, const NumberFormat &format)
{
    if (!edit->isEnabled() || edit->isReadOnly() || !edit->isModified() || format.read(edit->text()))
        return true;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    FieldNote::showBeside(edit, NumberValidator::whatItTakes(format));
    return false;
}

int truncatedInt(double value)
{
    return saturatedInt(value);
}
