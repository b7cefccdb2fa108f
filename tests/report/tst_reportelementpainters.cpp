/*
 * Drives the report engine HvrWordOperation with small sets of points and checks the layout it
 * computes, the table cells it fills and the pixels or texts it paints. A test hands the engine a
 * header and points, has it compute its rectangles or cells, and then lets it draw on a Page image
 * or a TextRecorder. The order matters: the layout and the cells belong to the data last set, so
 * they are computed again after the points change and before anything is drawn from them. Expected
 * positions are worked out here from the body font and the pixels per millimetre, so a change to
 * the engine's margins must be followed in these sums. The wave sample count and the split section
 * setting live outside the engine and are set again before every test.
 */
#include "hvrwordoperation.h"
#include "pointlistedit.h"
#include "reportpagefixture.h"
#include "sectionevaluation.h"
#include "textrecorder.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// A header of a time window 0 .. 409.6 us over 2048 samples and 1 m points.
FileHeaderPtr plainHeader(int sections = 3)
{
    auto header = FileHeaderPtr::create();
    header->setSectionCount(sections);
    // The interval counts tenths of a microsecond: 2048 samples of 0.2 us make the 409.6 us
    // window, and an interval of 3 makes 614.4 us.
    header->setSampleInterval(2);
    header->setSampleStep(7);
    return header;
}

// A thin line at a fractional height lands on one of the neighbouring rows.
bool blackNear(const QImage &image, double x, double y)
{
    // Because three rows are searched, a negated call is the stricter one: it demands that none of
    // the three is black.
    return isBlack(image, x, y - 1) || isBlack(image, x, y) || isBlack(image, x, y + 1);
}

// The plot of a wave list or gray image drawn into (x, y, w, h).
QRectF plotOf(const HvrWordOperation &engine, QPainter *painter, const QRectF &area)
{
    // Repeats the engine's margins: a title of one text line plus 5 mm, then 10 mm above the plot
    // and 10 mm below it. The bottom of the plot is therefore 10 mm above the bottom of the area.
    // The painter must still be active, since the font is measured on its device, and it gets its
    // own font back.
    painter->save();
    painter->setFont(engine.bodyFont());
    const double title = painter->fontMetrics().height() + 5 * engine.pxPerMm();
    painter->restore();
    return QRectF(area.x(), area.y() + title + 10 * engine.pxPerMm(), area.width(),
                  area.height() - title - 20 * engine.pxPerMm());
}

} // namespace

// Qt Test runs each private slot as a test, apart from init and the slots ending in _data. A _data
// slot fills the table for the slot named like it without the ending, which then runs once per
// row, so the two names must stay in step.
class TestReportElementPainters : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void depthTickFollowsTheRange_data();
    void depthTickFollowsTheRange();
    void oneDepthGivesOneRowFillingThePlot();
    void traceScaleFollowsTheZoom_data();
    void traceScaleFollowsTheZoom();
    void rulersHaveTheirTicks();
    void timeLabelsKeepTheirSpace_data();
    void timeLabelsKeepTheirSpace();
    void timeUnitStandsClearOfTheFirstLabel_data();
    void timeUnitStandsClearOfTheFirstLabel();
    void fullScaleTraceStandsHalfAPitchAboveItsRow();
    void grayImageShowsNothingOfAnEarlierPage();
    void tableRowsOfAPage_data();
    void tableRowsOfAPage();
    void tableCellsAreCLocaleNumbers();
    void tableWithoutStatisticsStartsItsRowsBelowTheHead();
    void clearedPointsPrintNoValues_data();
    void clearedPointsPrintNoValues();
    void statisticsWithNothingCountedPrintEmpty();
    void generatedPileRendersTheSameTwice();
    void curveValuesTakeTheMeansOfSkippedSections();
    void curveDepthLabelsEndBesideTheTicks();
};

void TestReportElementPainters::init()
{
    // Qt Test calls this before every test and every data row, so a test that sets another sample
    // count, such as one using the generator's, does not change the time window of the next.
    setWaveSampleCount(2048);
    setSplitSection(false);
}

void TestReportElementPainters::depthTickFollowsTheRange_data()
{
    QTest::addColumn<int>("lastDepthMm");
    // QFETCH needs the very type of the column, so the values carry an f suffix; a plain 1.0 would
    // add a double and stop the test.
    QTest::addColumn<float>("tick");
    QTest::newRow("9.99 m") << 9990 << 1.0f;
    // Each limit already belongs to the coarser tick: 9.99 m still has ticks of 1 m, while exactly
    // 10 m has ticks of 2 m.
    QTest::newRow("10 m") << 10000 << 2.0f;
    QTest::newRow("20 m") << 20000 << 4.0f;
    QTest::newRow("50 m") << 50000 << 10.0f;
    QTest::newRow("100 m") << 100000 << 20.0f;
    QTest::newRow("200 m") << 200000 << 40.0f;
}

