/*
 * Lays out and paints report pages with QPainter: wave traces, gray images, data tables, rulers
 * and the speed curve, for print, page images and Word reports. The page setters fix the pixels
 * per millimetre and per point, and preparePage then derives the fonts, the margins and the
 * content area from them. The compute methods fill m_layout and the cell methods fill m_cells; the
 * drawing methods read both, so computing has to come first, with the same rectangle the drawing
 * will get. Shared helpers such as plotBelowTitle and headBandHeight keep the computed and the
 * painted geometry in step.
 */
#include "hvrwordoperation.h"

#include "datatablepaging.h"
#include "depthruler.h"
#include "fittedfont.h"
#include "grayrowimage.h"
#include "curvetools.h"
#include "nametables.h"
#include "rowgeometry.h"
#include "scalelabel.h"
#include "singleholetablerows.h"
#include "tmuformat.h"
#include "valuetext.h"
#include "waveplotscale.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QtDebug>

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace {

constexpr int DefaultPageWidth = 2480;  // A4 at 300 dpi
constexpr int DefaultPageHeight = 3508;
constexpr int ImagePageWidth = 2008;    // 17 x 21 cm at 300 dpi
constexpr int ImagePageHeight = 2480;
// Layout lengths are counted on a page taken as 210 mm wide, whatever width it is printed at. A
// page image of 2008 pixels so has about 9.56 pixels per layout millimetre, the default page of
// 2480 about 11.81.
constexpr float PageWidthMm = 210.0f;
constexpr float PageWidthPt = 595.33f;
// As setPageImageGeometry computes it, so that page images scale by exactly 1.
constexpr float ImagePxPerPt = float(ImagePageWidth) / PageWidthPt;
constexpr float ImagePxPerMm = float(ImagePageWidth) / PageWidthMm;
// Pages are printed, and page images shown in Word, 17 cm wide; no text on
// them is smaller than 6 pt there.
constexpr double PrintedPageWidthMm = 170.0;
constexpr double MinPrintedTextPt = 6.0;
constexpr double PageMarginMm = 5.0;
// Only the starting height of the gray image; growGrayImage makes it taller for files with more
// points.
constexpr int GrayImageRows = 4000;
constexpr int HeadItems = 15;
// The head item that headerItemCount leaves out, so at most 14 of the 15 items count.
constexpr int PileStyleItem = 8;
// Under this standard code drawCurveAxisTitles paints the frame without the title cells.
constexpr int AstmStandard = 17;
constexpr int BytesPerPixel = 3;
constexpr int SingleHoleChannels = 2;

constexpr double AxisTitleInsetMm = 1.0;
constexpr double AxisTitlePaddingMm = 0.5;
// Tick lengths and the depth label gap do not scale with the resolution, unlike the lengths given
// in millimetres.
constexpr int MajorTickLength = 25; // device pixels
constexpr int MinorTickLength = 15;
constexpr int DepthLabelGap = 15; // device pixels between a depth label and its plot
constexpr double ScaleLabelGapMm = 1.0;
// A sample of this size moves the trace by exactly waveAmpFactor pixels from the centre line of
// its row.
constexpr double TraceScaleDivisor = 4000.0;
// The curve limits of a section: speed, amplitude and PSD.
constexpr int CurveSpeedAxis = 0;
constexpr int CurveAmpAxis = 1;
constexpr int CurvePsdAxis = 2;

// The size is cut to whole pixels: 9 pt at 2480 / 595.33 pixels per point gives 37.49, so 37. The
// lower bound of 1 is there because QFont::setPixelSize does not accept zero or less.
int fontPixelSize(float points, float pxPerPt)
{
    return qMax(1, int(points * pxPerPt));
}

QString timeLabel(const TimeTick &tick)
{
    return QString::asprintf("%d", int(tick.time));
}

// Every how many major ticks a label goes so that the widest label keeps gap
// pixels to the next one.
int majorTicksPerLabel(const QVector<TimeTick> &ticks, double pxPerUs, double gap, const QFont &font)
{
    const QFontMetricsF metrics(font);
    QVector<qint64> majors;
    double widest = 0.0;
    for (const TimeTick &tick : ticks) {
        if (tick.major) {
            majors << tick.time;
            widest = qMax(widest, metrics.horizontalAdvance(timeLabel(tick)));
        }
    }
    // The pitch is read from the first two major ticks, which takes the major ticks as evenly
    // spaced. With fewer than two there is no neighbour to collide with, and the pitch of 0 leads
    // to the answer 1.
    const double pitch = majors.size() < 2 ? 0.0 : double(majors.at(1) - majors.at(0)) * pxPerUs;
    // Written as a negated comparison so that a pitch that is not a number also ends here instead
    // of reaching the division below.
    if (!(pitch > 0.0) || pitch >= widest + gap)
        return 1;
    // With a widest label of 60 pixels, a gap of 10 and a pitch of 30, 70 / 30 rounds up to 3: one
    // label on each third major tick.
    return truncatedToInt(std::ceil((widest + gap) / pitch));
}

} // namespace

HvrWordOperation::HvrWordOperation(QObject *parent)
    : WordEngineNew(parent)
    , m_flags(ReportFlags::current())
{
    initLayout();
    QMetaObject::connectSlotsByName(this);
}

HvrWordOperation::~HvrWordOperation() = default;

// Starting values for an object whose page has not been prepared yet; preparePage later replaces
// the fonts, both sets of margins and the head row count.
void HvrWordOperation::initLayout()
{
    // While this is set, preparePage reserves the band for the page head; when it is false the
    // content starts right at the top margin.
    m_imageOnly = true;
    m_headRows = 0;
    m_viewZoom = 5.0f;
    m_viewSpacer = 1.0f;
    m_titleFont = QFont(QStringLiteral("宋体"), 15);
    m_headFont = QFont(QStringLiteral("宋体"), 10);
    m_pageWidth = DefaultPageWidth;
    m_pageHeight = DefaultPageHeight;
    m_pxPerMm = float(DefaultPageWidth) / PageWidthMm;
    m_pxPerPt = float(DefaultPageWidth) / PageWidthPt;
    // A new QImage holds undefined pixels. drawGrayRows whitens each row before it fills it, so
    // nothing has to be cleared here.
    m_grayImage = QImage(MAX_WAVE_SAMPLES, GrayImageRows, QImage::Format_RGB888);
    m_pageMargins = QMarginsF();
    m_plotMargins = QMarginsF(int(10 * m_pxPerMm), int(2 * m_pxPerMm), int(5 * m_pxPerMm), int(5 * m_pxPerMm));
}

void HvrWordOperation::setReportFiles(ReportFiles files)
{
    m_header = files.points.header;
    m_strHeader = files.regions.header;
    m_pointList = files.points.points.records();
    m_strengthList = files.regions.points.records();
    // The move has to stay last, since the lines above read the headers and records out of files.
    m_reportFiles = std::move(files);
}

void HvrWordOperation::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_header = fileHeader;
}

