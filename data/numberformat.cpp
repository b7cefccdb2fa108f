#include "numberformat.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

constexpr int SignificantDigits = 6;

bool isPlainDecimal(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return decimal.match(text).hasMatch();
}

} // namespace

NumberFormat::NumberFormat(char notation, int precision, double minimum, double maximum)
    : m_notation(notation)
    , m_precision(precision)
    , m_minimum(minimum)
    , m_maximum(maximum)
{
}

NumberFormat NumberFormat::whole(double minimum, double maximum)
{
    return NumberFormat('f', 0, minimum, maximum);
}

NumberFormat NumberFormat::whole()
{
    return whole(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
}

NumberFormat NumberFormat::fixed(int decimals)
{
    const double largest = std::numeric_limits<float>::max();
    return NumberFormat('f', decimals, -largest, largest);
}

NumberFormat NumberFormat::significant()
{
    NumberFormat format = fixed(SignificantDigits);
    format.m_notation = 'g';
    return format;
}

NumberFormat NumberFormat::within(double minimum, double maximum) const
{
    return NumberFormat(m_notation, m_precision, minimum, maximum);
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
    const bool wholeOnly = m_notation == 'f' && m_precision == 0;
    if (value < m_minimum || value > m_maximum || (wholeOnly && std::trunc(value) != value))
        return std::nullopt;
    return value;
}
