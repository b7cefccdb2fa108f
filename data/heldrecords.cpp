#include "heldrecords.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

// How many states hold each record. A held record stays alive, so its address
// names it for as long as it is counted here.
struct Holds
{
    QMutex mutex;
    QHash<const void *, int> counts;
};

Holds &holds()
{
    static Holds instance;
    return instance;
}

} // namespace

namespace RecordHolds {

void hold(const void *record)
{
    if (!record)
        return;
    Holds &all = holds();
    const QMutexLocker lock(&all.mutex);
    ++all.counts[record];
}

void release(const void *record)
{
    if (!record)
        return;
    Holds &all = holds();
    const QMutexLocker lock(&all.mutex);
    const auto found = all.counts.find(record);
    if (found == all.counts.end())
        return;
    if (--found.value() == 0)
        all.counts.erase(found);
}

bool isHeld(const void *record)
{
    Holds &all = holds();
    const QMutexLocker lock(&all.mutex);
    return all.counts.contains(record);
}

} // namespace RecordHolds