void HvrWordOperation::setStrFileHeader(const FileHeaderPtr &fileHeader)
{
    m_strHeader = fileHeader;
}

// Prepending reverses the order of the calls. The order matters: computeDepthRange takes the first
// entry as the start of the depth range and the last as its end.
void HvrWordOperation::addWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    m_pointList.prepend(waveData);
}

void HvrWordOperation::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_pointList = waveDataList;
}

void HvrWordOperation::addStrWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    m_strengthList.append(waveData);
}

void HvrWordOperation::clearWaveData()
{
    m_pointList.clear();
    m_strengthList.clear();
}

// Folder and base name are kept for both kinds of output, but only a Word path is passed on as the
// engine's file name. completeBaseName cuts at the last dot, so "a.b.docx" gives "a.b".
void HvrWordOperation::setOutputFile(const QString &path, bool isWord)
{
    const QFileInfo info(path);
    m_outputDir = info.absolutePath();
    m_baseName = info.completeBaseName();
    if (isWord)
        setFileName(path);
}

// The page is 17 x 21 cm at the given dpi, rounded to whole pixels: 300 dpi gives 2007.87 and
// 2480.31, so 2008 x 2480, the page image size. The scales still divide by the 210 mm layout
// width, so text and gaps shrink with the page.
void HvrWordOperation::setResolution(int dpi)
{
    m_pageWidth = int(dpi * 17 / 2.54 + 0.5);
    m_pageHeight = int(dpi * 21 / 2.54 + 0.5);
    m_pxPerMm = float(m_pageWidth) / PageWidthMm;
    m_pxPerPt = float(m_pageWidth) / PageWidthPt;
}

// Changes the pixel size alone. The pixels per millimetre and per point stay as the last
// resolution or geometry call left them.
void HvrWordOperation::setPageSize(int width, int height)
{
    m_pageWidth = width;
    m_pageHeight = height;
}

void HvrWordOperation::setPageImageGeometry()
{
    m_pageWidth = ImagePageWidth;
    m_pageHeight = ImagePageHeight;
    m_pxPerMm = float(ImagePageWidth) / PageWidthMm;
    m_pxPerPt = float(ImagePageWidth) / PageWidthPt;
}

// Converts a length in page image pixels to this page's pixels by the ratio of their scales. On
// the default page one image pixel becomes 2480 / 2008, about 1.235 pixels.
double HvrWordOperation::imagePixels(double pixels) const
{
    return pixels * m_pxPerPt / ImagePxPerPt;
}

// Lets draw work with fixed lengths in page image pixels on a page of any resolution. The painter
// is scaled up and the area divided by the same factor, so the drawing lands where area lies: at a
// scale of 1.25, an area 1000 pixels wide reaches draw as 800. toRect rounds it to whole image
// pixels.
void HvrWordOperation::drawInImagePixels(QPainter *painter, const QRectF &area,
                                         const std::function<void(QPainter *, const QRect &)> &draw) const
{
    const double scale = imagePixels(1.0);
    // A scale of zero would be divided by below; the negated test also stops a value that is not a
    // number.
    if (!(scale > 0.0))
        return;
    painter->save();
    painter->scale(scale, scale);
    draw(painter, QRectF(area.topLeft() / scale, area.size() / scale).toRect());
    painter->restore();
}

// Counts the head items that are switched on. Two of them share a row, so callers turn the count
// into rows with (count + 1) / 2. Without a header the count is 0.
int HvrWordOperation::headerItemCount() const
{
    if (!m_header)
        return 0;
    int count = 0;
    for (int i = 0; i < HeadItems; ++i) {
        if (i != PileStyleItem && m_header->headerItems(i) != 0)
            ++count;
    }
    return count;
}

// The header stores the title and head sizes as steps above 12 pt and 8 pt: a title step of 3
// gives 15 pt, a head step of 2 gives 10 pt. The body font is 9 pt for every file. Without a
// header both steps are 0. Attributes other than family, weight and size come from base.
HvrWordOperation::PageFonts HvrWordOperation::pageFonts(const QFont &base, float pxPerPt) const
{
    const int titleIndex = m_header ? m_header->titleFontSize() : 0;
    const int headIndex = m_header ? m_header->headFontSize() : 0;
    const QString family = tr("宋体");
    const auto font = [&](QFont::Weight weight, float points) {
        QFont f = base;
        f.setFamily(family);
        f.setWeight(weight);
        // A pixel size, not a point size, keeps the text in proportion to the page; Qt would
        // convert points with the paint device's own resolution.
        f.setPixelSize(fontPixelSize(points, pxPerPt));
        return f;
    };
    return {font(QFont::Bold, float(titleIndex + 12)), font(QFont::Normal, float(headIndex + 8)),
            font(QFont::Normal, 9.0f)};
}

void HvrWordOperation::prepareFonts(const QFont &painterFont)
{
    const PageFonts fonts = pageFonts(painterFont, m_pxPerPt);
    m_titleFont = fonts.title;
    m_headFont = fonts.head;
    m_bodyFont = fonts.body;
}

// The limit holds on paper, where the 210 mm layout is shrunk to 170 mm, so the layout needs 6 x
// 210 / 170 = 7.41 pt. That is 25 pixels on a page image and 31 on the default page. Rounding up
// keeps the size from falling below the limit.
int HvrWordOperation::minTextPixels(float pxPerPt)
{
    return int(std::ceil(MinPrintedTextPt * PageWidthMm / PrintedPageWidthMm * pxPerPt));
}

int HvrWordOperation::minTextPixelSize() const
{
    return minTextPixels(m_pxPerPt);
}

// The smallest text in page image pixels, independent of the page now set; it suits drawing done
// through drawInImagePixels.
int HvrWordOperation::imageMinTextPixelSize()
{
    return minTextPixels(ImagePxPerPt);
}

// A row holds a line of the head font with its gap, or two lines of the
// smallest text, so that a long item can take a second line.
double HvrWordOperation::headRowHeight(const QFont &headFont, float pxPerPt, float pxPerMm)
{
    QFont smallest = headFont;
    smallest.setPixelSize(minTextPixels(pxPerPt));
    return qMax(QFontMetrics(headFont).height() + 2.0 * pxPerMm, 2.0 * QFontMetrics(smallest).height() + pxPerMm);
}

// Title line with 5 mm, then the item rows; with no rows the title part remains. preparePage
// reserves this height and dataTableRowsPerPage subtracts it, so a change here moves both the
// content area and the page breaks of the tables.
int HvrWordOperation::headBandHeight(const PageFonts &fonts, float pxPerPt, float pxPerMm, int rows)
{
    const int titleHeight = QFontMetrics(fonts.title).height();
    return int(int(titleHeight + 5 * pxPerMm) + rows * headRowHeight(fonts.head, pxPerPt, pxPerMm));
}

