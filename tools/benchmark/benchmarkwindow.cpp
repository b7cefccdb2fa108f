/*
 * Opens the main window on a file, with settings and data under the given folder. The constructor
 * sets up the process-wide paths, resources and folders before a window exists, open() creates the
 * window, and the destructor takes it down again.
 */
#include "benchmarkwindow.h"

#include "benchmarkprompts.h"

#include "appresources.h"
#include "datafolder.h"
#include "mainwindow.h"
#include "printeroperation.h"
#include "settings.h"
#include "showhvrwavedatawidget.h"
#include "viewstate.h"

#include <QFile>

BenchmarkWindow::BenchmarkWindow(const QString &workFolder)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(workFolder + QStringLiteral("/data")));
    setConfigFileName(workFolder + QStringLiteral("/config.ini"));
    initAppResources();
    createDataFolders();
}

BenchmarkWindow::~BenchmarkWindow()
{
    // Without open() no handler was saved, so there is none to put back.
    if (!m_window)
        return;
    // The window goes first, so that messages from its destruction do not reach the benchmark's
    // handler.
    m_window.reset();
    qInstallMessageHandler(m_benchmarkHandler);
}

MainWindow *BenchmarkWindow::open(const QString &fileName)
{
    // Passing null selects Qt's default handler and returns the one in use, which the destructor
    // needs.
    m_benchmarkHandler = qInstallMessageHandler(nullptr);
    setSingleHoleMode(false);
    setStrengthMode(false);
    m_window = std::make_unique<MainWindow>(fileName, std::make_unique<BenchmarkPrompts>(),
                                            std::make_unique<BenchmarkPrompts>());
    m_window->printController()->setPrompts(std::make_unique<BenchmarkPrompts>());
    const auto *page = m_window->findChild<ShowHvrWaveDataWidget *>();
    if (!page || page->waveCount() == 0)
        qFatal("the window did not open %s", qPrintable(fileName));
    return m_window.get();
}
