/*
 * Drives the real main window and times how long its commands keep the user waiting. The window is
 * opened, sized and painted once, and the three measurements then run on it in turn, so each finds
 * the state the one before it left. Commands are called directly on the window, and the event
 * queue is emptied afterwards so that the repaint counts. The report job goes on after its start
 * call returns, so one timer gives two readings: at that return and at the end of the job.
 */
#include "windowbenchmark.h"

#include "benchmarkclock.h"

#include "mainwindow.h"
#include "printeroperation.h"
#include "printerpreviewdialog.h"
#include "reportjob.h"
#include "showhvrwavedatawidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>

namespace {

constexpr int WindowWidth = 1600;
constexpr int WindowHeight = 1000;
// Two standards the window switches between: both evaluate every section
// and drop the values outside their bounds pass by pass (two-sided, on either
// table), so that the fastest run drops them too.
constexpr int Standards[] = {0, 8};
// Both targets are in seconds and printed in milliseconds: 0.1 as 100 ms, 0.020 as 20 ms.
constexpr double StandardChangeTarget = 0.1;
constexpr double JobStartTarget = 0.020;

// Runs the events the command left, the paint of the window among them.
void finishPainting()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// The controller is looked up among the top-level widgets, so the window has to be open already.
// The result is never null, as a failed search ends the program.
PrinterOperation *printController()
{
    for (QWidget *topLevel : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<PrinterOperation *>(topLevel))
            return found;
    }
    qFatal("the window has no print controller");
}

} // namespace

WindowBenchmark::WindowBenchmark(const QString &fileName, const QString &defectZone, const QString &workFolder)
    : m_fileName(fileName)
    , m_defectZone(defectZone)
    , m_workFolder(workFolder)
    , m_session(workFolder)
{
}

double WindowBenchmark::standardChangeTime()
{
    // A reference to the window's own header, not a copy: the standard set through it is the one
    // onStdTypeChanged() works with.
    FileHeader &header = **m_window->findChild<ShowHvrWaveDataWidget *>()->fileHeader();
    int turn = 0;
    // The turn is raised before use: the first call sets standard 8, the second 0, the third 8.
    // Two calls in a row thus never set the same standard, which would leave nothing to change.
    return BenchmarkClock::bestOfFive([&header, &turn] { header.setCheckStandard(Standards[++turn % 2]); },
                                      [this] {
                                          m_window->onStdTypeChanged();
                                          finishPainting();
                                      });
}

double WindowBenchmark::interpretationTime()
{
    return BenchmarkClock::bestOfFive([this] {
        m_window->on_actionEditAllInterpretation_triggered();
        finishPainting();
    });
}

WindowBenchmark::JobTimes WindowBenchmark::reportJobTimes()
{
    PrinterPreviewDialog *host = printController()->previewDialog();
    const QString output = QDir(m_workFolder).filePath(QStringLiteral("window.png"));
    QEventLoop loop;
    int result = -1;
    // Codes above 1 leave the loop running; 1 ends it as success and anything lower as failure.
    // The connection is made before the job starts, so that no code is missed, and having the loop
    // as its context it ends with the loop.
    QObject::connect(host, &PrinterPreviewDialog::progressPrompt, &loop, [&loop, &result](int code) {
        if (code > 1)
            return;
        result = code;
        loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    host->start(ReportJob{ReportJob::PageImages, false, output});
    // Read before the event loop runs, so it holds only what start() itself took on this thread.
    const double start = timer.nsecsElapsed() / 1e9;
    loop.exec();
    const double whole = timer.nsecsElapsed() / 1e9;
    if (result != 1)
        qFatal("the page-image job failed");
    return {start, whole};
}

void WindowBenchmark::run()
{
    m_window = m_session.open(m_fileName);
    // Sized before it is shown, and painted once before the first measurement, so that the cost of
    // the first paint is not charged to the change of standard.
    m_window->resize(WindowWidth, WindowHeight);
    m_window->show();
    finishPainting();
    const int points = m_window->findChild<ShowHvrWaveDataWidget *>()->waveCount();

    const double standard = standardChangeTime();
    const double interpretation = interpretationTime();
    const JobTimes job = reportJobTimes();

    std::printf("window: %d points, defect zone %s, %d x %d\n", points, qPrintable(m_defectZone), WindowWidth,
                WindowHeight);
    std::printf("window: change of standard until painted: %.1f ms (target <= %.0f ms)\n", standard * 1e3,
                StandardChangeTarget * 1e3);
    std::printf("window: interpretation of all sections until painted: %.1f ms\n", interpretation * 1e3);
    std::printf("window: starting a report job, GUI thread: %.1f ms (target <= %.0f ms)\n", job.start * 1e3,
                JobStartTarget * 1e3);
    std::printf("window: the whole job (page images): %.2f s\n", job.whole);
}