// Margins are scaled by the painter's window, while fonts and the head band use m_pxPerMm and
// m_pxPerPt. The two agree when the window is as wide as the page those scales were set for, so
// the geometry has to be set before this call.
void HvrWordOperation::preparePage(QPainter *painter)
{
    const QRect window = painter->window();
    const float mm = float(window.width()) / PageWidthMm;
    // The fonts come first because the height of the head band is measured from them.
    prepareFonts(painter->font());

    m_pageMargins = QMarginsF(PageMarginMm * mm, PageMarginMm * mm, PageMarginMm * mm, PageMarginMm * mm);
    m_plotMargins = QMarginsF(10 * mm, 10 * mm, 5 * mm, 5 * mm);
    // Two items to a row, rounded up: 7 items need 4 rows.
    m_headRows = m_imageOnly ? (headerItemCount() + 1) / 2 : 0;
    const int band = m_imageOnly ? headBandHeight({m_titleFont, m_headFont, m_bodyFont}, m_pxPerPt, m_pxPerMm,
                                                  m_headRows)
                                 : 0;
    const qreal width = window.width() - m_pageMargins.left() - m_pageMargins.right();
    m_headRect = QRectF(m_pageMargins.left(), m_pageMargins.top(), width, band);
    // The content area is what the margins and the head band leave, so a taller head makes it
    // shorter without moving its bottom edge.
    m_contentRect = QRectF(m_pageMargins.left(), m_pageMargins.top() + band, width,
                           window.height() - m_pageMargins.top() - m_pageMargins.bottom() - band);
}

// Print, preview, page images and the pictures of a Word report all break
// their tables where a page image with its head does, whatever their own
// page holds.
int HvrWordOperation::dataTableRowsPerPage() const
{
    // Fonts, head band and page height all come from the page image constants and not from
    // m_pxPerPt, m_pageHeight or m_imageOnly. The result therefore depends on the header alone,
    // and changes when head items or the head font size do.
    const PageFonts fonts = pageFonts(QFont(), ImagePxPerPt);
    const int band = headBandHeight(fonts, ImagePxPerPt, ImagePxPerMm, (headerItemCount() + 1) / 2);
    // Top and bottom margin take 95.6 pixels together, which leaves about 2384 pixels less the
    // head band for the table.
    const double height = ImagePageHeight - 2 * PageMarginMm * ImagePxPerMm - band;
    return DataTablePaging::rowsPerPage(height, DataTablePaging::rowHeight(fonts.body, ImagePxPerMm));
}

void HvrWordOperation::preparePrintPage(QPainter *painter)
{
    m_imageOnly = true;
    preparePage(painter);
}

void HvrWordOperation::setupWordPage()
{
    setPageOrientation(0);
    setWordViewType(3);
    // Without a header the margins are left as they are.
    if (m_header) {
        setPageMargins(1, m_header->marginLeft(), m_header->marginTop(), m_header->marginRight(),
                       m_header->marginBottom());
    }
    m_wordPageCount = 1;
}

// Starts from the painter's current pen and changes only colour and width. The brush is switched
// off so that a frame drawn over a finished plot does not cover it, and save and restore keep the
// caller's pen and brush.
void HvrWordOperation::drawFrame(QPainter *painter, const QRectF &area, qreal penWidth) const
{
    painter->save();
    QPen pen = painter->pen();
    pen.setColor(Qt::black);
    pen.setWidthF(penWidth);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(area);
    painter->restore();
}

// One pixel of a page image, as wide on the paper of any resolution.
double HvrWordOperation::plotFrameWidth() const
{
    return imagePixels(1);
}

void HvrWordOperation::drawPlotFrame(QPainter *painter, const QRectF &plot) const
{
    drawFrame(painter, plot, plotFrameWidth());
}

// The line is one layout point wide and grows with the resolution; that of drawThinFrameRect stays
// at one device pixel.
void HvrWordOperation::drawFrameRect(QPainter *painter, const QRectF &area, const QMarginsF &) const
{
    drawFrame(painter, area, m_pxPerPt);
}

void HvrWordOperation::drawThinFrameRect(QPainter *painter, const QRectF &area, const QMarginsF &) const
{
    drawFrame(painter, area, 1.0);
}

// Paints the frame and, in the left margin, a column of three cells: an empty one, then the speed
// title and the amplitude title.
void HvrWordOperation::drawCurveAxisTitles(QPainter *painter, const QRectF &area, const QMarginsF &margins) const
{
    drawFrame(painter, area, m_pxPerPt);
    if (m_header && m_header->checkStandard() == AstmStandard)
        return;

    painter->save();
    painter->setFont(m_bodyFont);
    const qreal rowHeight = painter->fontMetrics().height() + 5 * m_pxPerMm;
    const qreal left = area.x() + AxisTitleInsetMm * m_pxPerMm;
    const qreal width = margins.left() - AxisTitleInsetMm * m_pxPerMm;
    // Counted up from the bottom margin, so that the third cell ends level with the lower edge of
    // the plot.
    const qreal top = area.y() + area.height() - margins.bottom() - 3 * rowHeight;
    painter->setPen(QPen(Qt::black, imagePixels(1)));
    painter->setBrush(Qt::NoBrush);
    const QString titles[] = {QString(), tr("声速\nkm/s"), tr("波幅\ndB")};
    // Titles longer than the margin, as translations may be, get a smaller font.
    const double padding = AxisTitlePaddingMm * m_pxPerMm;
    const QSizeF room(width - 2 * padding, rowHeight);
    // Both titles are fitted in one call so that they share a font, even when only one of them is
    // too long.
    const QFont font = fittedFont(m_bodyFont, QFontInfo(m_bodyFont).pixelSize(),
                                  {{titles[1], room}, {titles[2], room}}, minTextPixelSize());
    for (int row = 0; row < 3; ++row) {
        const QRectF cell(left, top + row * rowHeight, width, rowHeight);
        painter->drawRect(cell);
        drawCellText(painter, cell.adjusted(padding, 0, -padding, 0), Qt::AlignCenter, titles[row], font);
    }
    painter->restore();
}

// Writes one wave into one image row, a sample per column. A row outside the image is ignored and
// count is held between 0 and the image width. Columns past count keep their old pixels, which is
// why drawGrayRows whitens the row first.
void HvrWordOperation::fillGrayRow(int row, const qint16 *samples, int count)
{
    if (row < 0 || row >= m_grayImage.height())
        return;
    uchar *pixel = m_grayImage.scanLine(row);
    const int columns = qBound(0, count, m_grayImage.width());
    for (int k = 0; k < columns; ++k) {
        const uchar gray = GrayRowImage::grayOfSample(samples[k]);
        // Red, green and blue get the same value, which makes the pixel gray.
        for (int c = 0; c < BytesPerPixel; ++c)
            *pixel++ = gray;
    }
}

// Only grows, so a later file with fewer points reuses the larger image. The new image does not
// take over the old rows, so this has to run before rows are filled.
void HvrWordOperation::growGrayImage(int rows)
{
    if (rows > m_grayImage.height())
        m_grayImage = QImage(MAX_WAVE_SAMPLES, rows, QImage::Format_RGB888);
}

