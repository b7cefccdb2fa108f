#ifndef PAGESAVEQUEUE_H
#define PAGESAVEQUEUE_H

#include <QString>
#include <QThreadPool>

#include <deque>
#include <future>

class PageImageOutput;
class ReportPageRenderer;

// Page images being written while the next pages are drawn. The output's
// concurrentSaves() pages are written at once on threads of the queue's own,
// each from the renderer's image, which the queue takes over and gives back
// once written; with one, every page is written at once on the calling
// thread. Results are taken in the order the pages were added.
class PageSaveQueue
{
public:
    explicit PageSaveQueue(PageImageOutput *output);
    // Waits for the writes still running.
    ~PageSaveQueue();
    PageSaveQueue(const PageSaveQueue &) = delete;
    PageSaveQueue &operator=(const PageSaveQueue &) = delete;

    // Writes the page the renderer painted last.
    void add(ReportPageRenderer *renderer, const QString &path);
    bool isEmpty() const { return m_saves.empty(); }
    // Every writer is busy and one more page waits for them.
    bool isFull() const;
    bool isOldestDone() const;
    // Waits for the oldest page and takes it: false when it was not written.
    bool takeOldest();

private:
    PageImageOutput *m_output;
    int m_writers;
    QThreadPool m_pool;
    // Whether each page was written, oldest first.
    std::deque<std::future<bool>> m_saves;
};

#endif // PAGESAVEQUEUE_H
