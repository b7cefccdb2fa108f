/*
 * Renders report pages into images and checks single pixels, lines and blank areas on them against
 * positions computed apart from the drawing code. A typical test builds a header and points with
 * curveHeader and curvePoints, hands both to newEngine, draws with renderCurvePage and asks
 * columnOf where a section's column must lie. The probes blackNear, blackShare and blackAlong then
 * turn pixels into a yes or no or a share of black. Header and points are shared pointers, so some
 * tests change them after a first drawing and draw again with the same engine. A probe that
 * expects blank paper is mostly paired with one that expects ink, so that an empty page cannot
 * pass.
 */
#include "appresources.h"
#include "curvescale.h"
#include "englishtranslation.h"
#include "hvrwordoperation.h"
#include "reportpagefixture.h"
#include "reportpagepainter.h"
#include "tmugenerator.h"

#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

// Speed and Amplitude double as curve axis numbers 0 and 1; the axis of Psd is 2, in the same
// order in which setUsualCurveRanges fills them.
enum Curve { Speed, Amplitude, Psd };
// Given to setCheckStandard, this value switches the curve page to a time curve and drops the
// statistics table.
constexpr int Astm = 17;

// 0 .. 7 km/s, 0 .. 120 dB and 0 .. 50000 in every section.
void setUsualCurveRanges(FileHeader *header)
{
    // Sets the maxima for every possible section, not just those in use, and leaves the minima as
    // the header has them; the fractions computed in the tests count on a minimum of 0 unless a
    // test sets one.
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        header->setCurveMax(s, 0, 7.0f);
        header->setCurveMax(s, 1, 120.0f);
        header->setCurveMax(s, 2, 50000.0f);
    }
}

// Every curve switched off, the usual curve ranges.
FileHeaderPtr curveHeader(int sections)
{
    auto header = FileHeaderPtr::create();
    header->setSectionCount(sections);
    header->setSampleStep(7);
    setUsualCurveRanges(header.data());
    return header;
}

// count points one metre apart from firstMm, each section holding the same results.
QList<WaveAnalyzeInfoPtr> curvePoints(int count, float speedKmps = 0, float ampDb = 0, float psd = 0,
                                      int firstMm = 0)
{
    // With identical results at each depth a curve becomes a straight vertical line, which
    // blackShare can find by looking along one x.
    QList<WaveAnalyzeInfoPtr> points;
    for (int i = 0; i < count; ++i) {
        auto point = pointAt(firstMm + 1000 * i);
        for (int s = 0; s < MAX_SECTIONS; ++s) {
            // A type of -100 leaves the point without a flaw label. Tests that want a label
            // overwrite it with 0 or more.
            point->flawType[s] = -100;
            // Speed is passed in km/s but stored in m/s, so 3.5 becomes 3500.
            point->sectionResult[s][QuantitySpeed] = speedKmps * 1000;
            point->sectionResult[s][QuantityAmplitude] = ampDb;
            point->sectionResult[s][QuantityPsd] = psd;
            // The same time at each point puts the time curve of the Astm page at one known x, a
            // quarter of the way across.
            point->sectionResult[s][QuantityTime] = 125;
        }
        points << point;
    }
    return points;
}

// Where the curve page puts column index of sections.
struct Column
{
    // All lengths are image pixels. x and w span the column's frame, while plotTop and plotBottom
    // bound the part in which the curves run.
    double x = 0;
    double w = 0;
    double top = 0; // of the column
    double height = 0;
    double unit = 0;
    double plotTop = 0;
    double plotBottom = 0;
    // Turns a fraction of the column width into an image x: 0 is the left frame line, 1 the right
    // one, and a value above 1 lies beyond the column.
    double at(double fraction) const { return x + fraction * w; }
    double plotMiddle() const { return (plotTop + plotBottom) / 2; }
};

// Works out the layout from the engine's content rectangle, margins, font and scale, so a change
// to the page layout has to be repeated here. With alone set, one column takes the whole inner
// width and index should be 0.
Column columnOf(const HvrWordOperation &engine, int sections, int index, bool alone = false)
{
    const QRectF c = engine.contentRect();
    const QMarginsF m = engine.plotMargins();
    const float inner = float(c.width() - m.left() - m.right());
    const float pitch = alone ? inner : inner / sections;
    Column column;
    column.x = float(c.x() + m.left()) + index * pitch;
    // Each column is 2 mm narrower than its pitch, which leaves a gap of that size before the next
    // one.
    column.w = pitch - 2 * engine.pxPerMm();
    column.top = float(c.y() + m.top());
    column.height = float(c.height() - m.top() - m.bottom());
    // One table row: a line of body text plus 5 mm.
    column.unit = 5 * engine.pxPerMm() + QFontMetrics(engine.bodyFont()).height();
    // Two rows and 10 mm for the upper scale stand above the plot; 20 mm for the lower scale and
    // legend and three statistics rows stand below it.
    column.plotTop = column.top + 2 * column.unit + 10 * engine.pxPerMm();
    column.plotBottom = column.top + column.height - 3 * column.unit - 20 * engine.pxPerMm();
    return column;
}

// Looks sideways along one row only, which absorbs rounding of a vertical line's x. A reach of 2
// tests five pixels, a reach of 0 exactly one.
bool blackNear(const QImage &image, double x, double y, int reach = 2)
{
    for (int dx = -reach; dx <= reach; ++dx) {
        if (isBlack(image, x + dx, y))
            return true;
    }
    return false;
}