// Stored depths divided by 1000 are the metres shown on the axis. An empty list returns early and
// leaves the previous range in m_layout.
void HvrWordOperation::computeDepthRange()
{
    if (m_pointList.isEmpty())
        return;
    m_layout.depthStart = m_pointList.first()->depth / 1000.0f;
    m_layout.depthEnd = m_pointList.last()->depth / 1000.0f;
    m_layout.depthTick = depthTickStep(m_layout.depthEnd - m_layout.depthStart);
}

// Places a point in the plot by its depth, with the range that computeDepthRange left in m_layout;
// the result is a painter coordinate, not an offset within the plot.
double HvrWordOperation::pointHeight(int point, double plotTop, double plotHeight) const
{
    return plotTop
        + depthOffset(m_pointList.at(point)->depth / 1000.0, m_layout.depthStart, m_layout.depthEnd, plotHeight);
}

// Prepares the rows and time ranges that drawWaveList uses. The row centres are positions on the
// page, so x, y, w and h have to be those later passed for drawing, and the body font has to be
// set, because the title height depends on it.
void HvrWordOperation::computePageRects(double x, double y, double w, double h)
{
    m_layout.rowRects.clear();
    if (!m_header || m_pointList.isEmpty())
        return;
    // Has to precede layoutRows, which receives the depth range from m_layout.
    computeDepthRange();
    const RowGeometry rows = layoutRows(m_pointList, plotBelowTitle(x, y, w, h, SectionPlot), m_layout.depthStart,
                                        m_layout.depthEnd, pointSpacingMm(m_header->sampleStep()), m_viewSpacer,
                                        m_viewZoom);
    m_layout.rowRects = rows.rowRects;
    m_layout.rowCentres = rows.rowCentres;
    m_layout.waveAmpFactor = float(rows.waveHeight);
    // Each usable section gets its own time range; drawTimeRuler reads it by section number.
    for (int i = 0; i < m_header->usableSectionCount(); ++i)
        sectionTimeRange(m_header.data(), i, m_flags.waveSampleCount, &m_layout.timeStart[i], &m_layout.timeEnd[i]);
}

// The counterpart of computePageRects for single-hole files: it uses the bands of ChannelPlot, as
// dkDrawWaveListData does, and fills the time ranges of the two channels only.
void HvrWordOperation::computeDkWaveListRects(double x, double y, double w, double h)
{
    m_layout.rowRects.clear();
    if (!m_header || m_pointList.isEmpty())
        return;
    computeDepthRange();
    const QRectF plot = plotBelowTitle(x, y, w, h, ChannelPlot);
    qDebug("pre waveListRect: x, y, w, h, font ... %f, %f, %f, %f, %d", plot.x(), plot.y(), plot.width(),
           plot.height(), QFontInfo(m_bodyFont).pixelSize());
    qDebug("最大深度，最小深度为 ... %f, %f", double(m_layout.depthEnd), double(m_layout.depthStart));
    const RowGeometry rows = layoutRows(m_pointList, plot, m_layout.depthStart, m_layout.depthEnd,
                                        pointSpacingMm(m_header->sampleStep()), m_viewSpacer, m_viewZoom);
    m_layout.rowRects = rows.rowRects;
    m_layout.rowCentres = rows.rowCentres;
    // The single-hole traces are drawn at half the cross-hole scale.
    m_layout.waveAmpFactor = float(rows.waveHeight / 2);
    qDebug("移距对应高度为 ... %f", rows.rowPitch);
    qDebug("单个波形占有区域为 ... %f, %f", double(m_viewZoom), double(m_layout.waveAmpFactor));
    logClippedRows(rows.rowPitch, plot);
    for (int ch = 0; ch < SingleHoleChannels; ++ch)
        channelTimeRange(ch, &m_layout.timeStart[ch], &m_layout.timeEnd[ch]);
}

// Writes debug output only and changes no layout. It reports rows that reach the plot's top or
// bottom edge and would pass beyond it when measured by the full row pitch from their other edge.
void HvrWordOperation::logClippedRows(double pitch, const QRectF &plot) const
{
    for (int p = 0; p < m_layout.rowRects.size(); ++p) {
        const QRectF &row = m_layout.rowRects.at(p);
        if (row.top() <= plot.top() && row.bottom() - pitch < plot.top())
            qDebug("修正top ... %d, %f", p, row.bottom() - pitch);
        if (row.bottom() >= plot.bottom() && row.top() + pitch > plot.bottom())
            qDebug("修正bottom ... %d, %f", p, row.top() + pitch);
    }
}

// Delay and sample interval are stored in tenths. With a delay of 200, a zero of 5, an interval of
// 4 and 512 samples, the range starts at 20 - 5 = 15 and ends at 15 + 204.8 = 219.8.
void HvrWordOperation::channelTimeRange(int channel, float *t0, float *t1) const
{
    // Single-hole files keep the channel's pair code where cross-hole files
    // keep the time correction, so nothing is subtracted here.
    const double start = double(float(m_header->delay(channel) * 0.1)) - m_header->calibZero(channel);
    *t0 = float(start);
    *t1 = float(start + double(m_flags.waveSampleCount) * m_header->sampleInterval() * 0.1);
}

// The title box begins 10 mm above y, so the caller has to leave that room. Row centres and time
// range come from computeDkWaveListRects.
void HvrWordOperation::dkDrawWaveListData(QPainter *painter, int channel, double x, double y, double w,
                                          double h) const
{
    if (!m_header || channel < 0 || channel >= SingleHoleChannels)
        return;
    painter->save();
    painter->setFont(m_bodyFont);
    const double titleHeight = plotTitleHeight(ChannelPlot);
    const QString title = tr("CH") + QString::number(channel + 1) + tr("(")
        + channelPairName(m_header->channelSection(channel)) + tr(")");
    painter->drawText(QRectF(x, y - 10 * m_pxPerMm, w, titleHeight + 10 * m_pxPerMm), Qt::AlignCenter, title);
    const QRectF plot = plotBelowTitle(x, y, w, h, ChannelPlot);
    qDebug("dkDrawWaveListData: 波形区 x, y, w, h ... %f, %f, %f, %f", plot.x(), plot.y(), plot.width(),
           plot.height());
    drawPlotFrame(painter, plot);
    drawTimeRuler(painter, channel, plot, TimeLabels::Centred);
    // Channels drawn side by side share the depth axis of the first one; in split mode each plot
    // carries its own.
    if (m_flags.splitSection || channel == 0)
        drawDkDepthAxis(painter, plot.left(), plot.top(), plot.height());
    drawTraces(painter, channel, plot);
    painter->restore();
}

void HvrWordOperation::drawDepthAxis(QPainter *painter, double plotX, double plotTop, double plotHeight) const
{
    drawDepthTicks(painter, plotX, plotTop, plotHeight, DepthLabels::Metres);
}

void HvrWordOperation::drawCurveDepthAxis(QPainter *painter, double plotX, double plotTop, double plotHeight) const
{
    drawDepthAxis(painter, plotX, plotTop, plotHeight);
}

void HvrWordOperation::drawDkDepthAxis(QPainter *painter, double plotX, double plotTop, double plotHeight) const
{
    drawDepthTicks(painter, plotX, plotTop, plotHeight, DepthLabels::Plain);
}

