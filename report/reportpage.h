#ifndef REPORTPAGE_H
#define REPORTPAGE_H

// One page of a cross-hole or single-hole report: printed, previewed, saved
// as a page image or put into a Word report.
struct ReportPage
{
    // The one list of page kinds, in report order. ReportPageList gives each
    // its words and its place on every road, ReportPagePainter its painter.
    enum Kind { PileReport, Curve, WaveList, DataTable, GrayImage, ThreeD };
    static constexpr int KindCount = ThreeD + 1;

    Kind kind = PileReport;
    int section = -1; // -1: all sections on the page
    // Data tables: the page of the table, the page count its painter is
    // given and the rows of a page.
    int pageIndex = 0;
    int pageCount = 0;
    int rowsPerPage = 0;
    bool secondSet = false; // data tables of six sections: sections 4 to 6
};

#endif // REPORTPAGE_H
