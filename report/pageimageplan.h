#ifndef PAGEIMAGEPLAN_H
#define PAGEIMAGEPLAN_H

#include <vector>

// What a page-image export does, in order: the pages it paints and saves,
// the progress values it reports between them and, for a Word report, the
// section picture at the end. The plan knows nothing of painters or files,
// so the order, the page counts and the progress of every road can be
// worked out and checked without rendering a page.
class PageImagePlan
{
public:
    enum class PageKind { Curves, WaveList, DataTable, GrayImage };

    struct Request
    {
        bool singleHole = false;
        bool split = false; // one page per section (cross-hole files only)
        int sectionCount = 0;
        bool curves = false;
        bool waveLists = false;
        bool dataTables = false;
        bool grayImages = false; // cross-hole files only
        bool wordJob = false;    // the pages of a Word report, not an image export
        int pointCount = 0;
        int rowsPerPage = 1; // data-table rows of one page; less than 1 counts as 1
    };

    struct Step
    {
        enum Kind { Page, Progress, SectionPicture };
        Kind kind = Progress;
        PageKind page = PageKind::Curves;
        int section = -1; // -1: every section on one page
        // Data tables: the rows of a page, the page's index and the page count
        // its painter is given.
        int rowsPerPage = 1;
        int index = 0;
        int count = 1;
        bool secondSet = false; // six-section table page showing sections 4 to 6
        int progress = 0;
    };

    explicit PageImagePlan(const Request &request);

    const std::vector<Step> &steps() const { return m_steps; }

private:
    void addPage(PageKind kind, int section, int index = 0, int count = 1, bool secondSet = false);
    void addProgress(int value);
    // Progress values of the image job, or of the Word job when they differ.
    int value(int imageJob, int wordJob) const;
    // One page, or one page per section.
    void planPages(PageKind kind, bool perSection);
    void planDataTables();
    void planSplitDataTables(int pagesPerSection, int pageCount);
    int dataTableProgress(int index, int pageCount) const;

    Request m_request;
    int m_sections = 0;
    int m_rowsPerPage = 1;
    // Not a QVector: GCC 12 at -O3 takes appends to one for writes past its
    // empty shared block and warns.
    std::vector<Step> m_steps;
};

#endif // PAGEIMAGEPLAN_H
