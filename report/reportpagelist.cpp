/*
 * Decides which pages a report has, in what order and under which words, from one table of page
 * kinds. chosen() turns the header's switches into a selection, printed() adds the kinds that have
 * no switch, and pages() expands a selection into single pages with the help of the table paging.
 * The table's order is both the report order and the index by kind, so the entries must follow the
 * enum.
 */
#include "reportpagelist.h"

#include "datatablepaging.h"
#include "fileheader.h"
#include "reportflags.h"
#include "screenshotpath.h"
#include "sectionrules.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QtDebug>

namespace {

// What the list knows of each kind. The words are the report engine's
// texts and are translated in its context.
struct KindEntry
{
    // Must equal the entry's position in the table, since entryOf() indexes by it.
    ReportPage::Kind kind;
    // Source text and translation key in one: the table only marks it, and word() looks it up at
    // each call. Changing it here without the translation files loses the translation.
    const char *word;
    const char *singleHoleWord; // null: the word above
    // The header's switch of a kind chosen in the print setup; null for the
    // kinds each road adds itself.
    bool (*chosenIn)(const FileHeader &header);
    bool crossHoleOnly;
};

// In report order.
const KindEntry Kinds[] = {
    {ReportPage::PileReport, QT_TRANSLATE_NOOP("HvrWordOperation", "基桩完整性检测单桩检测报告"), nullptr, nullptr,
     true},
    {ReportPage::Curve, QT_TRANSLATE_NOOP("HvrWordOperation", "曲线图"),
     QT_TRANSLATE_NOOP("HvrWordOperation", "曲线影像图"), [](const FileHeader &h) { return h.printCurve() != 0; },
     false},
    {ReportPage::WaveList, QT_TRANSLATE_NOOP("HvrWordOperation", "波列图"), nullptr,
     [](const FileHeader &h) { return h.printWaveList() != 0; }, false},
    {ReportPage::DataTable, QT_TRANSLATE_NOOP("HvrWordOperation", "数据表"), nullptr,
     [](const FileHeader &h) { return h.printDataTable() != 0; }, false},
    {ReportPage::GrayImage, QT_TRANSLATE_NOOP("HvrWordOperation", "影像图"), nullptr,
     [](const FileHeader &h) { return h.printGrayGraph() != 0; }, true},
    {ReportPage::ThreeD, QT_TRANSLATE_NOOP("HvrWordOperation", "三维图"), nullptr, nullptr, true},
};
// Checks the number of entries only; their order has to be kept by hand.
static_assert(sizeof(Kinds) / sizeof(Kinds[0]) == ReportPage::KindCount, "every page kind has its entry");

const KindEntry &entryOf(ReportPage::Kind kind)
{
    return Kinds[kind];
}

} // namespace

ReportPageList::Selection ReportPageList::chosen(const FileHeader &header, const ReportFlags &flags)
{
    Selection selection;
    selection.singleHole = flags.singleHole;
    selection.split = flags.splitSection;
    selection.sectionCount = header.usableSectionCount();
    for (const KindEntry &entry : Kinds) {
        // Kinds without a switch are passed over here; printed() decides on them.
        if (entry.chosenIn)
            selection.choose(entry.kind, entry.chosenIn(header) && !(entry.crossHoleOnly && flags.singleHole));
    }
    return selection;
}

ReportPageList::Selection ReportPageList::printed(const FileHeader &header, const ReportFlags &flags)
{
    // Starts from the header's choices, then sets the two kinds that have no switch: the pile
    // report for cross-hole files, and the 3D page when its picture is there.
    Selection selection = chosen(header, flags);
    selection.choose(ReportPage::PileReport, !flags.singleHole);
    selection.choose(ReportPage::ThreeD, hasThreeDPage(header, flags));
    return selection;
}

