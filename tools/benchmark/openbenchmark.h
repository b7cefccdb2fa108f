#ifndef OPENBENCHMARK_H
#define OPENBENCHMARK_H

#include <QString>

// The opening road of an analysed cross-hole file (check, read every record,
// hand the page lists over) against one read of the file into fresh memory,
// and the peak memory of the opened file against the size of its records.
class OpenBenchmark
{
public:
    OpenBenchmark(const QString &label, const QString &fileName);
    void run();

    // Option of the benchmark's child that measures the opening road's peak memory.
    static constexpr char ChildRoad[] = "open";

private:
    QString m_label;
    QString m_fileName;
};

#endif // OPENBENCHMARK_H
