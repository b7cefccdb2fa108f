#ifndef FRESHPROCESS_H
#define FRESHPROCESS_H

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

// A piece of work as the program meets it the first time: in a fresh process
// of the benchmark itself, where nothing was read, allocated or set up
// before, so that the first touch of its fresh memory and the first use of
// its code count, as they do when the program opens a file. The work is
// named by a road, which the benchmark's main function runs in the child.
class FreshProcess
{
public:
    static constexpr char Option[] = "--fresh-process";

    struct Figures
    {
        double seconds = 0.0; // of the fastest run
        qint64 peakBytes = -1; // growth of the peak resident memory, largest of the runs
    };

    // Runs the road on the file in a fresh child, runs times.
    static Figures measure(const QString &road, const QString &fileName, int runs = 5);

    // In the child, with the benchmark's arguments: runs the road named there
    // on its file through run and prints the figures; the exit code. What the
    // road returns is kept until the figures are taken, as the program keeps
    // what it opened.
    using Road = std::function<std::shared_ptr<const void>(const QString &road, const QString &fileName)>;
    static int serve(const QStringList &arguments, const Road &run);
};

#endif // FRESHPROCESS_H
