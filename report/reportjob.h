#ifndef REPORTJOB_H
#define REPORTJOB_H

#include <QString>

// One export as it was started: what it writes and where. Its completion
// opens its own output, whatever was started after it.
struct ReportJob
{
    enum Kind { PageImages = 0, ExcelWorkbook = 1, WordDocument = 2 };

    Kind kind = PageImages;
    QString outputPath;

    // Page images are not opened when done; documents are.
    bool opensWhenDone() const { return kind != PageImages; }
};

#endif // REPORTJOB_H
