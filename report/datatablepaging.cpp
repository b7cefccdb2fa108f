/*
 * Works out how many pages a data table takes and which set of sections a page shows. The
 * constructor fixes the pages that one set needs. A pile with more sections than fit on one page
 * doubles them, unless it is a single hole, and the second set's pages follow all those of the
 * first.
 */
#include "datatablepaging.h"

#include "sectionrules.h"

#include <QFontInfo>

#include <cmath>
#include <limits>

namespace {

// Title, column head and the statistics rows above the data rows.
constexpr int HeadRows = 11;

} // namespace

// The page count rounds up: 41 points at 20 rows take 3 pages. m_rowsPerPage must be declared
// before m_sectionPages, which divides by it.
DataTablePaging::DataTablePaging(int points, int rowsPerPage, int sectionCount, bool singleHole)
    : m_rowsPerPage(rowsPerPage > 0 ? rowsPerPage : 1)
    , m_sectionPages(points > 0 ? int((qint64(points) + m_rowsPerPage - 1) / m_rowsPerPage) : 0)
    , m_sectionCount(sectionCount)
    , m_singleHole(singleHole)
{
}

int DataTablePaging::rowsPerPage(double tableHeight, int rowHeight)
{
    if (rowHeight <= 0)
        return 1;
    // A height of 1000 with rows of 20 leaves 780 below the head, which holds 39 rows.
    const double rows = std::floor((tableHeight - HeadRows * rowHeight) / rowHeight);
    // Also false for a height that is not a number.
    if (!(rows >= 1.0))
        return 1;
    return rows < std::numeric_limits<int>::max() ? int(rows) : std::numeric_limits<int>::max();
}

int DataTablePaging::rowHeight(const QFont &font, float pxPerMm)
{
    return int(QFontInfo(font).pixelSize() + 2 * pxPerMm);
}

bool DataTablePaging::hasTwoSets(int sectionCount)
{
    return usableSectionCount(sectionCount) > SectionsPerPage;
}

bool DataTablePaging::splitsIntoSets() const
{
    return !m_singleHole && hasTwoSets(m_sectionCount);
}

int DataTablePaging::pageCount() const
{
    return splitsIntoSets() ? 2 * m_sectionPages : m_sectionPages;
}

bool DataTablePaging::isSecondSet(int pageIndex) const
{
    return splitsIntoSets() && pageIndex >= pageCount() / 2;
}
