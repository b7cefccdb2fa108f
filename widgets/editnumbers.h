#ifndef EDITNUMBERS_H
#define EDITNUMBERS_H

#include "numberformat.h"

#include <optional>

class QLineEdit;
class QWidget;

// Numbers typed into the numeric fields of the dialogs and information
// panels. Every such field is made one by NumberValidator::attach and read
// through takeNumber with the same format, so that a text that is not a
// number of the field's format and range writes nothing: read as 0, a typo
// would store a pile length of 0.00 or remove every point with the detected
// depth. The user is told what the field takes.

// The number typed into edit, or nothing when its text is not a number of the
// field's format; the field then shows the stored value again and says what
// it takes. A field still showing the stored value is not refused aloud, even
// where that value lies outside the range.
std::optional<double> takeNumber(QLineEdit *edit, const NumberFormat &format, double stored);
// Whether every numeric field below form that the user edited holds a number
// it takes. Otherwise the first that does not gets the focus and says what it
// takes: a dialog is confirmed only when this holds.
bool everyNumberTaken(QWidget *form);
// The same for one field and a range narrower than its own format, which the
// open file sets (the depths its points can follow). The field's keystrokes
// are not held to it: one refused beyond the range would leave a shorter
// number inside it, which the user did not mean.
bool typedNumberTaken(QLineEdit *edit, const NumberFormat &format);
// Integer part (toward zero) of value, limited to the int range.
int truncatedInt(double value);

#endif // EDITNUMBERS_H
