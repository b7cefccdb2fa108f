/*
 * Turns a request for page images into m_steps, the ordered list of pages to make, progress values
 * to report and closing actions; nothing is drawn here. The constructor builds the whole list, one
 * page kind after another, and the order of its calls is the order of the steps. Image and Word
 * jobs plan the same pages but differ in most progress values and in how the list ends.
 */
#include "pageimageplan.h"

#include "datatablepaging.h"
#include "sectionrules.h"

namespace {

// The progress reported once the pages of a kind are done, by the image job
// and by the Word job; data tables report along their pages instead, and
// this value only when there are none.
struct KindProgress
{
    ReportPage::Kind kind;
    int imageJob;
    int wordJob;
};
// The Word value lies 10 below the image value in each entry, the same distance as shift in
// dataTableProgress.
constexpr KindProgress ProgressAfter[] = {
    {ReportPage::Curve, 20, 10},
    {ReportPage::WaveList, 30, 20},
    {ReportPage::DataTable, 80, 70},
};

} // namespace

PageImagePlan::PageImagePlan(const Request &request)
    : m_request(request)
{
    const int sections = usableSectionCount(request.pages.sectionCount);
    const DataTablePaging paging(request.pointCount, request.rowsPerPage, sections, request.pages.singleHole);
    const QVector<ReportPage> pages = ReportPageList::pages(request.pages, paging);

    addProgress(value(10, 5));
    for (const ReportPage::Kind kind : ReportPageList::kinds())
        planKind(kind, pages);
    // Comes after the last page, because the saved pages replace their files all together, and
    // before the 100 of an image job.
    addStep(Step::PutInPlace);

    if (request.wordJob) {
        addStep(Step::SectionPicture);
        addProgress(75);
    } else {
        addProgress(100);
        addProgress(1);
    }
}

void PageImagePlan::addPage(const ReportPage &page)
{
    Step step;
    step.kind = Step::Page;
    step.page = page;
    m_steps.push_back(step);
}

void PageImagePlan::addStep(Step::Kind kind)
{
    Step step;
    step.kind = kind;
    m_steps.push_back(step);
}

void PageImagePlan::addProgress(int progress)
{
    Step step;
    // No kind is set here: the step keeps the one that Step starts with.
    step.progress = progress;
    m_steps.push_back(step);
}

int PageImagePlan::value(int imageJob, int wordJob) const
{
    return m_request.wordJob ? wordJob : imageJob;
}

void PageImagePlan::planKind(ReportPage::Kind kind, const QVector<ReportPage> &pages)
{
    QVector<ReportPage> ofKind;
    for (const ReportPage &page : pages) {
        if (page.kind == kind)
            ofKind.append(page);
    }
    if (kind == ReportPage::DataTable && !ofKind.isEmpty()) {
        planDataTables(ofKind);
        return;
    }
    for (const ReportPage &page : ofKind)
        addPage(page);
    for (const KindProgress &after : ProgressAfter) {
        if (after.kind == kind)
            addProgress(value(after.imageJob, after.wordJob));
    }
}

// Split tables report 60 before their pages and 80 after each section's;
// the others report along their pages.
void PageImagePlan::planDataTables(const QVector<ReportPage> &tables)
{
    const bool split = tables.first().section >= 0;
    if (split)
        addProgress(60);
    for (int i = 0; i < tables.size(); ++i) {
        const ReportPage &page = tables.at(i);
        addPage(page);
        if (split) {
            // Finds the end of a section by comparing neighbours, so a section's tables must be
            // adjacent. Sections 0, 0, 1 give 60, two pages, 80, one page, 80.
            if (i + 1 == tables.size() || tables.at(i + 1).section != page.section)
                addProgress(80);
            continue;
        }
        const int progress = dataTableProgress(page.pageIndex, page.pageCount);
        if (progress > 0)
            addProgress(progress);
    }
}

// The value reported after data-table page index of pageCount, or 0 for none.
int PageImagePlan::dataTableProgress(int index, int pageCount) const
{
    const int shift = m_request.wordJob ? 10 : 0;
    // Multiplying before dividing spreads the marks: 12 pages report after indexes 2, 4, 7 and 9,
    // then after the last, 11.
    if (pageCount > 10) {
        for (int k = 1; k <= 4; ++k) {
            if (index == k * pageCount / 5)
                return 30 + 10 * k - shift;
        }
    } else if (pageCount >= 5) {
        // Eight pages give marks 2, 4 and 6. Below five pages the third mark would be the last
        // page and hide its 80, so those report only at the end.
        const int marks[] = {pageCount / 4, pageCount / 2, 3 * pageCount / 4};
        for (int k = 0; k < 3; ++k) {
            if (index == marks[k])
                return 50 + 10 * k - shift;
        }
    }
    return index == pageCount - 1 ? 80 - shift : 0;
}
