#ifndef REPORTJOB_H
#define REPORTJOB_H

#include <QString>

// One export as it is started: what it writes, of which file, and where. Its
// completion opens its own output, whatever was started after it.
struct ReportJob
{
    enum Kind { PageImages = 0, ExcelWorkbook = 1, WordDocument = 2 };

    Kind kind = PageImages;
    // The strength file's workbook or report instead of the point file's.
    bool strength = false;
    QString outputPath;

    // Page images are not opened when done; documents are.
    bool opensWhenDone() const { return kind != PageImages; }
};

#endif // REPORTJOB_H