// Ticks run from the plot's left edge outwards and labels end a fixed gap before it, so the caller
// needs free space on the left. The two label kinds differ only in the "m" after the number. The
// range and step have to be in m_layout already.
void HvrWordOperation::drawDepthTicks(QPainter *painter, double plotX, double plotTop, double plotHeight,
                                      DepthLabels labels) const
{
    const QVector<DepthTick> ticks =
        depthRulerTicks(m_layout.depthStart, m_layout.depthEnd, m_layout.depthTick, m_viewSpacer, plotHeight);
    painter->save();
    painter->setPen(Qt::black);
    for (const DepthTick &tick : ticks) {
        const double tickY = plotTop + tick.offset;
        const int length = tick.major ? MajorTickLength : MinorTickLength;
        painter->drawLine(QPointF(plotX - length, tickY), QPointF(plotX, tickY));
        if (!tick.labelled)
            continue;
        const QString unit = labels == DepthLabels::Metres ? QStringLiteral("m") : QString();
        const ScaleLabel label(*painter, depthTickLabel(tick) + unit);
        label.draw(painter, plotX - DepthLabelGap - label.width(), tickY);
    }
    painter->restore();
}

// Labels stand centred on their major ticks, moved inside the plot where they
// would stick out into the next one, and keep a gap between them: in the
// narrow plots of six sections only every second or third major tick is
// labelled, and a label moved inside that would still come too close to the
// one before is left out.
void HvrWordOperation::drawTimeRuler(QPainter *painter, int section, const QRectF &plot, TimeLabels labels) const
{
    const double t0 = m_layout.timeStart[section];
    const double t1 = m_layout.timeEnd[section];
    const int labelTop = truncatedToInt(plot.top() - 10 * m_pxPerMm);
    const int labelHeight = truncatedToInt(10 * m_pxPerMm);
    const double gap = ScaleLabelGapMm * m_pxPerMm;
    const QVector<TimeTick> ticks = timeRulerTicks(t0, t1);
    // With no ticks the loop below does not run, and this test avoids dividing by t1 - t0 as well.
    const int every = ticks.isEmpty() ? 1 : majorTicksPerLabel(ticks, plot.width() / (t1 - t0), gap, painter->font());
    int major = 0;
    // Minus infinity lets the first label pass the gap test wherever it stands.
    double lastLabelEnd = -std::numeric_limits<double>::infinity();
    for (const TimeTick &tick : ticks) {
        // Linear from time to pixels: with a range of 100 to 300 on a plot 400 pixels wide, time
        // 150 lies 100 pixels from the left edge.
        const double tickX = plot.left() + (double(tick.time) - t0) * plot.width() / (t1 - t0);
        const int length = tick.major ? MajorTickLength : MinorTickLength;
        painter->drawLine(QPointF(tickX, plot.top() - length), QPointF(tickX, plot.top()));
        // The counter advances on major ticks only, as the first test ends the condition for minor
        // ones. With every at 3, the major ticks 0, 3 and 6 are candidates for a label.
        if (!tick.major || major++ % every != 0)
            continue;
        const ScaleLabel label(*painter, timeLabel(tick));
        // On a plot from 0 to 200, a label 40 wide at tick 195 would start at 175 and is moved to
        // 160. The left edge is applied last, so a label wider than the plot starts at the plot's
        // left edge.
        const double left = qMax(plot.left(), qMin(tickX - label.width() / 2, plot.right() - label.width()));
        if (left < lastLabelEnd + gap)
            continue;
        // Set only for labels that are drawn, so one that is left out does not push away the next.
        lastLabelEnd = left + label.width();
        // Fitted labels are placed by their own height, 2 mm above the plot, which leaves the
        // caption of drawDkGrayImage its room; the others are given the whole 10 mm band.
        if (labels == TimeLabels::Fitted)
            label.draw(painter, left, truncatedToInt(plot.top() - label.height() - 2 * m_pxPerMm));
        else
            label.draw(painter, left, labelTop, labelHeight);
    }
}

double HvrWordOperation::plotTitleHeight(const PlotBands &bands) const
{
    return QFontMetrics(m_bodyFont).height() + bands.titleGap * m_pxPerMm;
}

// Takes the title, the label band and the bottom band off the given area. With y = 100, h = 1000,
// a title of 60, a label band of 100 and a bottom of 50 pixels, the plot starts at 260 and is 790
// high. Layout and drawing both call this, which is what makes traces fall inside their frame.
QRectF HvrWordOperation::plotBelowTitle(double x, double y, double w, double h, const PlotBands &bands) const
{
    const double top = y + plotTitleHeight(bands) + bands.labelBand * m_pxPerMm;
    return QRectF(x, top, w, y + h - bands.bottom * m_pxPerMm - top);
}

// Draws what traces and gray images have in common and returns the plot to fill. It leaves the
// body font set and does not check the header; drawWaveList and drawGrayImage do the check and
// wrap the call in save and restore.
QRectF HvrWordOperation::drawSectionFrame(QPainter *painter, int section, double x, double y, double w,
                                          double h) const
{
    painter->setFont(m_bodyFont);
    painter->drawText(QRectF(x, y, w, plotTitleHeight(SectionPlot)), Qt::AlignCenter,
                      sectionName(m_header->pipeNameStyle(), section));
    const QRectF plot = plotBelowTitle(x, y, w, h, SectionPlot);
    drawPlotFrame(painter, plot);
    drawTimeRuler(painter, section, plot, TimeLabels::Centred);
    // Sections side by side share the unit and the depth axis of the first; split pages repeat
    // them for each section.
    if (m_flags.splitSection || section == 0) {
        // The unit ends a label gap before the plot, where the first time
        // label may begin.
        const ScaleLabel unit(*painter, QStringLiteral("μs"));
        unit.draw(painter, plot.left() - ScaleLabelGapMm * m_pxPerMm - unit.width(),
                  truncatedToInt(plot.top() - 10 * m_pxPerMm), truncatedToInt(10 * m_pxPerMm));
        drawDepthAxis(painter, plot.left(), plot.top(), plot.height());
    }
    return plot;
}

// Needs computePageRects to have run for the same area. The range check protects the arrays that
// are indexed by section further down.
void HvrWordOperation::drawWaveList(QPainter *painter, int section, double x, double y, double w, double h) const
{
    if (!m_header || section < 0 || section >= MAX_SECTIONS)
        return;
    painter->save();
    const QRectF plot = drawSectionFrame(painter, section, x, y, w, h);
    drawTraces(painter, section, plot);
    painter->restore();
}

