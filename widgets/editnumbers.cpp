#include "editnumbers.h"

#include "saturatedint.h"

#include <QLineEdit>

std::optional<double> takeNumber(QLineEdit *edit, const NumberFormat &format, double stored)
{
    const std::optional<double> typed = format.read(edit->text());
    if (!typed)
        edit->setText(format.text(stored));
    return typed;
}

int truncatedInt(double value)
{
    return saturatedInt(value);
}
