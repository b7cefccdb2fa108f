#ifndef REPORTPAGEBENCHMARK_H
#define REPORTPAGEBENCHMARK_H

#include "benchmarkoptions.h"
#include "reportpagerenderer.h"

class HvrWordOperation;

// Time to render every report page of a generated pile (by default 1200
// points, six sections, 2048 samples) at the page-image size, 2008 x 2480
// px, against the time to fill as many images of that size with one colour;
// prints both, their ratio and the pages per second. Needs a QGuiApplication.
class ReportPageBenchmark
{
public:
    explicit ReportPageBenchmark(const BenchmarkOptions::Pile &pile);
    void run();

    // Feeds engine a generated analysed pile with the print settings of a
    // newly opened file: every page kind and table column.
    static void loadPile(HvrWordOperation *engine, const BenchmarkOptions::Pile &pile);
    // The pages of the report in print order, the data tables cut as the
    // page image export cuts them; the single-pile report page first when asked.
    static QVector<ReportPageRenderer::Page> reportPages(HvrWordOperation &engine, int sections,
                                                        bool withPileReport);

private:
    BenchmarkOptions::Pile m_pile;
};

#endif // REPORTPAGEBENCHMARK_H
