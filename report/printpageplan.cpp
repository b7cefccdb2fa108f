/*
 * Plans a printout as a flat list of sheets and turns each sheet into the call that paints it.
 * pages() reads the header's switches, the flags and the table paging once and appends sheets in
 * report order. composer() later maps one sheet to an engine method, using only the values stored
 * in that sheet. The 3D page also depends on the disk, because its picture must be readable while
 * the plan is made.
 */
#include "printpageplan.h"

#include "datatablepaging.h"
#include "fileheader.h"
#include "hvrwordoperation.h"
#include "screenshotpath.h"

#include <QImageReader>
#include <QtDebug>

QVector<PrintPage> PrintPagePlan::pages(const FileHeader &header, const ReportFlags &flags,
                                        const DataTablePaging &paging)
{
    const bool crossHole = !flags.singleHole;
    // A single-hole file ignores the split flag, so its curves and wave lists take one sheet each
    // and its data tables take the unsplit path.
    const bool split = crossHole && flags.splitSection;
    const int sections = header.usableSectionCount();

    QVector<PrintPage> pages;
    if (crossHole)
        pages.append(PrintPage{});
    if (header.printCurve())
        addPerSection(&pages, PrintPage::Curve, split, sections);
    if (header.printWaveList())
        addPerSection(&pages, PrintPage::WaveList, split, sections);
    if (header.printDataTable())
        addDataTables(&pages, split, sections, paging);
    if (header.printGrayGraph() && crossHole)
        addPerSection(&pages, PrintPage::GrayImage, split, sections);
    if (hasThreeDPage(header, flags))
        pages.append(PrintPage{PrintPage::ThreeD});
    return pages;
}

bool PrintPagePlan::hasChosenPageKind(const FileHeader &header, const ReportFlags &flags)
{
    return header.printCurve() || header.printWaveList() || header.printDataTable()
           || (header.printGrayGraph() && !flags.singleHole);
}

bool PrintPagePlan::hasThreeDPage(const FileHeader &header, const ReportFlags &flags)
{
    // The 3D page has no switch of its own but follows the gray images. Leaving here first keeps
    // the log line below for reports that would otherwise have had the page.
    if (!header.printGrayGraph() || flags.singleHole)
        return false;
    const QString picture = croppedScreenshotPath(flags.dataFilePath);
    // canRead() looks at the image itself, so a file that exists but holds no readable picture
    // also leaves the page out.
    if (!picture.isEmpty() && QImageReader(picture).canRead())
        return true;
    qDebug("报告不含三维图页：三维视图没有在数据文件旁保存图片 ... %s", qPrintable(picture));
    return false;
}

void PrintPagePlan::addPerSection(QVector<PrintPage> *pages, PrintPage::Kind kind, bool split, int sections)
{
    if (!split) {
        pages->append(PrintPage{kind});
        return;
    }
    // Sections count from 0, while an unsplit sheet keeps section at -1. With no usable sections a
    // split kind adds no sheet.
    for (int s = 0; s < sections; ++s)
        pages->append(PrintPage{kind, s});
}

void PrintPagePlan::addDataTables(QVector<PrintPage> *pages, bool split, int sections, const DataTablePaging &paging)
{
    const int rows = paging.rowsPerPage();
    const int pageCount = paging.pageCount();
    if (split) {
        // All table pages of one section come before the next section, and the page index restarts
        // at 0. Three sections of two pages give six sheets: (0,0), (0,1), (1,0), (1,1), (2,0),
        // (2,1).
        for (int s = 0; s < sections; ++s) {
            for (int i = 0; i < paging.sectionPageCount(); ++i)
                pages->append(PrintPage{PrintPage::DataTable, s, i, pageCount, rows, false});
        }
        return;
    }
    for (int i = 0; i < pageCount; ++i)
        pages->append(PrintPage{PrintPage::DataTable, -1, i, pageCount, rows, paging.isSecondSet(i)});
}

ReportPageRenderer::Page PrintPagePlan::composer(const PrintPage &page)
{
    const int s = page.section;
    const bool oneSection = s >= 0;
    switch (page.kind) {
    case PrintPage::PileReport:
        return [](HvrWordOperation &engine, QPainter *painter) { engine.printPileReportPage(painter); };
    case PrintPage::Curve:
        if (oneSection)
            return [s](HvrWordOperation &engine, QPainter *painter) { engine.printSectionCurvePage(painter, s); };
        return [](HvrWordOperation &engine, QPainter *painter) { engine.printCurvePage(painter); };
    case PrintPage::WaveList:
        if (oneSection)
            return [s](HvrWordOperation &engine, QPainter *painter) { engine.printSectionWaveListPage(painter, s); };
        return [](HvrWordOperation &engine, QPainter *painter) { engine.printWaveListPage(painter); };
    case PrintPage::DataTable:
        // Captures the whole sheet by value, because the returned function may run after the
        // caller's PrintPage is gone.
        return [page](HvrWordOperation &engine, QPainter *painter) {
            if (page.section >= 0)
                engine.printSectionDataTablePage(painter, page.section, page.rowsPerPage, page.pageIndex,
                                                 page.pageCount, false);
            else
                engine.printDataTablePage(painter, page.rowsPerPage, page.pageIndex, page.pageCount, page.secondSet);
        };
    case PrintPage::GrayImage:
        if (oneSection)
            return [s](HvrWordOperation &engine, QPainter *painter) { engine.printSectionGrayImagePage(painter, s); };
        return [](HvrWordOperation &engine, QPainter *painter) { engine.printGrayImagePage(painter); };
    case PrintPage::ThreeD:
        return [](HvrWordOperation &engine, QPainter *painter) { engine.print3DPage(painter); };
    }
    // Every enumerator returns above, so only a kind value outside the enum gets here.
    return {};
}
