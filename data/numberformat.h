#ifndef NUMBERFORMAT_H
#define NUMBERFORMAT_H

#include <QString>

#include <optional>

// How a numeric field shows its stored value and which typed texts it takes.
// A field takes a plain decimal number with a point ("12", "-3.5", ".5"),
// spaces around it allowed, within its range; a field shown without decimals
// takes whole numbers only, written with or without zero decimals ("3" or
// "3.0", not "3.5"). Exponents, commas, units and other text are refused, so
// that no typo is read as a guessed value. The range a field takes lies
// within what its stored type holds (an int, a float).
class NumberFormat
{
public:
    // Whole numbers of the 32-bit fields, shown without decimals.
    static NumberFormat whole();
    // Any value of a float field, shown with this many decimals.
    static NumberFormat fixed(int decimals);
    // Any value of a float field, shown with up to six significant digits.
    static NumberFormat significant();
    // This format taking [minimum, maximum], within what its type holds.
    NumberFormat within(double minimum, double maximum) const;
    // This format from minimum up to the largest value of its type.
    NumberFormat atLeast(double minimum) const;
    // This format from its smallest step above 0 (1, 0.1, 0.01 ...) up.
    NumberFormat positive() const;

    QString text(double value) const;
    // The typed number, or nothing when the text is not one this field takes.
    std::optional<double> read(const QString &typed) const;

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    // Whether the range ends before the smallest or largest value of the type.
    bool boundedBelow() const { return m_minimum > m_lowest; }
    bool boundedAbove() const { return m_maximum < m_highest; }
    bool wholeOnly() const { return m_notation == 'f' && m_precision == 0; }

private:
    NumberFormat(char notation, int precision, double lowest, double highest);

    char m_notation;
    int m_precision;
    // What the stored type holds.
    double m_lowest;
    double m_highest;
    // What the field takes.
    double m_minimum;
    double m_maximum;
};

#endif // NUMBERFORMAT_H
