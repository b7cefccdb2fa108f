/*
 * Times each report job as a whole and, separately, the bare drawing of the pages that job plans,
 * then prints the ratio of the two. Each measurement makes its own engine and loads the pile
 * before its timer starts, so neither loading nor state left by another measurement enters the
 * result. The measurements alternate within a round and the shortest time of each is kept. Page
 * counts from both sides must agree before anything is printed, because the ratio means little if
 * the two drew different pages.
 */
#include "wordbenchmark.h"

#include "reportpagebenchmark.h"

#include "hvrwordoperation.h"
#include "pageimageplan.h"
#include "reportpagepainter.h"
#include "reportpagerenderer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

// Each job takes many seconds; the measurements take turns, and the best
// of these rounds counts.
constexpr int Rounds = 2;

} // namespace

WordBenchmark::WordBenchmark(const BenchmarkOptions::Pile &pile, const QString &workFolder)
    : m_pile(pile)
    , m_workFolder(workFolder)
{
}

// The pages of the job's own plan, drawn by the painters it draws them with.
double WordBenchmark::drawPages(bool word, int *pageCount)
{
    HvrWordOperation engine;
    ReportPageBenchmark::loadPile(&engine, m_pile);
    // The engine and the request below have to name the same kind of job, or the pages drawn here
    // would not be those runJob() produces.
    engine.setImageOnly(!word);
    PageImagePlan::Request request;
    request.pages = ReportPageList::chosen(*engine.fileHeader(), engine.reportFlags());
    request.wordJob = word;
    request.pointCount = engine.waveDataCount();
    request.rowsPerPage = engine.dataTableRowsPerPage();
    const PageImagePlan plan(request);
    QVector<ReportPage> pages;
    // A plan also holds steps that are not pages; they are left out here, and the pages keep the
    // plan's order.
    for (const PageImagePlan::Step &step : plan.steps()) {
        if (step.kind == PageImagePlan::Step::Page)
            pages << step.page;
    }
    *pageCount = pages.size();
    ReportPageRenderer renderer(engine);
    QElapsedTimer timer;
    // Loading and planning are done by now, so the time covers painting alone.
    timer.start();
    for (const ReportPage &page : pages)
        renderer.paintImage(ReportPagePainter::of(page, request.pages.singleHole));
    return timer.nsecsElapsed() / 1e9;
}

QString WordBenchmark::jobFolder(bool word) const
{
    return QDir(m_workFolder).filePath(word ? QStringLiteral("wordjob") : QStringLiteral("imagejob"));
}

double WordBenchmark::runJob(bool word, int *pageCount) const
{
    QDir folder(jobFolder(word));
    // Emptied first, so that a file found after the job was written by this job and not by an
    // earlier round. mkpath(".") then creates the folder itself.
    folder.removeRecursively();
    if (!folder.mkpath(QStringLiteral(".")))
        qFatal("cannot make %s", qPrintable(folder.path()));
    HvrWordOperation engine;
    ReportPageBenchmark::loadPile(&engine, m_pile);
    const QString output = folder.filePath(word ? QStringLiteral("pile.docx") : QStringLiteral("pile.png"));
    engine.setOutputFile(output, word);
    QElapsedTimer timer;
    timer.start();
    if (word)
        engine.createHvrNewWordDoWorker();
    else
        engine.createHvrImageDoWorker();
    const double seconds = timer.nsecsElapsed() / 1e9;
    // The Word job is judged by its document, the export by its page counter. The counter holds
    // the number of the next page: 13 means that 12 pages were written, and 1 that there were
    // none.
    if (word ? !QFileInfo(output).isFile() : engine.pngPageNo() <= 1)
        qFatal("the %s job wrote nothing", word ? "Word" : "page-image");
    *pageCount = engine.pngPageNo() - 1;
    return seconds;
}

void WordBenchmark::run()
{
    // Starts at the largest double, so that the first round's time always replaces it.
    double drawWord = std::numeric_limits<double>::max();
    double drawImages = drawWord;
    double word = drawWord;
    double images = drawWord;
    int wordPages = 0;
    int imagePages = 0;
    int wordJobPages = 0;
    int imageJobPages = 0;
    // Taking turns spreads a slow spell of the machine over all four measurements instead of
    // letting it fall on one side of a ratio.
    for (int round = 0; round < Rounds; ++round) {
        drawWord = std::min(drawWord, drawPages(true, &wordPages));
        word = std::min(word, runJob(true, &wordJobPages));
        drawImages = std::min(drawImages, drawPages(false, &imagePages));
        images = std::min(images, runJob(false, &imageJobPages));
    }
    // The counts are those of the last round, as each call overwrites them.
    if (wordPages != wordJobPages || imagePages != imageJobPages)
        qFatal("drawn %d and %d pages against the jobs' %d and %d", wordPages, imagePages, wordJobPages,
               imageJobPages);
    // The folder is cleared at the start of a job and not at its end, so the last round's document
    // is still there to be measured.
    const qint64 documentBytes = QFileInfo(QDir(jobFolder(true)).filePath(QStringLiteral("pile.docx"))).size();
    // Kept in a variable because the constData() pointers printed below are valid only while the
    // array lives.
    const QByteArray label = QStringLiteral("word %1 points").arg(m_pile.points).toUtf8();
    std::printf("%s: %d sections, %d samples\n", label.constData(), m_pile.sections, m_pile.samples);
    std::printf("%s: drawing the Word report's %d pages: %.3f s\n", label.constData(), wordPages, drawWord);
    std::printf("%s: Word report: %.3f s, %.1f MB\n", label.constData(), word, documentBytes / 1e6);
    // A job of 30 s against 20 s of drawing gives 1.50.
    std::printf("%s: Word report / drawing its pages: %.2f (target <= 2)\n", label.constData(), word / drawWord);
    std::printf("%s: drawing the %d exported pages: %.3f s\n", label.constData(), imagePages, drawImages);
    std::printf("%s: page-image export: %.3f s\n", label.constData(), images);
    std::printf("%s: page-image export / drawing the same pages: %.2f (target <= 2.5)\n", label.constData(),
                images / drawImages);
}
