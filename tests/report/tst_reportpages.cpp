/*
 * Paints report pages from made-up files and checks what lands on them: images are searched for
 * ink and lines, a recording paint device gives the boxes and sizes of texts, and PDF files are
 * read back with pdftotext and pdftoppm, which must be installed. Helpers feed an engine with
 * flags, header and points, and turn a page kind into the function that paints it. A test then
 * chooses the page geometry, paints, and works out from the engine's own rectangles, fonts and
 * margins where things should stand. The paging of tables is also checked as plain arithmetic.
 */
#include "appresources.h"
#include "datatablepaging.h"
#include "englishtranslation.h"
#include "hvrwordoperation.h"
#include "reportheaderfixture.h"
#include "reportpagefixture.h"
#include "reportpagepainter.h"
#include "reportpagerenderer.h"
#include "textrecorder.h"
#include "tmugenerator.h"

#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using PagePaint = ReportPageRenderer::Page;

// Indexes for setHeaderItems, which the tests use from 0 to 14. The numbers have to match the
// engine's own items, hence the gaps; items 2 and 3 are switched by plain number in fileHeader().
enum HeadSwitch { PileNum = 0, PileDiameter = 1, DetectName = 4, DateDO = 5, RuleCode = 6, ProjectName = 9,
                  MachineName = 13, CheckUnit = 14 };

// A file whose table values are easy to recognise: point i at 1 m + 0.5 m * i,
// speed 4 km/s + s * 0.1 km/s + i m/s in section s. The waves are empty, so
// pages show their frames and rulers only.
FileHeaderPtr fileHeader(int sections)
{
    auto header = FileHeaderPtr::create();
    header->setSectionCount(sections);
    header->setSampleInterval(2);
    header->setSampleStep(2);
    header->setPrintTitle(QStringLiteral("基桩检测报告"));
    header->setProjectName(QStringLiteral("滨江大桥"));
    header->setPileNum(QStringLiteral("P-17"));
    header->setDetectUnit(QStringLiteral("市检测中心"));
    header->setMachineName(QStringLiteral("UT-8"));
    header->setPileSize(1200);
    // This length and the depth below sit on a rounding edge: the pages show 23.5m and 12.35m. As
    // floats both lie just above the half (about 23.4500008 and 12.3450003), so rounding up is the
    // correct result.
    header->setPileLength(23.45f);
    header->setDetectDepth(12.345f);
    header->setCheckStandard(0);
    header->setSectionShape(0);
    header->setPipeNameStyle(0);
    // Different spacings tell the sections apart in a table's caption: 650 mm belongs to 1-2 and
    // 950 mm to 1-3.
    header->setHoleDistance(0, 650);
    header->setHoleDistance(1, 950);
    for (int item : {int(PileNum), int(PileDiameter), 2, 3, int(RuleCode), int(ProjectName), int(MachineName),
                     int(CheckUnit)})
        header->setHeaderItems(item, 1);
    header->setDataCollect(1);
    header->setDataSpeed(1);
    header->setDataAmp(1);
    header->setDataTime(1);
    header->setDataPSD(1);
    return header;
}

// Row and section can be read off a printed speed: 4.101 is point 1 in section 1, which lies at
// 1.50 m. Depths go in as millimetres and speeds as m/s, while the pages show metres and km/s.
QList<WaveAnalyzeInfoPtr> tablePoints(int count)
{
    QList<WaveAnalyzeInfoPtr> points;
    for (int i = 0; i < count; ++i) {
        auto point = pointAt(1000 + 500 * i, 0, 0);
        // Every section slot is filled whatever the header's section count, so the same points
        // serve files of any count a test asks for.
        for (int s = 0; s < MAX_SECTIONS; ++s) {
            point->sectionResult[s][QuantitySpeed] = 4000.0f + 100.0f * s + i;
            // Shown with one decimal as 150.3, the text the PDF tests look for.
            point->sectionResult[s][QuantityTime] = 150.25f;
            point->sectionResult[s][QuantityReceiverSpeed] = 4000.0f;
            point->holeDistance[s] = 300;
        }
        points << point;
    }
    return points;
}

// Language and hole type are the only flags set here; tests with generated waves add the sample
// count themselves.
ReportFlags flags(bool singleHole, const QString &language = QStringLiteral("zh_CN"))
{
    ReportFlags result;
    result.singleHole = singleHole;
    result.language = language;
    return result;
}

// Leaves the engine in Chinese. A test that needs English sets the flags again afterwards, which
// replaces them as a whole, so the hole type has to be passed again too. No page geometry is
// chosen here: each test picks a page image, a resolution, a renderer or a printer.
void feed(HvrWordOperation &engine, int sections, int points, bool singleHole = false)
{
    engine.setReportFlags(flags(singleHole));
    engine.setFileHeader(fileHeader(sections));
    engine.setWaveData(tablePoints(points));
}

// One pixel darker than mid gray is enough. The area is cut to the image first, so no pixel
// outside is read; an area wholly outside counts as empty, which matters where a test asks for no
// ink.
bool inkIn(const QImage &image, const QRectF &area)
{
    const QRect r = area.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

// Accepts the line one pixel to either side, since a computed edge is a fraction and the painter
// may round it the other way.
bool blackBeside(const QImage &image, double x, double y)
{
    return isBlack(image, x - 1, y) || isBlack(image, x, y) || isBlack(image, x + 1, y);
}

// Text of a PDF without any white space (pdftotext breaks runs where fonts change).
QString pdfText(const QString &path)
{
    // A tool that does not start or runs longer than 30 seconds gives an empty text, in which no
    // expected text is found. Expected texts must be written without blanks, because every white
    // space is removed.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                               QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

// One value stands for a whole painting job: the kind of page, whether it shows all sections or
// one, and the type of hole. The tests' row names print these values as numbers, counted from
// WaveList as 0.
enum PageKind { WaveList, SectionWaveList, GrayImage, SectionGrayImage, DataTable, SectionDataTable, DkCurve,
                DkWaveList, DkDataTable, PileReport, Curve, SectionCurve };

// The section pages ask for index 1, the second section, whose caption reads 1-3. Table pages take
// 40 rows: the 12 points of the PDF tests all fit on page index 0, while the 60 of a long file
// need the two pages given for DataTable.
PagePaint pageOf(PageKind kind)
{
    switch (kind) {
    case WaveList:
        return ReportPagePainter::of(ReportPage{ReportPage::WaveList}, false);
    case SectionWaveList:
        return ReportPagePainter::of(ReportPage{ReportPage::WaveList, 1}, false);
    case GrayImage:
        return ReportPagePainter::of(ReportPage{ReportPage::GrayImage}, false);
    case SectionGrayImage:
        return ReportPagePainter::of(ReportPage{ReportPage::GrayImage, 1}, false);
    case DataTable:
        return ReportPagePainter::of(ReportPage{ReportPage::DataTable, -1, 0, 2, 40, false}, false);
    case SectionDataTable:
        return ReportPagePainter::of(ReportPage{ReportPage::DataTable, 1, 0, 1, 40, false}, false);
    case DkCurve:
        return ReportPagePainter::of(ReportPage{ReportPage::Curve}, true);
    case DkWaveList:
        return ReportPagePainter::of(ReportPage{ReportPage::WaveList}, true);
    case DkDataTable:
        return ReportPagePainter::of(ReportPage{ReportPage::DataTable, -1, 0, 1, 40, false}, true);
    case PileReport:
        return ReportPagePainter::of(ReportPage{ReportPage::PileReport}, false);
    case Curve:
        return ReportPagePainter::of(ReportPage{ReportPage::Curve}, false);
    case SectionCurve:
        return ReportPagePainter::of(ReportPage{ReportPage::Curve, 1}, false);
    }
    return PagePaint();
}

// The page printed into a PDF file on A4 with the 20 mm margins of a new
// file; origin gets where the page's painting starts on the sheet.
bool printOnA4(HvrWordOperation &engine, PageKind kind, const QString &path, int dpi, QPoint *origin = nullptr)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(dpi);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    // The sheet's margins in device pixels: 20 mm at 300 dpi is about 236. A PDF rendered at the
    // same dpi shows the whole sheet, so this offset leads from the engine's page coordinates to
    // the sheet's pixels.
    if (origin)
        *origin = printer.pageLayout().paintRectPixels(dpi).topLeft();
    return ReportPageRenderer::printPages(engine, &printer, {pageOf(kind)});
}

// Has to name the same kinds for which pageOf() passes true. The engine is fed with this answer,
// and a mismatch would paint a single-hole page from cross-hole flags or the reverse.
bool isSingleHolePage(PageKind kind)
{
    return kind == DkCurve || kind == DkWaveList || kind == DkDataTable;
}

// Share of the area of region covered by ink, pixels weighted by darkness:
// it stays the same when a drawing is rendered at another resolution.
double inkCover(const QImage &image, const QRectF &region)
{
    // White adds 0 and black 1. In a region of 100 pixels, 10 black ones and 10 of gray 204 (0.2
    // each) give 12 / 100 = 0.12. Dividing by the region after it is cut to the image keeps the
    // share right at the page's edge, and an empty region gives 0 without a division.
    const QRect r = region.toAlignedRect().intersected(image.rect());
    double ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            ink += (255 - qGray(image.pixel(x, y))) / 255.0;
    }
    return r.isEmpty() ? 0.0 : ink / (double(r.width()) * r.height());
}