void HvrWordOperation::drawTraces(QPainter *painter, int section, const QRectF &plot) const
{
    const int samplesPerWave = qBound(1, m_flags.waveSampleCount, MAX_WAVE_SAMPLES);
    // The full sample count spans the plot: 512 samples on 1024 pixels are 2 pixels apart. A point
    // with fewer samples ends early instead of being stretched.
    const double dx = plot.width() / samplesPerWave;
    QPen pen = painter->pen();
    pen.setWidthF(1.0);
    painter->setPen(pen);
    QVector<QPointF> vertices;
    vertices.reserve(samplesPerWave);
    // The shorter of the two lists counts, in case records were added or removed since the rows
    // were laid out.
    const int rows = qMin(m_pointList.size(), m_layout.rowCentres.size());
    for (int p = 0; p < rows; ++p) {
        const WaveAnalyzeInfo &point = *m_pointList.at(p);
        if (point.sampleCount == 0) {
            qDebug("没有数据");
            continue;
        }
        const double centre = m_layout.rowCentres.at(p);
        const int count = qMin(point.usableSampleCount(), samplesPerWave);
        vertices.resize(count);
        for (int k = 0; k < count; ++k) {
            // Pixels from the centre line: a sample of 2000 with a factor of 40 gives 20. The
            // offset is subtracted because y grows downwards, so positive samples point up.
            const double offset = point.wave[section][k] * double(m_layout.waveAmpFactor) / TraceScaleDivisor;
            // Held within the plot so that a strong wave cannot run over the title or a ruler.
            vertices[k] = QPointF(plot.left() + k * dx, qBound(plot.top(), centre - offset, plot.bottom()));
        }
        painter->drawPolyline(vertices.constData(), count);
    }
}

void HvrWordOperation::drawGrayImage(QPainter *painter, int section, double x, double y, double w, double h)
{
    if (!m_header || section < 0 || section >= MAX_SECTIONS)
        return;
    painter->save();
    const QRectF plot = drawSectionFrame(painter, section, x, y, w, h);
    drawGrayRows(painter, section, plot);
    painter->restore();
}

// Here x, y, w and h are the plot itself, whereas drawGrayImage gets an area that includes the
// title. Caption and ruler are painted in the 10 mm above y, and no depth axis is drawn.
void HvrWordOperation::drawDkGrayImage(QPainter *painter, int channel, double x, double y, double w, double h)
{
    if (!m_header || channel < 0 || channel >= SingleHoleChannels)
        return;
    painter->save();
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::NoBrush);
    const QRectF plot(x, y, w, h);
    painter->setFont(m_bodyFont);
    const QString caption = QStringLiteral("CH%1").arg(channel + 1)
        + tr("(") + channelPairName(m_header->channelSection(channel)) + tr(")");
    painter->drawText(QRectF(x, y - 10 * m_pxPerMm + 1 * m_pxPerMm, w, 10 * m_pxPerMm),
                      Qt::AlignHCenter | Qt::AlignTop, caption);
    drawTimeRuler(painter, channel, plot, TimeLabels::Fitted);
    drawGrayRows(painter, channel, plot);
    painter->restore();
}

// Builds an image with one row per point and stretches it over the plot. The rows are equally
// high, so a point's place follows from its index and not from its depth.
void HvrWordOperation::drawGrayRows(QPainter *painter, int section, const QRectF &plot)
{
    const int count = m_pointList.size();
    // Before the loop, because enlarging the image discards the rows already written.
    growGrayImage(count);
    for (int j = 0; j < count; ++j) {
        // A row is whitened first so that nothing of an earlier page shows.
        std::memset(m_grayImage.scanLine(j), 0xff, size_t(m_grayImage.width()) * BytesPerPixel);
        const WaveAnalyzeInfo &point = *m_pointList.at(j);
        if (point.sampleCount == 0)
            qDebug("没有数据");
        else
            fillGrayRow(j, point.wave[section], point.usableSampleCount());
    }
    if (count > 0) {
        // Only the columns of the set sample count are shown, which gives the same time scale as
        // the traces. Samples a point does not have stay white.
        const int columns = qBound(1, m_flags.waveSampleCount, MAX_WAVE_SAMPLES);
        const double inset = plotFrameWidth();
        // The inset keeps the image off the frame line, which is one page image pixel wide.
        painter->drawImage(plot.adjusted(inset, inset, -inset, -inset), m_grayImage, QRectF(0, 0, columns, count));
    }
    // A device may round the image's edges out over the frame's lines (a
    // printer's page, seen at any resolution): the frame goes on top.
    drawPlotFrame(painter, plot);
}

// Paints nothing: it fills m_cells with the texts of one page, which drawDataTable then paints.
// The statistics are taken from the header for the section, so they are the same on each page. Old
// cells are cleared even when the section is out of range.
void HvrWordOperation::drawDataTableCells(int section, int rowsPerPage, int pageIndex, int pageCount)
{
    m_cells.clear();
    if (!m_header || section < 0 || section >= MAX_SECTIONS)
        return;
    const QuantityStats speed = m_header->shownQuantityStats(section, QuantitySpeed);
    const QuantityStats amp = m_header->shownQuantityStats(section, QuantityAmplitude);
    const QuantityStats time = m_header->shownQuantityStats(section, QuantityTime);
    const QuantityStats psd = m_header->shownQuantityStats(section, QuantityPsd);
    // A value without text stays empty instead of becoming a lone percent sign.
    const auto percent = [](float value, int decimals) {
        const QString text = valueText(value, decimals);
        return text.isEmpty() ? text : text + '%';
    };
    m_cells.statMax = QStringList{valueText(speed.max, 3), valueText(amp.max, 1), valueText(time.max, 1),
                                  valueText(psd.max, 0)};
    m_cells.statMin = QStringList{valueText(speed.min, 3), valueText(amp.min, 1), valueText(time.min, 1),
                                  valueText(psd.min, 0)};
    m_cells.statMean = QStringList{valueText(speed.mean, 3), valueText(amp.mean, 1), valueText(time.mean, 1),
                                   valueText(psd.mean, 0)};
    // PSD has no standard deviation or variation here. The blank holds its place, because
    // presentColumns picks entries by position.
    m_cells.statSd =
        QStringList{valueText(speed.sd, 3), valueText(amp.sd, 1), valueText(time.sd, 1), QStringLiteral(" ")};
    m_cells.statCv = QStringList{percent(speed.cv, 3), percent(amp.cv, 1), percent(time.cv, 1), QStringLiteral(" ")};

    int begin = 0;
    int end = 0;
    pageRows(rowsPerPage, pageIndex, pageCount, &begin, &end);
    for (int i = begin; i < end; ++i) {
        const WaveAnalyzeInfo &point = *m_pointList.at(i);
        m_cells.depth << QString::number(point.depth / 1000.0f, 'f', 2);
        // A cleared point keeps its row: its depth is listed and four empty texts are added, so
        // that index k means the same point in each of the lists.
        if (point.isClearedIn(section)) {
            for (QStringList *values : {&m_cells.speed, &m_cells.amp, &m_cells.time, &m_cells.psd})
                values->append(QString());
            continue;
        }
        const float *result = point.sectionResult[section];
        m_cells.speed << valueText(result[QuantitySpeed], 3, 1000.0);
        m_cells.amp << valueText(result[QuantityAmplitude], 1);
        m_cells.time << valueText(result[QuantityTime], 1);
        m_cells.psd << valueText(result[QuantityPsd], 0);
    }
}

