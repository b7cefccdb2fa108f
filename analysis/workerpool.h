#ifndef WORKERPOOL_H
#define WORKERPOOL_H

#include <functional>

// Threads kept for the program's life that share out the items of a run:
// starting a run wakes them instead of creating threads each time. The
// calling thread takes items too, so a run ends even while every thread of
// the pool is busy with another run.
class WorkerPool
{
public:
    // The threads the pool may run besides the caller.
    static int threadCount();
    // work(i) for every i in [0, count), by at most `threads` threads (the
    // caller included), each taking `block` items at a time; returns when
    // every item was done. Each item is done by exactly one thread.
    static void forEach(int count, int threads, int block, const std::function<void(int)> &work);
};

#endif // WORKERPOOL_H