// How many of the rows between top and bottom show black within two pixels of x.
double blackShare(const QImage &image, double x, double top, double bottom)
{
    // Rows run from int(top) up to but not including int(bottom). An empty span gives 0 instead of
    // a division by zero, so a check for blank paper would pass on it.
    int rows = 0;
    int dark = 0;
    for (int y = int(top); y < int(bottom); ++y, ++rows)
        dark += blackNear(image, x, y) ? 1 : 0;
    return rows > 0 ? double(dark) / rows : 0.0;
}

// The share of black pixels along row y from x0 to x1, or the rows next to it.
double blackAlong(const QImage &image, double x0, double x1, double y)
{
    // Both end pixels are left out, so frame lines standing there do not count. From 10.6 to 20.2
    // the loop visits 11 to 19, nine pixels, and the divisor is 20 - 10 - 1 = 9; qMax keeps it at
    // 1 or more for very short spans.
    int dark = 0;
    for (int x = int(x0) + 1; x < int(x1); ++x)
        dark += isBlack(image, x, y - 1) || isBlack(image, x, y) || isBlack(image, x, y + 1) ? 1 : 0;
    return double(dark) / qMax(1, int(x1) - int(x0) - 1);
}

// The painter is ended before the image is returned, so that nothing is still painting on it when
// the pixels are read.
QImage renderCurvePage(HvrWordOperation *engine)
{
    Page page(engine);
    engine->drawCurvePage(&page.painter);
    page.painter.end();
    return page.image;
}

// The caller owns the engine, and the tests hold it in a QScopedPointer. The page geometry is set
// last, and columnOf relies on it, since it reads the content rectangle and margins. The engine
// gets flags built here, so a test that needs others changes them afterwards through reportFlags
// and setReportFlags.
HvrWordOperation *newEngine(const FileHeaderPtr &header, const QList<WaveAnalyzeInfoPtr> &points,
                            bool split = false)
{
    auto *engine = new HvrWordOperation;
    ReportFlags flags;
    flags.splitSection = split;
    engine->setReportFlags(flags);
    engine->setFileHeader(header);
    engine->setWaveData(points);
    engine->setPageImageGeometry();
    return engine;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself;
// it runs before the slot of the same name and fills the table whose rows QFETCH reads there.
class TestReportCurvePages : public QObject
{
    Q_OBJECT

private slots:
    void scaleIntervals_data();
    void scaleIntervals();
    void curvesAndCriticalLinesStandAtTheirValues_data();
    void curvesAndCriticalLinesStandAtTheirValues();
    void scalesHaveTheirTicks();
    void degenerateCurvesDrawNoGarbage_data();
    void degenerateCurvesDrawNoGarbage();
    void columnsFollowTheSectionsAndTheDepthRuler_data();
    void columnsFollowTheSectionsAndTheDepthRuler();
    void flawLabelStandsBesideItsLine_data();
    void flawLabelStandsBesideItsLine();
    void flawLabelsStayInTheirColumns_data();
    void flawLabelsStayInTheirColumns();
    void astmPageHasTimeCurveAndNoStatistics();
    void astmTimeLabelsStayInTheirColumns();
    void statisticsStandClearOfTheirCellLines_data();
    void statisticsStandClearOfTheirCellLines();
    void englishRowTitlesStayInTheirCells();
    void englishTubeSpacingStaysInItsBox();
    void picturePageFitsThePicture_data();
    void picturePageFitsThePicture();
    void generatedPileRendersTheSameTwice();
    void singleHoleFilesPrintTheirOwnCurvePage();
};

// The count is of whole steps that fit between min and max. As a float, 0.2 is slightly more than
// 0.2, so 35 steps overshoot 7 and the first row expects 34; for the same reason 1 to 7 gives 29,
// not 30. With 60 to 100 in steps of 6, 40 / 6 = 6.67 gives 6.
void TestReportCurvePages::scaleIntervals_data()
{
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("step");
    QTest::addColumn<int>("intervals");
    QTest::newRow("0..7 km/s") << 0.0f << 7.0f << 0.2f << 34;
    QTest::newRow("1..7 km/s") << 1.0f << 7.0f << 0.2f << 29;
    QTest::newRow("0..7.1 km/s") << 0.0f << 7.1f << 0.2f << 35;
    QTest::newRow("one step") << 0.0f << 0.2f << 0.2f << 1;
    QTest::newRow("0..120 dB") << 0.0f << 120.0f << 6.0f << 20;
    QTest::newRow("60..100 dB") << 60.0f << 100.0f << 6.0f << 6;
    // Ranges without a positive, finite length must give 0, so that a loop over the count draws
    // nothing instead of running away.
    QTest::newRow("empty") << 5.0f << 5.0f << 0.2f << 0;
    QTest::newRow("reversed") << 7.0f << 0.0f << 0.2f << 0;
    QTest::newRow("undefined") << 0.0f << std::numeric_limits<float>::quiet_NaN() << 0.2f << 0;
    QTest::newRow("unbounded") << 0.0f << std::numeric_limits<float>::infinity() << 0.2f << 0;
}

void TestReportCurvePages::scaleIntervals()
{
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(float, step);
    QFETCH(int, intervals);
    QCOMPARE(curveScaleIntervals(min, max, step), intervals);
}

// Speed and PSD grow from the left, (value - min) / (max - min); amplitude grows from the right,
// (max - value) / (max - min). So 90 dB on 0 to 120 stands at 30 / 120 = 0.25. A criticalAt of -1
// means that the row checks no critical line, and emptyAt is a place that must stay blank.
void TestReportCurvePages::curvesAndCriticalLinesStandAtTheirValues_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("critical");
    QTest::addColumn<double>("valueAt"); // fraction of the column width
    QTest::addColumn<double>("criticalAt");
    QTest::addColumn<double>("emptyAt");
    QTest::newRow("speed") << int(Speed) << 0.0f << 7.0f << 3.5f << 1.4f << 0.5 << 0.2 << 0.7;
    // A raised minimum moves curve and critical line with the scale.
    QTest::newRow("speed above a minimum") << int(Speed) << 2.0f << 7.0f << 4.5f << 3.0f << 0.5 << 0.2 << 0.9;
    QTest::newRow("amplitude from the left") << int(Amplitude) << 0.0f << 120.0f << 90.0f << 30.0f << 0.25 << 0.75
                                             << 0.5;
    QTest::newRow("amplitude above a minimum")
        << int(Amplitude) << 60.0f << 120.0f << 90.0f << 75.0f << 0.5 << 0.75 << 0.25;
    QTest::newRow("PSD") << int(Psd) << 0.0f << 50000.0f << 12500.0f << 0.0f << 0.25 << -1.0 << 0.5;
    // (30000 - 10000) / 40000 = 0.5; without subtracting the minimum the curve would stand at
    // 0.75, which must be blank.
    QTest::newRow("PSD above a minimum")
        << int(Psd) << 10000.0f << 50000.0f << 30000.0f << 0.0f << 0.5 << -1.0 << 0.75;
    // The value is held at the right edge. Unlimited it would stand at 90000 / 50000 = 1.8 column
    // widths, inside the next section's column, hence the blank check there.
    QTest::newRow("PSD beyond its maximum")
        << int(Psd) << 0.0f << 50000.0f << 90000.0f << 0.0f << 1.0 << -1.0 << 1.8;
}

