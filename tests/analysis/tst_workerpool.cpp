/*
 * Checks that WorkerPool::forEach does each item exactly once, for one run and for runs that
 * overlap. Both tests go through runCounting, which gives each item its own counter and returns
 * the counters when the run has ended. A missed item then shows as 0 and a repeated one as 2.
 */
#include "workerpool.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class TestWorkerPool : public QObject
{
    Q_OBJECT

private slots:
    void everyItemOnce_data();
    void everyItemOnce();
    void runsAtOnceFromSeveralThreads();
};

namespace {

// How often each item was done.
std::unique_ptr<std::atomic<int>[]> runCounting(int count, int threads, int block)
{
    // The trailing parentheses set the counters to zero.
    std::unique_ptr<std::atomic<int>[]> done(new std::atomic<int>[size_t(count)]());
    // The items refer to the local done, so forEach must not return before the last item has
    // finished.
    WorkerPool::forEach(count, threads, block, [&done](int i) { done[size_t(i)].fetch_add(1); });
    return done;
}

} // namespace

void TestWorkerPool::everyItemOnce_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("block");
    QTest::newRow("nothing") << 0 << 8 << 8;
    QTest::newRow("fewer items than a block") << 5 << 8 << 8;
    QTest::newRow("serial") << 100 << 1 << 8;
    // 1003 items make 125 full blocks of 8 and a last one of 3.
    QTest::newRow("blocks that do not fill the last") << 1003 << 4 << 8;
    QTest::newRow("more threads than the pool has") << 5000 << 64 << 1;
}

void TestWorkerPool::everyItemOnce()
{
    QFETCH(int, count);
    QFETCH(int, threads);
    QFETCH(int, block);
    const auto done = runCounting(count, threads, block);
    for (int i = 0; i < count; ++i)
        QCOMPARE(done[size_t(i)].load(), 1);
}

// Runs started while the pool's threads work for others still end, each
// item done once, since every caller takes items itself.
void TestWorkerPool::runsAtOnceFromSeveralThreads()
{
    constexpr int Runs = 4;
    constexpr int Count = 2000;
    // Sized before the threads start, so each caller writes its own slot and nothing is moved
    // meanwhile.
    std::vector<std::unique_ptr<std::atomic<int>[]>> results(Runs);
    std::vector<std::thread> callers;
    for (int r = 0; r < Runs; ++r)
        callers.emplace_back([&results, r] { results[size_t(r)] = runCounting(Count, 8, 2); });
    // Joined before the checks: a failed QCOMPARE returns, and destroying a joinable thread ends
    // the program.
    for (std::thread &caller : callers)
        caller.join();
    for (const auto &done : results) {
        for (int i = 0; i < Count; ++i)
            QCOMPARE(done[size_t(i)].load(), 1);
    }
}

QTEST_GUILESS_MAIN(TestWorkerPool)

#include "tst_workerpool.moc"
