#ifndef OPENBENCHMARK_H
#define OPENBENCHMARK_H

#include <QString>

// The opening road of an analysed cross-hole file (check, read every record,
// hand the page lists over) in a fresh process, as the program first opens
// it, against one read of the file into fresh memory on huge pages; and the
// peak memory of the opened file against the size of its records.
class OpenBenchmark
{
public:
    OpenBenchmark(const QString &label, const QString &fileName);
    void run();

    // The road of the fresh process.
    static constexpr char OpenRoad[] = "open";

private:
    QString m_label;
    QString m_fileName;
};

#endif // OPENBENCHMARK_H
