#ifndef PRINTPAGEPLAN_H
#define PRINTPAGEPLAN_H

#include "reportflags.h"
#include "reportpagerenderer.h"

#include <QVector>

class DataTablePaging;
class FileHeader;

// One sheet of a printout or preview.
struct PrintPage
{
    enum Kind { PileReport, Curve, WaveList, DataTable, GrayImage, ThreeD };

    Kind kind = PileReport;
    int section = -1; // -1: all sections on the page
    int pageIndex = 0; // data tables: the page of the table, the count the composer gets, the rows of a page
    int pageCount = 0;
    int rowsPerPage = 0;
    bool secondSet = false; // data tables of six sections: sections 4 to 6
};

// The sheets of a printout, in their order: the single-pile report
// (cross-hole), then as selected in the header the curves, the wave lists,
// the data tables, the gray images and the 3D page (cross-hole). One page per
// section splits only cross-hole pages.
class PrintPagePlan
{
public:
    static QVector<PrintPage> pages(const FileHeader &header, const ReportFlags &flags,
                                    const DataTablePaging &paging);
    // Whether the print setup chose a page kind the file has: its curves,
    // wave lists or data tables, or the gray images of a cross-hole file.
    // Page images need one; print, preview and the Word report of a
    // cross-hole file also have its single-pile report (the Word report in
    // Chinese only).
    static bool hasChosenPageKind(const FileHeader &header, const ReportFlags &flags);
    // Whether a report ends with the 3D page (printed, previewed or in Word):
    // gray images of a cross-hole file, and a picture the 3D view saved beside
    // the data file. Without that picture the page would stay blank, so the
    // report leaves it out and the log says why.
    static bool hasThreeDPage(const FileHeader &header, const ReportFlags &flags);
    // The engine's print entry that paints the sheet.
    static ReportPageRenderer::Page composer(const PrintPage &page);

private:
    static void addPerSection(QVector<PrintPage> *pages, PrintPage::Kind kind, bool split, int sections);
    static void addDataTables(QVector<PrintPage> *pages, bool split, int sections, const DataTablePaging &paging);
};

#endif // PRINTPAGEPLAN_H