void TestReportElementPainters::depthTickFollowsTheRange()
{
    QFETCH(int, lastDepthMm);
    QFETCH(float, tick);
    HvrWordOperation engine;
    engine.setFileHeader(plainHeader());
    // Depths go in as millimetres. The first point lies at 0, so the last depth is also the range
    // that chooses the tick.
    engine.setWaveData({pointAt(0), pointAt(lastDepthMm)});
    engine.computePageRects(100, 100, 800, 2000);
    QCOMPARE(engine.layout().depthTick, tick);
    QCOMPARE(engine.layout().rowRects.size(), 2);
}

void TestReportElementPainters::oneDepthGivesOneRowFillingThePlot()
{
    HvrWordOperation engine;
    engine.setFileHeader(plainHeader());
    // Two points at the same depth make a depth range of zero, the case in which a row pitch or a
    // scale taken from the range would divide by zero.
    engine.setWaveData({pointAt(3000), pointAt(3000)});
    engine.computePageRects(100, 100, 800, 2000);
    // The 25 mm are the title's 5 mm and the 20 mm above and below the plot, as in plotOf. The
    // single row must take all that remains.
    const double plotHeight = 2000 - QFontMetrics(engine.bodyFont()).height() - 25 * engine.pxPerMm();
    QVERIFY(qAbs(engine.layout().rowRects.at(1).height() - plotHeight) < 1e-3);
    // The trace scale depends on the row pitch, so it shows whether the zero range got through as
    // an infinity or NaN.
    QVERIFY(qIsFinite(engine.layout().waveAmpFactor));

    // The ruler carries one label and nothing is divided by zero.
    Page page(&engine);
    engine.drawWaveList(&page.painter, 0, 100, 100, 800, 2000);
}

void TestReportElementPainters::traceScaleFollowsTheZoom_data()
{
    QTest::addColumn<float>("zoom");
    QTest::addColumn<float>("spacer");
    QTest::addColumn<double>("factor"); // times the row pitch
    // Zoom 5 with spacer 1 is the reference of 16 row pitches. Zoom 9 makes it five times as
    // large, 80, and zoom 1 a fifth, 3.2. Going from spacer 1 to spacer 3 divides it by four.
    QTest::newRow("natural") << 5.0f << 1.0f << 16.0;
    QTest::newRow("zoom 9") << 9.0f << 1.0f << 80.0;
    QTest::newRow("zoom 1") << 1.0f << 1.0f << 16.0 / 5;
    QTest::newRow("spacer 3") << 5.0f << 3.0f << 4.0;
}

void TestReportElementPainters::traceScaleFollowsTheZoom()
{
    QFETCH(float, zoom);
    QFETCH(float, spacer);
    QFETCH(double, factor);
    HvrWordOperation engine;
    engine.setFileHeader(plainHeader());
    engine.setViewZoom(zoom);
    engine.setViewSpacer(spacer);
    // Eleven points put row 5 in the middle, with neighbours on both sides, so its height is the
    // whole pitch. The rows at the ends are cut off at the edges of the plot.
    QList<WaveAnalyzeInfoPtr> points;
    for (int i = 0; i <= 10; ++i)
        points << pointAt(1000 * i);
    engine.setWaveData(points);
    engine.computePageRects(0, 0, 800, 2000);
    const QRectF row = engine.layout().rowRects.at(5); // an unclipped row
    QVERIFY(qAbs(engine.layout().waveAmpFactor - factor * row.height()) < 1e-3);
}

