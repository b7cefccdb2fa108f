/*
 * Each write, done inline or on the pool, leaves a future at the back of m_saves, and takeOldest()
 * reads them from the front, so a page written early still waits for its turn.
 */
#include "pagesavequeue.h"

#include "pageimageoutput.h"
#include "reportpagerenderer.h"

#include <QImage>
#include <QRunnable>

#include <algorithm>
#include <chrono>
#include <memory>

PageSaveQueue::PageSaveQueue(PageImageOutput *output)
    : m_output(output)
    , m_writers(std::max(1, output->concurrentSaves()))
{
    m_pool.setMaxThreadCount(m_writers);
}

PageSaveQueue::~PageSaveQueue()
{
    m_pool.waitForDone();
}

void PageSaveQueue::add(ReportPageRenderer *renderer, const QString &path)
{
    // The future is ready before add() returns, so takeOldest() does not block on this road.
    if (m_writers == 1) {
        std::promise<bool> written;
        written.set_value(m_output->savePage(renderer->image(), path));
        m_saves.push_back(written.get_future());
        return;
    }
    // The renderer outlives the queue, which waits for every write.
    auto save = std::make_shared<std::packaged_task<bool()>>(
        [output = m_output, renderer, page = renderer->takeImage(), path]() mutable {
            const bool written = output->savePage(page, path);
            renderer->giveBack(std::move(page));
            return written;
        });
    m_saves.push_back(save->get_future());
    // The runnable shares the task through a pointer, as a packaged_task can be moved but not
    // copied.
    m_pool.start(QRunnable::create([save] { (*save)(); }));
}

bool PageSaveQueue::isFull() const
{
    // With 3 writers the queue is full at 4 untaken results, finished ones included.
    return int(m_saves.size()) > m_writers;
}

bool PageSaveQueue::isOldestDone() const
{
    return !m_saves.empty()
           && m_saves.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool PageSaveQueue::takeOldest()
{
    // The queue must not be empty here; get() blocks until the write ends.
    const bool written = m_saves.front().get();
    m_saves.pop_front();
    return written;
}
