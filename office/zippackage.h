#ifndef ZIPPACKAGE_H
#define ZIPPACKAGE_H

#include <QByteArray>
#include <QMap>
#include <QString>

// The zip container of Office Open XML files: part name -> bytes, read from
// and written to memory, so that writing a file is one atomic step elsewhere.
class ZipPackage
{
public:
    using Parts = QMap<QString, QByteArray>;

    // False (with a reason) for anything that is not a readable zip, or one
    // too large to be a document of ours.
    static bool read(const QByteArray &archive, Parts *parts, QString *error);
    // Pictures are stored as they are, everything else deflated; every entry
    // carries the same time, so the same parts give the same bytes.
    static bool write(const Parts &parts, QByteArray *archive, QString *error);
};

#endif // ZIPPACKAGE_H
