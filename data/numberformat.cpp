/*
 * Builds number formats and applies them both ways, from value to text and from typed text to
 * value. Each format carries its type's limits beside the accepted range, and the narrowing
 * methods return changed copies, so calls can be chained.
 */
#include "numberformat.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int SignificantDigits = 6;

bool isPlainDecimal(const QString &text)
{
    // Accepts "5." and ".5" but not a lone point or sign.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return decimal.match(text).hasMatch();
}

} // namespace

NumberFormat::NumberFormat(char notation, int precision, double lowest, double highest)
    : m_notation(notation)
    , m_precision(precision)
    , m_lowest(lowest)
    , m_highest(highest)
    , m_minimum(lowest)
    , m_maximum(highest)
{
}

NumberFormat NumberFormat::whole()
{
    return NumberFormat('f', 0, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
}

NumberFormat NumberFormat::fixed(int decimals)
{
    // The lower limit is the negated maximum, since numeric_limits<float>::min() is the smallest
    // positive normal value.
    const double largest = std::numeric_limits<float>::max();
    return NumberFormat('f', decimals, -largest, largest);
}

NumberFormat NumberFormat::significant()
{
    NumberFormat format = fixed(SignificantDigits);
    // With 'g' the precision counts significant digits instead of decimals.
    format.m_notation = 'g';
    return format;
}

NumberFormat NumberFormat::within(double minimum, double maximum) const
{
    NumberFormat format = *this;
    // Clamps to the type's limits, not the current range, so a later call can widen an earlier
    // one.
    format.m_minimum = std::max(minimum, m_lowest);
    format.m_maximum = std::min(maximum, m_highest);
    return format;
}

NumberFormat NumberFormat::atLeast(double minimum) const
{
    return within(minimum, m_highest);
}

NumberFormat NumberFormat::positive() const
{
    // Two decimals give a minimum of 0.01, none give 1.
    return atLeast(std::pow(10.0, -m_precision));
}

QString NumberFormat::text(double value) const
{
    return QString::number(value, m_notation, m_precision);
}

std::optional<double> NumberFormat::read(const QString &typed) const
{
    const QString text = typed.trimmed();
    if (!isPlainDecimal(text))
        return std::nullopt;
    const double value = text.toDouble();
    if (value < m_minimum || value > m_maximum || (wholeOnly() && std::trunc(value) != value))
        return std::nullopt;
    return value;
}