// The pages that carry a pile section picture or a probe sketch, and where it stands.
enum SketchPage { CrossHoleHead, SingleHoleHead, PileReportPicture, CurveHeadPicture };

// Calls the engine's drawing methods directly, without ReportPagePainter, so the caller can paint
// on a page of any resolution. The curve page is the return after the switch, which gives every
// path a result.
PagePaint sketchPage(SketchPage kind)
{
    switch (kind) {
    case CrossHoleHead:
        return [](HvrWordOperation &e, QPainter *p) { e.drawWaveListPage(p); };
    case SingleHoleHead:
        return [](HvrWordOperation &e, QPainter *p) { e.drawDkWaveListPage(p); };
    case PileReportPicture:
        return [](HvrWordOperation &e, QPainter *p) { e.drawPileReportPage(p); };
    case CurveHeadPicture:
        break;
    }
    return [](HvrWordOperation &e, QPainter *p) { e.drawCurvePage(p); };
}

// Heads: the right sixth of the head. The pile report: the right sixth of the
// page's top fifth. Curve pages: the right 14 mm of the first column's head.
QRectF sketchRegion(SketchPage kind, const HvrWordOperation &engine, const QSize &page)
{
    // All sizes come from the engine after its resolution is set, so the region covers the same
    // piece of paper at 150 and at 450 dpi; only then can the ink shares of two pages be compared.
    const double mm = engine.pxPerMm();
    const QRectF head = engine.headRect();
    const QMarginsF margins = engine.pageMargins();
    switch (kind) {
    case CrossHoleHead:
    case SingleHoleHead:
        return QRectF(head.x() + head.width() * 5 / 6, head.y(), head.width() / 6, head.height());
    case PileReportPicture: {
        const double width = page.width() - margins.left() - margins.right();
        return QRectF(margins.left() + width * 5 / 6, margins.top(), width / 6, page.height() / 5.0);
    }
    case CurveHeadPicture:
        break;
    }
    // The first of three columns ends 2 mm before the next one begins, and the region reaches 14
    // mm back from there. Its height is two caption lines, each the body font's height plus 5 mm.
    const QRectF inner = engine.contentRect().marginsRemoved(engine.plotMargins());
    const double right = inner.x() + inner.width() / 3 - 2 * mm;
    const double unit = 5 * mm + QFontMetrics(engine.bodyFont()).height();
    return QRectF(right - 14 * mm, inner.y(), 14 * mm, 2 * unit);
}

// The cells of a page's head with its title band, or of the single-pile
// report's grid with its title.
QVector<QRectF> pageCells(PageKind kind, const HvrWordOperation &engine, const QSize &page)
{
    // The same height as the engine gives its title: font height plus 5 mm. A change to the
    // title's layout has to be repeated here and in the head tests, which work out the band in the
    // same way.
    const double titleBand = QFontMetrics(engine.titleFont()).height() + 5 * engine.pxPerMm();
    QVector<QRectF> cells;
    // The report's grid is 6 units wide and 22 rows high: 9 rows of paired cells, 7 rows of five
    // cells and a closing block of 6 rows over the full width.
    if (kind == PileReport) {
        const QMarginsF m = engine.pageMargins();
        const QRectF frame(m.left(), m.top() + titleBand, page.width() - m.left() - m.right(),
                           page.height() - m.top() - m.bottom() - titleBand);
        cells << QRectF(m.left(), m.top(), frame.width(), titleBand);
        const double u = frame.width() / 6;
        const double r = frame.height() / 22;
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 2; ++column)
                cells << QRectF(frame.x() + column * 2.5 * u, frame.y() + row * r, 2.5 * u, r);
        }
        // The picture's cell: the sixth unit, beside the first three rows. No cell is listed below
        // it next to the paired rows, so a text there would count as lying outside.
        cells << QRectF(frame.x() + 5 * u, frame.y(), u, 3 * r);
        for (int row = 9; row < 16; ++row) {
            for (int column = 0; column < 5; ++column)
                cells << QRectF(frame.x() + column * 1.25 * u, frame.y() + row * r, 1.25 * u, r);
        }
        cells << QRectF(frame.x(), frame.y() + 16 * r, frame.width(), 6 * r);
        return cells;
    }
    const QRectF head = engine.headRect();
    cells << QRectF(head.x(), head.y(), head.width(), titleBand);
    const double unit = head.width() / 6;
    // The rows share what the title band leaves of the head. Two cells of 2.5 units fill five of
    // the six units, and the last unit is one tall cell for the picture.
    const double rowHeight = (head.height() - titleBand) / engine.headRows();
    for (int row = 0; row < engine.headRows(); ++row) {
        for (int column = 0; column < 2; ++column)
            cells << QRectF(head.x() + column * 2.5 * unit, head.y() + titleBand + row * rowHeight, 2.5 * unit,
                            rowHeight);
    }
    cells << QRectF(head.x() + 5 * unit, head.y() + titleBand, unit, head.height() - titleBand);
    return cells;
}

// Six points on paper, in pixels of a page of pageWidth: a page image is
// 2008 pixels wide at 300 dpi.
double sixPoints(int pageWidth)
{
    // 6 pt are 6 / 72 inch, at 300 dpi 25 pixels on a page 2008 wide. Other widths scale with it:
    // a page 4016 pixels wide needs 50.
    return 6.0 / 72.0 * 300.0 * pageWidth / 2008.0;
}

// A generated file of 60 points with flaws, every head item of the pages
// switched on and every head text as long as its field takes.
void feedLongFile(HvrWordOperation &engine, bool singleHole, int sections, bool english)
{
    // Analysed waves with two flaw zones, 3 to 4 m and 6 to 6.5 m, bring flaw labels and
    // statistics onto the pages, which the empty waves of feed() do not.
    GeneratorOptions options;
    options.kind = singleHole ? GeneratorOptions::SingleHole : GeneratorOptions::CrossHole;
    options.analysed = true;
    options.points = 60;
    options.sections = sections;
    options.flaws = {{3.0, 4.0}, {6.0, 6.5}};
    TmuGenerator generator(options);
    auto header = FileHeaderPtr::create();
    QList<WaveAnalyzeInfoPtr> infos;
    QList<WaveGroupPtr> groups;
    generator.build(header.data(), &groups, &infos);
    // Comes after build(), which is handed the header, so that the switches and the long texts go
    // on top of what the generator leaves there.
    for (int item = 0; item < 15; ++item)
        header->setHeaderItems(item, 1);
    fillWithLongTexts(header.data(), english);
    ReportFlags fileFlags = flags(singleHole, english ? QStringLiteral("en_US") : QStringLiteral("zh_CN"));
    // The generated waves have their own length, and the engine gets it through the flags, not
    // from the header.
    fileFlags.waveSampleCount = generator.sampleCount();
    engine.setReportFlags(fileFlags);
    engine.setFileHeader(header);
    engine.setWaveData(infos);
}

} // namespace