void TestReportCurvePages::curvesAndCriticalLinesStandAtTheirValues()
{
    QFETCH(int, curve);
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(float, value);
    QFETCH(float, critical);
    QFETCH(double, valueAt);
    QFETCH(double, criticalAt);
    QFETCH(double, emptyAt);
    // Range and critical value are set for the middle section alone, so a page that took them from
    // another section would put the lines elsewhere.
    auto header = curveHeader(3);
    const int axis = curve == Psd ? 2 : curve;
    header->setCurveMin(1, axis, min);
    header->setCurveMax(1, axis, max);
    // PSD rows fall to the amplitude quantity with a critical value of 0, which is harmless here
    // because the amplitude curve is switched off and criticalAt is negative.
    const int quantity = curve == Speed ? QuantitySpeed : QuantityAmplitude;
    QuantityStats stats;
    stats.critical = critical;
    header->setQuantityStats(1, quantity, stats);
    header->setCurveSpeed(curve == Speed);
    header->setCurveAmp(curve == Amplitude);
    header->setCurvePSD(curve == Psd);
    QScopedPointer<HvrWordOperation> engine(newEngine(header, curvePoints(
        11, curve == Speed ? value : 0, curve == Amplitude ? value : 0, curve == Psd ? value : 0)));
    const QImage image = renderCurvePage(engine.data());
    const Column column = columnOf(*engine, 3, 1);

    // The curve is sought in the middle half of the plot and the critical line in its top quarter.
    // A share of 0.4 is enough, so a line with gaps in it still counts.
    const double quarter = (column.plotBottom - column.plotTop) / 4;
    QVERIFY2(blackShare(image, column.at(valueAt), column.plotTop + quarter, column.plotBottom - quarter) > 0.4,
             "the curve");
    if (criticalAt >= 0)
        QVERIFY2(blackShare(image, column.at(criticalAt), column.plotTop + 2, column.plotTop + quarter) > 0.4,
                 "the critical line");
    // Two pixels at each end are left out to stay clear of the plot's upper and lower lines.
    QCOMPARE(blackShare(image, column.at(emptyAt), column.plotTop + 2, column.plotBottom - 2), 0.0);
}

