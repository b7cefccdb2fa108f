#ifndef READONLYFIELD_H
#define READONLYFIELD_H

class QAbstractSpinBox;
class QLineEdit;

// Whether the user may type into a field, with a look that says so: a field
// that only shows a value has the window's background instead of the base
// colour of a field to type into, and a spin box loses its arrows. A field
// made editable again looks editable again.
void setFieldReadOnly(QLineEdit *field, bool readOnly);
void setFieldReadOnly(QAbstractSpinBox *field, bool readOnly);

#endif // READONLYFIELD_H
