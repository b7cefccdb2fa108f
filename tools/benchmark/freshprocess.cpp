/*
 * Times a road in child processes of the benchmark's own executable and passes the figures back
 * over standard output. measure starts one child per run with the option, the road and the file
 * name as arguments; the child's main hands these to serve, which runs the road and prints seconds
 * and bytes on one line for measure to parse. The two ends must agree on the order of the
 * arguments and of the figures.
 */
#include "freshprocess.h"

#include "peakmemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <limits>

FreshProcess::Figures FreshProcess::measure(const QString &road, const QString &fileName, int runs)
{
    Figures best;
    best.seconds = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(Option), road, fileName});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            qFatal("the fresh process of %s failed: %s", qPrintable(road), child.readAllStandardError().constData());
        const QStringList figures = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
        bool secondsOk = false;
        bool bytesOk = false;
        const double seconds = figures.value(0).toDouble(&secondsOk);
        const qint64 bytes = figures.value(1).trimmed().toLongLong(&bytesOk);
        if (!secondsOk || !bytesOk)
            qFatal("the fresh process of %s printed no figures", qPrintable(road));
        best.seconds = std::min(best.seconds, seconds);
        // The time and the peak are kept separately, so they may come from different runs.
        best.peakBytes = std::max(best.peakBytes, bytes);
    }
    return best;
}

int FreshProcess::serve(const QStringList &arguments, const Road &run)
{
    // Marked before the timer starts, so that reading the process status is not timed.
    PeakMemory::markStart();
    QElapsedTimer timer;
    timer.start();
    const std::shared_ptr<const void> kept = run(arguments.value(2), arguments.value(3));
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("%.9f %lld\n", seconds, PeakMemory::growthSinceStart());
    return 0;
}
