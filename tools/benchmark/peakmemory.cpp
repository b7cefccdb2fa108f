#include "peakmemory.h"

#include <QCoreApplication>
#include <QProcess>

#include <sys/resource.h>

qint64 PeakMemory::s_start = 0;

qint64 PeakMemory::peakResident()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

void PeakMemory::markStart()
{
    s_start = peakResident();
}

qint64 PeakMemory::growthSinceStart()
{
    return peakResident() - s_start;
}

qint64 PeakMemory::measureInChild(const QStringList &arguments)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), QStringList{QLatin1String(Option)} + arguments);
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const qint64 bytes = child.readAllStandardOutput().trimmed().toLongLong(&ok);
    return ok ? bytes : -1;
}
