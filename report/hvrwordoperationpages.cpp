// Page heads and page composers of the report engine.
#include "hvrwordoperation.h"

#include "datatablepaging.h"
#include "fittedfont.h"
#include "nametables.h"
#include "probesketch.h"
#include "reportpagelist.h"
#include "sectionsketch.h"
#include "waveplotscale.h"

#include <QFontInfo>
#include <QPainter>

namespace {

// The head-item switches of the header, in the order of the print setup.
enum HeadItem {
    // The values are the indexes handed to FileHeader::headerItems(), so the gaps between them
    // count: renumbering an entry makes a head text obey another item's switch.
    ItemPileNum = 0,
    ItemPileDiameter = 1,
    ItemPileLength = 2,
    ItemDateDetect = 3,
    ItemRuleCode = 6,
    ItemProjectName = 9,
    ItemMachineName = 13,
    ItemCheckUnit = 14,
};

// The picture of a head is drawn bold and large enough for a printed page
// (page-image pixels).
constexpr int HeadPicturePen = 2;
constexpr int HeadPictureFontPixels = 28;
// Kept off both sides of each head text, and off all four sides of the picture as well.
constexpr double HeadTextPaddingMm = 1.0;
constexpr int NoHighlightedSection = 6;
constexpr int SingleHoleChannels = 2;

// Files of more than three profiles count the pages of both sets of
// sections (1 to 3, then the others); a page of either set is the same page
// of one set.
void toOneSetOfPages(int *pageIndex, int *pageCount)
{
    // The lower limit of 1 keeps the modulo below from dividing by zero when the count is 0 or 1.
    // With 6 pages, index 4 becomes page 1 of 3.
    const int half = qMax(1, *pageCount / 2);
    *pageIndex %= half;
    *pageCount = half;
}

} // namespace

// Every composer below calls this first, because the fill covers the whole window and would wipe
// out whatever was painted before it. A head is drawn only while m_imageOnly is set; a Word job
// clears that flag, so its page pictures carry none.
void HvrWordOperation::beginPage(QPainter *painter, ReportPage::Kind page, HeadKind kind)
{
    // An export paints all its pages into one image, so this also removes the page before.
    painter->fillRect(painter->window(), Qt::white);
    if (!m_imageOnly || !m_header)
        return;
    const QString title =
        m_header->printTitle() + QLatin1Char(' ') + ReportPageList::word(page, kind == HeadKind::SingleHole);
    if (kind == HeadKind::CrossHole)
        drawPageHeader(painter, title);
    else
        drawDkPageHeader(painter, title);
}

void HvrWordOperation::drawPageHeader(QPainter *painter, const QString &title)
{
    drawHead(painter, title, HeadKind::CrossHole);
}

void HvrWordOperation::drawDkPageHeader(QPainter *painter, const QString &title)
{
    drawHead(painter, title, HeadKind::SingleHole);
}

// Switched-off items are left out rather than returned empty, so the texts after them move up and
// the head shows no gaps. HeadTexts::All ignores the switches.
QStringList HvrWordOperation::headTexts(HeadKind kind, HeadTexts which) const
{
    struct Item
    {
        int switchIndex;
        QString text;
    };
    const FileHeader &h = reportHeader();
    const bool hole = kind == HeadKind::SingleHole;
    // A hole shows its detected depth with two decimals, a pile its length with one: 12.5 reads
    // "12.50" or "12.5".
    const QString length = hole ? QString::number(double(h.detectDepth()), 'f', 2)
                                : QString::number(double(h.pileLength()), 'f', 1);
    const QString diameter = QString::number(quint32(h.pileSize())) + tr("mm");
    // The order here is the order on the page, left to right and then down, and has nothing to do
    // with the switch indexes.
    const Item all[] = {
        {ItemProjectName, tr("工程名称：") + h.projectName()},
        {ItemPileNum, (hole ? tr("孔号：") : tr("桩号：")) + h.pileNum()},
        {ItemCheckUnit, tr("检测单位：") + h.detectUnit()},
        {ItemPileDiameter, (hole ? tr("孔径：") : tr("桩径：")) + diameter},
        {ItemMachineName, tr("设备型号：") + h.machineName()},
        {ItemPileLength, (hole ? tr("孔深：") : tr("桩长：")) + length + tr("m")},
        {ItemDateDetect, tr("检测日期：") + h.detectDate()},
        {ItemRuleCode, tr("检测标准：") + checkStandardName(h.checkStandard())},
    };
    QStringList texts;
    for (const Item &item : all) {
        if (which == HeadTexts::All || h.headerItems(item.switchIndex) != 0)
            texts << item.text;
    }
    return texts;
}

