#ifndef GB18030TEXT_H
#define GB18030TEXT_H

#include <QByteArray>
#include <QString>

// Fixed-width gb18030 text fields of the record layouts: zero-padded, with no
// terminator when the text fills the field.
class Gb18030Text
{
public:
    // Decodes up to the first zero byte or the end of the field.
    static QString decode(const char *field, int width);
    // Zero-fills the field and copies the encoded text, cut after the last
    // whole character that fits.
    static void encode(const QString &text, char *field, int width);

    static QByteArray toBytes(const QString &text);
    // Length of the longest prefix of bytes that ends on a character boundary
    // and is not longer than limit.
    static int wholeCharacterPrefix(const QByteArray &bytes, int limit);
};

#endif // GB18030TEXT_H
