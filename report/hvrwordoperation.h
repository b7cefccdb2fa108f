#ifndef HVRWORDOPERATION_H
#define HVRWORDOPERATION_H

#include "fileheader.h"
#include "pageimageplan.h"
#include "reportfiles.h"
#include "reportflags.h"
#include "reportlayout.h"
#include "reportpageimages.h"
#include "waveanalyzeinfo.h"
#include "wordenginenew.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <deque>
#include <functional>

struct FittedLines;
class PageImageOutput;
class PageSaveQueue;
class ReportPageRenderer;
class QPainter;
class ProbeSketch;
class SectionSketch;

// The report engine: the open file's data as the reports see it, the page
// geometry and fonts of the page being painted, and the painters of the
// report pages. Pages are laid out in layout millimetres and points tied to
// the page width (a page is 210 mm = 595.33 pt wide, whatever the paper).
// The painters touch no widget, so a page can be painted in any thread; one
// engine paints one page at a time.
class HvrWordOperation : public WordEngineNew
{
    Q_OBJECT

public:
    explicit HvrWordOperation(QObject *parent = nullptr);
    ~HvrWordOperation() override;

    // Data feed: a job's engine takes both files in one call, the engine of
    // print and preview its header and points one by one.
    void setReportFiles(ReportFiles files);
    void setFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr fileHeader() const { return m_header; }
    void setStrFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr strFileHeader() const { return m_strHeader; }
    // Cross-hole and single-hole points are put in front (the page's order).
    void addWaveData(const WaveAnalyzeInfoPtr &waveData);
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    // Strength regions are appended.
    void addStrWaveData(const WaveAnalyzeInfoPtr &waveData);
    void clearWaveData();
    bool isWaveDataEmpty() const { return m_pointList.isEmpty(); }
    int waveDataCount() const { return m_pointList.size(); }
    // Null for an index outside the list.
    WaveAnalyzeInfoPtr waveData(int index) const { return m_pointList.value(index); }
    WaveAnalyzeInfoPtr strWaveData(int index) const { return m_strengthList.value(index); }
    bool isStrWaveDataEmpty() const { return m_strengthList.isEmpty(); }
    int strWaveDataCount() const { return m_strengthList.size(); }
    void setViewZoom(float level) { m_viewZoom = level; }
    float viewZoom() const { return m_viewZoom; }
    void setViewSpacer(float level) { m_viewSpacer = level; }
    float viewSpacer() const { return m_viewSpacer; }
    void setOutputFile(const QString &path, bool isWord);
    QString outputDir() const { return m_outputDir; }
    QString baseName() const { return m_baseName; }
    void setTemplateFile(const QString &path) { m_templateFile = path; }
    QString templateFile() const { return m_templateFile; }
    // Taken from the live values at construction; whoever hands the engine to
    // a worker thread sets them there and changes them no more.
    void setReportFlags(const ReportFlags &flags) { m_flags = flags; }
    const ReportFlags &reportFlags() const { return m_flags; }

    // Page geometry.
    // A printer page of 17 x 21 cm at dpi; the scale follows the width.
    void setResolution(int dpi);
    // Only the size; the scale factors stay.
    void setPageSize(int width, int height);
    // The page image: 17 x 21 cm at 300 dpi.
    void setPageImageGeometry();
    int pageWidth() const { return m_pageWidth; }
    int pageHeight() const { return m_pageHeight; }
    float pxPerMm() const { return m_pxPerMm; }
    float pxPerPt() const { return m_pxPerPt; }
    // Whether a painted page carries its own head band (false while the
    // pages of a Word report are rendered: the Word table carries the head).
    void setImageOnly(bool imageOnly) { m_imageOnly = imageOnly; }
    bool imageOnly() const { return m_imageOnly; }
    // Fonts, margins, head band and content rectangle of the page the
    // painter is on; the painter's own state is left as it was.
    void preparePage(QPainter *painter);
    // Print and preview pages always carry their head band.
    void preparePrintPage(QPainter *painter);
    // Head items switched on in the header, the pile style not counted.
    int headerItemCount() const;
    // The smallest text of a page, in pixels of the page being painted: 6 pt
    // on paper, where the page is printed 17 cm wide.
    int minTextPixelSize() const;
    // The data-table rows of a page, the same in every output (print,
    // preview, page images, Word): those a page image with its head holds.
    int dataTableRowsPerPage() const;
    // Page setup of a newly created Word report; its first page is 1.
    void setupWordPage();
    int wordPageCount() const { return m_wordPageCount; }

