/*
 * Checks the arithmetic that turns a depth in metres into a whole number of point spacings in
 * millimetres, and the limits on how far a depth may move. Qt Test runs a _data slot before the
 * slot of the same name and then calls that slot once per row, where QFETCH reads the columns back
 * by name and type. Both rounding modes are covered, along with zero spacing, values that are not
 * finite and counts beyond the int range.
 */
#include "detectdepthsteps.h"

#include <QtTest>

#include <limits>

class TestDetectDepthSteps : public QObject
{
    Q_OBJECT

private slots:
    void stepDetectDepth_data();
    void stepDetectDepth();
    void spacingsToDepth_data();
    void spacingsToDepth();
    void detectDepthRange_data();
    void detectDepthRange();
};

// Depths are in metres, the spacing in millimetres: 12.0 from 10.0 at 200 mm is 2000 / 200 = 10
// steps. Values must be streamed in column order and with the column's exact type, hence the f
// suffixes.
void TestDetectDepthSteps::stepDetectDepth_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<float>("current");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("steps");
    QTest::addColumn<float>("depth");
    QTest::addColumn<bool>("halfUp");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    QTest::newRow("deeper on a spacing") << 12.0 << 10.0f << 200 << 10 << 12.0f << false;
    QTest::newRow("between spacings rounds toward the current depth") << 10.15 << 10.0f << 100 << 1 << 10.1f << false;
    QTest::newRow("shallower by less than a spacing") << 9.95 << 10.0f << 100 << 0 << 0.0f << false;
    QTest::newRow("beyond twice the current depth") << 25.0 << 10.0f << 100 << 150 << 25.0f << false;
    // A negative or NaN typed depth is taken as zero, so from 10 m at 100 mm the way back is -100
    // steps.
    QTest::newRow("below zero") << -3.0 << 10.0f << 100 << -100 << 0.0f << false;
    QTest::newRow("not a number counts as zero") << nan << 10.0f << 100 << -100 << 0.0f << false;
    QTest::newRow("unchanged") << 10.0 << 10.0f << 100 << 0 << 0.0f << false;
    QTest::newRow("no spacing") << 12.0 << 10.0f << 0 << 0 << 0.0f << false;
    QTest::newRow("current depth not finite") << 12.0 << infinity << 100 << 0 << 0.0f << false;
    QTest::newRow("half up: nearest spacing") << 10.26 << 10.0f << 100 << 3 << 10.3f << true;
    QTest::newRow("half up: under one spacing") << 10.04 << 10.0f << 100 << 0 << 0.0f << true;
    // The count stops at the largest int and the depth follows the clipped count: 10 + 2147483647
    // * 0.1 = 214748374.7 m.
    QTest::newRow("half up: beyond the int range") << 1.0e300 << 10.0f << 100 << std::numeric_limits<int>::max()
                                                   << 214748374.7f << true;
    QTest::newRow("half up: 2.5 spacings deeper") << 11.25 << 10.0f << 500 << 3 << 11.5f << true;
    // Half up rounds towards the deeper side, not away from zero: -2.5 spacings become -2, which
    // gives 10 - 2 * 0.5 = 9.0 m.
    QTest::newRow("half up: 2.5 spacings shallower") << 8.75 << 10.0f << 500 << -2 << 9.0f << true;
    QTest::newRow("half up: 0.4 of a spacing") << 10.4 << 10.0f << 500 << 0 << 0.0f << true;
    QTest::newRow("half up: on a spacing in float") << 5.1 << 5.05f << 50 << 1 << 5.1f << true;
    QTest::newRow("half up: from a zero depth") << 3.0 << 0.0f << 100 << 30 << 3.0f << true;
}

void TestDetectDepthSteps::stepDetectDepth()
{
    QFETCH(double, typed);
    QFETCH(float, current);
    QFETCH(int, spacing);
    QFETCH(int, steps);
    QFETCH(float, depth);
    QFETCH(bool, halfUp);

    // The leading :: picks the free function, which the slot of the same name would otherwise
    // hide.
    const DetectDepthStep step =
        ::stepDetectDepth(typed, current, spacing, halfUp ? SpacingRounding::HalfUp : SpacingRounding::TowardZero);
    QCOMPARE(step.stepCount, steps);
    // Rows with zero steps carry 0.0f merely as a filler, so the depth is not compared for them.
    if (steps != 0)
        QCOMPARE(step.depth, depth);
}

