#ifndef EVALUATIONBENCHMARK_H
#define EVALUATIONBENCHMARK_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QList>
#include <QString>

// Evaluation of every section of a raw cross-hole file, serially and on all
// cores, against FFTW computing one transform per wave at the size the
// program transforms (complex and real-input plans); and the whole opening
// of the file (validate, read, convert, evaluate on all cores) in a fresh
// process, as the program first opens it, against one read of the file into
// fresh memory on huge pages.
class EvaluationBenchmark
{
public:
    struct LoadedFile
    {
        FileHeader header;
        QList<WaveGroupPtr> groups;
        QList<WaveAnalyzeInfoPtr> points;
    };

    // The road of the fresh process, and what it does.
    static constexpr char RawOpenRoad[] = "raw-open";
    static LoadedFile openRawFile(const QString &fileName);

    EvaluationBenchmark(const QString &label, const QString &fileName);
    void run();

private:
    static LoadedFile load(const QString &fileName);
    static void evaluate(LoadedFile *file, int threads);

    QString m_label;
    QString m_fileName;
};

#endif // EVALUATIONBENCHMARK_H