// Gives the rows from begin up to but not including end. With 100 points, 45 rows and 3 pages
// these are 0 to 45, 45 to 90 and 90 to 100. The last page takes whatever is left, so with a page
// count of 2 it would get 45 to 100. A page index past the data gives an empty range.
void HvrWordOperation::pageRows(int rowsPerPage, int pageIndex, int pageCount, int *begin, int *end) const
{
    // At least one row per page, and 64 bits so that the product with the page index cannot
    // overflow.
    const qint64 perPage = qMax(1, rowsPerPage);
    const int count = m_pointList.size();
    *begin = int(qBound<qint64>(0, perPage * pageIndex, count));
    *end = pageIndex == pageCount - 1 ? count : int(qMin<qint64>(*begin + perPage, count));
}

// Fills only the single-hole rows; drawDkDataTable has to follow to paint them.
void HvrWordOperation::drawDkDataTableCells(int rowsPerPage, int pageIndex, int pageCount)
{
    m_cells.clear();
    int begin = 0;
    int end = 0;
    pageRows(rowsPerPage, pageIndex, pageCount, &begin, &end);
    for (int i = begin; i < end; ++i)
        m_cells.singleHoleRows.append(singleHoleRow(*m_pointList.at(i)));
}

// The row height comes from the same DataTablePaging function that dataTableRowsPerPage divides
// by, so painted rows and counted rows keep the same size.
int HvrWordOperation::setUpTablePainter(QPainter *painter) const
{
    painter->setFont(m_bodyFont);
    painter->setPen(QPen(Qt::black, m_pxPerPt));
    painter->setBrush(Qt::NoBrush);
    return DataTablePaging::rowHeight(m_bodyFont, m_pxPerMm);
}

// The channel line takes one row and the two-line titles take two, so the data starts at the
// fourth row. Without a header nothing is painted.
void HvrWordOperation::drawDkDataTable(QPainter *painter, double x, double y, double w) const
{
    if (!m_header)
        return;
    painter->save();
    const int rowHeight = setUpTablePainter(painter);
    const double columnWidth = w / 7;

    const QString channels = tr("CH1: ") + channelPairName(m_header->channelSection(0)) + tr(" / CH2: ")
        + channelPairName(m_header->channelSection(1));
    drawTableRow(painter, QStringList(channels), x, y, w, rowHeight);
    const QStringList titles = {tr("深度\n(m)"), tr("L1\n(mm)"), tr("T1\n(μs)"), tr("L2\n(mm)"),
                                tr("T2\n(μs)"), tr("Td\n(μs)"), tr("Vp\n(km/s)")};
    drawTableRow(painter, titles, x, y + rowHeight, columnWidth, 2 * rowHeight);
    for (int k = 0; k < m_cells.singleHoleRows.size(); ++k)
        drawTableRow(painter, m_cells.singleHoleRows.at(k), x, y + (3 + k) * rowHeight, columnWidth, rowHeight);
    painter->restore();
}

// Keeps the columns that the header switches on. The list must be in the order speed, amplitude,
// time, PSD: with amplitude and PSD off, the first and third entries remain. Titles, statistics
// and data rows all pass through here, which keeps them aligned.
QStringList HvrWordOperation::presentColumns(const QStringList &all) const
{
    const bool present[] = {m_header->dataSpeed() != 0, m_header->dataAmp() != 0, m_header->dataTime() != 0,
                            m_header->dataPSD() != 0};
    QStringList columns;
    for (int i = 0; i < all.size() && i < 4; ++i) {
        if (present[i])
            columns << all.at(i);
    }
    return columns;
}

// Here columnWidth is the width of one cell, so a list with a single text and the full table width
// gives one cell across the table.
void HvrWordOperation::drawTableRow(QPainter *painter, const QStringList &texts, double x, double y,
                                    double columnWidth, double height) const
{
    for (int i = 0; i < texts.size(); ++i) {
        const QRectF cell(x + i * columnWidth, y, columnWidth, height);
        painter->drawRects(&cell, 1);
        painter->drawText(cell, Qt::AlignCenter, texts.at(i));
    }
}

// Paints the cells that drawDataTableCells prepared. With statistics the rows add up to 1 title, 2
// heading, 4 values, 2 variation and 2 data heading, so data starts 11 rows down, the number the
// paging reserves. Without them it starts after 3.
void HvrWordOperation::drawDataTable(QPainter *painter, int section, double x, double y, double w, double) const
{
    if (!m_header || section < 0 || section >= MAX_SECTIONS)
        return;
    painter->save();
    const int r = setUpTablePainter(painter);

    const QRectF title(x, y, w, r);
    painter->drawRects(&title, 1);
    painter->drawText(title, Qt::AlignCenter,
                      tr("%1剖面：%2mm")
                          .arg(sectionName(m_header->pipeNameStyle(), section))
                          .arg(m_header->holeDistance(section)));

    const QStringList titles =
        presentColumns({tr("声速\n(km/s)"), tr("声幅\n(dB)"), tr("声时\n(μs)"), tr("PSD\n(μs²/m)")});
    // The extra column holds the depth or the row label. It also keeps the divisor above zero when
    // no quantity is switched on.
    const double columnWidth = w / (titles.size() + 1);
    double dataHeadY = y + r;
    if (m_header->dataCollect()) {
        drawTableRow(painter, QStringList(QString()) + titles, x, y + r, columnWidth, 2 * r);
        const QStringList labels = {tr("最大值"), tr("最小值"), tr("平均值"), tr("标准差")};
        const QStringList *rows[] = {&m_cells.statMax, &m_cells.statMin, &m_cells.statMean, &m_cells.statSd};
        for (int i = 0; i < 4; ++i)
            drawTableRow(painter, QStringList(labels.at(i)) + presentColumns(*rows[i]), x, y + (3 + i) * r,
                         columnWidth, r);
        // Two rows high because its label has two lines; the data heading below therefore starts
        // at row 9.
        drawTableRow(painter, QStringList(tr("变异\n系数")) + presentColumns(m_cells.statCv), x, y + 7 * r,
                     columnWidth, 2 * r);
        dataHeadY = y + 9 * r;
    }
    drawTableRow(painter, QStringList(tr("深度\n(m)")) + titles, x, dataHeadY, columnWidth, 2 * r);
    for (int k = 0; k < m_cells.depth.size(); ++k) {
        // value() returns an empty text when a list is shorter than the depth list, where at()
        // would require the index to exist.
        const QStringList values = {m_cells.speed.value(k), m_cells.amp.value(k), m_cells.time.value(k),
                                    m_cells.psd.value(k)};
        drawTableRow(painter, QStringList(m_cells.depth.at(k)) + presentColumns(values), x, dataHeadY + (2 + k) * r,
                     columnWidth, r);
    }
    painter->restore();
}

