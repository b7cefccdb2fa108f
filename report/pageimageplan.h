#ifndef PAGEIMAGEPLAN_H
#define PAGEIMAGEPLAN_H

#include "reportpagelist.h"

#include <vector>

// What a page-image export does, in order: the pages it paints and saves,
// the progress values it reports between them, the step that puts the saved
// pages in place and, for a Word report, the section picture at the end.
// The pages are those of the report's page list; the plan knows nothing of
// painters or files, so the order, the page counts and the progress of every
// road can be worked out and checked without rendering a page.
class PageImagePlan
{
public:
    struct Request
    {
        // The chosen kinds (ReportPageList::chosen) and how they are cut.
        ReportPageList::Selection pages;
        bool wordJob = false; // the pages of a Word report, not an image export
        int pointCount = 0;
        int rowsPerPage = 1; // data-table rows of one page; less than 1 counts as 1
    };

    struct Step
    {
        enum Kind { Page, Progress, PutInPlace, SectionPicture };
        Kind kind = Progress;
        ReportPage page;
        int progress = 0;
    };

    explicit PageImagePlan(const Request &request);

    const std::vector<Step> &steps() const { return m_steps; }

private:
    void addPage(const ReportPage &page);
    void addStep(Step::Kind kind);
    void addProgress(int value);
    // Progress values of the image job, or of the Word job when they differ.
    int value(int imageJob, int wordJob) const;
    void planKind(ReportPage::Kind kind, const QVector<ReportPage> &pages);
    void planDataTables(const QVector<ReportPage> &tables);
    int dataTableProgress(int index, int pageCount) const;

    Request m_request;
    // Not a QVector: GCC 12 at -O3 takes appends to one for writes past its
    // empty shared block and warns.
    std::vector<Step> m_steps;
};

#endif // PAGEIMAGEPLAN_H