QVector<ReportPage> ReportPageList::pages(const Selection &selection, const DataTablePaging &paging)
{
    const bool crossHole = !selection.singleHole;
    const bool split = crossHole && selection.split;
    const int sections = usableSectionCount(selection.sectionCount);
    QVector<ReportPage> pages;
    for (const KindEntry &entry : Kinds) {
        // Checks the cross-hole rule again, so a selection that names a cross-hole kind for a
        // single-hole file still yields no such page.
        if (!selection.has(entry.kind) || (entry.crossHoleOnly && !crossHole))
            continue;
        // Data tables have a switch too, so they must be tested before the chosenIn branch, which
        // would add pages without row and page counts.
        if (entry.kind == ReportPage::DataTable)
            addDataTables(&pages, split, sections, paging);
        else if (entry.chosenIn)
            addPerSection(&pages, entry.kind, split, sections);
        else
            pages.append(ReportPage{entry.kind});
    }
    return pages;
}

const QVector<ReportPage::Kind> &ReportPageList::kinds()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QVector<ReportPage::Kind> kinds = [] {
        QVector<ReportPage::Kind> all;
        for (const KindEntry &entry : Kinds)
            all.append(entry.kind);
        return all;
    }();
    return kinds;
}

bool ReportPageList::isChosenKind(ReportPage::Kind kind)
{
    return entryOf(kind).chosenIn != nullptr;
}

QString ReportPageList::word(ReportPage::Kind kind, bool singleHole)
{
    const KindEntry &entry = entryOf(kind);
    // Only the curves have a single-hole word; the other kinds fall back to their common word.
    const char *word = singleHole && entry.singleHoleWord ? entry.singleHoleWord : entry.word;
    return QCoreApplication::translate("HvrWordOperation", word);
}

bool ReportPageList::hasChosenPageKind(const FileHeader &header, const ReportFlags &flags)
{
    // Works on the selection before printed() adds its kinds, so a readable 3D picture has no
    // influence on the answer.
    const Selection selection = chosen(header, flags);
    for (const KindEntry &entry : Kinds) {
        if (selection.has(entry.kind))
            return true;
    }
    return false;
}

bool ReportPageList::hasThreeDPage(const FileHeader &header, const ReportFlags &flags)
{
    // Tested before the disk is touched, so single-hole reports and reports without gray images
    // neither look for the picture nor log its absence.
    if (!header.printGrayGraph() || flags.singleHole)
        return false;
    const QString picture = croppedScreenshotPath(flags.dataFilePath);
    if (!picture.isEmpty() && QImageReader(picture).canRead())
        return true;
    qDebug("报告不含三维图页：三维视图没有在数据文件旁保存图片 ... %s", qPrintable(picture));
    return false;
}

void ReportPageList::addPerSection(QVector<ReportPage> *pages, ReportPage::Kind kind, bool split, int sections)
{
    // Unsplit, one page with section -1 stands for all sections. Split, four sections give four
    // pages numbered 0 to 3.
    if (!split) {
        pages->append(ReportPage{kind});
        return;
    }
    for (int s = 0; s < sections; ++s)
        pages->append(ReportPage{kind, s});
}

void ReportPageList::addDataTables(QVector<ReportPage> *pages, bool split, int sections,
                                   const DataTablePaging &paging)
{
    const int rows = paging.rowsPerPage();
    const int pageCount = paging.pageCount();
    if (split) {
        // Page numbers restart with each section: two sections of three pages run 0, 1, 2 and
        // again 0, 1, 2. The second-set mark stays false because each page holds one section.
        for (int s = 0; s < sections; ++s) {
            for (int i = 0; i < paging.sectionPageCount(); ++i)
                pages->append(ReportPage{ReportPage::DataTable, s, i, pageCount, rows, false});
        }
        return;
    }
    // Unsplit tables keep one running index over all pages, and the paging tells for each index
    // whether it shows the second set of sections.
    for (int i = 0; i < pageCount; ++i)
        pages->append(ReportPage{ReportPage::DataTable, -1, i, pageCount, rows, paging.isSecondSet(i)});
}
