#include "singleinstanceguard.h"

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

SingleInstanceGuard::SingleInstanceGuard(const QString &key, const QString &user)
    : m_memory(key + QLatin1Char('_') + user)
{
}

QString SingleInstanceGuard::currentUser()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME");
#else
    return QString::number(getuid());
#endif
}

bool SingleInstanceGuard::tryAcquire()
{
    releaseStaleSegment();
    return m_memory.create(1, QSharedMemory::ReadWrite);
}

// On Unix a segment outlives a process that was killed while holding it, and
// would lock every later start out. Attaching and detaching again removes a
// segment nobody else is attached to and leaves a live holder's one alone.
void SingleInstanceGuard::releaseStaleSegment() const
{
    QSharedMemory probe(m_memory.key());
    if (probe.attach())
        probe.detach();
}