// Collects the curve values as one entry per point, each with one number per usable section, and
// copies the axis limits from the header. Without a header the lists are left empty.
void HvrWordOperation::computeCurveRects()
{
    m_layout.curveTimeValues.clear();
    m_layout.curveSpeedValues.clear();
    m_layout.curveAmpValues.clear();
    m_layout.curvePsdValues.clear();
    if (!m_header)
        return;
    const int sections = m_header->usableSectionCount();
    for (const WaveAnalyzeInfoPtr &point : qAsConst(m_pointList)) {
        QVector<float> time(sections);
        QVector<float> speed(sections);
        QVector<float> amp(sections);
        QVector<float> psd(sections);
        for (int i = 0; i < sections; ++i) {
            const float *result = point->sectionResult[i];
            if (point->sectionSkip[i]) {
                const SectionAnalysisInfo stats = m_header->sectionAnalysis(i);
                time[i] = stats.quantity[QuantityTime].mean;
                speed[i] = stats.quantity[QuantitySpeed].mean;
                amp[i] = stats.quantity[QuantityAmplitude].mean;
            } else {
                time[i] = result[QuantityTime];
                // Point speeds are divided by 1000 to match the mean above, which is used as it
                // is.
                speed[i] = result[QuantitySpeed] / 1000.0f;
                amp[i] = result[QuantityAmplitude];
            }
            psd[i] = result[QuantityPsd];
        }
        m_layout.curveTimeValues << time;
        m_layout.curveSpeedValues << speed;
        m_layout.curveAmpValues << amp;
        m_layout.curvePsdValues << psd;
    }
    // Speed and amplitude limits are taken from section 0 and shared by the sections, which makes
    // their curves comparable; PSD limits are kept for each section.
    m_layout.speedAxisMin = m_header->curveMin(0, CurveSpeedAxis);
    m_layout.speedAxisMax = m_header->curveMax(0, CurveSpeedAxis);
    m_layout.ampAxisMin = m_header->curveMin(0, CurveAmpAxis);
    m_layout.ampAxisMax = m_header->curveMax(0, CurveAmpAxis);
    for (int i = 0; i < sections; ++i) {
        m_layout.psdAxisMin[i] = m_header->curveMin(i, CurvePsdAxis);
        m_layout.psdAxisMax[i] = m_header->curveMax(i, CurvePsdAxis);
    }
    computeDepthRange();
}

// The single-hole counterpart of computeCurveRects: one speed per point, on a fixed axis from 0 to
// 10, so the header is not consulted.
void HvrWordOperation::computeDkCurveRects()
{
    m_layout.curveSpeedValues.clear();
    m_layout.curveAmpValues.clear();
    m_layout.curvePsdValues.clear();
    for (const WaveAnalyzeInfoPtr &point : qAsConst(m_pointList))
        m_layout.curveSpeedValues << QVector<float>{point->sectionResult[0][QuantityReceiverSpeed] / 1000.0f};
    m_layout.speedAxisMin = 0.0f;
    m_layout.speedAxisMax = 10.0f;
    computeDepthRange();
}

// Expects preparePage for the content area and computeDkCurveRects for values and axis. Here x, y,
// w and h are the plot itself; the caption goes above it.
void HvrWordOperation::drawDvpCurve(QPainter *painter, double x, double y, double w, double h) const
{
    painter->save();
    painter->setPen(QPen(Qt::black, m_pxPerPt));
    painter->setBrush(Qt::NoBrush);
    painter->setFont(m_bodyFont);
    painter->drawRect(m_contentRect);
    painter->drawText(QRectF(x, y - 10 * m_pxPerMm + 1 * m_pxPerMm, w, 10 * m_pxPerMm), Qt::AlignHCenter | Qt::AlignTop,
                      tr("DVP曲线"));
    // Back to a pen of one device pixel, which the ticks of the speed ruler use.
    painter->setPen(QPen(Qt::black, 1));
    const QRectF plot(x, y, w, h);
    drawPlotFrame(painter, plot);
    drawDepthTicks(painter, x, y, h, DepthLabels::Plain);
    const double min = m_layout.speedAxisMin;
    const double span = double(m_layout.speedAxisMax) - min;
    // An empty or undefined speed axis has no scale and no curve.
    if (span > 0.0 && qIsFinite(span)) {
        drawSpeedRuler(painter, plot, min, span);
        drawSpeedCurve(painter, plot, span);
    }
    painter->restore();
}

// One tick for each 0.2 km/s and a label on each fifth. The axis from 0 to 10 gives 50 steps, so
// 51 ticks and candidates for labels at 0, 1 and so on up to 10.
void HvrWordOperation::drawSpeedRuler(QPainter *painter, const QRectF &plot, double min, double span) const
{
    constexpr double Step = 0.2; // km/s
    const int count = truncatedToInt(span / Step);
    const double gap = ScaleLabelGapMm * m_pxPerMm;
    double lastLabelEnd = -std::numeric_limits<double>::infinity();
    for (int i = 0; i <= count; ++i) {
        // The tick's share of the span times the width: on a plot of 500 pixels and a span of 10,
        // ticks are 10 pixels apart.
        const double tickX = plot.left() + i * plot.width() * Step / span;
        const bool labelled = i % 5 == 0;
        const int length = labelled ? MajorTickLength : MinorTickLength;
        painter->drawLine(QPointF(tickX, plot.top() - length), QPointF(tickX, plot.top()));
        if (!labelled)
            continue;
        // The last value ends at its tick, clear of the gray image beside,
        // and is left out where it would come too close to the one before.
        const ScaleLabel label(*painter, QString::asprintf("%.0f", min + i * Step));
        const double left = label.leftAtTick(tickX, plot.right());
        if (left < lastLabelEnd + gap)
            continue;
        lastLabelEnd = left + label.width();
        label.draw(painter, left, plot.top() - 2 * m_pxPerMm - label.height());
    }
}

// Maps speed to x and depth to y. The x value is speed / span without the axis minimum, which
// agrees with the ruler because computeDkCurveRects starts the axis at 0: 4.5 of 10 on 500 pixels
// lies at 225. The minimum has to stay 0 for this to hold.
void HvrWordOperation::drawSpeedCurve(QPainter *painter, const QRectF &plot, double span) const
{
    // The shorter list counts, so that neither the values nor the points are read past their end.
    const int n = qMin(m_layout.curveSpeedValues.size(), m_pointList.size());
    if (n == 0)
        return;
    QVector<QPointF> vertices;
    vertices.reserve(n);
    for (int i = 0; i < n; ++i) {
        const float speed = m_layout.curveSpeedValues.at(i).value(0);
        vertices << QPointF(plot.left() + plot.width() * double(speed) / span,
                            pointHeight(i, plot.top(), plot.height()));
    }
    // Smoothing works on pixel positions, after the mapping, and leaves the stored speeds as they
    // are.
    if (m_flags.curveSmooth)
        vertices = smoothCurve(vertices);
    painter->setPen(QPen(Qt::black, m_pxPerPt, Qt::SolidLine));
    // A polyline through a single vertex has no segment to paint, so a lone point is drawn as a
    // dot.
    if (n == 1)
        painter->drawPoint(vertices.first());
    else
        painter->drawPolyline(vertices);
}
