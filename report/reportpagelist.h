#ifndef REPORTPAGELIST_H
#define REPORTPAGELIST_H

#include "reportpage.h"

#include <QString>
#include <QVector>

class DataTablePaging;
class FileHeader;
struct ReportFlags;

// The pages of a cross-hole or single-hole report in their one order, which
// print and preview, the page-image export and the Word report all read: the
// single-pile report (cross-hole), then as chosen in the header the curves,
// the wave lists, the data tables and the gray images (cross-hole), then the
// 3D page (cross-hole). One page per section splits only cross-hole pages.
// Print and preview show every page; a page-image export paints the chosen
// kinds; a Word report puts their images behind its own single-pile report
// and ends with the 3D page.
class ReportPageList
{
public:
    // The kinds a report shows and how its pages are cut.
    struct Selection
    {
        bool singleHole = false;
        bool split = false; // one page per section (cross-hole files only)
        int sectionCount = 0;
        bool kinds[ReportPage::KindCount] = {};

        void choose(ReportPage::Kind kind, bool chosen) { kinds[kind] = chosen; }
        bool has(ReportPage::Kind kind) const { return kinds[kind]; }
    };

    // The kinds chosen in the header that the file's kind has.
    static Selection chosen(const FileHeader &header, const ReportFlags &flags);
    // Print and preview: the chosen kinds behind the single-pile report of a
    // cross-hole file, and the 3D page where the report has one.
    static Selection printed(const FileHeader &header, const ReportFlags &flags);
    // The pages of selection in report order; the data tables are cut as
    // paging says.
    static QVector<ReportPage> pages(const Selection &selection, const DataTablePaging &paging);

    // Every kind, in report order.
    static const QVector<ReportPage::Kind> &kinds();
    // Whether the header chooses the kind: those the page-image export paints.
    static bool isChosenKind(ReportPage::Kind kind);
    // The page's word in its title, after the print title, and in the names
    // of page-image files (these keep the cross-hole word).
    static QString word(ReportPage::Kind kind, bool singleHole);

    // Whether the print setup chose a page kind the file has. Page images
    // need one; print, preview and the Word report of a cross-hole file also
    // have its single-pile report (the Word report in Chinese only).
    static bool hasChosenPageKind(const FileHeader &header, const ReportFlags &flags);
    // Whether a report ends with the 3D page (printed, previewed or in Word):
    // gray images of a cross-hole file, and a picture the 3D view saved beside
    // the data file. Without that picture the page would stay blank, so the
    // report leaves it out and the log says why.
    static bool hasThreeDPage(const FileHeader &header, const ReportFlags &flags);

private:
    static void addPerSection(QVector<ReportPage> *pages, ReportPage::Kind kind, bool split, int sections);
    static void addDataTables(QVector<ReportPage> *pages, bool split, int sections, const DataTablePaging &paging);
};

#endif // REPORTPAGELIST_H