// No curve is switched on, so the ink found here belongs to the scales and their labels. Short
// ticks reach 8 px above or 10 px below the plot; 18 px above and 20 px below are reached by the
// long ones alone.
void TestReportCurvePages::scalesHaveTheirTicks()
{
    auto header = curveHeader(3);
    QScopedPointer<HvrWordOperation> engine(newEngine(header, curvePoints(11)));
    const QImage image = renderCurvePage(engine.data());
    const Column column = columnOf(*engine, 3, 2);
    const double top = column.plotTop;
    const double bottom = column.plotBottom;

    // Speed 0 .. 7 km/s: a tick every 0.2, every fifth longer, none at 7.
    const auto speedX = [&column](double kmps) { return column.at(kmps / 7); };
    QVERIFY(blackNear(image, speedX(1.0), top - 18, 1));
    QVERIFY(blackNear(image, speedX(1.2), top - 8, 1));
    QVERIFY(!blackNear(image, speedX(1.2), top - 18, 1));
    QVERIFY(!blackNear(image, speedX(1.1), top - 8, 1));
    // The last speed tick is number 34, at 34 * 0.2 = 6.8, which agrees with the 34 intervals
    // expected in scaleIntervals_data.
    QVERIFY(blackNear(image, speedX(6.8), top - 8, 1));
    QVERIFY(!blackNear(image, column.x + column.w, top - 8, 1));
    // Amplitude 0 .. 120 dB from the left: 20 intervals of 6, every fifth longer.
    const auto ampX = [&column](double fromLeft) { return column.at(fromLeft / 120); };
    // The argument counts dB from the left edge, where the scale reads 120: 30 is the fifth tick,
    // at 90 dB and long, 36 is the sixth and short, and 33 falls between two ticks.
    QVERIFY(blackNear(image, ampX(30), bottom + 20, 1));
    QVERIFY(blackNear(image, ampX(36), bottom + 10, 1));
    QVERIFY(!blackNear(image, ampX(36), bottom + 20, 1));
    QVERIFY(!blackNear(image, ampX(33), bottom + 10, 1));
    QVERIFY(blackNear(image, column.x + column.w, bottom + 20, 1));
    // The last label, 0, ends at its tick and stays out of the gap after the column.
    const double labelMiddle = bottom + 25 + 2 * engine->pxPerMm() + (8 * engine->pxPerMm() - 25) / 2;
    QVERIFY(blackAlong(image, column.at(0.9), column.x + column.w, labelMiddle) > 0);
    QCOMPARE(blackAlong(image, column.x + column.w + 1, column.x + column.w + 18, labelMiddle), 0.0);
}

// Each row breaks one assumption of the drawing: a depth range of zero length, a value range of
// zero length or undefined, or undefined values. Undefined values lose the curve but keep the
// scale, since the range itself is valid.
void TestReportCurvePages::degenerateCurvesDrawNoGarbage_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<float>("speedMax");
    QTest::addColumn<float>("speed");
    QTest::addColumn<bool>("curveAtTop");
    QTest::addColumn<bool>("scale");
    QTest::newRow("one point stands at the top") << 1 << 7.0f << 3.5f << true << true;
    QTest::newRow("empty range") << 5 << 0.0f << 3.5f << false << false;
    QTest::newRow("undefined range") << 5 << std::numeric_limits<float>::quiet_NaN() << 3.5f << false << false;
    QTest::newRow("undefined values") << 5 << 7.0f << std::numeric_limits<float>::quiet_NaN() << false << true;
}

void TestReportCurvePages::degenerateCurvesDrawNoGarbage()
{
    QFETCH(int, points);
    QFETCH(float, speedMax);
    QFETCH(float, speed);
    QFETCH(bool, curveAtTop);
    QFETCH(bool, scale);
    auto header = curveHeader(3);
    header->setCurveMax(0, 0, speedMax);
    header->setCurveSpeed(1);
    QScopedPointer<HvrWordOperation> engine(newEngine(header, curvePoints(points, speed)));
    const QImage image = renderCurvePage(engine.data());
    const Column column = columnOf(*engine, 3, 0);

    // A speed of 3.5 on 0 to 7 belongs at 0.5. A single point has no depth range to spread over,
    // so it may mark the top of the plot and nothing from 4 px below it.
    QCOMPARE(blackNear(image, column.at(0.5), column.plotTop + 1), curveAtTop);
    QCOMPARE(blackShare(image, column.at(0.5), column.plotTop + 4, column.plotBottom - 2), 0.0);
    // The long tick at 1 km/s stands for the whole scale: it is there exactly when the range is
    // usable.
    QCOMPARE(blackNear(image, column.at(1.0 / 7), column.plotTop - 8, 1), scale);
}

void TestReportCurvePages::columnsFollowTheSectionsAndTheDepthRuler_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<bool>("split");
    QTest::newRow("3 sections") << 3 << false;
    QTest::newRow("6 sections") << 6 << false;
    QTest::newRow("3 sections, a page each") << 3 << true;
    QTest::newRow("6 sections, a page each") << 6 << true;
    QTest::newRow("1 section") << 1 << false;
    QTest::newRow("1 section, a page") << 1 << true;
}

void TestReportCurvePages::columnsFollowTheSectionsAndTheDepthRuler()
{
    QFETCH(int, sections);
    QFETCH(bool, split);
    QScopedPointer<HvrWordOperation> engine(newEngine(curveHeader(sections), curvePoints(6), split));
    // The points lie at 0 to 5 m, so the 1 m tick is a fifth of the way down. It is looked for 22
    // px left of the column with a reach of 0, one exact pixel.
    const auto depthTickAt = [](const QImage &image, const Column &column) {
        // The 1 m tick of a 0 .. 5 m ruler.
        return blackNear(image, column.x - 22, column.plotTop + (column.plotBottom - column.plotTop) / 5, 0);
    };
    // Both side lines must be black in each row, so a break in the frame or a column shifted by
    // more than the reach of two pixels fails.
    const auto frameAt = [](const QImage &image, const Column &column) {
        return blackShare(image, column.x, column.plotTop + 2, column.plotBottom - 2) == 1.0
            && blackShare(image, column.x + column.w, column.plotTop + 2, column.plotBottom - 2) == 1.0;
    };
    if (!split) {
        const QImage image = renderCurvePage(engine.data());
        for (int s = 0; s < sections; ++s) {
            const Column column = columnOf(*engine, sections, s);
            QVERIFY(frameAt(image, column));
            // Columns sharing a page share one depth ruler, left of the first; further columns
            // must not repeat it.
            QCOMPARE(depthTickAt(image, column), s == 0);
        }
        return;
    }
    for (int s = 0; s < sections; ++s) {
        Page page(engine.data());
        engine->drawSectionCurvePage(&page.painter, s);
        page.painter.end();
        // On its own page a section is laid out as a single full-width column whatever its number,
        // so index is 0 here, and each such page carries its own ruler.
        const Column column = columnOf(*engine, sections, 0, true);
        QVERIFY(frameAt(page.image, column));
        QVERIFY(depthTickAt(page.image, column));
    }
}

