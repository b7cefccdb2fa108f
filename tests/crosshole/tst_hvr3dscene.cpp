/*
 * Checks the functions that turn analysed points into the parts of the 3D pile picture: low-speed
 * discs, their colours and outlines, depth rings, tube positions, the screenshot crop and the
 * spacing of labels. No widget is created; plain values go in and plain values are compared. A
 * slot whose name ends in _data fills a table, and the slot of the same name without the ending
 * runs once for each row of it, so the two must be renamed together and their column names and
 * types must agree.
 */
#include "pilescene.h"
#include "sectionlayout.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

using SpeedRow = QVector<float>; // speeds of sections 0.. of one point
using PointRows = QVector<QPair<int, SpeedRow>>; // depth in mm, speeds

// Only the depth and the speeds are set; other fields keep what WaveAnalyzeInfo starts with. The
// position of a speed in the row is its section number and is not checked against the size of
// sectionResult, so a row must not be longer than that array.
QList<WaveAnalyzeInfoPtr> makePoints(const PointRows &rows)
{
    QList<WaveAnalyzeInfoPtr> points;
    for (const auto &row : rows) {
        auto point = WaveAnalyzeInfoPtr::create();
        point->depth = row.first;
        for (int s = 0; s < row.second.size(); ++s)
            point->sectionResult[s][QuantitySpeed] = row.second.at(s);
        points.append(point);
    }
    return points;
}

} // namespace

// QTest::addColumn and QFETCH need these types known to Qt's meta-type system. The macro must
// stand at global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(PointRows)
Q_DECLARE_METATYPE(LowSpeedMap)
Q_DECLARE_METATYPE(QVector<ScreenLabel>)

class TestHvr3DScene : public QObject
{
    Q_OBJECT

private slots:
    void collectsLowSpeedPoints_data();
    void collectsLowSpeedPoints();
    void discColourStaysOnTheScale_data();
    void discColourStaysOnTheScale();
    void depthRings_data();
    void depthRings();
    void visibleDiscsStopAtTheToeAndKeepToTheTubes();
    void discFanSpansTheTwoTubes();
    void tubesAndSections();
    void screenshotPathAndCrop();
    void labelsAreMovedApart_data();
    void labelsAreMovedApart();
};