// Leaves the fitted font set on the painter. A caller that draws more text afterwards has to set
// its own font again or restore the painter.
void HvrWordOperation::drawCellText(QPainter *painter, const QRectF &cell, int flags, const QString &text,
                                    const QFont &font) const
{
    // QFontInfo gives the size in pixels also for a font set in points, where QFont::pixelSize()
    // would return -1.
    const FittedLines fitted = fittedLines(font, QFontInfo(font).pixelSize(), minTextPixelSize(), text, cell.size());
    painter->setFont(fitted.font);
    painter->drawText(cell, flags, fitted.text);
}

// Lays the title band over a grid of m_headRows rows. m_headRect and m_headRows must be set for
// the page by then; nothing here computes them.
void HvrWordOperation::drawHead(QPainter *painter, const QString &title, HeadKind kind)
{
    if (!m_header)
        return;
    const QRectF head = m_headRect;
    painter->save();
    const double titleHeight = QFontMetrics(m_titleFont).height() + 5 * m_pxPerMm;
    painter->setPen(QPen(Qt::black, m_pxPerPt));
    painter->setBrush(Qt::NoBrush);
    drawCellText(painter, QRectF(head.x(), head.y(), head.width(), titleHeight), Qt::AlignCenter, title, m_titleFont);
    // A head without rows has no grid to divide and no room for a picture.
    if (m_headRows <= 0) {
        painter->restore();
        return;
    }
    const QRectF box(head.x(), head.y() + titleHeight, head.width(), head.height() - titleHeight);
    // Two text columns of 2.5 units and a picture column of one: a head 1200 pixels wide has units
    // of 200, dividing lines at 500 and 1000, and 200 left for the picture.
    const double unit = head.width() / 6;
    const double rowHeight = box.height() / m_headRows;
    painter->drawRect(box);
    for (const double column : {2.5, 5.0})
        painter->drawLine(QPointF(head.x() + column * unit, box.top()),
                          QPointF(head.x() + column * unit, box.bottom()));
    // The lines end at the fifth unit, so the picture column stays one cell over all rows. The
    // bottom line comes from the rectangle around the box.
    for (int i = 0; i < m_headRows; ++i) {
        const double lineY = box.top() + i * rowHeight;
        painter->drawLine(QPointF(head.x(), lineY), QPointF(head.x() + 5 * unit, lineY));
    }
    const QStringList items = headTexts(kind, HeadTexts::SwitchedOn);
    const double padding = HeadTextPaddingMm * m_pxPerMm;
    // Two texts to a row: text 5 goes to the right column of the third row. The loop follows the
    // list and not m_headRows, so the rows have to suffice for the texts; seven need four rows.
    for (int k = 0; k < items.size(); ++k) {
        const QRectF cell(head.x() + (k % 2) * 2.5 * unit, box.top() + (k / 2) * rowHeight, 2.5 * unit, rowHeight);
        drawCellText(painter, cell.adjusted(padding, 0, -padding, 0), Qt::AlignLeft | Qt::AlignVCenter, items.at(k),
                     m_headFont);
    }
    // Undone before the picture is drawn, so that the head's pen, brush and font do not carry over
    // into the sketch.
    painter->restore();
    // The picture's frame keeps off the head's lines as far as the texts do.
    const int inset = truncatedToInt(padding);
    drawHeadPicture(painter,
                    QRect(int(head.x() + 5 * unit), int(box.top()), int(unit), int(m_headRows * rowHeight))
                        .adjusted(inset, inset, -inset, -inset),
                    kind);
}

