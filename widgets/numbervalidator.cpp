/*
 * Filters keystrokes of a numeric field against its format and words the hint on what the field
 * takes. Typing is judged leniently by validate, since a half-typed number may still become valid;
 * whether the finished text counts is decided by takes.
 */
#include "numbervalidator.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace {

// Ten significant digits hide binary rounding: 0.1 shows as 0.1, and 2.50 as 2.5.
QString bound(double value)
{
    return QString::number(value, 'g', 10);
}

} // namespace

NumberValidator::NumberValidator(QLineEdit *edit, const NumberFormat &format)
    : FieldValidator(edit)
    , m_format(format)
{
}

void NumberValidator::attach(QLineEdit *edit, const NumberFormat &format)
{
    // A field that already has a validator keeps it and just gets the new format, so repeated
    // calls do not pile up validators.
    if (auto *validator = edit->findChild<NumberValidator *>(QString(), Qt::FindDirectChildrenOnly))
        validator->m_format = format;
    else
        new NumberValidator(edit, format);
}

const NumberFormat *NumberValidator::formatOf(const QLineEdit *edit)
{
    const auto *validator = qobject_cast<const NumberValidator *>(edit->validator());
    return validator ? &validator->m_format : nullptr;
}

QString NumberValidator::whatItTakes(const NumberFormat &format)
{
    const bool whole = format.wholeOnly();
    if (format.boundedAbove())
        return (whole ? tr("可输入 %1 至 %2 的整数") : tr("可输入 %1 至 %2 的数"))
            .arg(bound(format.minimum()), bound(format.maximum()));
    if (format.boundedBelow())
        return (whole ? tr("可输入不小于 %1 的整数") : tr("可输入不小于 %1 的数")).arg(bound(format.minimum()));
    return whole ? tr("可输入整数") : tr("可输入数字");
}

// Any prefix of a plain decimal is kept while typing; a value that only moves
// further from the range as digits are added is refused at once.
QValidator::State NumberValidator::validate(QString &input, int &) const
{
    static const QRegularExpression partial(QStringLiteral("^\\s*([+-]?)\\d*\\.?\\d*\\s*$"));
    const QRegularExpressionMatch match = partial.match(input);
    if (!match.hasMatch())
        return Invalid;
    // With no negative numbers in range, the sign is refused before a digit follows.
    if (match.captured(1) == QLatin1String("-") && m_format.minimum() >= 0)
        return Invalid;
    bool isNumber = false;
    const double value = input.trimmed().toDouble(&isNumber);
    // For 5 to 100, 150 is refused because more digits only enlarge it, but 3 stays because it can
    // become 30. A lone sign or point is not a number yet and skips this test.
    if (isNumber
        && ((value > m_format.maximum() && m_format.maximum() >= 0)
            || (value < m_format.minimum() && m_format.minimum() <= 0)))
        return Invalid;
    // Empty or unfinished text passes here too, so this result does not mean that the value is in
    // range.
    return Acceptable;
}
