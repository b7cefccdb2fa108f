#ifndef PEAKMEMORY_H
#define PEAKMEMORY_H

#include <QtGlobal>

// Peak resident memory of a piece of work, measured in a fresh process of the
// benchmark itself (FreshProcess) so that nothing allocated before can hide
// or inflate it.
class PeakMemory
{
public:
    // The peak resident size so far, minus the size at start.
    static qint64 growthSinceStart();
    static void markStart();

private:
    static qint64 peakResident();
    static qint64 s_start;
};

#endif // PEAKMEMORY_H