// A beginning flaw has its label above the line and an ending one below it, so the labels of one
// flaw stay outside the stretch between its lines. Without a mark the label goes below.
void TestReportCurvePages::flawLabelStandsBesideItsLine_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("offset"); // of the label's top from the line
    QTest::newRow("a flaw begins") << 1 << QStringLiteral("12.35m  断桩起点") << -60;
    QTest::newRow("a flaw ends") << 2 << QStringLiteral("12.35m  断桩终点") << 2;
    QTest::newRow("no mark") << 0 << QStringLiteral("12.35m  断桩") << 2;
}

void TestReportCurvePages::flawLabelStandsBesideItsLine()
{
    QFETCH(int, mark);
    QFETCH(QString, label);
    QFETCH(int, offset);
    // The third point lies at 10350 + 2 * 1000 = 12350 mm, which is the 12.35 m of the labels,
    // rounded to nothing and two fifths of the way down six points.
    QList<WaveAnalyzeInfoPtr> points = curvePoints(6, 0, 0, 0, 10350);
    points[2]->flawType[1] = 0;
    points[2]->flawMark[1] = qint8(mark);
    QScopedPointer<HvrWordOperation> engine(newEngine(curveHeader(3), points));
    const QImage image = renderCurvePage(engine.data());
    const Column column = columnOf(*engine, 3, 1);
    const double lineY = column.plotTop + 2 * (column.plotBottom - column.plotTop) / 5;

    // The dotted line runs across the column.
    QVERIFY(blackShare(image, column.at(0.5), lineY - 2, lineY + 2) > 0);
    QCOMPARE(blackShare(image, column.at(0.5), lineY + 4, lineY + 30), 0.0);
    // The label ends 10 px short of the column's right edge, laid out as on its own.
    const QFontMetrics metrics(engine->bodyFont());
    const int width = metrics.horizontalAdvance(label);
    const QRect box(int(column.x + column.w - width - 10), int(lineY + offset), width + 10, metrics.height());
    // The expected label is drawn by itself with the same font, at the same place in an image of
    // the same size and format, so that the two can be compared pixel by pixel.
    QImage expected(image.size(), image.format());
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setFont(engine->bodyFont());
    painter.drawText(box, Qt::AlignCenter, label);
    painter.end();
    // Clear of the line's own pixels.
    const QRect probe = box.adjusted(0, 3, -3, 0);
    QCOMPARE(image.copy(probe), expected.copy(probe));
    // The two label positions, -60 and 2, are 62 px apart. Shifting the probe by that much lands
    // on the side where no label may stand, and there the expected image is blank.
    const QRect otherSide = probe.translated(0, offset < 0 ? 62 : -62);
    QCOMPARE(image.copy(otherSide), expected.copy(otherSide));
}

// Both rows make the label wide: one by longer words, the other by a three-digit depth, 123450 +
// 2000 mm = 125.45 m.
void TestReportCurvePages::flawLabelsStayInTheirColumns_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("firstMm");
    QTest::newRow("English words") << true << 10900;
    QTest::newRow("deep pile") << false << 123450;
}

// Labels of flaws beginning and ending in every column of a six-section page
// draw nothing outside their column: not over the depth labels, not into the
// next column.
void TestReportCurvePages::flawLabelsStayInTheirColumns()
{
    QFETCH(bool, english);
    QFETCH(int, firstMm);
    initAppResources();
    // The translation is a named object so that it lives through both drawings below.
    const EnglishTranslation translation(english);
    QVERIFY(translation.isReady());
    const QList<WaveAnalyzeInfoPtr> points = curvePoints(6, 0, 0, 0, firstMm);
    QScopedPointer<HvrWordOperation> engine(newEngine(curveHeader(6), points));
    const QImage plain = renderCurvePage(engine.data());
    // The engine holds the same point objects, so marking them here changes the next drawing
    // without another setWaveData. The two drawings then differ by nothing but the flaw lines and
    // labels.
    for (int s = 0; s < 6; ++s) {
        points[2]->flawType[s] = qint16(s);
        points[2]->flawMark[s] = 1;
        points[4]->flawType[s] = qint16(s);
        points[4]->flawMark[s] = 2;
    }
    const QImage marked = renderCurvePage(engine.data());

    QVector<Column> columns;
    for (int s = 0; s < 6; ++s)
        columns << columnOf(*engine, 6, s);
    const double top = columns.first().plotTop;
    const double bottom = columns.first().plotBottom;
    int changed = 0;
    for (int y = int(top); y < int(bottom); ++y) {
        // The whole image width is scanned, including the depth labels at the left and the gaps
        // between columns, since that is where a label that is too wide would spill.
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) == plain.pixel(x, y))
                continue;
            ++changed;
            // The dotted line's caps reach out by half its width.
            const double cap = engine->pxPerPt();
            const bool inColumn = std::any_of(columns.cbegin(), columns.cend(), [x, cap](const Column &c) {
                return x >= c.x - cap && x <= c.x + c.w + cap;
            });
            QVERIFY2(inColumn, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    // Without this check a page that drew no labels at all would pass.
    QVERIFY(changed > 0);
}

