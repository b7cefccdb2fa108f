/*
 * Times the rendering of a whole report and sets it against filling images of the same size with
 * one colour. A generated pile is loaded into a fresh engine, the list of pages is built from that
 * engine, and the renderer then paints the whole list in each timed pass. The engine must be
 * loaded before the pages are listed, because the number of data table pages follows from its
 * point count and font metrics.
 */
#include "reportpagebenchmark.h"

#include "benchmarkclock.h"
#include "datatablepaging.h"
#include "hvrwordoperation.h"
#include "openingdefaults.h"
#include "tmugenerator.h"

#include <cstdio>

using Page = ReportPageRenderer::Page;

ReportPageBenchmark::ReportPageBenchmark(const BenchmarkOptions::Pile &pile)
    : m_pile(pile)
{
}

QVector<Page> ReportPageBenchmark::reportPages(HvrWordOperation &engine, int sections, bool withPileReport)
{
    QVector<Page> pages;
    if (withPileReport)
        pages << [](HvrWordOperation &e, QPainter *p) { e.drawPileReportPage(p); };
    pages << [](HvrWordOperation &e, QPainter *p) { e.drawCurvePage(p); };
    pages << [](HvrWordOperation &e, QPainter *p) { e.drawWaveListPage(p); };
    const int rows = DataTablePaging::rowsPerPage(engine.contentRect().height(),
                                                  DataTablePaging::rowHeight(engine.bodyFont(), engine.pxPerMm()));
    const DataTablePaging paging(engine.waveDataCount(), rows, sections, false);
    for (int i = 0; i < paging.pageCount(); ++i) {
        // Captured by value: the callable is painted after this function has returned, when the
        // loop's paging and i are gone.
        pages << [paging, i](HvrWordOperation &e, QPainter *p) {
            e.drawDataTablePage(p, paging.rowsPerPage(), i, paging.pageCount(), paging.isSecondSet(i));
        };
    }
    pages << [](HvrWordOperation &e, QPainter *p) { e.drawGrayImagePage(p); };
    return pages;
}

void ReportPageBenchmark::loadPile(HvrWordOperation *engine, const BenchmarkOptions::Pile &pile)
{
    GeneratorOptions options;
    options.analysed = true;
    options.points = pile.points;
    options.sections = pile.sections;
    options.samples = pile.samples;
    options.seed = 21;
    options.flaws = {{8.0, 9.5}};
    TmuGenerator generator(options);
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    generator.build(&header, &groups, &infos);
    // Only the analysed points go to the engine.
    groups.clear();
    // The print settings of a newly opened file: every page kind and table column.
    applyReportDefaults(&header, QStringLiteral("基桩检测报告"), false);

    ReportFlags flags;
    flags.waveSampleCount = pile.samples;
    engine->setReportFlags(flags);
    // The header is copied at this point, so the defaults have to be applied before it.
    engine->setFileHeader(FileHeaderPtr::create(header));
    engine->setWaveData(infos);
}

void ReportPageBenchmark::run()
{
    HvrWordOperation engine;
    loadPile(&engine, m_pile);
    ReportPageRenderer renderer(engine);
    const QVector<Page> pages = reportPages(engine, m_pile.sections, true);

    const double render = BenchmarkClock::bestOfFive([&]() {
        for (const Page &page : pages)
            renderer.paintImage(page);
    });
    // Allocated once outside the timed part, so that the fill alone is measured.
    QImage image(engine.pageWidth(), engine.pageHeight(), QImage::Format_RGB888);
    const double fill = BenchmarkClock::bestOfFive([&]() {
        // One image stands in for all pages: with three pages it is filled white, gray, white.
        for (int i = 0; i < pages.size(); ++i)
            image.fill(i % 2 == 0 ? Qt::white : Qt::gray);
    });
    std::printf("report pages of a %d-point %d-section pile: %d pages in %.3f s, %.1f pages/s\n", m_pile.points,
                m_pile.sections, int(pages.size()), render, pages.size() / render);
    std::printf("filling %d page images with one colour: %.4f s; rendering takes %.0f times as long\n",
                int(pages.size()), fill, render / fill);
}