void TestReportElementPainters::rulersHaveTheirTicks()
{
    HvrWordOperation engine;
    engine.setFileHeader(plainHeader());
    engine.setWaveData({pointAt(0), pointAt(5000)});
    Page page(&engine);
    const QRectF area(300, 300, 1200, 1600);
    engine.computePageRects(area.x(), area.y(), area.width(), area.height());
    engine.drawWaveList(&page.painter, 0, area.x(), area.y(), area.width(), area.height());
    const QRectF plot = plotOf(engine, &page.painter, area);
    // The painter is ended before pixels are read, so that all drawing has reached the image.
    // plotOf needs it active and so comes first.
    page.painter.end();

    // Depth ticks every 0.1 m, labelled every metre: 25 and 15 px long.
    const double tick = plot.height() / 50;
    QVERIFY(blackNear(page.image, plot.left() - 24, plot.top()));
    QVERIFY(blackNear(page.image, plot.left() - 14, plot.top() + 6 * tick));
    // 20 px lies between the two tick lengths of 15 and 25 px, so a plain tick drawn as long as a
    // labelled one fails here.
    QVERIFY(!blackNear(page.image, plot.left() - 20, plot.top() + 6 * tick));
    QVERIFY(blackNear(page.image, plot.left() - 24, plot.top() + 10 * tick));

    // Time ticks: 0 .. 409.6 us gives labels every 100 us and ticks every 20 us.
    const double perUs = plot.width() / 409.6;
    QVERIFY(isBlack(page.image, plot.left() + 100 * perUs, plot.top() - 20));
    QVERIFY(isBlack(page.image, plot.left() + 20 * perUs, plot.top() - 10));
    // The same two heights tell the kinds of tick apart: 10 px above the plot both are black, 20
    // px above it only a labelled one. The check at 10 us shows that there are no ticks between
    // those of 20 us.
    QVERIFY(!isBlack(page.image, plot.left() + 20 * perUs, plot.top() - 20));
    QVERIFY(!isBlack(page.image, plot.left() + 10 * perUs, plot.top() - 10));
}

void TestReportElementPainters::timeLabelsKeepTheirSpace_data()
{
    QTest::addColumn<bool>("grayImage");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("labels");
    // 0 .. 614.4 us: major ticks every 100 us. A page of three sections has
    // room for every label, one of six sections for every second; the last
    // label moves inside the plot.
    const QStringList all{"100", "200", "300", "400", "500", "600"};
    // At 560 px the 100 us ticks stand about 91 px apart, at 276 px only about 45 px, which is too
    // close for every label. The tick of 600 us is about 13 px from the right edge of the wider
    // plot, so a label centred on it would stick out.
    QTest::newRow("wave list, three sections") << false << 560.0 << all;
    QTest::newRow("wave list, six sections") << false << 276.0 << QStringList{"100", "300", "500"};
    QTest::newRow("gray image, six sections") << true << 300.0 << QStringList{"100", "300", "500"};
}

// Neighbouring time labels of a wave list or gray image never run together:
// each keeps a millimetre to the next, inside its plot, at its own tick.
void TestReportElementPainters::timeLabelsKeepTheirSpace()
{
    QFETCH(bool, grayImage);
    QFETCH(double, width);
    QFETCH(QStringList, labels);
    setWaveSampleCount(2048);
    HvrWordOperation engine;
    auto header = plainHeader(6);
    header->setSampleInterval(3);
    engine.setFileHeader(header);
    engine.setWaveData({pointAt(0), pointAt(5000)});
    // The geometry comes first, because the size of the recorder is read from the page width and
    // height it sets.
    engine.setPageImageGeometry();
    TextRecorder recorder(QSize(engine.pageWidth(), engine.pageHeight()));
    QPainter painter(&recorder);
    engine.preparePage(&painter);
    const QRectF area(300, 300, width, 1600);
    engine.computePageRects(area.x(), area.y(), area.width(), area.height());
    if (grayImage)
        engine.drawGrayImage(&painter, 5, area.x(), area.y(), area.width(), area.height());
    else
        engine.drawWaveList(&painter, 5, area.x(), area.y(), area.width(), area.height());
    const QRectF plot = plotOf(engine, &painter, area);
    painter.end();

    QStringList drawn;
    // Far to the left of any page, so the first label passes the check of the gap to its
    // predecessor.
    double lastRight = -1e9;
    for (const TextRecorder::Text &text : recorder.texts()) {
        // Picks the time labels out of everything recorded: a text must be a whole number and have
        // its baseline no lower than the top of the plot. Titles, units and numbers further down
        // drop out.
        bool number = false;
        const int time = text.text.toInt(&number);
        if (!number || text.baseline > plot.top())
            continue;
        drawn << text.text;
        const double tickX = plot.left() + time * plot.width() / 614.4;
        QVERIFY2(text.left >= plot.left() && text.right <= plot.right() + 1, qPrintable(text.text));
        // The text must cover its tick to within a pixel. This also binds the last label, which
        // may be shifted into the plot but not off its tick.
        QVERIFY2(text.left <= tickX + 1 && text.right >= tickX - 1, qPrintable(text.text));
        // Compares with the label recorded just before, so it relies on the ruler drawing its
        // labels from left to right.
        QVERIFY2(text.left - lastRight >= engine.pxPerMm(), qPrintable(text.text));
        lastRight = text.right;
    }
    // The checks in the loop would also pass if labels were missing or none were drawn at all; the
    // exact list rules that out.
    QCOMPARE(drawn, labels);
}

