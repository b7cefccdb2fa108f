/*
 * Generates piles in memory, shows them in the program's own list and gray pages, and times forced
 * repaints of the view inside each page. run builds a pile, measure takes a page type through one
 * first-paint series and two repaint series, and the print functions turn the medians into
 * milliseconds and ratios. The order within measure matters: each series relies on the state of
 * the view that the step before it left behind.
 */
#include "paintbenchmark.h"

#include "focusindex.h"
#include "hvrgraydatawidget.h"
#include "hvrwavelistwidget.h"
#include "dkgraydatawidget.h"
#include "dkwavelistwidget.h"
#include "pointviewbase.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int ViewWidth = 1600;
constexpr int ViewHeight = 1000;
// Added to the height of the page so that the view inside it comes out at exactly ViewHeight,
// which measure checks.
constexpr int RulerHeight = 30;
constexpr int Samples = 1024;
constexpr float NaturalAmpLevel = 5.0f;
constexpr int FewPoints = 250;
constexpr int ManyPoints = 4000;
constexpr int SingleHolePoints = 2000;
// Both run counts are odd, so the middle one of the sorted times is the median.
constexpr int FirstPaintRuns = 7;
constexpr int RepaintRuns = 31;

// Median wall time in seconds of `runs` runs of work, each after prepare
// (not timed).
double medianSeconds(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    std::vector<double> times;
    times.reserve(size_t(runs));
    for (int run = 0; run < runs; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e9);
    }
    // Puts the middle time in its sorted place without sorting the rest: index 3 of 7 runs, index
    // 15 of 31. There must be at least one run, or there is no element to return.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[size_t(runs / 2)];
}

// Works off queued layout and paint events, so that they do not fall into the next timed piece of
// work.
void processPendingEvents()
{
    QApplication::processEvents();
}

} // namespace

