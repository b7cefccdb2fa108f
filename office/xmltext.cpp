#include "xmltext.h"

#include <algorithm>

namespace {

bool isAllowedUnit(QChar c)
{
    const ushort u = c.unicode();
    return u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u <= 0xFFFD);
}

// Length of the allowed character at i: 2 for a surrogate pair, 1 for a
// single unit, 0 for a forbidden one.
int allowedLength(const QString &text, int i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate())
        return i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 0;
    return isAllowedUnit(c) ? 1 : 0;
}

} // namespace

QString XmlText::allowed(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    bool dropped = false;
    for (int i = 0; i < text.size();) {
        const int length = allowedLength(text, i);
        if (length == 0) {
            dropped = true;
            ++i;
            continue;
        }
        kept.append(text.midRef(i, length));
        i += length;
    }
    return dropped ? kept : text;
}
