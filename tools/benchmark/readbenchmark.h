#ifndef READBENCHMARK_H
#define READBENCHMARK_H

#include "fileheader.h"
#include "loadedrecords.h"

#include <QString>

// Validating and reading every record of a file into memory, against the
// plain cost of its bytes: one read into a fresh buffer, and cat.
class ReadBenchmark
{
public:
    ReadBenchmark(const QString &label, const QString &fileName);
    void run();
    // Reads every record once and keeps them until the end of the call.
    static void readRecords(const QString &fileName);
    // The opening road's reading of a cross-hole file: validate, read the
    // header, then every point in page order, raw points converted.
    static LoadedRecords openCrossHoleFile(const QString &fileName, FileHeader *header);
    // One read of the whole file into a freshly allocated buffer.
    static void readIntoOneBuffer(const QString &fileName);
    // The same into fresh memory of the kind the program keeps records in,
    // on huge pages where the system has them.
    static void readIntoOneRecordBlock(const QString &fileName);

private:
    static void readWhole(const QString &fileName, char *buffer, qint64 size);
    void catToNull() const;
    qint64 recordsSize() const;

    QString m_label;
    QString m_fileName;
};

#endif // READBENCHMARK_H