// QTest keeps column values in QVariant, so both enums need a metatype before addColumn and QFETCH
// can use them. The macro has to stand at global scope, outside the unnamed namespace that holds
// the enums.
Q_DECLARE_METATYPE(PageKind)
Q_DECLARE_METATYPE(SketchPage)

class TestReportPages : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this once before the other slots. A slot whose name ends in _data is not a test
    // itself: it fills the rows for the slot of the same name.
    void initTestCase();
    void headItemsFillTheCellsInOrder_data();
    void headItemsFillTheCellsInOrder();
    void headWithoutRowsShowsTheTitleOnly();
    void headPictureKeepsOffTheHeadsLines_data();
    void headPictureKeepsOffTheHeadsLines();
    void wordPagesHaveNoHead();
    void columnsShareTheArea_data();
    void columnsShareTheArea();
    void grayImageDepthLabelsStayOnThePage();
    void framesFollowThePageKind_data();
    void framesFollowThePageKind();
    void sectionPageOfAMissingSectionShowsTheFrameOnly();
    void secondSetShowsTheSectionsAfterTheThird_data();
    void secondSetShowsTheSectionsAfterTheThird();
    void splitTablesShowEveryRow_data();
    void splitTablesShowEveryRow();
    void paging_data();
    void paging();
    void rowsPerPage_data();
    void rowsPerPage();
    void pagesRenderTheSameAfterAnotherPage_data();
    void pagesRenderTheSameAfterAnotherPage();
    void pdfPagesCarryTheirTexts_data();
    void pdfPagesCarryTheirTexts();
    void sketchesKeepTheirSizeOnPaper_data();
    void sketchesKeepTheirSizeOnPaper();
    void cellTextsStayInTheirCells_data();
    void cellTextsStayInTheirCells();
    void noTextIsSmallerThanSixPoints_data();
    void noTextIsSmallerThanSixPoints();
    void noTextIsCutByItsBox_data();
    void noTextIsCutByItsBox();
    void englishPagesSpeakEnglish_data();
    void englishPagesSpeakEnglish();
    void printedTubeSpacingsShowWhole_data();
    void printedTubeSpacingsShowWhole();
    void printedGrayImagesKeepTheirFrames_data();
    void printedGrayImagesKeepTheirFrames();
};

// German writes a decimal comma. Expected texts such as "12.35m" and "4.101" are therefore found
// only if the pages format their numbers without the default locale.
void TestReportPages::initTestCase()
{
    initAppResources();
    // Printed numbers must not follow the user's locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestReportPages::headItemsFillTheCellsInOrder_data()
{
    QTest::addColumn<QVector<int>>("switches");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("filledCells");
    // Two items share a row, so five need three rows and leave the sixth cell empty.
    QTest::newRow("five items") << QVector<int>{ProjectName, PileNum, CheckUnit, PileDiameter, MachineName} << 3 << 5;
    QTest::newRow("pile number cleared") << QVector<int>{ProjectName, CheckUnit, PileDiameter, MachineName} << 2 << 4;
    // All three items count for the number of rows, giving two, but only the project name prints a
    // text here. The remaining three cells have to be empty.
    QTest::newRow("silent items add rows") << QVector<int>{ProjectName, DetectName, DateDO} << 2 << 1;
}

void TestReportPages::headItemsFillTheCellsInOrder()
{
    QFETCH(QVector<int>, switches);
    QFETCH(int, rows);
    QFETCH(int, filledCells);
    auto header = fileHeader(3);
    // Sets all 15 switches, also those fileHeader() turned on, so that exactly the row's items are
    // active.
    for (int i = 0; i < 15; ++i)
        header->setHeaderItems(i, switches.contains(i) ? 1 : 0);
    HvrWordOperation engine;
    engine.setReportFlags(flags(false));
    engine.setFileHeader(header);
    // The geometry is chosen before the page is built and before the head's rectangle is read,
    // since both depend on the page's size in pixels.
    engine.setPageImageGeometry();
    Page page(&engine);
    QCOMPARE(engine.headRows(), rows);
    engine.drawPageHeader(&page.painter, QStringLiteral("T"));

    const QRectF head = engine.headRect();
    const double titleHeight = QFontMetrics(engine.titleFont()).height() + 5 * engine.pxPerMm();
    const double unit = head.width() / 6;
    const double rowHeight = (head.height() - titleHeight) / rows;
    const double inset = 3 * engine.pxPerPt();
    // Cells are counted in reading order: k % 2 is the column and k / 2 the row, so cell 3 is the
    // right one of the second row. Exactly the first filledCells may hold ink, which rules out a
    // gap left by an item that is switched off. The inset of 3 pt keeps the grid's own lines out
    // of the sample.
    for (int k = 0; k < 2 * rows; ++k) {
        const QRectF cell(head.x() + (k % 2) * 2.5 * unit, head.y() + titleHeight + (k / 2) * rowHeight, 2.5 * unit,
                          rowHeight);
        QVERIFY2(inkIn(page.image, cell.adjusted(inset, inset, -inset, -inset)) == (k < filledCells),
                 qPrintable(QString::number(k)));
    }
    // The grid's lines and the section picture.
    QVERIFY(isBlack(page.image, head.x() + 2.5 * unit, head.bottom() - rowHeight / 2));
    // A point just left of the picture's cell, on the line between the first two rows. Each data
    // row has at least two rows, so the line is an inner one.
    QVERIFY(isBlack(page.image, head.x() + 5 * unit - 1, head.y() + titleHeight + rowHeight));
    const QRectF picture(head.x() + 5 * unit, head.y() + titleHeight, unit, rows * rowHeight);
    QVERIFY(inkIn(page.image, picture.adjusted(inset, inset, -inset, -inset)));
}

void TestReportPages::headWithoutRowsShowsTheTitleOnly()
{
    auto header = fileHeader(3);
    for (int i = 0; i < 15; ++i)
        header->setHeaderItems(i, 0);
    // The two hole types paint their heads through different methods, so each needs its own engine
    // and its own check.
    for (const bool singleHole : {false, true}) {
        HvrWordOperation engine;
        engine.setReportFlags(flags(singleHole));
        engine.setFileHeader(header);
        engine.setPageImageGeometry();
        Page page(&engine);
        QCOMPARE(engine.headRows(), 0);
        if (singleHole)
            engine.drawDkPageHeader(&page.painter, QStringLiteral("Title"));
        else
            engine.drawPageHeader(&page.painter, QStringLiteral("Title"));
        const double titleHeight = QFontMetrics(engine.titleFont()).height() + 5 * engine.pxPerMm();
        const QRectF head = engine.headRect();
        QVERIFY(inkIn(page.image, QRectF(head.x(), head.y(), head.width(), titleHeight)));
        // Searches the full page width from the title band down to the bottom: without rows there
        // may be neither a grid nor a section picture or probe sketch.
        QVERIFY(!inkIn(page.image, QRectF(0, head.y() + titleHeight, page.image.width(),
                                          page.image.height() - head.y() - titleHeight)));
    }
}

void TestReportPages::headPictureKeepsOffTheHeadsLines_data()
{
    QTest::addColumn<bool>("singleHole");
    QTest::addColumn<int>("dpi"); // 0: a page image
    for (const bool singleHole : {false, true}) {
        for (const int dpi : {0, 600})
            QTest::addRow("%s, %s", singleHole ? "single-hole" : "cross-hole", dpi == 0 ? "page image" : "printed")
                << singleHole << dpi;
    }
}

// The section picture or probe sketch of a page head, frame and all, keeps
// half a millimetre clear of the head's lines around its cell.
void TestReportPages::headPictureKeepsOffTheHeadsLines()
{
    QFETCH(bool, singleHole);
    QFETCH(int, dpi);
    HvrWordOperation engine;
    feed(engine, 3, 12, singleHole);
    // 0 stands for the fixed size of a page image, any other value for a printer's resolution. At
    // 600 dpi rounding and line widths fall differently than on the page image.
    if (dpi == 0)
        engine.setPageImageGeometry();
    else
        engine.setResolution(dpi);
    Page page(&engine);
    if (singleHole)
        engine.drawDkPageHeader(&page.painter, QStringLiteral("T"));
    else
        engine.drawPageHeader(&page.painter, QStringLiteral("T"));
    page.painter.end();

    const QRectF head = engine.headRect();
    const double titleHeight = QFontMetrics(engine.titleFont()).height() + 5 * engine.pxPerMm();
    const QRectF cell(head.x() + head.width() * 5 / 6, head.y() + titleHeight, head.width() / 6,
                      head.height() - titleHeight);
    // Inside the lines, which are a point wide, by half a millimetre.
    const double line = engine.pxPerPt() / 2 + 1;
    const QRectF clear = cell.adjusted(line, line, -line, -line);
    // Ink between clear and inner is the failure looked for. At 300 dpi half a millimetre is about
    // 6 pixels, so the ring is wide enough to be seen by a scan pixel by pixel.
    const QRectF inner = clear.adjusted(engine.pxPerMm() / 2, engine.pxPerMm() / 2, -engine.pxPerMm() / 2,
                                        -engine.pxPerMm() / 2);
    int picture = 0;
    for (int y = int(std::ceil(clear.top())); y < clear.bottom(); ++y) {
        for (int x = int(std::ceil(clear.left())); x < clear.right(); ++x) {
            // Stricter than inkIn(): anything darker than a light gray counts, so the soft edges
            // of smoothed lines have to keep their distance too.
            if (qGray(page.image.pixel(x, y)) >= 200)
                continue;
            QVERIFY2(inner.contains(x, y), qPrintable(QStringLiteral("ink at %1, %2 near the head's lines").arg(x).arg(y)));
            ++picture;
        }
    }
    // Without this an empty cell would pass, as it has no ink near the lines either.
    QVERIFY(picture > 0);
}

void TestReportPages::wordPagesHaveNoHead()
{
    HvrWordOperation engine;
    feed(engine, 3, 4);
    // Switches off the mode in which the page image carries its own head. It has to be set before
    // painting and before contentRect() is read, because the content then moves up to the top
    // margin.
    engine.setImageOnly(false);
    ReportPageRenderer renderer(engine);
    const QImage &image = renderer.paintImage(pageOf(WaveList));
    const QRectF content = engine.contentRect();
    QCOMPARE(content.top(), engine.pageMargins().top());
    // Stops one point above the content, since the frame's line is centred on the edge and reaches
    // a little beyond it.
    QVERIFY(!inkIn(image, QRectF(0, 0, image.width(), content.top() - engine.pxPerPt())));
    QVERIFY(isBlack(image, content.center().x(), content.top()));
}

void TestReportPages::columnsShareTheArea_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<int>("sections");
    // True where the columns lie within all four plot margins, false for the gray image pages,
    // which use the content's full height and right side.
    QTest::addColumn<bool>("inner");
    QTest::addColumn<int>("columns");
    QTest::newRow("3-section wave list") << WaveList << 3 << true << 3;
    QTest::newRow("6-section wave list") << WaveList << 6 << true << 6;
    QTest::newRow("3-section gray image") << GrayImage << 3 << false << 3;
    QTest::newRow("6-section gray image") << GrayImage << 6 << false << 6;
    QTest::newRow("1-section wave list") << WaveList << 1 << true << 1;
    QTest::newRow("1-section gray image") << GrayImage << 1 << false << 1;
    QTest::newRow("one section's wave list") << SectionWaveList << 3 << true << 1;
    QTest::newRow("one section's gray image") << SectionGrayImage << 6 << false << 1;
    // Three columns come from one for the curves and one for the image of each of the two
    // channels.
    QTest::newRow("single-hole curve and images") << DkCurve << 2 << true << 3;
    QTest::newRow("single-hole wave list") << DkWaveList << 2 << true << 2;
}

