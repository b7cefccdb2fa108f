#include "pageimageplan.h"

#include "datatablepaging.h"
#include "tmuformat.h"

#include <QtGlobal>

PageImagePlan::PageImagePlan(const Request &request)
    : m_request(request)
    , m_sections(qBound(0, request.sectionCount, int(MAX_SECTIONS)))
{
    const bool split = request.split && !request.singleHole;
    addProgress(value(10, 5));

    if (request.curves)
        planPages(PageKind::Curves, split);
    addProgress(value(20, 10));

    if (request.waveLists)
        planPages(PageKind::WaveList, split);
    addProgress(value(30, 20));

    if (request.dataTables)
        planDataTables();
    else
        addProgress(value(80, 70));

    if (request.grayImages && !request.singleHole)
        planPages(PageKind::GrayImage, split);

    if (request.wordJob) {
        m_steps.push_back(Step{Step::SectionPicture});
        addProgress(75);
    } else {
        addProgress(100);
        addProgress(1);
    }
}

void PageImagePlan::addPage(PageKind kind, int section, int index, int count, bool secondSet)
{
    Step step;
    step.kind = Step::Page;
    step.page = kind;
    step.section = section;
    step.index = index;
    step.count = count;
    step.secondSet = secondSet;
    step.rowsPerPage = m_rowsPerPage;
    m_steps.push_back(step);
}

void PageImagePlan::addProgress(int progress)
{
    Step step;
    step.progress = progress;
    m_steps.push_back(step);
}

int PageImagePlan::value(int imageJob, int wordJob) const
{
    return m_request.wordJob ? wordJob : imageJob;
}

void PageImagePlan::planPages(PageKind kind, bool perSection)
{
    if (!perSection) {
        addPage(kind, -1);
        return;
    }
    for (int s = 0; s < m_sections; ++s)
        addPage(kind, s);
}

void PageImagePlan::planDataTables()
{
    const DataTablePaging paging(m_request.pointCount, m_request.rowsPerPage, m_sections, m_request.singleHole);
    m_rowsPerPage = paging.rowsPerPage();
    const int pageCount = paging.pageCount();
    if (m_request.split && !m_request.singleHole) {
        planSplitDataTables(paging.sectionPageCount(), pageCount);
        return;
    }
    for (int i = 0; i < pageCount; ++i) {
        addPage(PageKind::DataTable, -1, i, pageCount, paging.isSecondSet(i));
        const int progress = dataTableProgress(i, pageCount);
        if (progress > 0)
            addProgress(progress);
    }
}

void PageImagePlan::planSplitDataTables(int pagesPerSection, int pageCount)
{
    addProgress(60);
    for (int s = 0; s < m_sections; ++s) {
        for (int i = 0; i < pagesPerSection; ++i)
            addPage(PageKind::DataTable, s, i, pageCount);
        addProgress(80);
    }
}

// The value reported after data-table page index of pageCount, or 0 for none.
int PageImagePlan::dataTableProgress(int index, int pageCount) const
{
    const int shift = m_request.wordJob ? 10 : 0;
    if (pageCount > 10) {
        for (int k = 1; k <= 4; ++k) {
            if (index == k * pageCount / 5)
                return 30 + 10 * k - shift;
        }
    } else if (pageCount >= 5) {
        const int marks[] = {pageCount / 4, pageCount / 2, 3 * pageCount / 4};
        for (int k = 0; k < 3; ++k) {
            if (index == marks[k])
                return 50 + 10 * k - shift;
        }
    }
    return index == pageCount - 1 ? 80 - shift : 0;
}
