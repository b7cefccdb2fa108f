#ifndef ATOMICFILEWRITE_H
#define ATOMICFILEWRITE_H

#include <QByteArray>
#include <QString>

#include <functional>

class QFileDevice;
class QIODevice;

// Writes a whole file through a temporary file in the target folder that
// replaces the target only when every byte is on disk: a failed write leaves
// whatever was there before (or nothing) under the chosen name.
class AtomicFileWrite
{
public:
    // Writes into the temporary file, which it may also seek in; false when
    // a write failed, with the reason in *error where it has one.
    using Fill = std::function<bool(QFileDevice *file, QString *error)>;

    // Refuses targets that exist and are not regular files (folders, devices).
    static bool write(const QString &path, const QByteArray &bytes, QString *error);
    static bool write(const QString &path, const Fill &fill, QString *error);
    // Goes on after a short write; false when the system refused a write,
    // with its reason (a full disk) in the device's errorString().
    static bool writeWhole(QIODevice *file, const char *bytes, qint64 size);
};

#endif // ATOMICFILEWRITE_H