void TestReportPages::columnsShareTheArea()
{
    QFETCH(PageKind, kind);
    QFETCH(int, sections);
    QFETCH(bool, inner);
    QFETCH(int, columns);
    HvrWordOperation engine;
    feed(engine, sections, 20, isSingleHolePage(kind));
    ReportPageRenderer renderer(engine);
    const QImage &image = renderer.paintImage(pageOf(kind));

    // Gray images keep only the left margin, for the depth labels.
    const QRectF area = inner ? engine.contentRect().marginsRemoved(engine.plotMargins())
                              : engine.contentRect().adjusted(engine.plotMargins().left(), 0, 0, 0);
    // Each column includes a gap of 2 mm at its right. In an area 150 mm wide with three columns,
    // a column is 50 mm, its frame ends at 48 mm, and the blank paper is looked for at 49 mm. The
    // check at half height works because the empty waves draw nothing there.
    const double column = area.width() / columns;
    const double y = area.center().y();
    for (int i = 0; i < columns; ++i) {
        const double left = area.x() + i * column;
        const double right = left + column - 2 * engine.pxPerMm();
        QVERIFY2(blackBeside(image, left, y), qPrintable(QString::number(i)));
        QVERIFY2(blackBeside(image, right, y), qPrintable(QString::number(i)));
        QVERIFY2(!isBlack(image, right + engine.pxPerMm(), y), qPrintable(QString::number(i)));
    }
}

void TestReportPages::grayImageDepthLabelsStayOnThePage()
{
    HvrWordOperation engine;
    feed(engine, 3, 20);
    ReportPageRenderer renderer(engine);
    const QImage &image = renderer.paintImage(pageOf(GrayImage));
    const QRectF content = engine.contentRect();
    // The strip searched starts 2 pt inside the content's frame and ends 2 pt before the plot, so
    // neither line counts as a label. Only the middle half of the height is used, away from the
    // titles above.
    const double pt = engine.pxPerPt();
    QVERIFY(inkIn(image, QRectF(content.left() + 2 * pt, content.center().y() - content.height() / 4,
                                engine.plotMargins().left() - 4 * pt, content.height() / 2)));
}

void TestReportPages::framesFollowThePageKind_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<bool>("thick");
    QTest::newRow("wave list") << WaveList << true;
    QTest::newRow("gray image") << GrayImage << false;
    QTest::newRow("single-hole wave list") << DkWaveList << true;
}

void TestReportPages::framesFollowThePageKind()
{
    QFETCH(PageKind, kind);
    QFETCH(bool, thick);
    HvrWordOperation engine;
    feed(engine, 3, 10, isSingleHolePage(kind));
    ReportPageRenderer renderer(engine);
    const QImage &image = renderer.paintImage(pageOf(kind));
    // The bottom edge of the content: a line of one layout point or of one pixel.
    const QRectF content = engine.contentRect();
    const double x = content.center().x();
    const int bottom = int(content.bottom());
    QVERIFY(isBlack(image, x, bottom));
    // The two comparisons belong together. A thick line needs both neighbours of the middle pixel
    // black, a thin one needs both blank; a line with just one black neighbour fails one
    // comparison in either case.
    QCOMPARE(isBlack(image, x, bottom - 1) && isBlack(image, x, bottom + 1), thick);
    QCOMPARE(isBlack(image, x, bottom - 1) || isBlack(image, x, bottom + 1), thick);
}

void TestReportPages::sectionPageOfAMissingSectionShowsTheFrameOnly()
{
    HvrWordOperation engine;
    feed(engine, 3, 10);
    ReportPageRenderer renderer(engine);
    // Five pixels in from the edge keep the frame's line out of the search.
    const QRectF inside = engine.contentRect().adjusted(5, 5, -5, -5);
    // The file has sections 0 to 2, so index 3 is the first one missing, and 5 below is further
    // past the end. Both have to give a page without reading a section that is not there.
    const QImage &waves =
        renderer.paintImage([](HvrWordOperation &e, QPainter *p) { e.drawSectionWaveListPage(p, 3); });
    QVERIFY(isBlack(waves, inside.center().x(), engine.contentRect().top()));
    QVERIFY(!inkIn(waves, inside));
    const QImage &gray =
        renderer.paintImage([](HvrWordOperation &e, QPainter *p) { e.drawSectionGrayImagePage(p, 5); });
    QVERIFY(!inkIn(gray, inside));
}