    int headRows() const { return m_headRows; }
    QRectF headRect() const { return m_headRect; }
    QRectF contentRect() const { return m_contentRect; }
    QMarginsF pageMargins() const { return m_pageMargins; }
    QMarginsF plotMargins() const { return m_plotMargins; }
    QFont titleFont() const { return m_titleFont; }
    QFont headFont() const { return m_headFont; }
    QFont bodyFont() const { return m_bodyFont; }

    // Small painters; each leaves the painter's state as it found it.
    // The margins are accepted and not used.
    void drawFrameRect(QPainter *painter, const QRectF &area, const QMarginsF &margins) const;
    void drawThinFrameRect(QPainter *painter, const QRectF &area, const QMarginsF &margins) const;
    // The content frame and, beside the plot's bottom left, the block of
    // the speed and amplitude axis titles (none under ASTM D6760).
    void drawCurveAxisTitles(QPainter *painter, const QRectF &area, const QMarginsF &margins) const;
    // Writes image row `row` of the gray work image from count samples;
    // rows and samples outside the image are not written.
    void fillGrayRow(int row, const qint16 *samples, int count);
    // The single-hole table of the cells last built: the channel row, the
    // column titles and one row per depth, from (x, y) over width w.
    void drawDkDataTable(QPainter *painter, double x, double y, double w) const;
    const QImage &grayImage() const { return m_grayImage; }

    // Layout step of the cross-hole wave lists and gray images drawn into
    // (x, y, w, h): depth range and tick, the row of every point, the trace
    // scale and the time window of every section.
    void computePageRects(double x, double y, double w, double h);
    // Layout step of the cross-hole curve pages: the plotted values of
    // every point and section, the axis limits and the depth range.
    void computeCurveRects();
    // Layout step of the single-hole wave lists of both channels drawn into
    // (x, y, w, h); the channel time windows take no time correction.
    void computeDkWaveListRects(double x, double y, double w, double h);
    // Layout step of the single-hole curve page: the Vp of every point on a
    // speed axis of 0 to 10 km/s, and the depth range.
    void computeDkCurveRects();
    const ReportLayout &layout() const { return m_layout; }
    // The depth ruler left of a plot, labels in metres; ticks are device
    // pixels long. The curve pages draw the same ruler as the wave lists.
    void drawDepthAxis(QPainter *painter, double plotX, double plotTop, double plotHeight) const;
    void drawCurveDepthAxis(QPainter *painter, double plotX, double plotTop, double plotHeight) const;
    // The single-hole ruler: labels without a unit.
    void drawDkDepthAxis(QPainter *painter, double plotX, double plotTop, double plotHeight) const;
    // The wave list and the gray image of one cross-hole section: its name,
    // the plot frame, the time ruler and, on the first section or a page of
    // its own, the depth ruler. Run computePageRects first.
    void drawWaveList(QPainter *painter, int section, double x, double y, double w, double h) const;
    void drawGrayImage(QPainter *painter, int section, double x, double y, double w, double h);
    // The wave list of single-hole channel 0 (CH1) or 1 (CH2). Run
    // computeDkWaveListRects first.
    void dkDrawWaveListData(QPainter *painter, int channel, double x, double y, double w, double h) const;
    // The gray image of a single-hole channel into the plot (x, y, w, h), with
    // its caption and time ruler and no depth ruler.
    void drawDkGrayImage(QPainter *painter, int channel, double x, double y, double w, double h);
    // The single-hole speed curve in the plot (x, y, w, h): the content frame,
    // the caption, the speed ruler along the top and the depth ruler. Run
    // computeDkCurveRects first.
    void drawDvpCurve(QPainter *painter, double x, double y, double w, double h) const;
    // The cell texts of page pageIndex of pageCount of a section's table.
    void drawDataTableCells(int section, int rowsPerPage, int pageIndex, int pageCount);
    // The same for the single-hole table of both channels.
    void drawDkDataTableCells(int rowsPerPage, int pageIndex, int pageCount);
    const ReportTableCells &tableCells() const { return m_cells; }
    // The table of the cells last built, rows running down from y.
    void drawDataTable(QPainter *painter, int section, double x, double y, double w, double h) const;

