#ifndef READBENCHMARK_H
#define READBENCHMARK_H

#include "fileheader.h"
#include "freshprocess.h"
#include "loadedrecords.h"

#include <QString>

#include <memory>

// Validating and reading every record of a file into memory, in a fresh
// process as the program first does it, against the one read of its bytes
// into fresh memory on huge pages, which the program's records can reach;
// and, without targets, the same read into fresh small pages and cat.
class ReadBenchmark
{
public:
    // Roads of the fresh processes: reading the records, the two reads.
    static constexpr char RecordsRoad[] = "read";
    static constexpr char HugePageRoad[] = "huge-page-read";
    static constexpr char SmallPageRoad[] = "small-page-read";

    ReadBenchmark(const QString &label, const QString &fileName);
    void run();
    // Reads every record once, as the file stores them.
    static StoredRecords readRecords(const QString &fileName);
    // The opening road's reading of a cross-hole file: validate, read the
    // header, then every point in page order, raw points converted.
    static LoadedRecords openCrossHoleFile(const QString &fileName, FileHeader *header);
    // One read of the whole file into freshly mapped small pages; the
    // memory lives as long as the pointer.
    static std::shared_ptr<void> readIntoOneBuffer(const QString &fileName);
    // The same into fresh memory of the kind the program keeps records in,
    // on huge pages where the system has them.
    static std::shared_ptr<void> readIntoOneRecordBlock(const QString &fileName);
    // Runs road on the file and the huge-page read of it in fresh processes
    // and prints both, named by what, and their ratio with its target; the
    // road's figures.
    static FreshProcess::Figures againstHugePageRead(const QString &label, const char *what, const char *road,
                                                     const QString &fileName, double target);

private:
    static void readWhole(const QString &fileName, char *buffer, qint64 size);
    void catToNull() const;

    QString m_label;
    QString m_fileName;
};

#endif // READBENCHMARK_H
