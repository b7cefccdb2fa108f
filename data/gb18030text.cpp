/*
 * Converts between QString and fixed-width GB18030 fields. Encoding turns the whole text into
 * bytes first, then walks them character by character to find how many fit, so a field never ends
 * in half a character.
 */
#include "gb18030text.h"

#include <QTextCodec>

#include <cstring>

namespace {

QTextCodec *codec()
{
    static QTextCodec *const gb18030 = QTextCodec::codecForName("GB18030");
    return gb18030;
}

// gb18030 sequences are one byte (< 0x80), two bytes, or four bytes when the
// second byte is a digit 0x30..0x39.
int sequenceLength(const QByteArray &bytes, int at)
{
    const auto lead = static_cast<unsigned char>(bytes.at(at));
    if (lead < 0x80)
        return 1;
    if (at + 1 < bytes.size()) {
        const auto second = static_cast<unsigned char>(bytes.at(at + 1));
        if (second >= 0x30 && second <= 0x39)
            return 4;
    }
    return 2;
}

} // namespace

QString Gb18030Text::decode(const char *field, int width)
{
    // Bytes of a multi-byte sequence are never zero, so the first zero is padding; without one the
    // text fills the whole width.
    const auto end = static_cast<const char *>(std::memchr(field, 0, static_cast<size_t>(width)));
    const int length = end ? static_cast<int>(end - field) : width;
    return codec()->toUnicode(field, length);
}

void Gb18030Text::encode(const QString &text, char *field, int width)
{
    const QByteArray bytes = toBytes(text);
    // Clearing the whole field first removes older text and supplies the padding.
    std::memset(field, 0, static_cast<size_t>(width));
    std::memcpy(field, bytes.constData(), static_cast<size_t>(wholeCharacterPrefix(bytes, width)));
}

QByteArray Gb18030Text::toBytes(const QString &text)
{
    return codec()->fromUnicode(text);
}

int Gb18030Text::wholeCharacterPrefix(const QByteArray &bytes, int limit)
{
    int length = 0;
    while (length < bytes.size()) {
        const int next = length + sequenceLength(bytes, length);
        // Three two-byte characters with a limit of 5 reach 2, then 4; the next end, 6, is too
        // far, so 4 is returned.
        if (next > limit)
            break;
        length = next;
    }
    return length;
}