void TestReportPages::secondSetShowsTheSectionsAfterTheThird_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<QString>("lastSpeed");
    // Row 10 of section index 5 has the speed 4000 + 500 + 10 = 4510 m/s. With five or four
    // sections the last index is 4 or 3, which gives 4.410 and 4.310.
    QTest::newRow("six sections") << 6 << "4.510";
    QTest::newRow("five sections") << 5 << "4.410";
    QTest::newRow("four sections") << 4 << "4.310";
}

// The cells are those of the last section the page shows.
void TestReportPages::secondSetShowsTheSectionsAfterTheThird()
{
    QFETCH(int, sections);
    QFETCH(QString, lastSpeed);
    HvrWordOperation engine;
    feed(engine, sections, 30);
    ReportPageRenderer renderer(engine);
    // Three pages per section: page P + 1 of 2P is the second page of sections 4 to 6.
    renderer.paintImage([](HvrWordOperation &e, QPainter *p) { e.drawDataTablePage(p, 10, 4, 6, true); });
    // The page index 4 lies in the second set, which starts at 3, so it is that set's second page
    // and shows points 10 to 19. Point 10 lies at 1000 + 10 * 500 = 6000 mm, hence 6.00.
    const ReportTableCells &cells = engine.tableCells();
    QCOMPARE(cells.depth.size(), 10);
    QCOMPARE(cells.depth.first(), QStringLiteral("6.00"));
    QCOMPARE(cells.speed.first(), lastSpeed);
}

void TestReportPages::splitTablesShowEveryRow_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("depths");
    QTest::addColumn<QString>("firstSpeed");
    // 23 points at 10 rows leave points 20 to 22 for the last page: from 1000 + 20 * 500 = 11000
    // mm on, with the speed 4000 + 100 + 20 = 4120 m/s in section 1.
    QTest::newRow("3 sections, last page") << 3 << 1 << 2 << QStringList{"11.00", "11.50", "12.00"} << "4.120";
    QTest::newRow("6 sections, second page") << 6 << 4 << 1 << QStringList{"6.00", "6.50", "7.00", "7.50",
                                                                            "8.00", "8.50", "9.00", "9.50",
                                                                            "10.00", "10.50"} << "4.410";
}

void TestReportPages::splitTablesShowEveryRow()
{
    QFETCH(int, sections);
    QFETCH(int, section);
    QFETCH(int, page);
    QFETCH(QStringList, depths);
    QFETCH(QString, firstSpeed);
    HvrWordOperation engine;
    feed(engine, sections, 23);
    // Six sections double the table's page count to 6, but a single section still has 3 pages. The
    // page index passed below counts within the section, and the second-set argument stays false
    // even for section 4, which is named directly.
    const DataTablePaging paging(23, 10, sections, false);
    QCOMPARE(paging.sectionPageCount(), 3);
    ReportPageRenderer renderer(engine);
    const QImage &image = renderer.paintImage([&](HvrWordOperation &e, QPainter *p) {
        e.drawSectionDataTablePage(p, section, paging.rowsPerPage(), page, paging.pageCount(), false);
    });
    QCOMPARE(engine.tableCells().depth, depths);
    QCOMPARE(engine.tableCells().speed.first(), firstSpeed);
    // The rows start at the top, so even a last page of three rows has ink in the upper half.
    QVERIFY(inkIn(image, engine.contentRect().adjusted(0, 0, 0, -engine.contentRect().height() / 2)));
}

void TestReportPages::paging_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("sections");
    QTest::addColumn<bool>("singleHole");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("sectionPages");
    // Index of the page at which sections after the third begin, or -1 for a table of a single
    // set.
    QTest::addColumn<int>("firstOfSecondSet");
    QTest::newRow("3 sections") << 25 << 10 << 3 << false << 3 << 3 << -1;
    QTest::newRow("3 sections on one page") << 8 << 10 << 3 << false << 1 << 1 << -1;
    // 25 points at 10 rows make 3 pages. More than three sections print in two sets, so the count
    // doubles to 6 and the second set begins at index 3; nine sections below still make two sets,
    // not three.
    QTest::newRow("6 sections in two sets") << 25 << 10 << 6 << false << 6 << 3 << 3;
    QTest::newRow("4 sections in two sets") << 25 << 10 << 4 << false << 6 << 3 << 3;
    QTest::newRow("count beyond six in two sets") << 25 << 10 << 9 << false << 6 << 3 << 3;
    QTest::newRow("1 section") << 25 << 10 << 1 << false << 3 << 3 << -1;
    QTest::newRow("single hole") << 25 << 10 << 6 << true << 3 << 3 << -1;
    // Without points there are no pages at all, in either count, and the loop over the pages has
    // nothing to ask.
    QTest::newRow("no points") << 0 << 10 << 6 << false << 0 << 0 << -1;
    // Zero or negative rows a page count as one, so three points take three pages, with no
    // division by zero and no endless table.
    QTest::newRow("no room: one row a page") << 3 << 0 << 3 << false << 3 << 3 << -1;
    QTest::newRow("negative rows") << 3 << -4 << 3 << false << 3 << 3 << -1;
}

void TestReportPages::paging()
{
    QFETCH(int, points);
    QFETCH(int, rows);
    QFETCH(int, sections);
    QFETCH(bool, singleHole);
    QFETCH(int, pageCount);
    QFETCH(int, sectionPages);
    QFETCH(int, firstOfSecondSet);
    const DataTablePaging paging(points, rows, sections, singleHole);
    QCOMPARE(paging.pageCount(), pageCount);
    QCOMPARE(paging.sectionPageCount(), sectionPages);
    for (int i = 0; i < pageCount; ++i)
        QCOMPARE(paging.isSecondSet(i), firstOfSecondSet >= 0 && i >= firstOfSecondSet);
}

void TestReportPages::rowsPerPage_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("rows");
    // 1000 / 50 is 20 row heights and gives 9 rows; 600 / 50 is 12 and gives 1. Both leave 11 row
    // heights of the page for other things.
    QTest::newRow("room for nine") << 1000.0 << 50 << 9;
    QTest::newRow("just one") << 600.0 << 50 << 1;
    QTest::newRow("too small") << 500.0 << 50 << 1;
    QTest::newRow("no row height") << 1000.0 << 0 << 1;
    // Converting a value that is not a number to int has no defined result in C++, so such a
    // height has to be caught before the conversion. This row and the two above it fall back to
    // one row.
    QTest::newRow("not a number") << std::nan("") << 50 << 1;
}

void TestReportPages::rowsPerPage()
{
    QFETCH(double, height);
    QFETCH(int, rowHeight);
    QFETCH(int, rows);
    QCOMPARE(DataTablePaging::rowsPerPage(height, rowHeight), rows);
}

void TestReportPages::pagesRenderTheSameAfterAnotherPage_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::newRow("wave list") << WaveList;
    QTest::newRow("section wave list") << SectionWaveList;
    QTest::newRow("gray image") << GrayImage;
    QTest::newRow("section gray image") << SectionGrayImage;
    QTest::newRow("data table") << DataTable;
    QTest::newRow("section data table") << SectionDataTable;
    QTest::newRow("single-hole curve") << DkCurve;
    QTest::newRow("single-hole wave list") << DkWaveList;
    QTest::newRow("single-hole data table") << DkDataTable;
}

