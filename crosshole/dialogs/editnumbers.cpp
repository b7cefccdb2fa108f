/*
 * Converts typed text and doubles into finite numbers within the range of their type.
 */
#include "editnumbers.h"

#include <cmath>
#include <limits>

float editNumber(const QString &text)
{
    // Unreadable text already gives 0; infinities and NaN are brought to 0 as well.
    const float value = text.toFloat();
    return std::isfinite(value) ? value : 0.0f;
}

int truncatedInt(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // The limits are tested before the cast, since converting an out-of-range double to int is
    // undefined.
    if (value <= lowest)
        return std::numeric_limits<int>::min();
    if (value >= highest)
        return std::numeric_limits<int>::max();
    return int(value);
}