void TestReportElementPainters::timeUnitStandsClearOfTheFirstLabel_data()
{
    QTest::addColumn<bool>("grayImage");
    QTest::addColumn<int>("dpi"); // 0: a page image
    // Both drawings are crossed with both outputs, which gives four rows. Printing is included
    // because its resolution changes the font's pixel size and the millimetre alike.
    for (const bool grayImage : {false, true}) {
        for (const int dpi : {0, 600})
            QTest::addRow("%s, %s", grayImage ? "gray image" : "wave list", dpi == 0 ? "page image" : "printed")
                << grayImage << dpi;
    }
}

// The time unit left of the first section's ruler reads apart from the time
// "0" at the plot's left edge: a millimetre lies between their inks.
void TestReportElementPainters::timeUnitStandsClearOfTheFirstLabel()
{
    QFETCH(bool, grayImage);
    QFETCH(int, dpi);
    GeneratorOptions options;
    options.analysed = true;
    options.sections = 3;
    options.points = 7;
    options.topDepth = 0.3;
    TmuGenerator generator(options);
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> points;
    generator.build(&header, &groups, &points);
    // A time window from -2 us: the ruler labels 0 us at its left edge.
    header.setDelay(0, 0);
    header.setCalibZero(0, 2);
    header.setTimeAmend(0, 0);
    // The generated waves have their own number of samples, which replaces the 2048 set by init.
    setWaveSampleCount(generator.sampleCount());
    HvrWordOperation engine;
    // The engine gets a copy of the header, so the changes to the time window have to be made
    // before this line.
    engine.setFileHeader(FileHeaderPtr::create(header));
    engine.setWaveData(points);
    if (dpi == 0)
        engine.setPageImageGeometry();
    else
        engine.setResolution(dpi);
    TextRecorder recorder(QSize(engine.pageWidth(), engine.pageHeight()));
    QPainter painter(&recorder);
    if (dpi == 0) {
        engine.preparePage(&painter);
    } else {
        engine.setPageSize(engine.pageWidth(), engine.pageHeight());
        engine.preparePrintPage(&painter);
    }
    // Read only after the resolution or the page image geometry is set, as the pixels in a
    // millimetre follow from it.
    const double mm = engine.pxPerMm();
    const QRectF content = engine.contentRect();
    const QRectF area(content.x(), content.y(), content.width() / 3, content.height() / 2);
    engine.computePageRects(area.x(), area.y(), area.width(), area.height());
    if (grayImage)
        engine.drawGrayImage(&painter, 0, area.x(), area.y(), area.width(), area.height());
    else
        engine.drawWaveList(&painter, 0, area.x(), area.y(), area.width(), area.height());
    painter.end();

    // A font without "μ" has it drawn apart from the "s".
    QRectF unit;
    QRectF zero;
    for (const TextRecorder::Text &text : recorder.texts()) {
        if (QStringLiteral("μs").contains(text.text))
            unit |= text.ink;
        else if (text.text == QStringLiteral("0") && zero.isNull())
            zero = text.ink;
    }
    QVERIFY(!unit.isNull() && !zero.isNull());
    // The centres must lie less than a digit's height apart, which shows that unit and zero stand
    // on the same line. Otherwise the sideways gap would say nothing.
    QVERIFY(qAbs(unit.center().y() - zero.center().y()) < zero.height());
    QVERIFY2(zero.left() - unit.right() >= mm, qPrintable(QString::number((zero.left() - unit.right()) / mm)));
}

void TestReportElementPainters::fullScaleTraceStandsHalfAPitchAboveItsRow()
{
    HvrWordOperation engine;
    engine.setFileHeader(plainHeader());
    QList<WaveAnalyzeInfoPtr> points;
    // Only the point at 5 m has a signal; the others carry the value 0 and draw flat traces on
    // their row centres.
    for (int i = 0; i <= 10; ++i)
        points << pointAt(1000 * i, i == 5 ? 2000 : 0);
    engine.setWaveData(points);
    engine.setViewSpacer(5); // the scaled pitch is the row pitch
    Page page(&engine);
    const QRectF area(300, 300, 1200, 1600);
    engine.computePageRects(area.x(), area.y(), area.width(), area.height());
    engine.drawWaveList(&page.painter, 1, area.x(), area.y(), area.width(), area.height());
    const QRectF plot = plotOf(engine, &page.painter, area);
    page.painter.end();

    const QRectF row = engine.layout().rowRects.at(5);
    // The value 2000 lifts the trace by half the scale. With the scale equal to the pitch, that is
    // the border between rows 4 and 5, clear of the flat trace of row 4.
    const double traceY = row.center().y() - engine.layout().waveAmpFactor / 2;
    QVERIFY(blackNear(page.image, area.center().x(), traceY));
    // The trace must have left the centre of its row, not merely have a second line above it.
    QVERIFY(!blackNear(page.image, area.center().x(), row.center().y()));
    // Only the first section carries the depth ruler.
    QVERIFY(!blackNear(page.image, plot.left() - 24, plot.top()));
}