// The pen and font constants are page-image pixels, so the sketch has to be drawn with the painter
// and box that drawInImagePixels passes in, not with the page's own.
void HvrWordOperation::drawHeadPicture(QPainter *painter, const QRect &area, HeadKind kind) const
{
    drawInImagePixels(painter, area, [this, kind](QPainter *scaled, const QRect &box) {
        if (kind == HeadKind::CrossHole)
            headerSectionSketch(NoHighlightedSection, HeadPicturePen, HeadPictureFontPixels).draw(*scaled, box);
        else
            headerProbeSketch(HeadPicturePen, HeadPictureFontPixels, imageMinTextPixelSize()).draw(scaled, box);
    });
}

// Zero without a header, which lets the cross-hole composers stop after the page's background or
// frame without a check of their own.
int HvrWordOperation::pageSectionCount() const
{
    return m_header ? m_header->usableSectionCount() : 0;
}

QRectF HvrWordOperation::innerArea() const
{
    return m_contentRect.marginsRemoved(m_plotMargins);
}

void HvrWordOperation::drawWaveListPage(QPainter *painter)
{
    drawPlotPage(painter, PlotKind::WaveList, 0, pageSectionCount());
}

// A section the file does not have gives a count of 0: the page keeps its background and frame but
// gets no plot, and the section number is not used.
void HvrWordOperation::drawSectionWaveListPage(QPainter *painter, int section)
{
    drawPlotPage(painter, PlotKind::WaveList, section, isPageSection(section) ? 1 : 0);
}

void HvrWordOperation::drawGrayImagePage(QPainter *painter)
{
    drawPlotPage(painter, PlotKind::GrayImage, 0, pageSectionCount());
}

void HvrWordOperation::drawSectionGrayImagePage(QPainter *painter, int section)
{
    drawPlotPage(painter, PlotKind::GrayImage, section, isPageSection(section) ? 1 : 0);
}

bool HvrWordOperation::isPageSection(int section) const
{
    return section >= 0 && section < pageSectionCount();
}

// The common path of the four composers above: background and head, frame, then one column for
// each of count sections from firstSection on.
void HvrWordOperation::drawPlotPage(QPainter *painter, PlotKind kind, int firstSection, int count)
{
    const bool waves = kind == PlotKind::WaveList;
    beginPage(painter, waves ? ReportPage::WaveList : ReportPage::GrayImage, HeadKind::CrossHole);
    if (waves)
        drawFrameRect(painter, m_contentRect, m_plotMargins);
    else
        drawThinFrameRect(painter, m_contentRect, m_plotMargins);
    if (count <= 0)
        return;
    // Gray images reach to the frame but keep the left plot margin, where the
    // depth labels of the first column stand; wave lists keep all margins.
    const QRectF area = waves ? innerArea() : m_contentRect.adjusted(m_plotMargins.left(), 0, 0, 0);
    // Computed once for the whole plot area, not for each column.
    computePageRects(area.x(), area.y(), area.width(), area.height());
    // The 2 mm taken off each plot are the gap to its right. With an area of 900 pixels, three
    // sections and 10 pixels to the mm, columns start at 0, 300 and 600 and plots are 280 wide.
    const double column = area.width() / count;
    for (int i = 0; i < count; ++i) {
        const double x = area.x() + i * column;
        const double width = column - 2 * m_pxPerMm;
        if (waves)
            drawWaveList(painter, firstSection + i, x, area.y(), width, area.height());
        else
            drawGrayImage(painter, firstSection + i, x, area.y(), width, area.height());
    }
}

// Sets the tables of the sections side by side, all showing the same page of rows.
void HvrWordOperation::drawDataTablePage(QPainter *painter, int rowsPerPage, int pageIndex, int pageCount,
                                         bool secondSet)
{
    beginPage(painter, ReportPage::DataTable, HeadKind::CrossHole);
    const int sections = pageSectionCount();
    if (sections <= 0)
        return;
    int columns = sections;
    int firstSection = 0;
    // The column count stays fixed for both sets, so tables keep their width when the second set
    // is not full. With three sections to a page, a file of four shows the last one in the first
    // third of the page; the loop's second condition leaves the rest empty.
    if (DataTablePaging::hasTwoSets(sections)) {
        columns = DataTablePaging::SectionsPerPage;
        firstSection = secondSet ? DataTablePaging::SectionsPerPage : 0;
        toOneSetOfPages(&pageIndex, &pageCount);
    }
    const QRectF c = m_contentRect;
    const double width = c.width() / columns;
    for (int l = 0; l < columns && firstSection + l < sections; ++l) {
        // Only this call is told which rows the page shows; drawDataTable gets no paging. The two
        // therefore belong together, in this order, for each section.
        drawDataTableCells(firstSection + l, rowsPerPage, pageIndex, pageCount);
        drawDataTable(painter, firstSection + l, c.x() + l * width, c.y(), width, c.height());
    }
}

