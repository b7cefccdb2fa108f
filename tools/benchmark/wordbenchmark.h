#ifndef WORDBENCHMARK_H
#define WORDBENCHMARK_H

#include "benchmarkoptions.h"

#include <QString>

class HvrWordOperation;

// The report jobs as the program runs them, on a generated pile of six
// sections and 1024 samples: the Word report and the page-image export, each
// against drawing the pages the job draws, in its order, on one engine, which
// is what neither job can do without.
class WordBenchmark
{
public:
    WordBenchmark(const BenchmarkOptions::Pile &pile, const QString &workFolder);
    void run();

private:
    // Seconds to draw the job's pages.
    double drawPages(bool word, int *pageCount);
    // Seconds of one whole job; its files go to a fresh folder. The job's
    // page images are counted.
    double runJob(bool word, int *pageCount) const;
    QString jobFolder(bool word) const;

    BenchmarkOptions::Pile m_pile;
    QString m_workFolder;
};

#endif // WORDBENCHMARK_H