void TestReportCurvePages::astmPageHasTimeCurveAndNoStatistics()
{
    auto header = curveHeader(3);
    header->setCheckStandard(Astm);
    header->setCurveAmp(1);
    header->setCurvePSD(1);
    header->setCurveSpeed(1);
    QuantityStats stats;
    stats.critical = 3.5f;
    header->setQuantityStats(0, QuantitySpeed, stats);
    // The values are chosen to meet at one place: on the usual scales 60 dB, a PSD of 25000 and
    // the critical speed of 3.5 would each stand at 0.5. One blank check there rules out all
    // three.
    QScopedPointer<HvrWordOperation> engine(newEngine(header, curvePoints(11, 7.0f, 60.0f, 25000.0f)));
    const QImage image = renderCurvePage(engine.data());
    const Column column = columnOf(*engine, 3, 0);
    const double quarter = (column.plotBottom - column.plotTop) / 4;
    const double from = column.plotTop + quarter;
    const double to = column.plotBottom - quarter;

    // 125 us a quarter across, 8 px wide; the amplitude in the right half.
    QCOMPARE(blackShare(image, column.at(0.25) - 3, from, to), 1.0);
    QCOMPARE(blackShare(image, column.at(0.25) + 3, from, to), 1.0);
    QVERIFY(blackShare(image, column.at(0.75), from, to) > 0.9);
    // No PSD curve, no speed critical line, no speed scale, but the time scale.
    QCOMPARE(blackShare(image, column.at(0.5), from, to), 0.0);
    QVERIFY(!blackNear(image, column.at(0.2 / 7), column.plotTop - 10, 0));
    QVERIFY(blackNear(image, column.at(0.1), column.plotTop - 20, 0));
    // No statistics table; the legend shows the speed in its last slots.
    const double tableRow = column.top + column.height - 2.5 * column.unit;
    QVERIFY(!blackNear(image, column.at(0.25), tableRow));
    QVERIFY(!blackNear(image, column.at(0.75), tableRow));
    const double legendMiddle = column.plotBottom + 14 * engine->pxPerMm();
    QVERIFY(blackAlong(image, column.at(0), column.at(1.0 / 6), legendMiddle) > 0.9);
    QVERIFY(blackAlong(image, column.at(4.0 / 6), column.at(5.0 / 6), legendMiddle) > 0.3);

    // The engine shares this header, so the change takes effect at the next drawing. The table
    // line now found at the same place proves that the probe above looked in the right spot.
    header->setCheckStandard(0);
    const QImage usual = renderCurvePage(engine.data());
    QVERIFY(blackNear(usual, column.at(0.25), tableRow));
}

// In the narrow columns of six sections the unit "(ms)" keeps its distance
// to the next column's "0": nothing is drawn from 2 mm before its column's
// right edge to 1 mm past it.
void TestReportCurvePages::astmTimeLabelsStayInTheirColumns()
{
    auto header = curveHeader(6);
    header->setCheckStandard(Astm);
    QScopedPointer<HvrWordOperation> engine(newEngine(header, curvePoints(6)));
    const QImage image = renderCurvePage(engine.data());
    const double mm = engine->pxPerMm();
    // The searched band holds the scale's labels: it starts one text line and 2 mm above the plot
    // and stops short of the ticks, which would otherwise count as ink.
    const int top = int(columnOf(*engine, 6, 0).plotTop - QFontMetrics(engine->bodyFont()).height() - 2 * mm);
    const int bottom = int(columnOf(*engine, 6, 0).plotTop) - 26; // above the ticks
    const auto ink = [&image, top, bottom](double from, double to) {
        int dark = 0;
        for (int x = int(from); x <= int(to); ++x) {
            // Text edges are smoothed to grey, so any pixel darker than 160 counts as ink, not
            // just black ones.
            for (int y = top; y < bottom; ++y)
                dark += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
        }
        return dark;
    };
    for (int s = 0; s < 6; ++s) {
        const Column column = columnOf(*engine, 6, s);
        const double right = column.x + column.w;
        QVERIFY2(ink(right - 2 * mm, right + mm) == 0, qPrintable(QString::number(s)));
        // The right half of the band must hold ink, otherwise missing labels would pass the check
        // before it.
        QVERIFY(ink(column.at(0.5), right) > 0);
    }
}

void TestReportCurvePages::statisticsStandClearOfTheirCellLines_data()
{
    QTest::addColumn<int>("sections");
    QTest::newRow("3 sections") << 3;
    QTest::newRow("6 sections") << 6;
    QTest::newRow("1 section") << 1;
}