    // Word report pages: the page images of the last export and the pages
    // made of them.
    const ReportPageImages &pageImages() const { return m_pageImages; }
    ReportPageImages &pageImages() { return m_pageImages; }
    // One Word page per page image of kind, titled with the print title and
    // the page word; the 3D page's image holds the picture the 3D view saved
    // beside the data file. Page n of the document holds table n.
    void insertImagePages(ReportPage::Kind kind);
    // A complete page: title, head table with the project data and the
    // section picture, and the image below.
    void insertWordPage(const QString &title, const QString &imagePath);
    // The head table (5 x 3) and the single-pile report table (17 x 3) at the
    // insertion point; tableIndex 1 is the table just inserted. False when a
    // step could not be done.
    bool insertPageTable(int tableIndex);
    bool insertReportTable(int tableIndex);

    // Single-pile integrity report, as the first Word page and as a painted page.
    void insertPileReport();
    // Paints the whole page; the page layout must be prepared on the painter.
    void drawPileReportPage(QPainter *painter);
    // The eighteen field texts, label and value, in report order.
    QStringList pileReportFields() const;
    // The column titles, then one row of five texts per section reported.
    QList<QStringList> pileReportSectionRows() const;
    // The verdict of the pile's integrity class, empty for an unknown class.
    QString pileReportVerdict() const;

    // Page heads and page composers; ReportPagePainter maps the page kinds
    // to the composers. A composer paints a whole page on a prepared
    // painter: white ground, the head when the engine is in image-only mode,
    // then the page's frame and elements.
    // The heads: the title line and the grid of head items with the pile's
    // section picture (cross-hole) or the probe sketch (single-hole) beside it.
    void drawPageHeader(QPainter *painter, const QString &title);
    void drawDkPageHeader(QPainter *painter, const QString &title);
    // Cross-hole pages of all sections, or of one section (a section the file
    // does not have gives the head and the frame only).
    void drawWaveListPage(QPainter *painter);
    void drawSectionWaveListPage(QPainter *painter, int section);
    void drawGrayImagePage(QPainter *painter);
    void drawSectionGrayImagePage(QPainter *painter, int section);
    // Data-table pages; see DataTablePaging for the page counts and sets.
    void drawDataTablePage(QPainter *painter, int rowsPerPage, int pageIndex, int pageCount, bool secondSet);
    void drawSectionDataTablePage(QPainter *painter, int section, int rowsPerPage, int pageIndex, int pageCount,
                                  bool secondSet);
    // Single-hole pages: the Vp curve beside the gray images of both
    // channels, the wave lists of both channels, the table.
    void drawDkCurvePage(QPainter *painter);
    void drawDkWaveListPage(QPainter *painter);
    void drawDkDataTablePage(QPainter *painter, int rowsPerPage, int pageIndex, int pageCount);
    // Curve pages: one column per section or one section alone, and the 3D page.
    void drawCurvePage(QPainter *painter);
    void drawSectionCurvePage(QPainter *painter, int section);
    // The 3D view's picture saved beside the data file, fitted into the
    // content frame; the frame alone when there is no readable picture.
    void draw3DPage(QPainter *painter);
    // One section's head, scales, curves, flaw marks, legend and statistics
    // in column. Run computeCurveRects first.
    void drawCurves(QPainter *painter, int section, const QRectF &column);