void TestReportPages::pagesRenderTheSameAfterAnotherPage()
{
    QFETCH(PageKind, kind);
    // Uses generated waves instead of feed(), because a page with real curves and images has more
    // pens, fonts and transforms to leave behind on the painter.
    GeneratorOptions options;
    options.kind = isSingleHolePage(kind) ? GeneratorOptions::SingleHole : GeneratorOptions::CrossHole;
    options.analysed = true;
    options.points = 40;
    options.flaws = {{3.0, 4.0}};
    TmuGenerator generator(options);
    FileHeader header;
    QList<WaveAnalyzeInfoPtr> infos;
    QList<WaveGroupPtr> groups;
    generator.build(&header, &groups, &infos);

    ReportFlags fileFlags = flags(isSingleHolePage(kind));
    fileFlags.waveSampleCount = generator.sampleCount();
    HvrWordOperation engine;
    engine.setReportFlags(fileFlags);
    engine.setFileHeader(FileHeaderPtr::create(header));
    engine.setWaveData(infos);
    ReportPageRenderer renderer(engine);
    // Kept by value: QImage copies on write, so painting again through the same renderer cannot
    // change the picture compared against.
    const QImage first = renderer.paintImage(pageOf(kind));
    // Another page between the two leaves nothing behind.
    renderer.paintImage(pageOf(isSingleHolePage(kind) ? DkCurve : GrayImage));
    // Compares every pixel. For the gray image and single-hole curve rows the page in between is
    // of the same kind, so those rows check plain repetition.
    QCOMPARE(renderer.paintImage(pageOf(kind)), first);
}

void TestReportPages::pdfPagesCarryTheirTexts_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    // Written without blanks, as pdfText() returns its text. The values come from fileHeader(),
    // rounded the way the page shows them.
    const QStringList crossHead = {"工程名称：滨江大桥", "桩号：P-17", "检测单位：市检测中心", "桩径：1200mm",
                                   "设备型号：UT-8", "桩长：23.5m", "检测标准：JGJ106-2014"};
    const QStringList holeHead = {"工程名称：滨江大桥", "孔号：P-17", "孔径：1200mm", "孔深：12.35m",
                                  "检测标准：JGJ106-2014", "发射", "300mm", "950mm"};
    QTest::newRow("wave list") << WaveList << "zh_CN"
                               << crossHead + QStringList{"基桩检测报告波列图", "1-2", "2-3", "μs"};
    QTest::newRow("section wave list") << SectionWaveList << "zh_CN" << QStringList{"基桩检测报告波列图", "1-3"};
    QTest::newRow("gray image") << GrayImage << "zh_CN" << crossHead + QStringList{"基桩检测报告影像图", "1-3"};
    QTest::newRow("data table") << DataTable << "zh_CN"
                                << crossHead + QStringList{"基桩检测报告数据表", "1-2剖面：650mm", "1.50", "4.101",
                                                           "150.3", "最大值"};
    // The section is index 1, so the caption takes its spacing of 950 mm. The speed 4.102 belongs
    // to point 2, which lies at 2.00 m.
    QTest::newRow("split data table of 3 sections") << SectionDataTable << "zh_CN"
                                                    << QStringList{"1-3剖面：950mm", "2.00", "4.102"};
    QTest::newRow("single-hole curve") << DkCurve << "zh_CN"
                                       << holeHead + QStringList{"基桩检测报告曲线影像图", "DVP曲线", "CH1(1-2)"};
    QTest::newRow("single-hole wave list") << DkWaveList << "zh_CN" << holeHead + QStringList{"CH2(1-2)"};
    QTest::newRow("single-hole data table") << DkDataTable << "zh_CN"
                                            << holeHead + QStringList{"CH1:1-2/CH2:1-2", "4.000", "150.3", "300"};
    // The stored title of a file first opened in Chinese is kept.
    QTest::newRow("English cross-hole head") << WaveList << "en_US" << QStringList{"基桩检测报告Waves"};
    QTest::newRow("English single-hole head") << DkWaveList << "en_US" << QStringList{"基桩检测报告Waves"};
}

void TestReportPages::pdfPagesCarryTheirTexts()
{
    QFETCH(PageKind, kind);
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    // Made before the page is painted and kept in scope until after printing, so that one language
    // holds for all texts of the page.
    const EnglishTranslation translation(language == QLatin1String("en_US"));
    QVERIFY(translation.isReady());
    HvrWordOperation engine;
    feed(engine, 3, 12, isSingleHolePage(kind));
    // Replaces the Chinese flags from feed(); the header and the points stay as they are.
    engine.setReportFlags(flags(isSingleHolePage(kind), language));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(150);
    QVERIFY(ReportPageRenderer::printPages(engine, &printer, {pageOf(kind)}));

    // The PDF is read only after printPages() has returned, when the document has been written to
    // its file.
    const QString text = pdfText(path);
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
}

void TestReportPages::sketchesKeepTheirSizeOnPaper_data()
{
    QTest::addColumn<SketchPage>("kind");
    QTest::newRow("cross-hole head") << CrossHoleHead;
    QTest::newRow("single-hole head") << SingleHoleHead;
    QTest::newRow("single-pile report") << PileReportPicture;
    QTest::newRow("curve page column head") << CurveHeadPicture;
}

// Tube labels, north mark, probe texts and their lines cover as much of the
// paper on a printer page as on a page of lower resolution.
void TestReportPages::sketchesKeepTheirSizeOnPaper()
{
    QFETCH(SketchPage, kind);
    double cover[2] = {};
    // A factor of three makes a size fixed in pixels stand out: a line of constant width would
    // cover about a third of its share at 450 dpi, and a text of constant pixel size about a
    // ninth.
    const int resolutions[2] = {150, 450};
    for (int i = 0; i < 2; ++i) {
        HvrWordOperation engine;
        feed(engine, 3, 12, kind == SingleHoleHead);
        engine.setResolution(resolutions[i]);
        Page page(&engine);
        sketchPage(kind)(engine, &page.painter);
        page.painter.end();
        cover[i] = inkCover(page.image, sketchRegion(kind, engine, page.image.size()));
    }
    // Makes sure that the region holds a sketch at all, and keeps the division below away from
    // zero.
    QVERIFY2(cover[0] > 0.01, qPrintable(QString::number(cover[0])));
    const double ratio = cover[1] / cover[0];
    // Roughly 3/4 to 4/3, the same allowance in both directions. It leaves room for line widths
    // and font sizes rounded to whole pixels.
    QVERIFY2(ratio > 0.75 && ratio < 1.33, qPrintable(QStringLiteral("%1 / %2").arg(cover[1]).arg(cover[0])));
}

void TestReportPages::cellTextsStayInTheirCells_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<bool>("english");
    QTest::newRow("cross-hole head") << WaveList << false;
    QTest::newRow("cross-hole head, English") << WaveList << true;
    QTest::newRow("single-hole head") << DkWaveList << false;
    QTest::newRow("single-hole head, English") << DkWaveList << true;
    QTest::newRow("single-pile report") << PileReport << false;
    QTest::newRow("single-pile report, English") << PileReport << true;
}

// With every text as long as its field takes, each text of a head or of the
// single-pile report lies inside its cell, in a font of at least 6 pt on paper.
void TestReportPages::cellTextsStayInTheirCells()
{
    QFETCH(PageKind, kind);
    QFETCH(bool, english);
    const EnglishTranslation translation(english);
    QVERIFY(translation.isReady());
    HvrWordOperation engine;
    feedLongFile(engine, isSingleHolePage(kind), 3, english);
    engine.setPageImageGeometry();
    const QSize size(engine.pageWidth(), engine.pageHeight());
    // Texts are recorded with their boxes and sizes instead of being searched for as ink, so a
    // failure can name the text that does not fit. The recorder has the size of the page image the
    // engine was just set to.
    TextRecorder recorder(size);
    QPainter painter(&recorder);
    engine.preparePage(&painter);
    pageOf(kind)(engine, &painter);
    painter.end();

    const QVector<QRectF> cells = pageCells(kind, engine, size);
    // A head's page also carries rulers and captions below it, which belong to no cell; texts with
    // a baseline under the head are left out. The single-pile report is all grid, so there the
    // whole page counts.
    const double bottom = kind == PileReport ? size.height() : engine.headRect().bottom();
    int checked = 0;
    for (const TextRecorder::Text &text : recorder.texts()) {
        if (text.baseline > bottom)
            continue;
        ++checked;
        const QRectF box(QPointF(text.left, text.top), QPointF(text.right, text.bottom));
        // The box has to lie in one cell entirely; a text that straddles two is in neither. One
        // pixel on each side allows for rounding.
        const bool inside = std::any_of(cells.cbegin(), cells.cend(), [&](const QRectF &cell) {
            return cell.adjusted(-1, -1, 1, 1).contains(box);
        });
        QVERIFY2(inside, qPrintable(text.text));
        QVERIFY2(text.pixelSize >= sixPoints(size.width()), qPrintable(text.text));
    }
    // Guards against a loop that checks next to nothing, for instance if the head's texts were not
    // painted or all fell below the limit.
    QVERIFY(checked >= 9);
}

