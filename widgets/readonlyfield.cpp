/*
 * Couples a field's read-only state with its background: both overloads set the state, then
 * recolour the field through one shared helper.
 */
#include "readonlyfield.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>

namespace {

void showReadOnly(QWidget *field, bool readOnly)
{
    // Colours come from the application's palette, because the field's own Base may already be
    // replaced by an earlier call and could not restore the editable look.
    const QPalette standard = QApplication::palette(field);
    QPalette palette = field->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Base,
                         readOnly ? standard.brush(group, QPalette::Window) : standard.brush(group, QPalette::Base));
    }
    field->setPalette(palette);
}

} // namespace

void setFieldReadOnly(QLineEdit *field, bool readOnly)
{
    field->setReadOnly(readOnly);
    showReadOnly(field, readOnly);
}

void setFieldReadOnly(QAbstractSpinBox *field, bool readOnly)
{
    field->setReadOnly(readOnly);
    field->setButtonSymbols(readOnly ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
    showReadOnly(field, readOnly);
}
