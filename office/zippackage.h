#ifndef ZIPPACKAGE_H
#define ZIPPACKAGE_H

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>

// The zip container of Office Open XML files: part name -> bytes, read from
// memory and written straight into a file, as AtomicFileWrite writes one.
class ZipPackage
{
public:
    using Parts = QMap<QString, QByteArray>;
    // The share of the archive written, from 0 to 1.
    using Progress = std::function<void(double done)>;

    // False (with a reason) for anything that is not a readable zip, or one
    // too large to be a document of ours.
    static bool read(const QByteArray &archive, Parts *parts, QString *error);
    // Pictures are stored as they are, everything else deflated; every entry
    // carries the same time, so the same parts give the same bytes. The
    // archive is written as it is made, without a copy of it in memory.
    static bool save(const Parts &parts, const QString &path, QString *error, const Progress &progress = {});
};

#endif // ZIPPACKAGE_H
