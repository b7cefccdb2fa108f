/*
 * Fills a temporary file and lets commit() put it in the target's place. Both write() forms end in
 * the one taking a Fill.
 */
#include "atomicfilewrite.h"

#include <QFileInfo>
#include <QSaveFile>

bool AtomicFileWrite::write(const QString &path, const QByteArray &bytes, QString *error)
{
    return write(
        path, [&bytes](QFileDevice *file, QString *) { return writeWhole(file, bytes.constData(), bytes.size()); }, error);
}

bool AtomicFileWrite::write(const QString &path, const Fill &fill, QString *error)
{
    const QFileInfo target(path);
    // A path where nothing exists yet passes.
    if (path.isEmpty() || (target.exists() && !target.isFile())) {
        *error = QStringLiteral("%1 is not a file that can be written").arg(path);
        return false;
    }
    QSaveFile file(path);
    // Unbuffered: Qt 5.15's commit() does not notice a buffer flush that
    // fails (a full disk), and would put the cut file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    QString fillError;
    // Returning without a commit drops the temporary file and leaves the target as it was.
    if (!fill(&file, &fillError) || !file.commit()) {
        *error = fillError.isEmpty() ? file.errorString() : fillError;
        return false;
    }
    return true;
}

bool AtomicFileWrite::writeWhole(QIODevice *file, const char *bytes, qint64 size)
{
    for (qint64 written = 0; written < size;) {
        const qint64 count = file->write(bytes + written, size - written);
        // Zero counts as a failure too, or the loop might never end. After 4 of 10 bytes the next
        // round asks for 6.
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}