// Each number of the speed and amplitude rows keeps most of a millimetre to
// the lines of its cell, so neighbouring numbers never run together.
void TestReportCurvePages::statisticsStandClearOfTheirCellLines()
{
    QFETCH(int, sections);
    auto header = curveHeader(sections);
    QuantityStats speed;
    speed.mean = 4.118f;
    speed.sd = 0.300f;
    speed.critical = 3.518f;
    QuantityStats amplitude;
    amplitude.mean = 103.4f;
    amplitude.sd = 13.5f;
    amplitude.critical = 97.4f;
    for (int s = 0; s < sections; ++s) {
        header->setQuantityStats(s, QuantitySpeed, speed);
        header->setQuantityStats(s, QuantityAmplitude, amplitude);
    }
    QScopedPointer<HvrWordOperation> engine(newEngine(header, curvePoints(6)));
    const QImage image = renderCurvePage(engine.data());
    // The last column is measured; the numbers are the same in all sections.
    const Column column = columnOf(*engine, sections, sections - 1);
    const double mm = engine->pxPerMm();
    // Six sections leave out the column of the coefficient of variation.
    const double cell = column.w / (sections > 3 ? 3 : 4);
    for (int row = 1; row <= 2; ++row) {
        // Row 0 is the heading. Row 1 starts two units above the column's bottom and row 2 one
        // unit above it; 3 px are cut off at each side so that the cell's own lines are not taken
        // for text.
        const int top = int(column.top + column.height - (3 - row) * column.unit) + 3;
        const int bottom = int(column.top + column.height - (2 - row) * column.unit) - 3;
        for (int k = 0; k < 3; ++k) {
            const double left = column.x + k * cell;
            int first = -1;
            int last = -1;
            for (int x = int(left) + 3; x < int(left + cell) - 3; ++x) {
                for (int y = top; y < bottom; ++y) {
                    if (qGray(image.pixel(x, y)) < 160) {
                        last = x;
                        first = first < 0 ? x : first;
                    }
                }
            }
            const QString where = QStringLiteral("row %1, cell %2").arg(row).arg(k);
            // first stays -1 when a cell holds no ink, so an empty cell fails here before its
            // distances are measured.
            QVERIFY2(first >= 0, qPrintable(where));
            QVERIFY2(first - left >= 0.8 * mm, qPrintable(where));
            QVERIFY2(left + cell - last >= 0.8 * mm, qPrintable(where));
        }
    }
}

// The English titles of the statistics rows are longer than the Chinese
// ones; each still stands whole inside its cell, clear of the cell's lines.
void TestReportCurvePages::englishRowTitlesStayInTheirCells()
{
    initAppResources();
    const EnglishTranslation english(true);
    QVERIFY(english.isReady());
    // The engine is built and drawn while the translation object exists, so the row titles come
    // out in English.
    QScopedPointer<HvrWordOperation> engine(newEngine(curveHeader(6), curvePoints(6)));
    const QImage image = renderCurvePage(engine.data());
    const QRectF content = engine->contentRect();
    const double mm = engine->pxPerMm();
    // The same row height as Column::unit. The title cells lie in the left margin, outside what
    // columnOf describes, so their edges are worked out here from the content rectangle and
    // margins.
    const double rowHeight = QFontMetrics(engine->bodyFont()).height() + 5 * mm;
    const double left = content.x() + mm;
    const double right = content.x() + engine->plotMargins().left();
    for (int row = 1; row <= 2; ++row) {
        const double top = content.bottom() - engine->plotMargins().bottom() - (3 - row) * rowHeight;
        int first = -1;
        int last = -1;
        for (int x = int(left) + 3; x < int(right) - 3; ++x) {
            for (int y = int(top) + 3; y < int(top + rowHeight) - 3; ++y) {
                if (qGray(image.pixel(x, y)) < 160) {
                    last = x;
                    first = first < 0 ? x : first;
                }
            }
        }
        QVERIFY(first >= 0);
        QVERIFY2(first - left >= 0.5 * mm, qPrintable(QString::number(row)));
        QVERIFY2(right - last >= 0.5 * mm, qPrintable(QString::number(row)));
    }
}

// The tube spacing is wider than a six-section column's text box; it stands
// whole inside the box, clear of its lines.
void TestReportCurvePages::englishTubeSpacingStaysInItsBox()
{
    initAppResources();
    const EnglishTranslation english(true);
    QVERIFY(english.isReady());
    QScopedPointer<HvrWordOperation> engine(newEngine(curveHeader(6), curvePoints(6)));
    const QImage image = renderCurvePage(engine.data());
    const double mm = engine->pxPerMm();
    for (int s = 0; s < 6; ++s) {
        const Column c = columnOf(*engine, 6, s);
        // The text box is the second row of the column, between one and two units below its top,
        // just above the part that leads to the plot.
        const int top = int(c.top + c.unit) + 3;
        const int bottom = int(c.top + 2 * c.unit) - 3;
        // The picture box's line ends the text box on the right.
        int boxRight = int(c.x) + 3;
        while (boxRight < int(c.x + c.w) && !isBlack(image, boxRight, top))
            ++boxRight;
        int first = -1;
        int last = -1;
        for (int x = int(c.x) + 3; x < boxRight - 3; ++x) {
            for (int y = top; y < bottom; ++y) {
                if (qGray(image.pixel(x, y)) < 160) {
                    last = x;
                    first = first < 0 ? x : first;
                }
            }
        }
        const QString where = QString::number(s);
        QVERIFY2(first >= 0, qPrintable(where));
        QVERIFY2(first - c.x >= 0.5 * mm, qPrintable(where));
        QVERIFY2(boxRight - last >= 0.5 * mm, qPrintable(where));
    }
}

void TestReportCurvePages::picturePageFitsThePicture_data()
{
    QTest::addColumn<QByteArray>("picture"); // "png" writes a tall red picture
    QTest::addColumn<bool>("shown");
    QTest::newRow("picture") << QByteArray("png") << true;
    QTest::newRow("no picture") << QByteArray() << false;
    // The bytes start with the PNG signature but no image data follows, so a check of the
    // signature alone would accept a file that cannot be loaded.
    QTest::newRow("not a picture") << QByteArray("\x89PNG\r\n\x1a\n garbage") << false;
}

