#include "editnumbers.h"

#include "saturatedint.h"

#include <cmath>

float editNumber(const QString &text)
{
    const float value = text.toFloat();
    return std::isfinite(value) ? value : 0.0f;
}

int truncatedInt(double value)
{
    return saturatedInt(value);
}
