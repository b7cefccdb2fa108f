#include "peakmemory.h"

#include <QFile>

qint64 PeakMemory::s_start = 0;

// The high-water mark of this process's own memory. The peak that getrusage
// reports is carried over an exec from the process that started it, so a child
// of the benchmark would start at the benchmark's size.
qint64 PeakMemory::peakResident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        qFatal("cannot read the process status");
    const QByteArray key = QByteArrayLiteral("VmHWM:");
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    qFatal("no peak memory in the process status");
    return -1;
}

void PeakMemory::markStart()
{
    s_start = peakResident();
}

qint64 PeakMemory::growthSinceStart()
{
    return peakResident() - s_start;
}
