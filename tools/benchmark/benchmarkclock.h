#ifndef BENCHMARKCLOCK_H
#define BENCHMARKCLOCK_H

#include <functional>

class BenchmarkClock
{
public:
    // Wall time in seconds of the fastest of five runs.
    static double bestOfFive(const std::function<void()> &work);
};

#endif // BENCHMARKCLOCK_H
