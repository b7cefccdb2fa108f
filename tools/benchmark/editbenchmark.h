#ifndef EDITBENCHMARK_H
#define EDITBENCHMARK_H

#include "benchmarkwindow.h"

#include <QString>

class DataTableWidget;
class MainWindow;
class ShowHvrWaveDataWidget;

// Edits of an open cross-hole file through the main window: a manual pick
// with its recomputation and a paste of 100 points with its undo, against the
// evaluation of one section from scratch; and the resident memory after
// opening the file and after ten edits of each kind, with the growth after the
// pastes against the bytes those pastes really changed.
class EditBenchmark
{
public:
    // workFolder receives the settings and the log of the window.
    EditBenchmark(const QString &fileName, const QString &workFolder);
    ~EditBenchmark();
    void run();

private:
    double pickTime();
    double pasteWithUndoTime();
    // One section evaluated from scratch, and of that its main frequencies.
    struct SectionTimes
    {
        double evaluation;
        double mainFrequency;
    };
    SectionTimes sectionEvaluationTimes();
    // Rows 100..199 copied onto the rows from first on, then pasted.
    void copyRows(int first);
    void pasteRows();
    // Bytes of the records a paste really changed, found by comparing the
    // page's records before and after it point by point.
    qint64 pasteChangingBytes();
    void selectRows(int top, int bottom);

    QString m_fileName;
    BenchmarkWindow m_session;
    MainWindow *m_window = nullptr;
    ShowHvrWaveDataWidget *m_page = nullptr;
    DataTableWidget *m_table = nullptr;
};

#endif // EDITBENCHMARK_H
