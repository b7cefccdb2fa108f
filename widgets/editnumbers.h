#ifndef EDITNUMBERS_H
#define EDITNUMBERS_H

#include <QString>

// Numbers typed into dialog edits. Text that is not a finite number reads as
// 0, and conversions to int saturate instead of overflowing.

float editNumber(const QString &text);
// Integer part (toward zero) of value, limited to the int range.
int truncatedInt(double value);

#endif // EDITNUMBERS_H
