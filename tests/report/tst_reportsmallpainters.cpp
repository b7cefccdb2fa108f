/*
 * Checks the smaller painters and table builders of HvrWordOperation one at a time: gray rows,
 * frames, axis titles and the single-hole data table. Some tests read back what the engine keeps,
 * such as its gray image or its table cells; the others draw on a white page and test single
 * pixels or count the dark ones in a rectangle. For whole pages the order is fixed: header and
 * points, page geometry, an image of the page's size, preparePage(), then the painter under test.
 * Row heights and column places are worked out again here from the font and the pixels per
 * millimetre.
 */
#include "hvrwordoperation.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// The match is exact, so a pixel blended by antialiasing counts neither as black nor as white.
bool isBlack(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::black);
}

bool isWhite(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y) == QColor(Qt::white);
}

// A thin line at a fractional height lands on one of the neighbouring rows.
bool blackNear(const QImage &image, int x, int y)
{
    // Looks only up and down, which suits horizontal lines; for a vertical line the column must be
    // exact.
    return isBlack(image, x, y - 1) || isBlack(image, x, y) || isBlack(image, x, y + 1);
}

// Counts what is not pure white, text edges included. A pixel outside the image has no valid
// colour and would count as dark, so the area must lie inside the page. An empty area gives 0.
int darkPixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += isWhite(image, x, y) ? 0 : 1;
    }
    return count;
}

} // namespace

class TestReportSmallPainters : public QObject
{
    Q_OBJECT

private slots:
    void grayRow_data();
    void grayRow();
    void grayRowStaysInsideTheImage();
    void framesHaveTheirPenWidths();
    void axisTitlesStandBesideThePlotBottom_data();
    void axisTitlesStandBesideThePlotBottom();
    void singleHoleCellsOfAPage();
    void singleHoleTableGrowsByItsDepthRows_data();
    void singleHoleTableGrowsByItsDepthRows();
};

// The expected values fit a slope from 400 to 2000, (2000 - |sample|) * 255 / 1600, on which
// results above 200 turn white. 1300 gives 111.6 and is cut to 111; 739 gives 200.97 and becomes
// 200; 738 gives 201.1 and is therefore 255. The sign makes no difference, and beyond 2000 the
// result stays at 0.
void TestReportSmallPainters::grayRow_data()
{
    QTest::addColumn<int>("sample");
    QTest::addColumn<int>("gray");
    QTest::newRow("zero") << 0 << 255;
    QTest::newRow("400") << 400 << 255;
    QTest::newRow("-400") << -400 << 255;
    QTest::newRow("401 above the cut") << 401 << 255;
    QTest::newRow("738") << 738 << 255;
    QTest::newRow("739") << 739 << 200;
    QTest::newRow("1300") << 1300 << 111;
    QTest::newRow("-1300") << -1300 << 111;
    QTest::newRow("full scale") << 2000 << 0;
    QTest::newRow("-full scale") << -2000 << 0;
    QTest::newRow("beyond full scale") << 32767 << 0;
    // -32768 has no positive counterpart in 16 bits, so a magnitude kept in a qint16 would stay
    // negative and miss the black end.
    QTest::newRow("most negative") << -32768 << 0;
}

void TestReportSmallPainters::grayRow()
{
    QFETCH(int, sample);
    QFETCH(int, gray);
    HvrWordOperation engine;
    // Two equal samples fill the first two columns; the check reads the second one, in the row
    // that was asked for.
    const qint16 samples[] = {qint16(sample), qint16(sample)};
    engine.fillGrayRow(7, samples, 2);
    QCOMPARE(engine.grayImage().pixelColor(1, 7), QColor(gray, gray, gray));
}

