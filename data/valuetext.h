#ifndef VALUETEXT_H
#define VALUETEXT_H

#include <QString>

// How every table and report shows a stored value: fixed notation with the
// given decimals in the C locale, or an empty text where the value was never
// computed (it holds the no-value mark) or is no number. A value stored in
// another unit than the one shown (speeds in m/s shown in km/s) is divided by
// divisor after the mark was looked for, so the mark never shows as -0.100.
QString valueText(float stored, int decimals, double divisor = 1.0);

#endif // VALUETEXT_H
