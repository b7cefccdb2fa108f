/*
 * Draws the single-hole wave lists, gray images and Vp curves of HvrWordOperation into a page
 * image and checks single pixels, or reads the layout the engine computed. A test gives a fresh
 * engine a header and some points, computes the rectangles, lets the engine draw, ends the painter
 * and then looks at the image. The layout has to be computed before the draw call that uses it.
 * Positions in the checks are worked out again from the area, the font height and the pixels per
 * millimetre, so they must change together with the engine's layout. The engines are separate, but
 * sample count and split mode are shared settings that init() resets.
 */
#include "grayrowimage.h"
#include "hvrwordoperation.h"
#include "reportpagefixture.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

// Two channels with a time window of 409.6 us over 2048 samples and 1 m points.
FileHeaderPtr channelHeader()
{
    // An interval of 2 stands for 0.2 us: 2048 samples of 0.2 us make the 409.6 us that the tick
    // positions below are divided by. The sample count is not part of this header; it comes from
    // init().
    auto header = FileHeaderPtr::create();
    header->setSectionCount(2);
    header->setSampleInterval(2);
    header->setSampleStep(7);
    return header;
}

// A thin line at a fractional place lands on one of the neighbouring pixels.
bool blackNear(const QImage &image, double x, double y)
{
    // Tries the 3 by 3 pixels around the place. A check that expects nothing there therefore needs
    // more than one pixel of distance to the nearest line.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (isBlack(image, x + dx, y + dy))
                return true;
        }
    }
    return false;
}

// The plot of a single-hole wave list drawn into (x, y, w, h).
QRectF waveListPlot(const HvrWordOperation &engine, const QRectF &area)
{
    // The title line takes the body font's height plus 2 mm. The plot starts 5 mm below it and
    // ends 5 mm above the area's bottom, which is why 10 mm come off the height.
    const double title = QFontMetrics(engine.bodyFont()).height() + 2 * engine.pxPerMm();
    return QRectF(area.x(), area.y() + title + 5 * engine.pxPerMm(), area.width(),
                  area.height() - title - 10 * engine.pxPerMm());
}

} // namespace

class TestReportSingleHolePainters : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() before each test function and again before each data row.
    void init();
    void channelTimeWindowsTakeNoTimeCorrection();
    void rowsFollowTheDepthsInsideTheWaveListPlot();
    // QtTest pairs this slot with the test of the same name by its _data ending and does not run
    // it as a test of its own.
    void depthRulerOnTheFirstChannelOrInSplitMode_data();
    void depthRulerOnTheFirstChannelOrInSplitMode();
    void oneDepthDrawsWithoutDividingByZero();
    void grayImageHasTimeTicksAndNoDepthRuler();
    void dvpCurveTakesVpInKmPerSecond();
    void dvpCurvePlotsVpByIndexDownThePlot();
    void dvpCurveOfOnePointStandsAtTheTop();
    void generatedSingleHoleFileRendersTheSameTwice();
};

// Both settings live outside the engine, and the test with the generated file changes the sample
// count. Without the reset that count would reach the next test to run, whose window of 409.6 us
// rests on 2048 samples.
void TestReportSingleHolePainters::init()
{
    setWaveSampleCount(2048);
    setSplitSection(false);
}

// A window starts at a tenth of the delay less the calibration zero: 500 / 10 - 7 = 43 us for the
// first channel and 100 / 10 - 0 = 10 us for the second. It ends 409.6 us later. The second
// channel's section code of 2 must leave its start at 10.
void TestReportSingleHolePainters::channelTimeWindowsTakeNoTimeCorrection()
{
    auto header = channelHeader();
    header->setDelay(0, 500);
    header->setCalibZero(0, 7);
    header->setDelay(1, 100);
    header->setChannelSection(0, 0);
    header->setChannelSection(1, 2); // the pair code, never a time
    HvrWordOperation engine;
    engine.setFileHeader(header);
    engine.setWaveData({pointAt(0), pointAt(10000)});
    engine.computeDkWaveListRects(100, 100, 800, 2000);
    QCOMPARE(engine.layout().timeStart[0], 43.0f);
    QCOMPARE(engine.layout().timeEnd[0], 43.0f + 409.6f);
    QCOMPARE(engine.layout().timeStart[1], 10.0f);
    QCOMPARE(engine.layout().timeEnd[1], 10.0f + 409.6f);
}

