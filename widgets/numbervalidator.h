#ifndef NUMBERVALIDATOR_H
#define NUMBERVALIDATOR_H

#include "fieldvalidator.h"
#include "numberformat.h"

// A numeric field: keystrokes that can make no number of the field's format
// are refused (letters, a sign where no negative number is taken, a number
// beyond its range on the far side of zero). What is left is taken or
// refused as a whole by takeNumber when the field is read.
class NumberValidator : public FieldValidator
{
    Q_OBJECT

public:
    // Makes edit a numeric field of this format, or gives it this format when
    // it is one already.
    static void attach(QLineEdit *edit, const NumberFormat &format);
    // The format of a numeric field; nullptr for any other edit.
    static const NumberFormat *formatOf(const QLineEdit *edit);
    // What a field of this format takes, in the current language.
    static QString whatItTakes(const NumberFormat &format);

    QString whatItTakes() const override { return whatItTakes(m_format); }
    // A number of the format within its range.
    bool takes(const QString &text) const override { return m_format.read(text).has_value(); }
    State validate(QString &input, int &pos) const override;

private:
    NumberValidator(QLineEdit *edit, const NumberFormat &format);

    NumberFormat m_format;
};

#endif // NUMBERVALIDATOR_H
