#ifndef SCRIPTEDWORDJOB_H
#define SCRIPTEDWORDJOB_H

#include "hvrwordoperation.h"

#include <QMutex>
#include <QSemaphore>
#include <QThread>

// How the jobs of the scripted engines behave, and what they saw.
struct JobScript
{
    QSemaphore started;      // released when a job starts
    QSemaphore proceed;      // a gated job waits for it
    bool gated = false;
    unsigned long delayMs = 0; // a job works this long before it writes
    bool fails = false;

    QMutex mutex;
    QString seenProject;
    int seenDepth = 0;
    bool seenSplit = false;
};

// A report engine whose Word and image jobs follow the script: the Word job
// writes a one-line document under its file name, the image job writes
// nothing; both report their progress as the real jobs do.
class ScriptedWordJob : public HvrWordOperation
{
    Q_OBJECT

public:
    explicit ScriptedWordJob(JobScript *script)
        : m_script(script)
    {
    }

public slots:
    void createHvrNewWordDoWorker() override
    {
        start();
        if (m_script->fails) {
            emit progressPrompt(0);
            return;
        }
        const bool written = createNewWord(false) && (typeText(QStringLiteral("完整的报告")), close(true));
        finish(written);
    }
    void createHvrImageDoWorker() override
    {
        start();
        finish(!m_script->fails);
    }

private:
    void start()
    {
        m_script->started.release();
        if (m_script->gated)
            m_script->proceed.acquire();
        QThread::msleep(m_script->delayMs);
        QMutexLocker lock(&m_script->mutex);
        m_script->seenProject = fileHeader() ? fileHeader()->projectName() : QString();
        m_script->seenDepth = isWaveDataEmpty() ? 0 : waveData(0)->depth;
        m_script->seenSplit = reportFlags().splitSection;
        emit progressPrompt(10);
    }
    void finish(bool done)
    {
        if (!done) {
            emit progressPrompt(0);
            return;
        }
        emit progressPrompt(100);
        emit progressPrompt(1);
    }

    JobScript *m_script;
};

#endif // SCRIPTEDWORDJOB_H
