#ifndef DATATABLEPAGING_H
#define DATATABLEPAGING_H

class QFont;

// How the data tables of a report are cut into pages; the one place that
// knows it, for the print and preview road and for the page-image export.
//
// Every output takes the rows of a page from the report engine
// (HvrWordOperation::dataTableRowsPerPage), so that print, preview, page
// images and Word reports show the same rows on the same page numbers; a
// caller builds the paging from the point count, those rows, the section
// count and whether the file is single-hole, and:
//  - not split: paints pages i = 0 .. pageCount() - 1 with
//    drawDataTablePage(painter, rowsPerPage(), i, pageCount(), isSecondSet(i))
//    (drawDkDataTablePage for single-hole files, without the last argument);
//  - split (cross-hole only): for every section s paints pages
//    i = 0 .. sectionPageCount() - 1 with
//    drawSectionDataTablePage(painter, s, rowsPerPage(), i, pageCount(), false).
// A page of the all-sections road shows at most three profiles side by side:
// files of more (four to six) show profiles 1 to 3 on the first half of the
// pages and the others on the second half, so their pageCount() is twice the
// pages one section needs; every section of every file gets all of its rows.
class DataTablePaging
{
public:
    static constexpr int SectionsPerPage = 3;

    DataTablePaging(int points, int rowsPerPage, int sectionCount, bool singleHole);

    // Whether the cross-hole tables of a file of sectionCount sections come
    // in two sets of pages.
    static bool hasTwoSets(int sectionCount);

    // Data rows a page holds below the table's title, head and statistics
    // (eleven rows together); never less than one, however small the page.
    static int rowsPerPage(double tableHeight, int rowHeight);
    // The height of one table row in the font at a scale of pxPerMm pixels
    // per layout millimetre.
    static int rowHeight(const QFont &font, float pxPerMm);

    int rowsPerPage() const { return m_rowsPerPage; }
    // The page count the table composers are given, and the pages of the
    // road that shows all sections.
    int pageCount() const;
    // The pages of one section in split mode.
    int sectionPageCount() const { return m_sectionPages; }
    // Whether page pageIndex of the all-sections road shows the profiles
    // after the third.
    bool isSecondSet(int pageIndex) const;

private:
    bool splitsIntoSets() const;

    int m_rowsPerPage;
    int m_sectionPages;
    int m_sectionCount;
    bool m_singleHole;
};

#endif // DATATABLEPAGING_H