// A row of 3000 samples must still fill column 2047. A negative row, a row of 4000 and a negative
// count must each leave the image as it was; QImage compares by content, so one changed pixel
// would fail.
void TestReportSmallPainters::grayRowStaysInsideTheImage()
{
    HvrWordOperation engine;
    QVector<qint16> samples(3000, 2000);
    engine.fillGrayRow(0, samples.constData(), samples.size());
    QCOMPARE(engine.grayImage().pixelColor(2047, 0), QColor(Qt::black));
    const QImage before = engine.grayImage();
    engine.fillGrayRow(-1, samples.constData(), 10);
    engine.fillGrayRow(4000, samples.constData(), 10);
    engine.fillGrayRow(1, samples.constData(), -5);
    QCOMPARE(engine.grayImage(), before);
}

// One point at 300 dpi is 300 / 72 = 4.17 px, so the frame line at x = 50 covers about 47.9 to
// 52.1: 48 and 51 are black, 46 and 54 white. The thin frame is exactly one pixel wide.
void TestReportSmallPainters::framesHaveTheirPenWidths()
{
    HvrWordOperation engine; // pen of one layout point: 4.17 px
    QImage page(400, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // A pen that neither painter uses, to show that both put the caller's pen back.
    const QPen pen(Qt::red, 3);
    painter.setPen(pen);
    engine.drawFrameRect(&painter, QRectF(50, 50, 200, 100), engine.plotMargins());
    engine.drawThinFrameRect(&painter, QRectF(50, 200, 200, 50), QMarginsF());
    QCOMPARE(painter.pen(), pen);
    painter.end();

    QVERIFY(isBlack(page, 48, 100) && isBlack(page, 51, 100));
    QVERIFY(isWhite(page, 46, 100) && isWhite(page, 54, 100));
    QVERIFY(isBlack(page, 150, 51) && isBlack(page, 250, 100));
    QVERIFY(isBlack(page, 50, 225) && isWhite(page, 49, 225) && isWhite(page, 51, 225));
    QVERIFY(isBlack(page, 150, 250) && isWhite(page, 150, 251));
}

void TestReportSmallPainters::axisTitlesStandBesideThePlotBottom_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<bool>("titles");
    QTest::newRow("JGJ 106-2014") << 0 << true;
    QTest::newRow("ASTM D6760-14") << 17 << false;
}

void TestReportSmallPainters::axisTitlesStandBesideThePlotBottom()
{
    QFETCH(int, standard);
    QFETCH(bool, titles);
    HvrWordOperation engine;
    auto header = FileHeaderPtr::create();
    header->setCheckStandard(standard);
    engine.setFileHeader(header);
    engine.setPageImageGeometry();
    QImage page(engine.pageWidth(), engine.pageHeight(), QImage::Format_RGB32);
    // A new QImage has undefined content, and the checks below rely on white paper.
    page.fill(Qt::white);
    QPainter painter(&page);
    engine.preparePage(&painter);
    const QRectF area = engine.contentRect();
    const QMarginsF margins = engine.plotMargins();
    engine.drawCurveAxisTitles(&painter, area, margins);
    // The row height is measured with the body font on the page's own painter, and this has to
    // happen before end(), as an inactive painter has no font metrics.
    painter.setFont(engine.bodyFont());
    const double rowHeight = painter.fontMetrics().height() + 5 * engine.pxPerMm();
    painter.end();

    // The content frame is always there.
    QVERIFY(isBlack(page, int(area.left()), int(area.center().y())));
    const int bottom = int(area.bottom() - margins.bottom());
    // The titles' box runs from 2 mm inside the content frame to the plot's left edge. With a left
    // margin of 20 mm its middle would lie 2 + 18 / 2 = 11 mm from the frame.
    const int middle = int(area.left() + 2 * engine.pxPerMm() + (margins.left() - 2 * engine.pxPerMm()) / 2);
    QCOMPARE(blackNear(page, middle, bottom), titles);
    QCOMPARE(blackNear(page, middle, int(bottom - 3 * rowHeight)), titles);
    // The empty first row and the texts of the other two.
    const QRect firstRow(middle - 10, int(bottom - 3 * rowHeight) + 3, 20, int(rowHeight) - 6);
    // Three pixels are left out above and below, so that the lines between the rows are not
    // counted as text.
    QCOMPARE(darkPixels(page, firstRow), 0);
    const QRect speedRow(int(area.left()) + 30, int(bottom - 2 * rowHeight) + 3, int(margins.left()) - 60,
                         int(rowHeight) - 6);
    QCOMPARE(darkPixels(page, speedRow) > 0, titles);
}