void PaintBenchmark::selectOffscreenPlatform()
{
    // A variable that is set but empty counts as no choice.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void PaintBenchmark::run()
{
    // Set before anything is generated or painted, to the same number of samples that generate
    // asks of the generator.
    setWaveSampleCount(Samples);
    const Pile few = generate(FewPoints);
    const Pile many = generate(ManyPoints);
    const ViewFigures fewList = measure<HvrWaveListWidget>(few);
    const ViewFigures manyList = measure<HvrWaveListWidget>(many);
    const ViewFigures fewGray = measure<HvrGrayDataWidget>(few);
    const ViewFigures manyGray = measure<HvrGrayDataWidget>(many);

    print("wave list", FewPoints, fewList);
    print("wave list", ManyPoints, manyList);
    printRatios("wave list", fewList, manyList);
    print("gray image", FewPoints, fewGray);
    print("gray image", ManyPoints, manyGray);
    printRatios("gray image", fewGray, manyGray);

    const Pile hole = generate(SingleHolePoints, GeneratorOptions::SingleHole);
    // A single-hole page holds two views side by side, so it is made twice as wide, 3200 pixels,
    // to leave each view its 1600.
    const ViewFigures holeList = measure<DkWaveListWidget>(hole, 2);
    const ViewFigures holeGray = measure<DkGrayDataWidget>(hole, 2);
    print("single-hole wave list", SingleHolePoints, holeList);
    printRepaintRatios("single-hole wave list", holeList);
    print("single-hole gray image", SingleHolePoints, holeGray);
    printRepaintRatios("single-hole gray image", holeGray);
}

// Builds the pile directly in memory, with no file in between. The fixed seed keeps the input the
// same from one benchmark run to the next; the wave groups are an output the views do not need, so
// they are dropped.
PaintBenchmark::Pile PaintBenchmark::generate(int pointCount, GeneratorOptions::Kind kind)
{
    GeneratorOptions options;
    options.kind = kind;
    options.analysed = true;
    options.points = pointCount;
    options.samples = Samples;
    options.seed = 21;
    FileHeader header;
    QList<WaveGroupPtr> groups;
    Pile pile;
    TmuGenerator(options).build(&header, &groups, &pile.points);
    pile.header = FileHeaderPtr::create(header);
    return pile;
}

// Paints one page type with the given pile and returns the three medians. The page lives for this
// call alone, so no picture it keeps carries over to the next measurement.
template <class Page>
PaintBenchmark::ViewFigures PaintBenchmark::measure(const Pile &pile, int columns)
{
    Page page;
    page.resize(columns * ViewWidth, ViewHeight + RulerHeight);
    page.show();
    processPendingEvents();
    page.setFileHeader(pile.header);
    page.setWaveData(pile.points);
    page.updateWaveWidget(true);
    page.setWaveAmpScale(NaturalAmpLevel);
    QWidget *view = page.template findChild<PointViewBase *>();
    processPendingEvents();
    // Paint time depends on the area, so a view of another size would make the figures
    // incomparable; better to stop than to print them.
    if (view->size() != QSize(ViewWidth, ViewHeight))
        qFatal("the view is %d x %d", view->width(), view->height());

    ViewFigures figures;
    // Each run at another amplitude, so that every trace is drawn anew: the
    // wave list keeps the picture of its traces for as long as they show
    // the same.
    int run = 0;
    figures.firstPaint = medianSeconds(
        FirstPaintRuns,
        [&page, &run] {
            processPendingEvents();
            // The level alternates 6, 5, 6 and so on. The page stands at 5 before the first run,
            // so that run meets a change too.
            page.setWaveAmpScale(NaturalAmpLevel + float(++run % 2));
            page.updateWaveWidget(false);
        },
        [view] { view->repaint(); });
    // Back to the natural level, with one untimed repaint, so that the focus series starts from
    // traces already drawn at that level.
    page.setWaveAmpScale(NaturalAmpLevel);
    view->repaint();

    int point = 0;
    figures.focusRepaint = medianSeconds(RepaintRuns, processPendingEvents, [&page, &point, &pile, view] {
        // Moves the focus by 7 points a run and wraps at the end of the pile: 7, 14, up to 217
        // after 31 runs, which still fits the pile of 250. The pile must not be empty, as its size
        // is the divisor.
        point = (point + 7) % pile.points.size();
        page.setFocusWaveIndex(focusIndexOf(0, point));
        // repaint paints before it returns, whereas update would merely queue the work and leave
        // it outside the timer.
        view->repaint();
    });

    int step = 0;
    figures.mouseRepaint = medianSeconds(RepaintRuns, processPendingEvents, [&step, view] {
        ++step;
        // Jumps about inside the view, at least 100 pixels from its edges: x stays within 100 to
        // 1499 and y within 100 to 899. Step 1 gives (137, 153), step 31 gives (1247, 143) after y
        // has wrapped.
        const QPointF position(100 + (step * 37) % (ViewWidth - 200), 100 + (step * 53) % (ViewHeight - 200));
        QMouseEvent move(QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent calls the handler directly, so the view's reaction to the move is timed along
        // with the repaint.
        QApplication::sendEvent(view, &move);
        view->repaint();
    });
    return figures;
}

void PaintBenchmark::print(const char *view, int pointCount, const ViewFigures &figures)
{
    std::printf("%s, %d points: first paint: %.2f ms\n", view, pointCount, figures.firstPaint * 1e3);
    std::printf("%s, %d points: repaint after a focus change (median): %.3f ms\n", view, pointCount,
                figures.focusRepaint * 1e3);
    std::printf("%s, %d points: repaint after a mouse move (median): %.3f ms\n", view, pointCount,
                figures.mouseRepaint * 1e3);
}

// The first two ratios set a repaint against the first paint of the same large pile; the last two
// set the large pile against the small one, where 16 times the points may cost at most twice the
// time.
void PaintBenchmark::printRatios(const char *view, const ViewFigures &few, const ViewFigures &many)
{
    std::printf("%s: %d-point repaint after a focus change / first paint: %.3f (target <= 0.1)\n", view, ManyPoints,
                many.focusRepaint / many.firstPaint);
    std::printf("%s: %d-point repaint after a mouse move / first paint: %.3f (target <= 0.1)\n", view, ManyPoints,
                many.mouseRepaint / many.firstPaint);
    std::printf("%s: %d-point / %d-point repaint after a focus change: %.2f (target <= 2)\n", view, ManyPoints,
                FewPoints, many.focusRepaint / few.focusRepaint);
    std::printf("%s: %d-point / %d-point repaint after a mouse move: %.2f (target <= 2)\n", view, ManyPoints,
                FewPoints, many.mouseRepaint / few.mouseRepaint);
}

// For a view measured at one size, where there is no second pile to compare with.
void PaintBenchmark::printRepaintRatios(const char *view, const ViewFigures &figures)
{
    std::printf("%s: repaint after a focus change / first paint: %.3f (target <= 0.1)\n", view,
                figures.focusRepaint / figures.firstPaint);
    std::printf("%s: repaint after a mouse move / first paint: %.3f (target <= 0.1)\n", view,
                figures.mouseRepaint / figures.firstPaint);
}
