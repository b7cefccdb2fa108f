/*
 * Limits a line edit's text by its encoded length in bytes, not by its number of characters.
 */
#include "headertextvalidator.h"

#include "gb18030text.h"

HeaderTextValidator::HeaderTextValidator(QLineEdit *edit, int bytes)
    : FieldValidator(edit)
    , m_bytes(bytes)
{
}

void HeaderTextValidator::attach(QLineEdit *edit, FileHeader::TextField field)
{
    new HeaderTextValidator(edit, field.width);
}

QString HeaderTextValidator::whatItTakes() const
{
    return tr("最多 %1 个字节（一个汉字占 2 个字节）").arg(m_bytes);
}

QValidator::State HeaderTextValidator::validate(QString &input, int &) const
{
    // Invalid, unlike Intermediate, makes the line edit refuse the keystroke.
    return Gb18030Text::toBytes(input).size() <= m_bytes ? Acceptable : Invalid;
}