// With two rows to a page, the second page holds only the third point, at 3250 mm or 3.25 m. The
// distance is shown less its amendment, 300 - 20 = 280. The time difference comes from the
// unrounded times: 125.56 - 72.34 gives 53.2, while the rounded cells would give 53.3. The last
// cell is the receiver speed in km/s.
void TestReportSmallPainters::singleHoleCellsOfAPage()
{
    HvrWordOperation engine;
    engine.setFileHeader(FileHeaderPtr::create());
    QList<WaveAnalyzeInfoPtr> points;
    for (int i = 0; i < 3; ++i) {
        auto point = WaveAnalyzeInfoPtr::create();
        point->depth = 1000 * (i + 1) + 250;
        point->holeDistance[0] = 300;
        point->holeDistanceAmend[0] = 20;
        point->holeDistance[1] = 500;
        point->sectionResult[0][QuantitySpeed] = 4123.4f;
        point->sectionResult[1][QuantitySpeed] = 3987.6f;
        point->sectionResult[0][QuantityTime] = 72.34f;
        point->sectionResult[1][QuantityTime] = 125.56f;
        point->sectionResult[0][QuantityReceiverSpeed] = 4321.2f;
        points << point;
    }
    engine.setWaveData(points);
    engine.drawDkDataTableCells(2, 1, 2);
    const ReportTableCells &cells = engine.tableCells();
    const QStringList row{"3.25", "280", "72.3", "500", "125.6", "53.2", "4.321"};
    QCOMPARE(cells.singleHoleRows, QVector<QStringList>{row});
    QVERIFY(cells.statMax.isEmpty());
}

void TestReportSmallPainters::singleHoleTableGrowsByItsDepthRows_data()
{
    QTest::addColumn<int>("points");
    QTest::newRow("no rows") << 0;
    QTest::newRow("two rows") << 2;
}

// The table has three rows of its own and one for each point, so two points put its bottom line at
// y + 5 * r. Nothing may be drawn in the space of three rows below that line.
void TestReportSmallPainters::singleHoleTableGrowsByItsDepthRows()
{
    QFETCH(int, points);
    HvrWordOperation engine;
    engine.setFileHeader(FileHeaderPtr::create());
    QList<WaveAnalyzeInfoPtr> list;
    // Empty points will do, since only their number affects the table's height.
    for (int i = 0; i < points; ++i)
        list << WaveAnalyzeInfoPtr::create();
    engine.setWaveData(list);
    engine.setPageImageGeometry();
    QImage page(engine.pageWidth(), engine.pageHeight(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    engine.preparePage(&painter);
    engine.drawDkDataTableCells(10, 0, 1);
    const double x = 100, y = 200, w = 1400;
    engine.drawDkDataTable(&painter, x, y, w);
    painter.end();

    const int r = int(QFontInfo(engine.bodyFont()).pixelSize() + 2 * engine.pxPerMm());
    const int bottom = y + (3 + points) * r;
    // Seven columns share 1400 px, 200 px each, so the middle of the first one is 100 + 1400 / 14
    // = 200.
    const int column = int(x + w / 14); // middle of the depth column
    QVERIFY(blackNear(page, column, bottom));
    QCOMPARE(darkPixels(page, QRect(column - 5, bottom + 5, 10, 3 * r)), 0);
    // The channel row is one cell; the title row has seven.
    QCOMPARE(darkPixels(page, QRect(int(x + w / 7) - 2, int(y) + 6, 4, r - 12)), 0);
    QVERIFY(isBlack(page, int(x + w / 7), int(y + 2 * r)));
}

// Creates the application object that fonts and text drawing need before running the tests.
QTEST_MAIN(TestReportSmallPainters)
#include "tst_reportsmallpainters.moc"
