/*
 * Describes what a cell accepts as a number format, a flag for taking nothing and a text for the
 * refusal. The factories start from the default rule and change those parts; read() looks at the
 * flag before the format.
 */
#include "cellentryrule.h"

#include "numbervalidator.h"
#include "tablewidgetitem.h"

CellEntryRule::CellEntryRule()
    : m_format(TableWidgetItem::format())
{
}

CellEntryRule CellEntryRule::within(double minimum, double maximum, const QString &whatItTakes)
{
    CellEntryRule rule;
    rule.m_format = rule.m_format.within(minimum, maximum);
    rule.m_whatItTakes = whatItTakes;
    return rule;
}

CellEntryRule CellEntryRule::none(const QString &why)
{
    CellEntryRule rule;
    rule.m_takesNone = true;
    rule.m_whatItTakes = why;
    return rule;
}

CellEntryRule CellEntryRule::soundTimes(const std::optional<SampleTimes> &times, int decimals)
{
    if (!times)
        return none(tr("该测点的采样间隔或采样点数无效，不能输入声时"));
    // The limits pass through their displayed text so that range and note agree: with one decimal,
    // a first time of 12.34 is named as 12.3 and the lower limit becomes 12.3 too.
    const QString first = QString::number(double(times->first), 'f', decimals);
    const QString last = QString::number(double(times->last), 'f', decimals);
    return within(first.toDouble(), last.toDouble(), tr("可输入 %1 至 %2 μs 的声时").arg(first, last));
}

std::optional<double> CellEntryRule::read(const QString &typed) const
{
    return m_takesNone ? std::nullopt : m_format.read(typed);
}

QString CellEntryRule::whatItTakes() const
{
    return m_whatItTakes.isEmpty() ? NumberValidator::whatItTakes(m_format) : m_whatItTakes;
}