    // Page-image export and the report job of cross-hole and single-hole
    // files. The report host starts its jobs through these members; an engine
    // that stands in for this one in a test runs jobs of its own.
public slots:
    // The selected pages as numbered PNG files beside the output file.
    virtual void createHvrImageDoWorker();
    // The same pages as a Word report, behind the single-pile report of a
    // cross-hole file; no document when a page could not be saved. Its page
    // images live in a temporary folder for as long as the job runs: after
    // it, the page lists are empty.
    virtual void createHvrNewWordDoWorker();

public:
    // Whether the Word report of a file has the single-pile report: a
    // cross-hole file's has it, in Chinese.
    static bool hasPileReportPage(const ReportFlags &flags);
    enum class ExportResult { Exported, NothingSelected, Refused, SaveFailed };
    ExportResult exportPngPages();
    ExportResult exportDkPngPages();
    // The files the image export of the engine's file and output writes, in
    // page order; empty when it writes none.
    QStringList pageImageFiles() const;
    int pngPageNo() const { return m_pngPageNo; }
    // The head picture of the Word pages, drawn without widgets: the pile's
    // sections, none highlighted, or the probe sketch with the file's hole
    // distances; null without a header or a pile the sketch can draw.
    QImage sectionShapePicture(bool singleHole) const;
    // Renders and writes the page images in place of the page painters and
    // QImage; null restores those. Not owned.
    void setPageImageOutput(PageImageOutput *output) { m_pageImageOutput = output; }

private:
    ExportResult exportPageImages(bool singleHole);
    void writeWordReport();
    // "<dir>/<base>-<word>-<number>.png" in the output folder, or in the
    // Word job's own folder while it runs.
    QString pageImagePath(const QString &word, int number) const;
    // The same for a page, named with its cross-hole word.
    QString pageImagePath(ReportPage::Kind kind, int number) const;
    // The Word pages in the order of the page list: the single-pile report
    // where the report has one, then those of the page images; the progress
    // goes on with every page from 80 to 95, and while the document is
    // written up to 99.
    void insertWordReportPages();
    // Reports the value done of the way from one progress value to the next,
    // when it differs from the value reported last.
    void reportProgressBetween(int from, int to, double done);
    // The 3D page as a page image of the Word job, when the report has one.
    void save3DPageImage();
    // The last paragraph of the document one point high.
    void shrinkClosingParagraph();
    PageImagePlan::Request pageImageRequest(bool singleHole, bool wordJob) const;
    ExportResult checkPageImageRequest() const;
    bool runPageImagePlan(const PageImagePlan &plan, ReportPageRenderer &renderer, PageImageOutput *output);
    // A step of the plan waiting for the pages before it to be written, with
    // the file of its page.
    struct WaitingStep
    {
        const PageImagePlan::Step *step;
        QString path;
    };
    bool takeWrittenSteps(std::deque<WaitingStep> *waiting, PageSaveQueue *saves, PageImageOutput *output,
                          bool drain);
    void saveSectionPicture(PageImageOutput *output);

    int m_pngPageNo = 1;
    PageImageOutput *m_pageImageOutput = nullptr;
    QString m_pageImageDir;

