#ifndef REPORTJOB_H
#define REPORTJOB_H

#include <QString>
#include <QStringList>

#include <utility>

// One export as it is started: what it writes, of which file, and where. Its
// completion opens its own output, whatever was started after it.
struct ReportJob
{
    enum Kind { PageImages = 0, ExcelWorkbook = 1, WordDocument = 2 };

    ReportJob(Kind kind = PageImages, bool strength = false, QString outputPath = QString())
        : kind(kind)
        , strength(strength)
        , outputPath(std::move(outputPath))
    {
    }

    Kind kind;
    // The strength file's workbook or report instead of the point file's.
    bool strength;
    QString outputPath;
    // The files a page-image job writes, in page order, as its engine plans
    // them when it starts.
    QStringList pageFiles;

    // Page images are not opened when done; documents are.
    bool opensWhenDone() const { return kind != PageImages; }
};

#endif // REPORTJOB_H