// Each row is centred on its depth and cut at the plot's edges. In a plot 1000 px high the pitch
// would be 100 px: the point at 0 m keeps only 0 to 50, the one at 5 m is centred on 500, and the
// one at 10 m ends at 1000 instead of 1050.
void TestReportSingleHolePainters::rowsFollowTheDepthsInsideTheWaveListPlot()
{
    HvrWordOperation engine;
    engine.setFileHeader(channelHeader());
    engine.setWaveData({pointAt(0), pointAt(5000), pointAt(10000)});
    engine.computeDkWaveListRects(100, 100, 800, 2000);
    // These are the sums of waveListPlot() written out: 2 mm of title line and 5 mm of gap make 7
    // mm above the plot, and another 5 mm below it make 12 mm off the height.
    const int titleLine = QFontMetrics(engine.bodyFont()).height();
    const double top = 100 + titleLine + 7 * engine.pxPerMm();
    const double height = 2000 - titleLine - 12 * engine.pxPerMm();
    const double pitch = height / 10; // 1 m points over 10 m
    const QVector<QRectF> &rows = engine.layout().rowRects;
    QCOMPARE(rows.size(), 3);
    QVERIFY(qAbs(rows.at(0).top() - top) < 1e-3); // clipped at the plot's top
    QVERIFY(qAbs(rows.at(0).height() - pitch / 2) < 1e-3);
    QVERIFY(qAbs(rows.at(1).center().y() - (top + height / 2)) < 1e-3);
    QVERIFY(qAbs(rows.at(2).bottom() - (top + height)) < 1e-3);
    // Zoom 5 and spacer 1: a full-scale sample stands a quarter pitch off its row centre.
    QVERIFY(qAbs(engine.layout().waveAmpFactor * 2000 / 4000 - pitch * 4) < 1e-2);
}

void TestReportSingleHolePainters::depthRulerOnTheFirstChannelOrInSplitMode_data()
{
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("ruler");
    QTest::newRow("CH1") << false << 0 << true;
    QTest::newRow("CH2") << false << 1 << false;
    QTest::newRow("CH2 split") << true << 1 << true;
}

// The plot frame and the time ticks are expected in every data row; the depth ruler depends on
// channel and split mode. The flag is compared with the pixel check, so a row without a ruler
// demands blank paper there.
void TestReportSingleHolePainters::depthRulerOnTheFirstChannelOrInSplitMode()
{
    QFETCH(bool, split);
    QFETCH(int, channel);
    QFETCH(bool, ruler);
    HvrWordOperation engine;
    ReportFlags flags = engine.reportFlags();
    // Changed on a copy of the engine's own flags, so that the other flags keep their defaults.
    flags.splitSection = split;
    engine.setReportFlags(flags);
    engine.setFileHeader(channelHeader());
    engine.setWaveData({pointAt(0), pointAt(10000)});
    const QRectF area(300, 300, 800, 2000);
    Page page(&engine);
    engine.computeDkWaveListRects(area.x(), area.y(), area.width(), area.height());
    engine.dkDrawWaveListData(&page.painter, channel, area.x(), area.y(), area.width(), area.height());
    page.painter.end();
    const QRectF plot = waveListPlot(engine, area);
    QVERIFY(blackNear(page.image, plot.left(), plot.top() + 20)); // plot frame
    // Labelled tick 25 px long, unlabelled 15 px, 0.1 m apart.
    QCOMPARE(blackNear(page.image, plot.left() - 20, plot.top()), ruler);
    const double tenth = plot.height() / 25; // 0.4 m ticks over 10 m
    // The short tick reaches 15 px out of the plot: 10 px out meets it, while 20 px out misses it
    // even with the one pixel of tolerance. This is how a short tick is told from a labelled one.
    QCOMPARE(blackNear(page.image, plot.left() - 10, plot.top() + tenth), ruler);
    QVERIFY(!blackNear(page.image, plot.left() - 20, plot.top() + tenth));
    // A time tick every 20 us over 409.6 us stands above the plot.
    const double x100 = plot.left() + 100 * plot.width() / 409.6;
    // With the plot 800 px wide, 100 us lies 100 * 800 / 409.6 = 195.3 px from its left edge.
    QVERIFY(blackNear(page.image, x100, plot.top() - 20));
}

