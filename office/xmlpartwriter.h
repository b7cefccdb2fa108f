#ifndef XMLPARTWRITER_H
#define XMLPARTWRITER_H

#include <QByteArray>

class QDomDocument;

// The bytes of an XML part of a package, written from its DOM with the
// attributes of every element in name order. QDomDocument keeps attributes
// in a hash whose order changes from one run of the program to the next, so
// its own output would not give the same bytes for the same document.
class XmlPartWriter
{
public:
    static QByteArray write(const QDomDocument &document);
};

#endif // XMLPARTWRITER_H