void TestReportElementPainters::grayImageShowsNothingOfAnEarlierPage()
{
    HvrWordOperation engine;
    engine.setFileHeader(plainHeader());
    const QRectF area(300, 300, 1200, 1600);
    engine.setWaveData({pointAt(0, 2000), pointAt(5000, 2000)});
    {
        Page page(&engine);
        engine.computePageRects(area.x(), area.y(), area.width(), area.height());
        engine.drawGrayImage(&page.painter, 0, area.x(), area.y(), area.width(), area.height());
        page.painter.end();
        // Makes sure that the first page really was dark at this spot; without that, the white
        // pixel at the end would prove nothing.
        QVERIFY(isBlack(page.image, area.center().x(), area.center().y()));
    }
    // Points without samples leave their rows white.
    engine.setWaveData({pointAt(0, 2000, 0), pointAt(5000, 2000, 0)});
    Page page(&engine);
    engine.computePageRects(area.x(), area.y(), area.width(), area.height());
    engine.drawGrayImage(&page.painter, 0, area.x(), area.y(), area.width(), area.height());
    page.painter.end();
    QCOMPARE(page.image.pixelColor(area.center().toPoint()), QColor(Qt::white));
}

void TestReportElementPainters::tableRowsOfAPage_data()
{
    QTest::addColumn<int>("rowsPerPage");
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QStringList>("depths");
    // A page starts at row page index times rows per page. With 4 rows per page, page 2 starts at
    // row 8 of the ten and has only two left.
    QTest::newRow("first page") << 4 << 0 << 3 << QStringList{"0.00", "1.00", "2.00", "3.00"};
    QTest::newRow("last page is shorter") << 4 << 2 << 3 << QStringList{"8.00", "9.00"};
    QTest::newRow("last page runs to the end")
        << 4 << 1 << 2 << QStringList{"4.00", "5.00", "6.00", "7.00", "8.00", "9.00"};
    // With the row count raised to one, page 3 holds just row 3. Page 5 of four rows in the next
    // case would start at row 20, past the ten points, and must come out empty rather than fail.
    QTest::newRow("no rows per page counts as one") << 0 << 3 << 20 << QStringList{"3.00"};
    QTest::newRow("beyond the list") << 4 << 5 << 8 << QStringList{};
}

void TestReportElementPainters::tableRowsOfAPage()
{
    QFETCH(int, rowsPerPage);
    QFETCH(int, pageIndex);
    QFETCH(int, pageCount);
    QFETCH(QStringList, depths);
    HvrWordOperation engine;
    engine.setFileHeader(plainHeader());
    QList<WaveAnalyzeInfoPtr> points;
    for (int i = 0; i < 10; ++i)
        points << pointAt(1000 * i);
    engine.setWaveData(points);
    engine.drawDataTableCells(0, rowsPerPage, pageIndex, pageCount);
    QCOMPARE(engine.tableCells().depth, depths);
    QCOMPARE(engine.tableCells().speed.size(), depths.size());
}

