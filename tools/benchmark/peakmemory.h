#ifndef PEAKMEMORY_H
#define PEAKMEMORY_H

#include <QStringList>

// Peak resident memory of a piece of work, measured in a fresh process of the
// benchmark itself so that nothing allocated before can hide or inflate it.
class PeakMemory
{
public:
    static constexpr char Option[] = "--peak-memory";

    // Runs the benchmark program with Option and the arguments; returns the
    // number of bytes the child printed, or -1.
    static qint64 measureInChild(const QStringList &arguments);
    // In the child: the peak resident size so far, minus the size at start.
    static qint64 growthSinceStart();
    static void markStart();

private:
    static qint64 peakResident();
    static qint64 s_start;
};

#endif // PEAKMEMORY_H