void TestHvr3DScene::collectsLowSpeedPoints_data()
{
    QTest::addColumn<PointRows>("rows");
    QTest::addColumn<int>("sectionCount");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<LowSpeedMap>("expectedMap");
    QTest::addColumn<int>("expectedMinimum");
    QTest::addColumn<int>("expectedMaximum");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 3499.9 lies below 3500 and is kept as 3499, the fraction being cut off, while 3500.0 itself
    // gets no disc. In the second point -100 is left out and 1.0 stays as 1. The minimum of the
    // scale is still 3500, so the low speeds do not pull it down.
    QTest::newRow("threshold itself, 0 and no value get no disc")
            << PointRows{{2000, {3499.9f, 3500.0f, 0.0f}}, {1500, {-100.0f, 1.0f, 4200.0f}}} << 3 << 3500
            << LowSpeedMap{{2.0f, {{0, 3499}}}, {1.5f, {{1, 1}}}} << 3500 << 4200;
    // Both ends come from the speeds here: 3600 is the lowest and 4100 the highest of the two
    // points. 4000 equals the threshold and so gets no disc.
    QTest::newRow("higher threshold, scale from the speeds")
            << PointRows{{1000, {3600.0f, 3800.0f, 4100.0f}}, {2000, {3700.0f, 3900.0f, 4000.0f}}} << 3 << 4000
            << LowSpeedMap{{1.0f, {{0, 3600}, {1, 3800}}}, {2.0f, {{0, 3700}, {1, 3900}}}} << 3600 << 4100;
    QTest::newRow("maximum capped at 5000")
            << PointRows{{1000, {3000.0f, 6000.0f, 4000.0f}}} << 3 << 3500
            << LowSpeedMap{{1.0f, {{0, 3000}}}} << 3500 << 5000;
    // The depth is the key of the map, so the second point at 1.0 m takes the place of the first
    // one and 3000 is gone.
    QTest::newRow("later point at the same depth replaces")
            << PointRows{{1000, {3000.0f, 4000.0f, 4000.0f}}, {1000, {3100.0f, 4000.0f, 4000.0f}}} << 3 << 3500
            << LowSpeedMap{{1.0f, {{0, 3100}}}} << 3500 << 4000;
    // The fourth speed, 3000, would give a disc and the minimum 3500 if it were read. With a count
    // of 3 both ends stay at 4000.
    QTest::newRow("sections beyond the header's count are not read")
            << PointRows{{1000, {4000.0f, 4000.0f, 4000.0f, 3000.0f}}} << 3 << 3500
            << LowSpeedMap{} << 4000 << 4000;
    // A count of 99 must not lead to reads past the sixth section. Section 5 is the last one read,
    // and its 3000 gives the disc.
    QTest::newRow("section count bounded to six")
            << PointRows{{1000, {4000.0f, 4000.0f, 4000.0f, 4000.0f, 4000.0f, 3000.0f}}} << 99 << 3500
            << LowSpeedMap{{1.0f, {{5, 3000}}}} << 3500 << 4000;
    // With three zeros the maximum is 0 while the minimum stays 3500, so the scale may come out
    // with its ends swapped. discColour has to cope with that.
    QTest::newRow("speeds that are not finite count as 0")
            << PointRows{{1000, {nan, inf, -inf}}} << 3 << 3500 << LowSpeedMap{} << 3500 << 0;
    QTest::newRow("threshold 0: no discs")
            << PointRows{{1000, {3000.0f, 2000.0f, 1000.0f}}} << 3 << 0 << LowSpeedMap{} << 3500 << 3000;
    // A point without a section to read gives 32767 and -1, whereas a list without points gives
    // the scale 3500 to 5000.
    QTest::newRow("no sections") << PointRows{{1000, {3000.0f}}} << 0 << 3500 << LowSpeedMap{} << 32767 << -1;
    QTest::newRow("no points") << PointRows{} << 6 << 3500 << LowSpeedMap{} << 3500 << 5000;
}

void TestHvr3DScene::collectsLowSpeedPoints()
{
    QFETCH(PointRows, rows);
    QFETCH(int, sectionCount);
    QFETCH(int, threshold);
    QFETCH(LowSpeedMap, expectedMap);
    QFETCH(int, expectedMinimum);
    QFETCH(int, expectedMaximum);

    const LowSpeedPoints result = collectLowSpeedPoints(makePoints(rows), sectionCount, threshold);
    QCOMPARE(result.map, expectedMap);
    QCOMPARE(result.minimumSpeed, expectedMinimum);
    QCOMPARE(result.maximumSpeed, expectedMaximum);
}

void TestHvr3DScene::discColourStaysOnTheScale_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<float>("green");

    QTest::newRow("below the scale: blue") << 3000 << 3500 << 5000 << 0.0f;
    // (3750 - 3500) / (4000 - 3500) = 0.5.
    QTest::newRow("middle of the scale") << 3750 << 3500 << 4000 << 0.5f;
    QTest::newRow("top of the scale: green") << 4000 << 3500 << 4000 << 1.0f;
    QTest::newRow("beyond the scale: green") << 4500 << 3500 << 4000 << 1.0f;
    // Every speed of the file below 3500: the scale is inverted after its clamps.
    QTest::newRow("inverted scale, below it: blue") << 3300 << 3500 << 3400 << 0.0f;
    // The plain ratio would be (3600 - 3500) / (3400 - 3500) = -1 and end up blue when clamped,
    // and 3300 in the row before would give 2 and end up green. The speed has to be compared with
    // the ends before dividing.
    QTest::newRow("inverted scale, above it: green") << 3600 << 3500 << 3400 << 1.0f;
    QTest::newRow("empty scale: green, no 0/0") << 3500 << 3500 << 3500 << 1.0f;
}

void TestHvr3DScene::discColourStaysOnTheScale()
{
    QFETCH(int, speed);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(float, green);

    const QVector3D colour = discColour(speed, minimum, maximum);
    QCOMPARE(colour.x(), 0.0f);
    QCOMPARE(colour.y(), green);
    QCOMPARE(colour.z(), 1.0f - green);
}