// Depth of the last point, the header's depth, spacing, and the counts
// truncated and rounded half up.
void TestDetectDepthSteps::spacingsToDepth_data()
{
    QTest::addColumn<int>("pointDepthMm");
    QTest::addColumn<float>("depth");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("truncated");
    QTest::addColumn<int>("halfUp");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int most = std::numeric_limits<int>::max();
    QTest::newRow("half a metre at 100 mm") << 10000 << 10.5f << 100 << 5 << 5;
    // 10.2f lies slightly below 10.2, so bare truncation of the difference would give 1. The count
    // has to absorb that float error.
    QTest::newRow("10.2 m from 10 m keeps both spacings") << 10000 << 10.2f << 100 << 2 << 2;
    QTest::newRow("5.1 m from 5.05 m is one spacing") << 5050 << 5.1f << 50 << 1 << 1;
    QTest::newRow("two and a half spacings deeper") << 10000 << 10.25f << 100 << 2 << 3;
    QTest::newRow("two and a half spacings shallower") << 10000 << 9.75f << 100 << -2 << -2;
    QTest::newRow("on the last point") << 7300 << 7.3f << 100 << 0 << 0;
    QTest::newRow("depth not a number") << 10000 << nan << 100 << 0 << 0;
    QTest::newRow("no spacing") << 10000 << 12.0f << 0 << 0 << 0;
    QTest::newRow("beyond the int range") << 0 << 3.0e38f << 1 << most << most;
}

void TestDetectDepthSteps::spacingsToDepth()
{
    QFETCH(int, pointDepthMm);
    QFETCH(float, depth);
    QFETCH(int, spacing);
    QFETCH(int, truncated);
    QFETCH(int, halfUp);

    QCOMPARE(::spacingsToDepth(pointDepthMm, depth, spacing, SpacingRounding::TowardZero), truncated);
    QCOMPARE(::spacingsToDepth(pointDepthMm, depth, spacing, SpacingRounding::HalfUp), halfUp);
}

// Points, depth of the last, spacing; the fewest and most spacings the
// detected depth may move.
void TestDetectDepthSteps::detectDepthRange_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("lastDepthMm");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");

    // The first of the 40 points is at 4200 - 39 * 100 = 300 mm. The upward limit matches the
    // point count less two, 38; the downward limit is the smaller of 40 points and 4200 / 100 = 42
    // spacings.
    QTest::newRow("0.3 m to 4.2 m at 100 mm") << 40 << 4200 << 100 << -38 << 40;
    QTest::newRow("no deeper than twice the depth") << 10 << 500 << 100 << -8 << 5;
    QTest::newRow("half a spacing deep") << 3 << 50 << 100 << -1 << 0;
    QTest::newRow("two points") << 2 << 1000 << 100 << 0 << 2;
    // One point less two would turn the upward limit positive; it stays at 0.
    QTest::newRow("one point") << 1 << 1000 << 100 << 0 << 1;
    QTest::newRow("no point") << 0 << 1000 << 100 << 0 << 0;
    QTest::newRow("no spacing") << 40 << 4200 << 0 << 0 << 0;
    QTest::newRow("a last depth below zero") << 5 << -300 << 100 << -3 << 0;
}

void TestDetectDepthSteps::detectDepthRange()
{
    QFETCH(int, points);
    QFETCH(int, lastDepthMm);
    QFETCH(int, spacing);
    QFETCH(int, fewest);
    QFETCH(int, most);

    const DetectDepthRange range = ::detectDepthRange(points, lastDepthMm, spacing);
    QCOMPARE(range.fewestSteps, fewest);
    QCOMPARE(range.mostSteps, most);
}

QTEST_GUILESS_MAIN(TestDetectDepthSteps)
#include "tst_detectdepthsteps.moc"
