#ifndef WINDOWBENCHMARK_H
#define WINDOWBENCHMARK_H

#include "benchmarkwindow.h"

#include <QString>

class MainWindow;

// The shown main window on a large analysed pile (by default 8000 points,
// six sections, 1024 samples and a defect zone over a tenth of its depth,
// whose low speeds the critical values drop pass by pass) in a 1600 x 1000
// window: how long the window takes to answer a change of check standard and
// an interpretation of all sections, each until it is painted again; and the
// GUI thread's share of starting a report job (page images), against the
// whole job.
class WindowBenchmark
{
public:
    // The defect zone in words, as the pile was generated with it.
    WindowBenchmark(const QString &fileName, const QString &defectZone, const QString &workFolder);
    void run();

private:
    // Seconds from the command until the window has painted what changed.
    double standardChangeTime();
    double interpretationTime();
    struct JobTimes
    {
        double start; // the GUI thread's share
        double whole;
    };
    JobTimes reportJobTimes();

    QString m_fileName;
    QString m_defectZone;
    QString m_workFolder;
    BenchmarkWindow m_session;
    MainWindow *m_window = nullptr;
};

#endif // WINDOWBENCHMARK_H