void TestReportPages::noTextIsSmallerThanSixPoints_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<int>("sections");
    // With one section, the kinds for a single section still ask for index 1, so a page of a
    // section the file lacks is covered too.
    for (const PageKind kind : {WaveList, SectionWaveList, GrayImage, SectionGrayImage, DataTable, SectionDataTable,
                                PileReport, Curve, SectionCurve}) {
        for (const int sections : {1, 3, 6})
            QTest::newRow(qPrintable(QStringLiteral("%1 of %2 sections").arg(int(kind)).arg(sections)))
                << kind << sections;
    }
    for (const PageKind kind : {DkCurve, DkWaveList, DkDataTable})
        QTest::newRow(qPrintable(QStringLiteral("single-hole %1").arg(int(kind)))) << kind << 0;
}

// Rulers, tables, legends, flaw labels, statistics and the sketches
// included, with every head text as long as its field takes.
void TestReportPages::noTextIsSmallerThanSixPoints()
{
    QFETCH(PageKind, kind);
    QFETCH(int, sections);
    HvrWordOperation engine;
    feedLongFile(engine, isSingleHolePage(kind), sections, false);
    engine.setPageImageGeometry();
    TextRecorder recorder(QSize(engine.pageWidth(), engine.pageHeight()));
    QPainter painter(&recorder);
    engine.preparePage(&painter);
    pageOf(kind)(engine, &painter);
    painter.end();
    // Ensures that the loop below has something to look at; a blank page would otherwise pass.
    QVERIFY(recorder.texts().size() > 10);
    for (const TextRecorder::Text &text : recorder.texts())
        QVERIFY2(text.pixelSize >= sixPoints(engine.pageWidth()),
                 qPrintable(QStringLiteral("%1: %2 px").arg(text.text).arg(text.pixelSize)));
}

void TestReportPages::noTextIsCutByItsBox_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("dpi"); // 0: a page image
    // 1200 dpi is four times the 300 dpi of a page image, which makes an offset that grows with
    // the resolution four times as many pixels.
    for (const int dpi : {0, 1200}) {
        const QString at = dpi == 0 ? QStringLiteral("page image") : QStringLiteral("%1 dpi").arg(dpi);
        for (const PageKind kind :
             {WaveList, GrayImage, SectionGrayImage, DataTable, PileReport, Curve, SectionCurve}) {
            for (const int sections : {1, 3, 6}) {
                const QString row = QStringLiteral("%1 of %2 sections, %3").arg(int(kind)).arg(sections).arg(at);
                QTest::newRow(qPrintable(row)) << kind << sections << 0 << dpi;
            }
        }
        // The one row for each resolution with a check standard other than 0, because the standard
        // can change the curve page's scales.
        QTest::newRow(qPrintable(QStringLiteral("ASTM curves, %1").arg(at))) << Curve << 6 << 17 << dpi;
        for (const PageKind kind : {DkCurve, DkWaveList, DkDataTable})
            QTest::newRow(qPrintable(QStringLiteral("single-hole %1, %2").arg(int(kind)).arg(at)))
                << kind << 0 << 0 << dpi;
    }
}

// Every text a page clips to a box of its own (the values and units of its
// scales, its cells) shows whole, at the resolution of a page image and of a
// printer: a glyph's ink begins a little right of the pen, more pixels the
// finer the resolution, and a box as narrow as the ink cut the last digit of
// a scale value in print ("12C" for 120). No text leaves the page.
void TestReportPages::noTextIsCutByItsBox()
{
    QFETCH(PageKind, kind);
    QFETCH(int, sections);
    QFETCH(int, standard);
    QFETCH(int, dpi);
    HvrWordOperation engine;
    feedLongFile(engine, isSingleHolePage(kind), sections, false);
    // Set through the engine's own header after feeding and before painting, so the page is drawn
    // by the row's standard.
    engine.fileHeader()->setCheckStandard(standard);
    if (dpi == 0)
        engine.setPageImageGeometry();
    else
        engine.setResolution(dpi);
    const QRectF page(0, 0, engine.pageWidth(), engine.pageHeight());
    TextRecorder recorder(page.size().toSize());
    QPainter painter(&recorder);
    engine.preparePage(&painter);
    // The first page of a table, cut into pages as every road cuts it.
    const bool table = kind == DataTable || kind == DkDataTable;
    // Needs the geometry chosen above, as the number of rows that fit depends on the page's
    // height. It replaces the fixed 40 rows of pageOf(), which say nothing about how many rows fit
    // at this resolution.
    const DataTablePaging paging(engine.waveDataCount(), engine.dataTableRowsPerPage(), sections,
                                 isSingleHolePage(kind));
    const ReportPage firstTablePage{ReportPage::DataTable, -1, 0, paging.pageCount(), paging.rowsPerPage(), false};
    if (table)
        ReportPagePainter::of(firstTablePage, isSingleHolePage(kind))(engine, &painter);
    else
        pageOf(kind)(engine, &painter);
    painter.end();
    QVERIFY(recorder.texts().size() > 10);
    for (const TextRecorder::Text &text : recorder.texts()) {
        // A text of blanks has no ink, and an empty rectangle has no position that could be
        // compared with the page or a box.
        if (text.ink.isEmpty()) // blanks
            continue;
        const QString where = QStringLiteral("%1: ink %2..%3, %4..%5")
                                  .arg(text.text)
                                  .arg(text.ink.left())
                                  .arg(text.ink.right())
                                  .arg(text.ink.top())
                                  .arg(text.ink.bottom());
        QVERIFY2(page.contains(text.ink), qPrintable(where));
        // Only texts painted under a clip can be cut. The ink is measured and not the advance
        // width, with half a pixel allowed for smoothing at the box's edge.
        if (text.clipped)
            QVERIFY2(text.clip.adjusted(-0.5, -0.5, 0.5, 0.5).contains(text.ink),
                     qPrintable(where + QStringLiteral(", box %1..%2, %3..%4")
                                            .arg(text.clip.left())
                                            .arg(text.clip.right())
                                            .arg(text.clip.top())
                                            .arg(text.clip.bottom())));
    }
}

void TestReportPages::englishPagesSpeakEnglish_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<QStringList>("texts");
    // These texts keep their blanks, unlike those of the Chinese pages, so missing or doubled
    // spaces after a colon show up as well.
    const QStringList crossHead = {"Project Name: Riverside Bridge", "Pile No.: P-17", "Testing Agency: City Lab",
                                   "Pile Diameter: 1200mm", "Instrument Model: UT-8", "Pile Length: 23.5m",
                                   "Test Standard: JGJ 106-2014"};
    QTest::newRow("wave list") << WaveList << crossHead + QStringList{"Pile Test Report Waves"};
    QTest::newRow("gray image") << GrayImage << QStringList{"Pile Test Report Gray Image"};
    QTest::newRow("data table") << DataTable << QStringList{"Pile Test Report Data Table", "1-2 Profile: 650 mm"};
    QTest::newRow("curves") << Curve << QStringList{"Pile Test Report Curves"};
    QTest::newRow("single-pile report")
        << PileReport
        << QStringList{"Pile Integrity Test Report", "Project Name: Riverside Bridge", "Pile No.: P-17",
                       "Pile Type: Circular", "Instrument Model: UT-8", "Test Standard: JGJ 106-2014"};
    QTest::newRow("single-hole curves") << DkCurve
                                        << QStringList{"Pile Test Report Curves and Gray Image", "Hole No.: P-17",
                                                       "Hole Depth: 12.35m", "Project Name: Riverside Bridge"};
    QTest::newRow("single-hole table") << DkDataTable << QStringList{"Pile Test Report Data Table"};
}

