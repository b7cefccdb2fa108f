#include "singleinstanceguard.h"

#include "settings.h"
#include "writefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char lockFileName[] = "instance.lock";

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &lockFilePath)
    : m_path(lockFilePath)
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

QString SingleInstanceGuard::defaultLockFilePath()
{
    return QFileInfo(configFilePath()).dir().filePath(QLatin1String(lockFileName));
}

// The file is opened for reading only, so that a lock file left in a folder
// that is no longer writable still serves; it is never removed, as a lock
// on a removed file would guard nothing. It is opened without waiting: a pipe
// in its place would otherwise hold the start until something writes to it.
SingleInstanceGuard::Outcome SingleInstanceGuard::tryAcquire()
{
    if (m_descriptor >= 0)
        return Outcome::Acquired;
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return unavailable(WriteFailure::newFileProblem(folder));
    const int descriptor =
        ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return unavailable(WriteFailure::systemText(errno));
    struct stat file;
    if (::fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode)) {
        ::close(descriptor);
        m_notRegularFile = true;
        return Outcome::Unavailable;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        m_descriptor = descriptor;
        return Outcome::Acquired;
    }
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK)
        return Outcome::HeldByAnotherCopy;
    return unavailable(WriteFailure::systemText(error));
}

SingleInstanceGuard::Outcome SingleInstanceGuard::unavailable(const QString &systemError)
{
    m_systemError = systemError;
    return Outcome::Unavailable;
}

QString SingleInstanceGuard::reason() const
{
    return m_notRegularFile ? WriteFailure::notRegularFile() : WriteFailure::reason(m_systemError);
}

QString SingleInstanceGuard::failure() const
{
    return QStringLiteral("%1: %2").arg(m_path, reason());
}

QString SingleInstanceGuard::notice() const
{
    return WriteFailure::withWords(QCoreApplication::translate("SingleInstanceGuard",
                                                               "无法使用单实例锁文件 %1。程序照常启动，"
                                                               "但不能阻止再启动一个本程序。")
                                           .arg(m_path),
                                   reason());
}
