#ifndef BENCHMARKCLOCK_H
#define BENCHMARKCLOCK_H

#include <functional>

class BenchmarkClock
{
public:
    // Wall time in seconds of the fastest of five runs.
    static double bestOfFive(const std::function<void()> &work);
    // The same with prepare run before each run, outside the time.
    static double bestOfFive(const std::function<void()> &prepare, const std::function<void()> &work);
};

#endif // BENCHMARKCLOCK_H