// One set of terms in every output of the language, and no Chinese but what
// the user typed: the file's texts here are English.
void TestReportPages::englishPagesSpeakEnglish()
{
    QFETCH(PageKind, kind);
    QFETCH(QStringList, texts);
    const EnglishTranslation translation(true);
    QVERIFY(translation.isReady());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    HvrWordOperation engine;
    feed(engine, 3, 12, isSingleHolePage(kind));
    engine.setReportFlags(flags(isSingleHolePage(kind), QStringLiteral("en_US")));
    // The header comes from feed() with Chinese texts. The title, project and agency are replaced
    // here, so a Chinese character left in the PDF must come from the program's own labels.
    engine.fileHeader()->setPrintTitle(QStringLiteral("Pile Test Report"));
    engine.fileHeader()->setProjectName(QStringLiteral("Riverside Bridge"));
    engine.fileHeader()->setDetectUnit(QStringLiteral("City Lab"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(150);
    QVERIFY(ReportPageRenderer::printPages(engine, &printer, {pageOf(kind)}));

    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                               QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // The ranges cover Chinese characters and punctuation as well as full-width forms such as the
    // colon U+FF1A. This runs before the text is normalized below, because that step turns
    // full-width forms into plain ones and would hide them.
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"))),
             qPrintable(text));
    // Ligatures such as "fi" read back as one character.
    const QString lines =
        text.normalized(QString::NormalizationForm_KC).split('\n').join(QLatin1Char('|')).simplified();
    // Line ends were joined with a bar, so an expected text cannot be pieced together from the end
    // of one line and the start of the next; runs of blanks were reduced to one.
    for (const QString &expected : texts)
        QVERIFY2(lines.contains(expected), qPrintable(expected + QStringLiteral(" in ") + lines));
}

void TestReportPages::printedTubeSpacingsShowWhole_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("300 dpi") << 300;
    QTest::newRow("600 dpi") << 600;
}

// A printed page is a little narrower than a page image (the paper's 20 mm
// margins round to whole pixels), so a spacing that just fits its box on the
// page image fits it in print only by the same rule: the blank that ends
// "Spacing: " takes no room, and no number is cut ("1000…").
void TestReportPages::printedTubeSpacingsShowWhole()
{
    QFETCH(int, dpi);
    const EnglishTranslation translation(true);
    QVERIFY(translation.isReady());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("curves.pdf"));
    HvrWordOperation engine;
    feedLongFile(engine, false, 6, true);
    // Overrides the generated spacings with one four-digit value for all sections, so each column
    // has the same tight text and the result can be counted.
    for (int s = 0; s < 6; ++s)
        engine.fileHeader()->setHoleDistance(s, 1000);
    QVERIFY(printOnA4(engine, Curve, path, dpi));

    const QString text = pdfText(path);
    // One spacing for each of the six columns. An unreadable PDF gives an empty text and a count
    // of 0, so the check for the ellipsis below cannot pass on nothing.
    QCOMPARE(text.count(QStringLiteral("Spacing:1000mm")), 6);
    // U+2026 is the ellipsis that ends a shortened text. It may not appear anywhere on the page,
    // also not in the long head texts.
    QVERIFY2(!text.contains(QChar(0x2026)), qPrintable(text));
}

void TestReportPages::printedGrayImagesKeepTheirFrames_data()
{
    QTest::addColumn<PageKind>("kind");
    QTest::addColumn<int>("dpi");
    for (const int dpi : {300, 600}) {
        QTest::newRow(qPrintable(QStringLiteral("gray images, %1 dpi").arg(dpi))) << GrayImage << dpi;
        QTest::newRow(qPrintable(QStringLiteral("one section's gray image, %1 dpi").arg(dpi)))
            << SectionGrayImage << dpi;
        QTest::newRow(qPrintable(QStringLiteral("single-hole curve page, %1 dpi").arg(dpi))) << DkCurve << dpi;
    }
}

// The page printed to PDF and seen at the printer's resolution: every edge
// of every gray image's frame shows along its whole length. The images are
// white here, so only the frames can darken the edges; a printer's page
// rounded the image's edges out over the frame's left and right lines.
void TestReportPages::printedGrayImagesKeepTheirFrames()
{
    QFETCH(PageKind, kind);
    QFETCH(int, dpi);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("gray.pdf"));
    HvrWordOperation engine;
    feed(engine, 3, 20, isSingleHolePage(kind));
    QPoint origin;
    QVERIFY(printOnA4(engine, kind, pdf, dpi, &origin));
    const QString stem = dir.filePath(QStringLiteral("gray"));
    QProcess render;
    // Rendered at the printer's own dpi, one pixel of the picture is one pixel of the printed
    // page. With these options pdftoppm writes a single gray file named after the stem, ending in
    // .pgm.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                               QStringLiteral("-singlefile"), pdf, stem});
    QVERIFY(render.waitForFinished(60000));
    const QImage page(stem + QStringLiteral(".pgm"));
    QVERIFY(!page.isNull());

    // The plots as the pages place them, in the page's pixels.
    const double mm = engine.pxPerMm();
    QVector<QRectF> plots;
    if (kind == DkCurve) {
        const QRectF inner = engine.contentRect().marginsRemoved(engine.plotMargins());
        // Column 0 holds the curves; the gray images of the two channels stand in columns 1 and 2,
        // each 2 mm narrower than its column.
        const double column = inner.width() / 3;
        for (int channel = 1; channel <= 2; ++channel)
            plots << QRectF(inner.x() + channel * column, inner.y(), column - 2 * mm, inner.height());
    } else {
        const QRectF area = engine.contentRect().adjusted(engine.plotMargins().left(), 0, 0, 0);
        const int count = kind == GrayImage ? 3 : 1;
        const double column = area.width() / count;
        // Every image has a caption line of this height above it, then 10 mm of space, and another
        // 10 mm below it; hence the 20 mm taken off the height.
        const double title = QFontMetrics(engine.bodyFont()).height() + 5 * mm;
        for (int i = 0; i < count; ++i)
            plots << QRectF(area.x() + i * column, area.y() + title + 10 * mm, column - 2 * mm,
                            area.height() - title - 20 * mm);
    }
    // Looks two pixels to each side, both across and down, since the edge may be rounded on its
    // way through the PDF. The engine's coordinates are moved by the sheet's margins first.
    const auto dark = [&](double x, double y) {
        for (int d = -2; d <= 2; ++d) {
            if (qGray(page.pixel(origin.x() + int(x) + d, origin.y() + int(y))) < 160
                || qGray(page.pixel(origin.x() + int(x), origin.y() + int(y) + d)) < 160)
                return true;
        }
        return false;
    };
    for (const QRectF &plot : qAsConst(plots)) {
        // Walks along all four edges in steps of a twentieth, so a line covered only in part is
        // found. It starts a step in from the corner, where the line of the neighbouring edge
        // would count as dark too.
        for (double f = 0.05; f < 1.0; f += 0.05) {
            const double y = plot.top() + f * plot.height();
            const double x = plot.left() + f * plot.width();
            const QString where = QStringLiteral("plot at %1, %2 of it").arg(plot.left()).arg(f);
            QVERIFY2(dark(plot.left(), y), qPrintable(QStringLiteral("left edge, ") + where));
            QVERIFY2(dark(plot.right(), y), qPrintable(QStringLiteral("right edge, ") + where));
            QVERIFY2(dark(x, plot.top()), qPrintable(QStringLiteral("top edge, ") + where));
            QVERIFY2(dark(x, plot.bottom()), qPrintable(QStringLiteral("bottom edge, ") + where));
        }
    }
}

// Fonts and pictures need a GUI application object, which this macro creates before the tests run.
// The moc file is included below because a class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(TestReportPages)
#include "tst_reportpages.moc"
