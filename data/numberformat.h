#ifndef NUMBERFORMAT_H
#define NUMBERFORMAT_H

#include <QString>

#include <optional>

// How a numeric field shows its stored value and which typed texts it takes.
// A field takes a plain decimal number with a point ("12", "-3.5", ".5"),
// spaces around it allowed, within its range; a field shown without decimals
// takes whole numbers only, written with or without zero decimals ("3" or
// "3.0", not "3.5"). Exponents, commas, units and other text are refused, so
// that no typo is read as a guessed value.
class NumberFormat
{
public:
    // Whole numbers within [minimum, maximum], shown without decimals.
    static NumberFormat whole(double minimum, double maximum);
    // Whole numbers of the 32-bit fields.
    static NumberFormat whole();
    // Any value of a float field, shown with this many decimals.
    static NumberFormat fixed(int decimals);
    // Any value of a float field, shown with up to six significant digits.
    static NumberFormat significant();
    // This format with another range.
    NumberFormat within(double minimum, double maximum) const;

    QString text(double value) const;
    // The typed number, or nothing when the text is not one this field takes.
    std::optional<double> read(const QString &typed) const;

private:
    NumberFormat(char notation, int precision, double minimum, double maximum);

    char m_notation;
    int m_precision;
    double m_minimum;
    double m_maximum;
};

#endif // NUMBERFORMAT_H
