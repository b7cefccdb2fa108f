#ifndef BENCHMARKWINDOW_H
#define BENCHMARKWINDOW_H

#include <QString>
#include <QtGlobal>

#include <memory>

class MainWindow;

// The main window as the benchmark opens it: its settings, log and data
// folder in a work folder of the benchmark's own, cross-hole mode, its
// questions and those of its reports answered by BenchmarkPrompts, and the
// benchmark's message handler set aside while the window lives (the window
// logs to its file).
class BenchmarkWindow
{
public:
    explicit BenchmarkWindow(const QString &workFolder);
    ~BenchmarkWindow();
    BenchmarkWindow(const BenchmarkWindow &) = delete;
    BenchmarkWindow &operator=(const BenchmarkWindow &) = delete;

    // The window on the file; ends the benchmark when it opened no points.
    MainWindow *open(const QString &fileName);
    MainWindow *window() const { return m_window.get(); }

private:
    std::unique_ptr<MainWindow> m_window;
    QtMessageHandler m_benchmarkHandler = nullptr;
};

#endif // BENCHMARKWINDOW_H
