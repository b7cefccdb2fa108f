#include "saturatedint.h"

#include <algorithm>
#include <cmath>
#include <limits>

int saturatedInt(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return int(std::clamp(std::trunc(value), lowest, highest));
}

int wholeSteps(double quotient)
{
    // Far below any step a typed value can mean, far above the rounding of
    // a float quotient of a few thousand steps.
    constexpr double Hair = 1e-4;
    return saturatedInt(quotient < 0.0 ? quotient - Hair : quotient + Hair);
}
