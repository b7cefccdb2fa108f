#include "printpageplan.h"

#include "fileheader.h"

#include <QtGlobal>

namespace {

constexpr int SixSections = 6;

} // namespace

QVector<PrintPage> PrintPagePlan::pages(const FileHeader &header, const Input &input)
{
    const bool crossHole = !input.singleHole;
    const bool split = crossHole && input.splitSection;
    const int sections = header.usableSectionCount();
    const int rowsPerPage = qMax(1, input.rowsPerPage);
    const int tablePages = (qMax(0, input.points) + rowsPerPage - 1) / rowsPerPage;

    QVector<PrintPage> pages;
    if (crossHole)
        pages.append(PrintPage{});
    if (header.printCurve())
        addPerSection(&pages, PrintPage::Curve, split, sections);
    if (header.printWaveList())
        addPerSection(&pages, PrintPage::WaveList, split, sections);
    if (header.printDataTable())
        addDataTables(&pages, crossHole, split, sections, tablePages);
    if (header.printGrayGraph() && crossHole) {
        addPerSection(&pages, PrintPage::GrayImage, split, sections);
        pages.append(PrintPage{PrintPage::ThreeD});
    }
    return pages;
}

void PrintPagePlan::addPerSection(QVector<PrintPage> *pages, PrintPage::Kind kind, bool split, int sections)
{
    if (!split) {
        pages->append(PrintPage{kind});
        return;
    }
    for (int s = 0; s < sections; ++s)
        pages->append(PrintPage{kind, s});
}

// A six-section file prints its table twice as often: sections 1 to 3, then
// 4 to 6. One page per section gives every section the pages of its rows.
void PrintPagePlan::addDataTables(QVector<PrintPage> *pages, bool crossHole, bool split, int sections, int tablePages)
{
    if (split) {
        for (int s = 0; s < sections; ++s) {
            for (int i = 0; i < tablePages; ++i)
                pages->append(PrintPage{PrintPage::DataTable, s, i, tablePages});
        }
        return;
    }
    const bool twoSets = crossHole && sections == SixSections;
    const int pageCount = twoSets ? 2 * tablePages : tablePages;
    for (int i = 0; i < pageCount; ++i)
        pages->append(PrintPage{PrintPage::DataTable, -1, i, pageCount, twoSets && i >= tablePages});
}
