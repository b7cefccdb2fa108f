/*
 * Checks how a typed depth becomes a whole number of spacings from the current depth, and the
 * depth reached. The spacing is in thousandths of the depth unit: from 10 to 12 at 200 makes 2 /
 * 0.2 = 10 steps. Typed values are held between zero and twice the current depth.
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
};

void TestDetectDepthSteps::stepDetectDepth_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<float>("current");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("steps");
    QTest::addColumn<float>("depth");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    QTest::newRow("deeper on a spacing") << 12.0 << 10.0f << 200 << 10 << 12.0f;
    // 0.15 is one and a half spacings of 0.1; the half is dropped, leaving one step to 10.1.
    QTest::newRow("between spacings rounds toward the current depth") << 10.15 << 10.0f << 100 << 1 << 10.1f;
    QTest::newRow("shallower by less than a spacing") << 9.95 << 10.0f << 100 << 0 << 0.0f;
    QTest::newRow("beyond twice the current depth") << 25.0 << 10.0f << 100 << 100 << 20.0f;
    QTest::newRow("below zero") << -3.0 << 10.0f << 100 << -100 << 0.0f;
    QTest::newRow("not a number counts as zero") << nan << 10.0f << 100 << -100 << 0.0f;
    QTest::newRow("unchanged") << 10.0 << 10.0f << 100 << 0 << 0.0f;
    QTest::newRow("no spacing") << 12.0 << 10.0f << 0 << 0 << 0.0f;
    QTest::newRow("current depth not finite") << 12.0 << infinity << 100 << 0 << 0.0f;
}

void TestDetectDepthSteps::stepDetectDepth()
{
    QFETCH(double, typed);
    QFETCH(float, current);
    QFETCH(int, spacing);
    QFETCH(int, steps);
    QFETCH(float, depth);

    // The leading :: reaches the free function; the test slot of the same name would hide it.
    const DetectDepthStep step = ::stepDetectDepth(typed, current, spacing);
    QCOMPARE(step.stepCount, steps);
    // Rows without a step leave the depth open, so their 0.0f is not compared.
    if (steps != 0)
        QCOMPARE(step.depth, depth);
}

QTEST_GUILESS_MAIN(TestDetectDepthSteps)
#include "tst_detectdepthsteps.moc"