// One point gives a depth range of zero and the sample interval a time window of zero, two values
// the layout and the ticks could divide by. The amplitude factor must stay finite, and the single
// row must fill nearly the whole plot.
void TestReportSingleHolePainters::oneDepthDrawsWithoutDividingByZero()
{
    auto header = channelHeader();
    header->setSampleInterval(0); // and a time window of 0
    HvrWordOperation engine;
    engine.setFileHeader(header);
    engine.setWaveData({pointAt(4000, 2000)});
    const QRectF area(300, 300, 800, 2000);
    Page page(&engine);
    engine.computeDkWaveListRects(area.x(), area.y(), area.width(), area.height());
    QVERIFY(qIsFinite(engine.layout().waveAmpFactor));
    const QRectF plot = waveListPlot(engine, area);
    // value(0) gives an empty rectangle when there are no rows, so a missing row fails the height
    // check below instead of reading past the end of the list.
    const QRectF row = engine.layout().rowRects.value(0);
    QVERIFY(row.height() > plot.height() - 20 * engine.pxPerMm());
    engine.dkDrawWaveListData(&page.painter, 0, area.x(), area.y(), area.width(), area.height());
    page.painter.end();
    QVERIFY(blackNear(page.image, plot.left() - 20, plot.top())); // the one label's tick
}

void TestReportSingleHolePainters::grayImageHasTimeTicksAndNoDepthRuler()
{
    auto header = channelHeader();
    header->setChannelSection(1, 2);
    HvrWordOperation engine;
    engine.setFileHeader(header);
    engine.setWaveData({pointAt(0, 2000), pointAt(10000, -2000)});
    Page page(&engine);
    const QRectF plot(300, 400, 600, 1500);
    engine.computeDkWaveListRects(300, 300, 600, 1600);
    // Unlike the wave list painter, this one takes the plot itself and not an area with a title
    // line, so the checks use the passed rectangle directly.
    engine.drawDkGrayImage(&page.painter, 1, plot.x(), plot.y(), plot.width(), plot.height());
    page.painter.end();
    QVERIFY(blackNear(page.image, plot.left(), plot.center().y())); // outline
    // Time ticks every 20 us over 409.6 us, the labelled ones 25 px long.
    const double x100 = plot.left() + 100 * plot.width() / 409.6;
    const double x120 = plot.left() + 120 * plot.width() / 409.6;
    QVERIFY(blackNear(page.image, x100, plot.top() - 20));
    QVERIFY(blackNear(page.image, x120, plot.top() - 10));
    // 120 us carries no label: its tick is found 10 px above the plot but not 20 px above it,
    // where the labelled tick at 100 us still is.
    QVERIFY(!blackNear(page.image, x120, plot.top() - 20));
    // No depth ruler left of the plot.
    QVERIFY(!blackNear(page.image, plot.left() - 20, plot.top()));
    // The first point fills the upper half, the second the lower half.
    const auto grayOf = [](qint16 sample) {
        const int gray = GrayRowImage::grayOfSample(sample);
        return QColor(gray, gray, gray);
    };
    // Sampled a quarter of the height from the top and from the bottom, well away from the outline
    // and from the middle, where the two rows meet.
    QCOMPARE(page.image.pixelColor(int(plot.center().x()), int(plot.top() + plot.height() / 4)), grayOf(2000));
    QCOMPARE(page.image.pixelColor(int(plot.center().x()), int(plot.bottom() - plot.height() / 4)), grayOf(-2000));
}

// Element 6 of a section's results is entered in m/s and plotted in km/s: 4250 becomes 4.25. The
// speed axis runs from 0 to 10, and the depth ends at the last point, 2000 mm or 2 m.
void TestReportSingleHolePainters::dvpCurveTakesVpInKmPerSecond()
{
    auto point = pointAt(2000);
    point->sectionResult[0][6] = 4250.0f;
    HvrWordOperation engine;
    engine.setFileHeader(channelHeader());
    engine.setWaveData({pointAt(0), point});
    engine.computeDkCurveRects();
    QCOMPARE(engine.layout().curveSpeedValues.size(), 2);
    QCOMPARE(engine.layout().curveSpeedValues.at(1), QVector<float>{4.25f});
    QCOMPARE(engine.layout().speedAxisMin, 0.0f);
    QCOMPARE(engine.layout().speedAxisMax, 10.0f);
    QCOMPARE(engine.layout().depthEnd, 2.0f);
}

