/*
 * Maps a page to one composer call of the engine through a table indexed by page kind. Each row
 * holds up to three captureless lambdas of one signature, which hand on just the page fields their
 * composer takes. painterOf makes the choice for both entry points: paint draws at once, while of
 * packs the chosen function and the page for a later call, so both treat a page alike.
 */
#include "reportpagepainter.h"

#include "hvrwordoperation.h"

namespace {

using Paint = void (*)(HvrWordOperation &engine, QPainter *painter, const ReportPage &page);

struct KindPainters
{
    // Must not be null: painterOf returns it unchecked as the last resort.
    Paint allSections;
    Paint oneSection; // null: all sections
    Paint singleHole; // null: all sections
};

// In the order of ReportPage::Kind.
const KindPainters Painters[] = {
    // PileReport
    {[](HvrWordOperation &e, QPainter *p, const ReportPage &) { e.drawPileReportPage(p); }, nullptr, nullptr},
    // Curve
    {[](HvrWordOperation &e, QPainter *p, const ReportPage &) { e.drawCurvePage(p); },
     [](HvrWordOperation &e, QPainter *p, const ReportPage &page) { e.drawSectionCurvePage(p, page.section); },
     [](HvrWordOperation &e, QPainter *p, const ReportPage &) { e.drawDkCurvePage(p); }},
    // WaveList
    {[](HvrWordOperation &e, QPainter *p, const ReportPage &) { e.drawWaveListPage(p); },
     [](HvrWordOperation &e, QPainter *p, const ReportPage &page) { e.drawSectionWaveListPage(p, page.section); },
     [](HvrWordOperation &e, QPainter *p, const ReportPage &) { e.drawDkWaveListPage(p); }},
    // DataTable
    {[](HvrWordOperation &e, QPainter *p, const ReportPage &page) {
         e.drawDataTablePage(p, page.rowsPerPage, page.pageIndex, page.pageCount, page.secondSet);
     },
     [](HvrWordOperation &e, QPainter *p, const ReportPage &page) {
         e.drawSectionDataTablePage(p, page.section, page.rowsPerPage, page.pageIndex, page.pageCount,
                                    page.secondSet);
     },
     [](HvrWordOperation &e, QPainter *p, const ReportPage &page) {
         // No secondSet here: the single-hole composer has no parameter for it.
         e.drawDkDataTablePage(p, page.rowsPerPage, page.pageIndex, page.pageCount);
     }},
    // GrayImage
    {[](HvrWordOperation &e, QPainter *p, const ReportPage &) { e.drawGrayImagePage(p); },
     [](HvrWordOperation &e, QPainter *p, const ReportPage &page) { e.drawSectionGrayImagePage(p, page.section); },
     nullptr},
    // ThreeD
    {[](HvrWordOperation &e, QPainter *p, const ReportPage &) { e.draw3DPage(p); }, nullptr, nullptr},
};
// Catches a missing or surplus row but not two swapped ones; the order has to be kept by hand.
static_assert(sizeof(Painters) / sizeof(Painters[0]) == ReportPage::KindCount, "every page kind has its painters");

// The single-hole test comes first, so a Curve page of a single-hole file gets drawDkCurvePage
// even if its section is 0 or more. A negative section stands for all sections.
Paint painterOf(const ReportPage &page, bool singleHole)
{
    const KindPainters &painters = Painters[page.kind];
    if (singleHole && painters.singleHole)
        return painters.singleHole;
    if (page.section >= 0 && painters.oneSection)
        return painters.oneSection;
    return painters.allSections;
}

} // namespace

void ReportPagePainter::paint(HvrWordOperation &engine, QPainter *painter, const ReportPage &page, bool singleHole)
{
    painterOf(page, singleHole)(engine, painter, page);
}

ReportPageRenderer::Page ReportPagePainter::of(const ReportPage &page, bool singleHole)
{
    const Paint paint = painterOf(page, singleHole);
    // Both are captured by value, so the result may outlive the page passed in.
    return [paint, page](HvrWordOperation &engine, QPainter *painter) { paint(engine, painter, page); };
}
