/*
 * Finds out why a write failed or would fail, and words it for the user. Causes travel between the
 * functions as the system's error text, and reason() swaps a known text for a translated one at
 * the end. The probes look at the target, its folder, the size limit and the free space;
 * writeWhole and flush report what their own device call met.
 */
#include "writefailure.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <sys/resource.h>

#include <cerrno>

namespace {

struct KnownError
{
    int number;
    const char *words;
};

// The errors a user can act on; every other error keeps the system's text.
constexpr KnownError knownErrors[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("WriteFailure", "磁盘空间已满")},
    {EDQUOT, QT_TRANSLATE_NOOP("WriteFailure", "磁盘空间已满")},
    {EFBIG, QT_TRANSLATE_NOOP("WriteFailure", "文件超出了系统允许的大小")},
    {EACCES, QT_TRANSLATE_NOOP("WriteFailure", "没有访问权限")},
    {EPERM, QT_TRANSLATE_NOOP("WriteFailure", "没有访问权限")},
    {EROFS, QT_TRANSLATE_NOOP("WriteFailure", "磁盘或文件夹是只读的")},
    {ENOENT, QT_TRANSLATE_NOOP("WriteFailure", "文件或文件夹不存在")},
    {ENOTDIR, QT_TRANSLATE_NOOP("WriteFailure", "路径中有一项不是文件夹")},
    {EISDIR, QT_TRANSLATE_NOOP("WriteFailure", "目标是文件夹")},
    {EEXIST, QT_TRANSLATE_NOOP("WriteFailure", "文件已存在")},
};

// The soft limit counts: with a limit of 1000 bytes, a file of 1000 has reached it and one of 999
// has not.
bool reachedSizeLimit(const QString &path)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return false;
    const QFileInfo file(path);
    return file.exists() && quint64(file.size()) >= quint64(limit.rlim_cur);
}

// A device that wrote part of its buffer reports no error of its own; the
// system's error of the call that took no more is the reason then.
QString failure(const QIODevice &device, int systemError)
{
    return systemError != 0 ? WriteFailure::systemText(systemError) : device.errorString();
}

bool isDiskFull(const QString &path)
{
    // Less than one block free counts as full: with blocks of 4096 bytes, 4095 available is full
    // and 4096 is not. qMax keeps the threshold at one byte or more.
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    return storage.isValid() && storage.bytesAvailable() < qMax(1, storage.blockSize());
}

} // namespace

QString WriteFailure::reason(const QString &systemError)
{
    // Matching is by text, because callers pass on an error string and not a number.
    for (const KnownError &known : knownErrors) {
        if (systemError == systemText(known.number))
            return tr(known.words);
    }
    return systemError;
}

QString WriteFailure::withReason(const QString &message, const QString &systemError)
{
    return withWords(message, reason(systemError));
}

QString WriteFailure::withWords(const QString &message, const QString &words)
{
    return words.isEmpty() ? message : message + QLatin1Char('\n') + tr("原因：%1").arg(words);
}

QString WriteFailure::systemText(int errorNumber)
{
    return qt_error_string(errorNumber);
}

QString WriteFailure::notRegularFile()
{
    return tr("目标不是普通文件");
}

QString WriteFailure::newFileProblem(const QString &folder)
{
    // Climbs to the nearest existing ancestor: for /a/b/c with only /a present, the probe is made
    // in /a.
    QFileInfo existing(QFileInfo(folder).absoluteFilePath());
    while (!existing.exists() && !existing.isRoot())
        existing = QFileInfo(existing.absolutePath());
    if (!existing.isDir())
        return systemText(ENOTDIR);
    // Really creating a file also reveals a read-only disk; the probe is removed when it goes out
    // of scope.
    QTemporaryFile probe(existing.absoluteFilePath() + QStringLiteral("/XXXXXX"));
    return probe.open() ? QString() : probe.errorString();
}

QString WriteFailure::replacementProblem(const QString &path)
{
    // Append keeps the contents; WriteOnly alone would truncate the file being tested.
    QFile file(path);
    if (file.exists() && !file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString();
    const QString folderProblem = newFileProblem(QFileInfo(path).absolutePath());
    return folderProblem.isEmpty() ? probableCause(path) : folderProblem;
}

QString WriteFailure::replacementFailure(const QString &path, const QString &deviceError)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return notRegularFile();
    // With the folder missing, replacementProblem would probe an ancestor instead, so the device's
    // own text is kept.
    const QString found = QFileInfo(target.absolutePath()).isDir() ? replacementProblem(path) : QString();
    return found.isEmpty() ? deviceError : found;
}

bool WriteFailure::writeWhole(QIODevice *device, const char *bytes, qint64 size, QString *error)
{
    // Of 100 bytes with 60 taken, the next pass offers the 40 from offset 60. A size of 0 succeeds
    // without a write.
    for (qint64 written = 0; written < size;) {
        // Cleared so that an errno left by an earlier call is not taken for this write's error.
        errno = 0;
        const qint64 count = device->write(bytes + written, size - written);
        if (count <= 0) {
            *error = failure(*device, errno);
            return false;
        }
        written += count;
    }
    return true;
}

bool WriteFailure::flush(QFileDevice *file, QString *error)
{
    errno = 0;
    if (file->flush())
        return true;
    *error = failure(*file, errno);
    return false;
}

QString WriteFailure::probableCause(const QString &path)
{
    if (reachedSizeLimit(path))
        return systemText(EFBIG);
    if (isDiskFull(path))
        return systemText(ENOSPC);
    return QString();
}
