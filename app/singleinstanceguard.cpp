#include "singleinstanceguard.h"

#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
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
// on a removed file would guard nothing.
SingleInstanceGuard::Outcome SingleInstanceGuard::tryAcquire()
{
    if (m_descriptor >= 0)
        return Outcome::Acquired;
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return unavailable(QStringLiteral("folder cannot be made"));
    const int descriptor = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return unavailable(QString::fromLocal8Bit(std::strerror(errno)));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        m_descriptor = descriptor;
        return Outcome::Acquired;
    }
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK)
        return Outcome::HeldByAnotherCopy;
    return unavailable(QString::fromLocal8Bit(std::strerror(error)));
}

SingleInstanceGuard::Outcome SingleInstanceGuard::unavailable(const QString &reason)
{
    m_failure = QStringLiteral("%1: %2").arg(m_path, reason);
    return Outcome::Unavailable;
}
