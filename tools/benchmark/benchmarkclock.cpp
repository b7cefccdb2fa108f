/*
 * Runs a piece of work five times and keeps the smallest elapsed time, because interference from
 * the rest of the machine can only make a run longer.
 */
#include "benchmarkclock.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

double BenchmarkClock::bestOfFive(const std::function<void()> &work)
{
    return bestOfFive([] {}, work);
}

double BenchmarkClock::bestOfFive(const std::function<void()> &prepare, const std::function<void()> &work)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < 5; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}