void TestReportElementPainters::tableCellsAreCLocaleNumbers()
{
    // German writes a decimal comma, so a cell formatted with the default locale would read
    // "4,568" and fail.
    QLocale::setDefault(QLocale(QLocale::German));
    HvrWordOperation engine;
    auto header = plainHeader();
    QuantityStats speed;
    // Statistics of the speed are already in km/s, while the results of a point are in m/s: 4123.4
    // below is printed as 4.123.
    speed.max = 4.5678f;
    speed.cv = 3.21f;
    header->setQuantityStats(1, QuantitySpeed, speed);
    QuantityStats psd;
    psd.max = 1234.4f;
    header->setQuantityStats(1, QuantityPsd, psd);
    engine.setFileHeader(header);
    auto point = pointAt(12340);
    point->sectionResult[1][QuantitySpeed] = 4123.4f;
    point->sectionResult[1][QuantityAmplitude] = 101.23f;
    // This negative time stands for a value never computed and must give an empty cell, not
    // "-100.0".
    point->sectionResult[1][QuantityTime] = -100.0f;
    point->sectionResult[1][QuantityPsd] = 56.7f;
    engine.setWaveData({point});
    engine.drawDataTableCells(1, 10, 0, 1);
    // The locale is put back before the comparisons, because a failing QCOMPARE leaves the
    // function at once and would hand the German locale on to the tests that follow.
    QLocale::setDefault(QLocale::c());
    const ReportTableCells &cells = engine.tableCells();
    // The columns are speed, amplitude, time and PSD. Amplitude and time were given no statistics
    // and print as zeros, and PSD has no decimals: 1234.4 becomes 1234.
    QCOMPARE(cells.statMax, (QStringList{"4.568", "0.0", "0.0", "1234"}));
    QCOMPARE(cells.statCv, (QStringList{"3.210%", "0.0%", "0.0%", " "}));
    QCOMPARE(cells.statSd.last(), QStringLiteral(" "));
    QCOMPARE(cells.depth, QStringList{"12.34"});
    QCOMPARE(cells.speed, QStringList{"4.123"});
    QCOMPARE(cells.amp, QStringList{"101.2"});
    QCOMPARE(cells.time, QStringList{""});
    QCOMPARE(cells.psd, QStringList{"57"});
}

void TestReportElementPainters::tableWithoutStatisticsStartsItsRowsBelowTheHead()
{
    HvrWordOperation engine;
    auto header = plainHeader();
    header->setDataSpeed(1);
    engine.setFileHeader(header);
    engine.setWaveData({pointAt(1000), pointAt(2000)});
    Page page(&engine);
    // Fills the cells that drawDataTable paints, so it has to come first.
    engine.drawDataTableCells(0, 10, 0, 1);
    const double x = 200, y = 300, w = 1000;
    engine.drawDataTable(&page.painter, 0, x, y, w, 0);
    page.painter.end();

    // The height of a table row, cut to whole pixels. The title takes one row, the head two and
    // the points two, so the head ends at 3r and the table at 5r.
    const int r = int(QFontInfo(engine.bodyFont()).pixelSize() + 2 * engine.pxPerMm());
    // Two columns: the line between them runs through the head and the rows, not the title.
    QVERIFY(isBlack(page.image, x + w / 2, y + 2 * r));
    QVERIFY(isBlack(page.image, x + w / 2, y + 3.5 * r));
    QVERIFY(!isBlack(page.image, x + w / 2, y + r / 2.0));
    // The data rows end after two rows.
    QVERIFY(isBlack(page.image, x + w / 4, y + 5 * r));
    QVERIFY(!isBlack(page.image, x + w / 4, y + 5 * r + 10));
}

void TestReportElementPainters::clearedPointsPrintNoValues_data()
{
    QTest::addColumn<bool>("singleHole");
    QTest::newRow("cross-hole") << false;
    QTest::newRow("single-hole") << true;
}

// A cleared point has no wave: its table rows on printed pages, page images
// and Word pages keep its depth and tube distances and leave its values
// empty, as values never computed; the points beside it print theirs.
void TestReportElementPainters::clearedPointsPrintNoValues()
{
    QFETCH(bool, singleHole);
    GeneratorOptions options;
    options.kind = singleHole ? GeneratorOptions::SingleHole : GeneratorOptions::CrossHole;
    options.analysed = true;
    options.points = 6;
    auto header = FileHeaderPtr::create();
    PointLists lists;
    TmuGenerator(options).build(header.data(), &lists.groups, &lists.points);
    // Clears one point, the one at index 2, which leaves the points at 1 and 3 on either side for
    // comparison.
    clearPointWaves(&lists, 2, 1);
    HvrWordOperation engine;
    engine.setFileHeader(header);
    engine.setWaveData(lists.points);

    if (singleHole) {
        engine.drawDkDataTableCells(10, 0, 1);
        const QVector<QStringList> &rows = engine.tableCells().singleHoleRows;
        QCOMPARE(rows.size(), 6);
        // Of the seven columns, 0, 1 and 3 keep their text. Column 3 is compared with itself here
        // just to fill its place; the next line checks that it is not empty.
        QCOMPARE(rows.at(2).mid(2), (QStringList{"", rows.at(2).at(3), "", "", ""}));
        QVERIFY(!rows.at(2).at(0).isEmpty() && !rows.at(2).at(1).isEmpty() && !rows.at(2).at(3).isEmpty());
        for (int row : {1, 3})
            QVERIFY2(!rows.at(row).contains(QString()), qPrintable(rows.at(row).join(' ')));
        return;
    }
    for (int section = 0; section < 3; ++section) {
        engine.drawDataTableCells(section, 10, 0, 1);
        const ReportTableCells &cells = engine.tableCells();
        QCOMPARE(cells.depth.size(), 6);
        QVERIFY(!cells.depth.at(2).isEmpty());
        for (const QStringList *column : {&cells.speed, &cells.amp, &cells.time, &cells.psd}) {
            // The cleared point keeps its place in every column as an empty text; leaving it out
            // would shift the values below it to wrong depths.
            QCOMPARE(column->at(2), QString());
            QVERIFY(!column->at(1).isEmpty() && !column->at(3).isEmpty());
        }
    }
}