void TestHvr3DScene::depthRings_data()
{
    QTest::addColumn<float>("pileHeight");
    QTest::addColumn<QVector<float>>("expected");

    QTest::newRow("12.5 m: whole metres and the toe")
            << 12.5f << QVector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12.5f};
    // The toe lies on a whole metre here, so its ring must not appear twice.
    QTest::newRow("3 m: no extra toe ring") << 3.0f << QVector<float>{1, 2, 3};
    QTest::newRow("0.8 m: only the toe") << 0.8f << QVector<float>{0.8f};
    QTest::newRow("0 m: none") << 0.0f << QVector<float>{};
    QTest::newRow("negative: none") << -2.5f << QVector<float>{};
    QTest::newRow("not a number: none") << std::numeric_limits<float>::quiet_NaN() << QVector<float>{};
}

void TestHvr3DScene::depthRings()
{
    QFETCH(float, pileHeight);
    QFETCH(QVector<float>, expected);
    QCOMPARE(depthRingDepths(pileHeight), expected);
}

// The map holds four discs, at 1, 5 and 20 m. A pile of 12 m drops the one at 20 m, and a disc is
// kept only if both tubes of its section exist: three tubes leave sections 0 and 2, four add
// section 4, two leave section 0. The result runs by depth, then by section.
void TestHvr3DScene::visibleDiscsStopAtTheToeAndKeepToTheTubes()
{
    const LowSpeedMap map{{1.0f, {{0, 3000}, {4, 3100}}}, {5.0f, {{2, 3200}}}, {20.0f, {{0, 3300}}}};

    const QVector<SectionDisc> three = visibleDiscs(map, 12.0f, 3);
    QCOMPARE(three.size(), 2);
    QCOMPARE(three.at(0).depth, 1.0f);
    QCOMPARE(three.at(0).section, 0);
    QCOMPARE(three.at(1).section, 2);
    QCOMPARE(three.at(1).speed, 3200);

    const QVector<SectionDisc> four = visibleDiscs(map, 12.0f, 4);
    QCOMPARE(four.size(), 3);
    QCOMPARE(four.at(1).section, 4);

    QCOMPARE(visibleDiscs(map, 25.0f, 4).size(), 4);

    const QVector<SectionDisc> two = visibleDiscs(map, 12.0f, 2);
    QCOMPARE(two.size(), 1);
    QCOMPARE(two.at(0).section, 0);
    QVERIFY(visibleDiscs(map, 12.0f, 0).isEmpty());
}

void TestHvr3DScene::discFanSpansTheTwoTubes()
{
    const QVector3D tube1(-1.0f, 0.0f, 2.0f);
    const QVector3D tube2(1.0f, 0.0f, 2.0f);
    const QVector<QVector3D> fan = discFan(tube1, tube2);

    // One centre and 41 rim vertices, the last repeating the first to close the fan, make 40 steps
    // round the rim. Index 21 is 20 steps on, half a turn, and so meets tube1; index 11 is a
    // quarter turn, where the rim is 0.3 away from the line between the tubes.
    QCOMPARE(fan.size(), 42);
    QCOMPARE(fan.first(), QVector3D(0.0f, 0.0f, 2.0f));
    QCOMPARE(fan.at(1), tube2);
    QCOMPARE(fan.last(), fan.at(1));
    QVERIFY(fan.at(21).distanceToPoint(tube1) < 1e-5f);
    QVERIFY(qFuzzyCompare(std::abs(fan.at(11).y()) + 1.0f, 1.3f));
    for (const QVector3D &vertex : fan)
        QCOMPARE(vertex.z(), 2.0f);

    // Two tubes at one place have no distance between them; a division by that length would put
    // NaN into the vertices.
    for (const QVector3D &vertex : discFan(tube1, tube1))
        QVERIFY(std::isfinite(vertex.x()) && std::isfinite(vertex.y()));
}