    // Strength Word report
public slots:
    // The strength report: a new document from the template file, its two
    // tables filled from the strength header and areas, saved under the
    // output file. Progress 20, 30, 60, 90, 100 and 1; 0 when no document
    // was made from the template or it could not be saved.
    virtual void createHvrStrNewWordDoWorker();

public:
    // Table 1: the head cells and, in two rows per area from row 8, the
    // readings (left-out ones in parentheses), distances and sound times of
    // the points and the test conditions. Table 2: the head cells, the
    // member's results in row 6 and one row of corrected values per area
    // from row 9; no-value marks are not written. A template with fewer
    // area rows than areas gets copies of its last area rows.
    void fillStrReboundTable();
    void fillStrResultTable();

private:
    void writeStrHeadCells();
    void writeStrReboundArea(int area, int half);
    void writeStrResultArea(int area);
    void setStrValueCell(int row, int column, const QString &text);
    void growStrAreaRows(int firstRow, int rowsPerArea);

signals:
    void progressPrompt(int progress);

private:
    void initLayout();
    // The title, head and body fonts from base at pxPerPt pixels per layout point.
    struct PageFonts
    {
        QFont title;
        QFont head;
        QFont body;
    };
    PageFonts pageFonts(const QFont &base, float pxPerPt) const;
    void prepareFonts(const QFont &painterFont);
    static int minTextPixels(float pxPerPt);
    // The same in page-image pixels, for the sketches drawn in them.
    static int imageMinTextPixelSize();
    static double headRowHeight(const QFont &headFont, float pxPerPt, float pxPerMm);
    // The title line and rows rows of head items.
    static int headBandHeight(const PageFonts &fonts, float pxPerPt, float pxPerMm, int rows);
    void drawFrame(QPainter *painter, const QRectF &area, qreal penWidth) const;
    // The outline of a plot; what the plot draws stays inside it, clear of
    // its line.
    double plotFrameWidth() const;
    void drawPlotFrame(QPainter *painter, const QRectF &plot) const;
    void computeDepthRange();
    // The height of the depth of point `point` of the list on a plot from
    // plotTop, plotHeight high, that shows the page's depth range; the depth
    // ruler beside it puts that depth there too.
    double pointHeight(int point, double plotTop, double plotHeight) const;
    // Depth labels in metres with the unit, or without it.
    enum class DepthLabels { Metres, Plain };
    // Time labels centred in a band 10 mm high, or in boxes of their own size.
    enum class TimeLabels { Centred, Fitted };
    void drawDepthTicks(QPainter *painter, double plotX, double plotTop, double plotHeight, DepthLabels labels) const;
    void logClippedRows(double pitch, const QRectF &plot) const;
    void channelTimeRange(int channel, float *t0, float *t1) const;
    void drawTraces(QPainter *painter, int section, const QRectF &plot) const;
    // Where a wave list or gray image drawn into an area puts its plot:
    // below its title line and a gap, then the band of its time labels, and
    // above a bottom margin (mm). Its frame, its rulers and the rows of its
    // points all stand on that one plot.
    struct PlotBands
    {
        double titleGap;
        double labelBand;
        double bottom;
    };
    static constexpr PlotBands SectionPlot{5.0, 10.0, 10.0};
    static constexpr PlotBands ChannelPlot{2.0, 5.0, 5.0};
    // The title line with the gap below it.
    double plotTitleHeight(const PlotBands &bands) const;
    QRectF plotBelowTitle(double x, double y, double w, double h, const PlotBands &bands) const;
    QRectF drawSectionFrame(QPainter *painter, int section, double x, double y, double w, double h) const;
    void drawTimeRuler(QPainter *painter, int section, const QRectF &plot, TimeLabels labels) const;
    void drawGrayRows(QPainter *painter, int section, const QRectF &plot);
    void drawSpeedRuler(QPainter *painter, const QRectF &plot, double min, double span) const;
    void drawSpeedCurve(QPainter *painter, const QRectF &plot, double span) const;
    // Body font and a black pen of one layout point; returns the row height.
    int setUpTablePainter(QPainter *painter) const;
    void drawTableRow(QPainter *painter, const QStringList &texts, double x, double y, double columnWidth,
                      double height) const;
    // The list indices [begin, end) of page pageIndex of pageCount.
    void pageRows(int rowsPerPage, int pageIndex, int pageCount, int *begin, int *end) const;
    QStringList presentColumns(const QStringList &all) const;
    void growGrayImage(int rows);
    // Page heads and composers.
    enum class HeadKind { CrossHole, SingleHole };
    // White ground and, in image-only mode, the head titled with the page's word.
    void beginPage(QPainter *painter, ReportPage::Kind page, HeadKind kind);
    // The one builder of head texts, in head order: all items (the head
    // table of a Word page) or those switched on in the header (a painted
    // head).
    enum class HeadTexts { All, SwitchedOn };
    QStringList headTexts(HeadKind kind, HeadTexts which) const;
    // text inside cell: in font, or smaller down to the smallest text, then
    // on two lines, then cut short; the painter keeps the font.
    void drawCellText(QPainter *painter, const QRectF &cell, int flags, const QString &text,
                      const QFont &font) const;
    void drawHead(QPainter *painter, const QString &title, HeadKind kind);
    void drawHeadPicture(QPainter *painter, const QRect &area, HeadKind kind) const;
    QRectF innerArea() const;
    int pageSectionCount() const;
    bool isPageSection(int section) const;
    // Wave lists or gray images of count sections from firstSection, side by side.
    enum class PlotKind { WaveList, GrayImage };
    void drawPlotPage(QPainter *painter, PlotKind kind, int firstSection, int count);

