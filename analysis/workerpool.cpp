#include "workerpool.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// A run shared by the caller and its helpers. A helper that starts after
// every block was taken finds none and leaves without touching the work,
// which may be gone by then.
struct Run
{
    int count;
    int block;
    const std::function<void(int)> *work;
    std::atomic<int> next{0};
    QSemaphore blocksDone;

    // The blocks this thread did.
    int takeBlocks()
    {
        int done = 0;
        for (int begin = next.fetch_add(block); begin < count; begin = next.fetch_add(block)) {
            for (int i = begin; i < std::min(begin + block, count); ++i)
                (*work)(i);
            ++done;
        }
        return done;
    }
};

class Helper : public QRunnable
{
public:
    explicit Helper(std::shared_ptr<Run> run)
        : m_run(std::move(run))
    {
    }

    void run() override { m_run->blocksDone.release(m_run->takeBlocks()); }

private:
    std::shared_ptr<Run> m_run;
};

QThreadPool &pool()
{
    static QThreadPool *const threads = [] {
        auto *created = new QThreadPool;
        created->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        // Kept ready between the evaluations of a session.
        created->setExpiryTimeout(-1);
        return created;
    }();
    return *threads;
}

} // namespace

int WorkerPool::threadCount()
{
    return pool().maxThreadCount();
}

void WorkerPool::forEach(int count, int threads, int block, const std::function<void(int)> &work)
{
    const int blocks = (count + block - 1) / block;
    const int helpers = std::clamp(threads - 1, 0, std::min(threadCount(), blocks - 1));
    if (helpers <= 0) {
        for (int i = 0; i < count; ++i)
            work(i);
        return;
    }
    auto run = std::make_shared<Run>();
    run->count = count;
    run->block = block;
    run->work = &work;
    for (int h = 0; h < helpers; ++h)
        pool().start(new Helper(run));
    const int own = run->takeBlocks();
    run->blocksDone.acquire(blocks - own);
}