// A section whose points have no speed and no PSD (as the waves of a file
// without a sampling interval once gave) counts none: the printed table, the
// pages' statistics and the pile report leave those statistics empty instead
// of printing where the evaluation starts them (a minimum speed of 65.535);
// the amplitudes and times counted print theirs.
void TestReportElementPainters::statisticsWithNothingCountedPrintEmpty()
{
    GeneratorOptions options;
    options.analysed = true;
    options.points = 6;
    options.sections = 3;
    auto header = FileHeaderPtr::create();
    PointLists lists;
    TmuGenerator(options).build(header.data(), &lists.groups, &lists.points);
    // Only section 1 loses its speeds and PSDs. Its amplitudes and times stay, so the same
    // evaluation yields both counted and uncounted statistics.
    for (const WaveAnalyzeInfoPtr &point : qAsConst(lists.points)) {
        point->sectionResult[1][QuantitySpeed] = 0.0f;
        point->sectionResult[1][QuantityPsd] = 0.0f;
    }
    // The generated header already holds statistics of the analysed pile. They have to be
    // evaluated again after the values are zeroed, or the old ones would be printed.
    SectionEvaluation(header.data(), lists.points, lists.groups, SectionEvaluation::CrossHoleMode, false)
        .calcSectionCriticalValues(1, header->checkStandard(), true);
    HvrWordOperation engine;
    engine.setFileHeader(header);
    engine.setWaveData(lists.points);

    engine.drawDataTableCells(1, 10, 0, 1);

    const ReportTableCells &cells = engine.tableCells();
    // The first and last cells, speed and PSD, must be empty, while amplitude and time between
    // them must still be filled.
    for (const QStringList *row : {&cells.statMax, &cells.statMin, &cells.statMean}) {
        QCOMPARE(row->at(0), QString());
        QVERIFY(!row->at(1).isEmpty() && !row->at(2).isEmpty());
        QCOMPARE(row->at(3), QString());
    }
    QCOMPARE(cells.statSd.at(0), QString());
    QCOMPARE(cells.statCv.at(0), QString());
    // Section 1 is found at index 2, so the rows of the sections start at index 1.
    const QStringList pileRow = engine.pileReportSectionRows().at(2);
    QCOMPARE(pileRow.at(1), QString());
    QCOMPARE(pileRow.at(3), QString());
    QVERIFY(!pileRow.at(2).isEmpty() && !pileRow.at(4).isEmpty());
}

void TestReportElementPainters::generatedPileRendersTheSameTwice()
{
    GeneratorOptions options;
    options.analysed = true;
    options.points = 60;
    options.sections = 6;
    options.flaws = {{3.0, 4.0}};
    TmuGenerator generator(options);
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    generator.build(&header, &groups, &infos);
    header.setDataCollect(1);
    header.setDataSpeed(1);
    header.setDataAmp(1);
    header.setDataTime(1);
    header.setDataPSD(1);
    setWaveSampleCount(generator.sampleCount());

    HvrWordOperation engine;
    engine.setFileHeader(FileHeaderPtr::create(header));
    engine.setWaveData(infos);
    engine.setPageImageGeometry();
    // Each call paints on a new page but with the same engine, so whatever the engine keeps from
    // one pass to the next would make the two images differ.
    const auto render = [&engine]() {
        Page page(&engine);
        const QRectF content = engine.contentRect();
        const double width = content.width() / 6;
        // One layout serves all six sections: they share the depth rows and differ only in their x
        // position.
        engine.computePageRects(content.x(), content.y(), width, content.height());
        for (int s = 0; s < 6; ++s) {
            engine.drawWaveList(&page.painter, s, content.x() + s * width, content.y(), width, content.height() / 3);
            engine.drawGrayImage(&page.painter, s, content.x() + s * width, content.y() + content.height() / 3, width,
                                 content.height() / 3);
        }
        // Page 1 of 12 rows takes points 12 to 23 of the 60, and the table goes into the lowest
        // third, under the traces and the gray images.
        engine.drawDataTableCells(2, 12, 1, 5);
        engine.drawDataTable(&page.painter, 2, content.x(), content.y() + 2 * content.height() / 3,
                             content.width() / 2, 0);
        page.painter.end();
        return page.image;
    };
    const QImage first = render();
    // QImage compares the contents pixel by pixel, so a single differing pixel fails the test.
    QCOMPARE(render(), first);
}