    // Word report pages and the single-pile report.
    // Where a Word page's parts go, in points: the width of the text column,
    // the title line, a line of the head font, a head row and the row of the
    // page image. Fixed heights, so that the head's texts never move the
    // image to a page of its own.
    struct WordPageLayout
    {
        double width = 0.0;
        double titleLine = 0.0;
        double headLine = 0.0;
        double headRow = 0.0;
        double imageRow = 0.0;
    };
    WordPageLayout wordPageLayout() const;
    // The document's page in millimetres, or the page a new one gets.
    QSizeF wordPageSizeMm() const;
    // Room of the head picture of a Word page, in points.
    QSizeF wordHeadPictureSize() const;
    QString wordFontFamily() const;
    double wordLineHeight(double points) const;
    // text fitted into room (points) as the page heads fit theirs, in a font
    // of at most points; its size in whole points is wordPoints.
    FittedLines fittedWordText(const QString &text, int points, bool bold, const QSizeF &room) const;
    static int wordPoints(const FittedLines &fitted);
    // Inserts a rows x 3 table at the insertion point in the head font and
    // gives it the grid style, single borders and no paddings; returns the
    // number of the table at tableIndex, 0 when there is none.
    int addReportGridTable(int rows, int tableIndex);
    // Width of the text column between the header's margins, in points.
    double wordTextWidth() const;
    void setReportColumnWidths(int table);
    // The header of the open file, or an empty one while there is none.
    const FileHeader &reportHeader() const;
    // Break (except on the first page) and the title line of a Word page; an
    // English title is the one fixed title in Arial.
    void beginWordPage(const QString &title, bool englishTitle);
    void drawPileReportGrid(QPainter *painter, const QRectF &frame) const;
    void drawPileReportTexts(QPainter *painter, const QRectF &frame) const;
    void drawPileReportPicture(QPainter *painter, const QRectF &frame) const;
    // The file's pile section, drawn without a widget; a current section the
    // file does not have (6) highlights none.
    SectionSketch headerSectionSketch(int currentSection, int penWidth, int fontPixelSize) const;
    // The file's probe sketch with its hole distances, drawn without a widget.
    ProbeSketch headerProbeSketch(int penWidth, int fontPixelSize, int minFontPixelSize) const;
    // Lengths the painters give in pixels of the page image (300 dpi), in
    // pixels of the page being painted, so that they keep their size on paper.
    double imagePixels(double pixels) const;
    // Runs draw on a painter that counts in page-image pixels, with area
    // (page pixels) in those pixels: the sketches' fonts, pens and gaps then
    // look the same on a page of any resolution.
    void drawInImagePixels(QPainter *painter, const QRectF &area,
                           const std::function<void(QPainter *, const QRect &)> &draw) const;
    ReportPageImages m_pageImages;

    // Curve pages.
    struct CurveColumn;
    void beginCurvePage(QPainter *painter);
    void drawCurveHead(QPainter *painter, const CurveColumn &c) const;
    void drawSpeedAndAmpScales(QPainter *painter, const CurveColumn &c);
    void drawAstmScales(QPainter *painter, const CurveColumn &c);
    // count + 1 ticks spacing apart from the column's left edge, rising
    // (direction -1) or hanging (+1) from baseY; label(i, x) at every fifth.
    template <typename Label>
    void drawScaleTicks(QPainter *painter, const CurveColumn &c, int count, double spacing, double baseY,
                        int direction, Label label) const;
    void drawCurveLines(QPainter *painter, const CurveColumn &c);
    template <typename XOf>
    void drawCurve(QPainter *painter, const QVector<QVector<float>> &values, const CurveColumn &c, XOf xOf) const;
    void drawFlawMarks(QPainter *painter, const CurveColumn &c) const;
    void drawFlawLabel(QPainter *painter, const CurveColumn &c, double y, bool above, const QString &depth,
                       const QString &word) const;
    void drawCurveLegend(QPainter *painter, const CurveColumn &c) const;
    void drawCurveStatistics(QPainter *painter, const CurveColumn &c) const;

    FileHeaderPtr m_header;
    FileHeaderPtr m_strHeader;
    QList<WaveAnalyzeInfoPtr> m_pointList;
    QList<WaveAnalyzeInfoPtr> m_strengthList;
    // A job's files: they hold its records for as long as it runs.
    ReportFiles m_reportFiles;
    int m_wordPageCount = 0;
    static constexpr int AssemblyProgress = 80;
    static constexpr int SavingProgress = 95;
    static constexpr int SavedProgress = 99;
    // Pages put into the Word document, of how many.
    int m_pagesInserted = 0;
    int m_pagesToInsert = 0;
    int m_lastProgress = 0;
    bool m_imageOnly = true;
    int m_headRows = 0;
    QString m_outputDir;
    QString m_baseName;
    QString m_templateFile;
    ReportFlags m_flags;
    QMarginsF m_pageMargins;
    QMarginsF m_plotMargins;
    QRectF m_headRect;
    QRectF m_contentRect;
    float m_viewZoom = 5.0f;
    float m_viewSpacer = 1.0f;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    float m_pxPerPt = 0.0f;
    float m_pxPerMm = 0.0f;
    QFont m_titleFont;
    QFont m_headFont;
    QFont m_bodyFont;
    QImage m_grayImage;
    ReportLayout m_layout;
    ReportTableCells m_cells;
};

#endif // HVRWORDOPERATION_H
