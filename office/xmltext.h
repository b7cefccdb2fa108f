#ifndef XMLTEXT_H
#define XMLTEXT_H

#include <QString>

// Texts bound for the XML of an office document. XML 1.0 allows no control
// character but tab, line feed and carriage return, no lone surrogate and
// neither U+FFFE nor U+FFFF; a header text read from a file may hold any of
// them, and one of them in a part makes the whole document unreadable.
class XmlText
{
public:
    // The text without the characters XML forbids.
    static QString allowed(const QString &text);
};

#endif // XMLTEXT_H
