#ifndef EDITNUMBERS_H
#define EDITNUMBERS_H

#include "numberformat.h"

#include <optional>

class QLineEdit;

// Numbers typed into the numeric fields of the dialogs and information
// panels. Every such field reads its text through takeNumber, so that a text
// that is not a number of the field's format writes nothing: read as 0, a
// typo would store a pile length of 0.00 or remove every point with the
// detected depth.

// The number typed into edit, or nothing when its text is not a number of the
// field's format; the field then shows the stored value again.
std::optional<double> takeNumber(QLineEdit *edit, const NumberFormat &format, double stored);
// Integer part (toward zero) of value, limited to the int range.
int truncatedInt(double value);

#endif // EDITNUMBERS_H