void TestReportElementPainters::curveValuesTakeTheMeansOfSkippedSections()
{
    HvrWordOperation engine;
    auto header = plainHeader(3);
    QuantityStats mean;
    // The mean differs from the 4.2 km/s given to every section of the point, so a 3.5 in the
    // result can come only from the header.
    mean.mean = 3.5f;
    header->setQuantityStats(2, QuantitySpeed, mean);
    header->setCurveMin(0, 0, 1.0f);
    header->setCurveMax(0, 0, 6.0f);
    header->setCurveMax(0, 1, 120.0f);
    header->setCurveMax(2, 2, 900.0f);
    header->setCurveMax(1, 0, 99.0f); // other sections' speed axes are not used
    engine.setFileHeader(header);
    auto point = pointAt(2000);
    for (int s = 0; s < 3; ++s) {
        point->sectionResult[s][QuantitySpeed] = 4200.0f;
        point->sectionResult[s][QuantityPsd] = 12.0f;
    }
    // Skipping a section replaces its speed by the section's mean, but the PSD of the point is
    // still used, as the expected 12 for section 2 shows.
    point->sectionSkip[2] = 1;
    engine.setWaveData({pointAt(1000), point});
    engine.computeCurveRects();
    const ReportLayout &layout = engine.layout();
    QCOMPARE(layout.curveSpeedValues.size(), 2);
    QCOMPARE(layout.curveSpeedValues.at(1), (QVector<float>{4.2f, 4.2f, 3.5f}));
    QCOMPARE(layout.curvePsdValues.at(1), (QVector<float>{12.0f, 12.0f, 12.0f}));
    // The speed axis comes from the entry of section 0, so the 99 set for section 1 must not
    // appear. The PSD axis is kept for each section, here 900 for section 2.
    QCOMPARE(layout.speedAxisMin, 1.0f);
    QCOMPARE(layout.speedAxisMax, 6.0f);
    QCOMPARE(layout.ampAxisMax, 120.0f);
    QCOMPARE(layout.psdAxisMax[2], 900.0f);
    QCOMPARE(layout.depthStart, 1.0f);
    QCOMPARE(layout.depthEnd, 2.0f);
}

void TestReportElementPainters::curveDepthLabelsEndBesideTheTicks()
{
    HvrWordOperation engine;
    engine.setFileHeader(plainHeader());
    engine.setWaveData({pointAt(0), pointAt(5000)});
    engine.computeCurveRects();
    Page page(&engine);
    page.painter.setFont(engine.bodyFont());
    const double plotX = 400, plotTop = 300, plotHeight = 1000;
    engine.drawCurveDepthAxis(&page.painter, plotX, plotTop, plotHeight);
    // Measured with the same font that the painter was given, so the width tells where the label
    // must begin.
    const QRectF label = QFontMetricsF(engine.bodyFont()).boundingRect(QStringLiteral("2m"));
    page.painter.end();

    // The range is 5 m, so the 2 m tick is at 300 + 400 = 700. The row scanned lies half a label
    // height below it, so that the black of the tick is not taken for text.
    const double labelY = plotTop + 2 * plotHeight / 5 + label.height() / 2; // the "2m" label
    int dark = 0;
    for (int x = int(plotX - 15 - label.width()); x < int(plotX - 15); ++x)
        dark += isBlack(page.image, x, labelY) ? 1 : 0;
    QVERIFY(dark > 0);
    // From 14 px to the plot the row must be free of ink, so a label reaching over the ticks
    // towards the plot fails.
    for (int x = int(plotX - 14); x < int(plotX - 1); ++x)
        QVERIFY(!isBlack(page.image, x, labelY));
    QVERIFY(blackNear(page.image, plotX - 24, plotTop + 2 * plotHeight / 5));
}

// Supplies main with the application object that fonts need. As the class is declared in a .cpp,
// its moc output has to be included below, after the declaration.
QTEST_MAIN(TestReportElementPainters)
#include "tst_reportelementpainters.moc"
