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
// of the file (validate, read, convert, evaluate) against one read of it.
class EvaluationBenchmark
{
public:
    EvaluationBenchmark(const QString &label, const QString &fileName);
    void run();

private:
    struct LoadedFile
    {
        FileHeader header;
        QList<WaveGroupPtr> groups;
        QList<WaveAnalyzeInfoPtr> points;
    };

    LoadedFile load() const;
    static void evaluate(LoadedFile *file, int threads);

    QString m_label;
    QString m_fileName;
};

#endif // EVALUATIONBENCHMARK_H