void HvrWordOperation::drawSectionDataTablePage(QPainter *painter, int section, int rowsPerPage, int pageIndex,
                                                int pageCount, bool secondSet)
{
    beginPage(painter, ReportPage::DataTable, HeadKind::CrossHole);
    if (!isPageSection(section))
        return;
    // Other files count their pages for one section and show every row of it.
    if (DataTablePaging::hasTwoSets(pageSectionCount())) {
        // The pages of the first set already hold all rows of the one section, so a page of the
        // second set stays without a table instead of repeating them.
        if (secondSet)
            return;
        toOneSetOfPages(&pageIndex, &pageCount);
    }
    const QRectF c = m_contentRect;
    drawDataTableCells(section, rowsPerPage, pageIndex, pageCount);
    drawDataTable(painter, section, c.x(), c.y(), c.width(), c.height());
}

// Three equal columns: the curve in the first, channel ch in the one at (ch + 1) * column. An
// inner width of 900 pixels puts them at 0, 300 and 600.
void HvrWordOperation::drawDkCurvePage(QPainter *painter)
{
    beginPage(painter, ReportPage::Curve, HeadKind::SingleHole);
    if (!m_header)
        return;
    // The curve and the gray images have layouts of their own. This one serves the curve, and
    // computePageRects follows only after the curve is drawn.
    computeDkCurveRects();
    const QRectF inner = innerArea();
    const double column = inner.width() / 3;
    const double width = column - 2 * m_pxPerMm;
    drawDvpCurve(painter, inner.x(), inner.y(), width, inner.height());
    computePageRects(inner.x(), inner.y(), inner.width(), inner.height());
    // The channel windows take no time correction: single-hole files keep
    // the channel's pair code where cross-hole files keep it.
    for (int ch = 0; ch < SingleHoleChannels; ++ch)
        channelTimeRange(ch, &m_layout.timeStart[ch], &m_layout.timeEnd[ch]);
    // A loop of its own, so both channels' time windows stand in the shared m_layout before the
    // first image is drawn.
    for (int ch = 0; ch < SingleHoleChannels; ++ch)
        drawDkGrayImage(painter, ch, inner.x() + (ch + 1) * column, inner.y(), width, inner.height());
}

void HvrWordOperation::drawDkWaveListPage(QPainter *painter)
{
    beginPage(painter, ReportPage::WaveList, HeadKind::SingleHole);
    drawFrameRect(painter, m_contentRect, m_plotMargins);
    const QRectF inner = innerArea();
    // One call lays out both channels; the loop then gives each half of the inner width, less a
    // gap of 2 mm on the right.
    computeDkWaveListRects(inner.x(), inner.y(), inner.width(), inner.height());
    const double column = inner.width() / SingleHoleChannels;
    for (int ch = 0; ch < SingleHoleChannels; ++ch)
        dkDrawWaveListData(painter, ch, inner.x() + ch * column, inner.y(), column - 2 * m_pxPerMm, inner.height());
}

// The page index and count go on unchanged, since single-hole files have no second set of sections
// to fold back.
void HvrWordOperation::drawDkDataTablePage(QPainter *painter, int rowsPerPage, int pageIndex, int pageCount)
{
    beginPage(painter, ReportPage::DataTable, HeadKind::SingleHole);
    drawDkDataTableCells(rowsPerPage, pageIndex, pageCount);
    drawDkDataTable(painter, m_contentRect.x(), m_contentRect.y(), m_contentRect.width());
}
