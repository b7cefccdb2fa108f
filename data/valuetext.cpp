/*
 * Formats a stored float as text: 4250 with divisor 1000 and three decimals gives 4.250.
 */
#include "valuetext.h"

#include "tmuformat.h"

#include <cmath>

QString valueText(float stored, int decimals, double divisor)
{
    if (stored == NO_VALUE_F || !std::isfinite(stored))
        return QString();
    return QString::number(double(stored) / divisor, 'f', decimals);
}
