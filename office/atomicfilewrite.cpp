#include "atomicfilewrite.h"

#include <QFileInfo>
#include <QSaveFile>

bool AtomicFileWrite::write(const QString &path, const QByteArray &bytes, QString *error)
{
    const QFileInfo target(path);
    if (path.isEmpty() || (target.exists() && !target.isFile())) {
        *error = QStringLiteral("%1 is not a file that can be written").arg(path);
        return false;
    }
    QSaveFile file(path);
    // Unbuffered: Qt 5.15's commit() does not notice a buffer flush that
    // fails (a full disk), and would put the cut file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeWhole(&file, bytes) || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// A short write goes on with the rest: only a write the system refuses
// leaves its reason (a full disk) in the file's errorString().
bool AtomicFileWrite::writeWhole(QIODevice *file, const QByteArray &bytes)
{
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = file->write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}