void TestHvr3DScene::tubesAndSections()
{
    QCOMPARE(sectionTubes(3), qMakePair(0, 3));
    QCOMPARE(sectionTubes(6), qMakePair(-1, -1));
    QCOMPARE(sectionTubes(-1), qMakePair(-1, -1));

    const QVector2D tube = tubePosition(1, 4, 1.0f);
    QVERIFY(qFuzzyIsNull(tube.x()));
    QVERIFY(qFuzzyCompare(tube.y(), 0.8f));
    QCOMPARE(pileOutline(1.0f).size(), 12);

    // 20.4 / 2 + 1 = 11.2, but the same sum for 12 gives 7, and 8.5 is expected instead. An
    // infinite height falls back to 8.5 as well.
    QCOMPARE(sceneHalfHeight(12.0f), 8.5f);
    QCOMPARE(sceneHalfHeight(std::numeric_limits<float>::infinity()), 8.5f);
    QCOMPARE(sceneHalfHeight(20.4f), 11.2f);
}

void TestHvr3DScene::screenshotPathAndCrop()
{
    // Only the last suffix is replaced, so the dot in ZK12.1 survives.
    QCOMPARE(croppedScreenshotPath(QStringLiteral("/data/P12.tmu")),
             QStringLiteral("/data/P12_histogramCropped.png"));
    QCOMPARE(croppedScreenshotPath(QStringLiteral("/data/ZK12.1.tmu")),
             QStringLiteral("/data/ZK12.1_histogramCropped.png"));
    QVERIFY(croppedScreenshotPath(QString()).isEmpty());
    // 100 / 3 is 33 in whole numbers, used both as the left edge and as the width; the height is
    // kept in full.
    QCOMPARE(middleThird(QSize(100, 50)), QRect(33, 0, 33, 50));
}

using LabelShifts = QVector<QPointF>;

void TestHvr3DScene::labelsAreMovedApart_data()
{
    QTest::addColumn<QVector<ScreenLabel>>("labels");
    QTest::addColumn<LabelShifts>("shifts");

    const QPointF up(0, -4);
    const QPointF none;
    QTest::newRow("apart: stay")
        << QVector<ScreenLabel>{{QRectF(0, 0, 10, 13), up}, {QRectF(12, 0, 10, 13), up}} << LabelShifts{none, none};
    // The first box ends at x 10, where the second begins. A shared edge does not count as
    // covering.
    QTest::newRow("touching edges: stay")
        << QVector<ScreenLabel>{{QRectF(0, 0, 10, 13), up}, {QRectF(10, 0, 10, 13), up}} << LabelShifts{none, none};
    // 13 high, 5 down: four steps of 4 take it clear.
    QTest::newRow("covering: the later one moves")
        << QVector<ScreenLabel>{{QRectF(0, 0, 10, 13), up}, {QRectF(5, 5, 10, 13), up}}
        << LabelShifts{none, QPointF(0, -20)};
    // The third box spans 1 to 14 and must get above the second, whose top is -14. Seven steps of
    // 4 bring it to -27 to -14, where it just touches. The gap between the first two is 1 high,
    // too small to stop in.
    QTest::newRow("moved past every one before it")
        << QVector<ScreenLabel>{{QRectF(0, 0, 10, 13), up}, {QRectF(0, -14, 10, 13), up}, {QRectF(2, 1, 10, 13), up}}
        << LabelShifts{none, none, QPointF(0, -28)};
    // The boxes do cover each other, but a step of zero would never part them, so the search has
    // to give up rather than repeat for ever.
    QTest::newRow("no step: stays")
        << QVector<ScreenLabel>{{QRectF(0, 0, 10, 13), up}, {QRectF(5, 5, 10, 13), none}} << LabelShifts{none, none};
}

void TestHvr3DScene::labelsAreMovedApart()
{
    QFETCH(QVector<ScreenLabel>, labels);
    QFETCH(LabelShifts, shifts);
    QCOMPARE(separatedLabelShifts(labels), shifts);
}

// No application object is created, so a slot added here must not make widgets.
QTEST_APPLESS_MAIN(TestHvr3DScene)
#include "tst_hvr3dscene.moc"