void TestReportCurvePages::picturePageFitsThePicture()
{
    QFETCH(QByteArray, picture);
    QFETCH(bool, shown);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The picture is expected beside the data file under the same base name: P1.tmu, set as the
    // data file path below, leads to P1_histogramCropped.png.
    const QString picturePath = folder.filePath(QStringLiteral("P1_histogramCropped.png"));
    if (picture == "png") {
        QImage tall(100, 300, QImage::Format_RGB32);
        tall.fill(Qt::red);
        QVERIFY(tall.save(picturePath));
    } else if (!picture.isEmpty()) {
        // The file object goes out of scope with this block, which closes it and writes out its
        // buffer before the page is drawn.
        QFile file(picturePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(picture);
    }
    QScopedPointer<HvrWordOperation> engine(newEngine(curveHeader(3), curvePoints(3)));
    ReportFlags flags = engine->reportFlags();
    flags.dataFilePath = folder.filePath(QStringLiteral("P1.tmu"));
    engine->setReportFlags(flags);
    Page page(engine.data());
    engine->draw3DPage(&page.painter);
    page.painter.end();

    const QRectF c = engine->contentRect();
    // The frame is drawn with or without a picture, as this check and the last one show for each
    // row.
    QVERIFY(isBlack(page.image, c.left(), c.center().y()));
    QCOMPARE(page.image.pixelColor(c.center().toPoint()), shown ? QColor(Qt::red) : QColor(Qt::white));
    // Fitted to the height, centred, and inside the frame.
    const double width = (c.height() - 20) / 3;
    QCOMPARE(page.image.pixelColor(int(c.center().x() - width / 2 + 3), int(c.top() + 12)),
             shown ? QColor(Qt::red) : QColor(Qt::white));
    QCOMPARE(page.image.pixelColor(int(c.center().x() - width / 2 - 3), int(c.top() + 12)), QColor(Qt::white));
    QVERIFY(isBlack(page.image, c.center().x(), c.bottom()));
}

void TestReportCurvePages::generatedPileRendersTheSameTwice()
{
    GeneratorOptions options;
    options.analysed = true;
    options.points = 80;
    options.sections = 6;
    options.flaws = {{3.0, 4.0}};
    TmuGenerator generator(options);
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    generator.build(&header, &groups, &infos);
    // The curve switches and ranges must be set before FileHeaderPtr::create, which gives the
    // engine its own copy of this header.
    header.setCurveSpeed(1);
    header.setCurveAmp(1);
    header.setCurvePSD(1);
    setUsualCurveRanges(&header);
    // Marks 1 and 2 begin and end a flaw in the section at index 2. Indices 20 and 30 lie well
    // within the 80 points asked for.
    infos[20]->flawType[2] = 1;
    infos[20]->flawMark[2] = 1;
    infos[30]->flawType[2] = 1;
    infos[30]->flawMark[2] = 2;
    ReportFlags flags;
    flags.curveSmooth = true;
    HvrWordOperation engine;
    engine.setReportFlags(flags);
    engine.setFileHeader(FileHeaderPtr::create(header));
    engine.setWaveData(infos);
    engine.setPageImageGeometry();

    // Drawing must leave nothing behind in the engine that changes the next page, not even with
    // smoothing on and flaws marked. The section page at the end shows that the comparison can
    // tell pages apart.
    const QImage first = renderCurvePage(&engine);
    QCOMPARE(renderCurvePage(&engine), first);
    Page page(&engine);
    engine.drawSectionCurvePage(&page.painter, 2);
    page.painter.end();
    QVERIFY(page.image != first);
}

void TestReportCurvePages::singleHoleFilesPrintTheirOwnCurvePage()
{
    QScopedPointer<HvrWordOperation> engine(newEngine(curveHeader(3), curvePoints(6, 4.0f, 100.0f, 100.0f)));
    // Draws any page function onto a fresh page, so that the function chosen for printing can be
    // compared with a direct call.
    const auto render = [&engine](const ReportPageRenderer::Page &draw) {
        Page page(engine.data());
        draw(*engine, &page.painter);
        page.painter.end();
        return page.image;
    };
    // The flag is read at each call, so the same lambda gives the cross-hole page first and the
    // single-hole page once the flag is set.
    const auto printed = [&engine] {
        return ReportPagePainter::of(ReportPage{ReportPage::Curve}, engine->reportFlags().singleHole);
    };
    const QImage crossHole = render([](HvrWordOperation &e, QPainter *p) { e.drawCurvePage(p); });
    QCOMPARE(render(printed()), crossHole);
    ReportFlags flags = engine->reportFlags();
    flags.singleHole = true;
    engine->setReportFlags(flags);
    const QImage singleHole = render(printed());
    QCOMPARE(singleHole, render([](HvrWordOperation &e, QPainter *p) { e.drawDkCurvePage(p); }));
    // Guards the two comparisons: if both pages looked alike, they could not show which one had
    // been chosen.
    QVERIFY(singleHole != crossHole);
}

// Supplies main() with the application object that fonts and text drawing need. The moc output is
// included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestReportCurvePages)
#include "tst_reportcurvepages.moc"
