#ifndef ATOMICFILEWRITE_H
#define ATOMICFILEWRITE_H

#include <QByteArray>
#include <QString>

class QIODevice;

// Writes a whole file through a temporary file in the target folder that
// replaces the target only when every byte is on disk: a failed write leaves
// whatever was there before (or nothing) under the chosen name.
class AtomicFileWrite
{
public:
    // Refuses targets that exist and are not regular files (folders, devices).
    static bool write(const QString &path, const QByteArray &bytes, QString *error);

private:
    static bool writeWhole(QIODevice *file, const QByteArray &bytes);
};

#endif // ATOMICFILEWRITE_H