// At 5 km/s on an axis of 10 the curve runs down the middle of the plot, at x = 400 + 500 = 900.
// It is checked 600 px below the top, and a place at 2.5 km/s must stay blank.
void TestReportSingleHolePainters::dvpCurvePlotsVpByIndexDownThePlot()
{
    QList<WaveAnalyzeInfoPtr> points;
    for (int i = 0; i < 5; ++i) {
        points << pointAt(i * 1000);
        points.last()->sectionResult[0][6] = 5000.0f; // half the axis
    }
    HvrWordOperation engine;
    engine.setFileHeader(channelHeader());
    engine.setWaveData(points);
    Page page(&engine);
    const QRectF plot(400, 400, 1000, 1600);
    engine.computeDkCurveRects();
    engine.drawDvpCurve(&page.painter, plot.x(), plot.y(), plot.width(), plot.height());
    page.painter.end();
    QVERIFY(isBlack(page.image, plot.center().x(), plot.top() + plot.height() * 3 / 8));
    QVERIFY(!blackNear(page.image, plot.left() + plot.width() / 4, plot.center().y()));
    // Speed ticks every 0.2 km/s, every fifth 25 px long.
    const double oneKm = plot.left() + plot.width() / 10;
    // 1 km/s is a tenth of the 1000 px, so its labelled tick stands at x = 500; 0.2 km/s is a
    // fiftieth, which puts the short tick at x = 420.
    const double fifth = plot.left() + plot.width() / 50;
    QVERIFY(blackNear(page.image, oneKm, plot.top() - 20));
    QVERIFY(blackNear(page.image, fifth, plot.top() - 10));
    QVERIFY(!blackNear(page.image, fifth, plot.top() - 20));
    // The depth ruler down the left edge.
    QVERIFY(blackNear(page.image, plot.left() - 20, plot.top()));
}

// A single point has no second one to be joined to. Its mark is looked for 2 px below the top
// edge, and the centre of the plot must stay blank.
void TestReportSingleHolePainters::dvpCurveOfOnePointStandsAtTheTop()
{
    auto point = pointAt(3000);
    point->sectionResult[0][6] = 5000.0f;
    HvrWordOperation engine;
    engine.setFileHeader(channelHeader());
    engine.setWaveData({point});
    Page page(&engine);
    const QRectF plot(400, 400, 1000, 1600);
    engine.computeDkCurveRects();
    engine.drawDvpCurve(&page.painter, plot.x(), plot.y(), plot.width(), plot.height());
    page.painter.end();
    QVERIFY(blackNear(page.image, plot.center().x(), plot.top() + 2));
    QVERIFY(!blackNear(page.image, plot.center().x(), plot.center().y()));
}

void TestReportSingleHolePainters::generatedSingleHoleFileRendersTheSameTwice()
{
    GeneratorOptions options;
    options.kind = GeneratorOptions::SingleHole;
    options.analysed = true;
    options.points = 40;
    TmuGenerator generator(options);
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    generator.build(&header, &groups, &infos);
    // The count has to match the generated waves before the engine lays out or draws them.
    setWaveSampleCount(generator.sampleCount());

    HvrWordOperation engine;
    engine.setFileHeader(FileHeaderPtr::create(header));
    engine.setWaveData(infos);
    engine.setPageImageGeometry();
    // Each call paints a new page with the same engine, so anything the first pass leaves behind
    // in the engine shows up as a difference in the second.
    const auto render = [&engine]() {
        Page page(&engine);
        const QRectF content = engine.contentRect();
        const double width = content.width() / 2;
        engine.computeDkWaveListRects(content.x(), content.y(), content.width(), content.height());
        for (int ch = 0; ch < 2; ++ch)
            engine.dkDrawWaveListData(&page.painter, ch, content.x() + ch * width, content.y(), width - 20,
                                      content.height() / 2);
        const double third = content.width() / 3;
        const double lower = content.y() + content.height() / 2 + 100;
        // The curve layout is computed only after both wave lists are drawn, so each painter works
        // from the layout computed just before it.
        engine.computeDkCurveRects();
        engine.drawDvpCurve(&page.painter, content.x() + 100, lower, third - 100, content.height() / 2 - 120);
        for (int ch = 0; ch < 2; ++ch)
            engine.drawDkGrayImage(&page.painter, ch, content.x() + (ch + 1) * third, lower, third - 20,
                                   content.height() / 2 - 120);
        page.painter.end();
        return page.image;
    };
    const QImage first = render();
    QCOMPARE(render(), first);
    // Traces were drawn inside the first channel's plot.
    const QRectF plot = waveListPlot(engine, QRectF(engine.contentRect().topLeft(), QSizeF(100, engine.contentRect().height())));
    // Each comparison adds 0 or 1; a single pixel that is not white is enough.
    int dark = 0;
    for (int y = int(plot.top()) + 5; y < int(plot.bottom()) - 5; y += 3)
        dark += first.pixelColor(int(plot.left()) + 40, y) != QColor(Qt::white);
    QVERIFY(dark > 0);
}

// Q_OBJECT stands in a source file here, so the moc output has to be included after the class or
// its meta-object would be missing at link time.
QTEST_MAIN(TestReportSingleHolePainters)
#include "tst_reportsingleholepainters.moc"
