#ifndef WORKERJOB_H
#define WORKERJOB_H

#include <QList>
#include <QObject>
#include <QThread>
#include <QtTest>

// Runs one job slot of a report engine on a worker thread of its own, as the
// report host does, and returns the progress codes in the order they arrived;
// -1 is appended when the job did not end (code 0 or 1) within the timeout,
// which only catches a job that hangs: sanitizer builds on a loaded machine
// take several times longer than a user waits.
// The engine is back on the calling thread afterwards.
template <typename Engine>
QList<int> runJobOnWorker(Engine *engine, const char *slot, int timeoutMs = 120000)
{
    QThread worker;
    QList<int> codes;
    QObject receiver;
    QObject::connect(engine, &Engine::progressPrompt, &receiver, [&codes](int code) { codes.append(code); },
                     Qt::QueuedConnection);
    QThread *home = engine->thread();
    engine->moveToThread(&worker);
    worker.start();
    QMetaObject::invokeMethod(engine, slot, Qt::QueuedConnection);
    const bool ended = QTest::qWaitFor([&codes] { return !codes.isEmpty() && codes.last() <= 1; }, timeoutMs);
    QMetaObject::invokeMethod(engine, [engine, home] { engine->moveToThread(home); }, Qt::BlockingQueuedConnection);
    worker.quit();
    worker.wait();
    if (!ended)
        codes.append(-1);
    return codes;
}

#endif // WORKERJOB_H
