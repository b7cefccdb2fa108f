/*
 * Checks that sampleTimes() gives the times of a wave's first and last sample, or an empty
 * optional when the input describes no usable time axis. The data slot lists inputs with the
 * expected outcome, and the test slot runs once per row.
 */
#include "sampletimes.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TestSampleTimes : public QObject
{
    Q_OBJECT

private slots:
    void timesOfAWave_data();
    void timesOfAWave();
};

void TestSampleTimes::timesOfAWave_data()
{
    QTest::addColumn<float>("firstTime");
    QTest::addColumn<float>("interval");
    QTest::addColumn<int>("sampleCount");
    QTest::addColumn<bool>("holdsTimes");
    QTest::addColumn<float>("last");

    // The last time is first + (count - 1) * interval: 10 + 511 * 0.4 = 214.4, not 214.8.
    QTest::newRow("512 samples") << 10.0f << 0.4f << 512 << true << 214.4f;
    QTest::newRow("before zero") << -3.5f << 0.5f << 1024 << true << 508.0f;
    QTest::newRow("one sample") << 20.0f << 0.4f << 1 << true << 20.0f;
    QTest::newRow("no interval") << 10.0f << 0.0f << 512 << false << 0.0f;
    QTest::newRow("negative interval") << 10.0f << -0.4f << 512 << false << 0.0f;
    QTest::newRow("no samples") << 10.0f << 0.4f << 0 << false << 0.0f;
    QTest::newRow("first time no number") << std::nanf("") << 0.4f << 512 << false << 0.0f;
    QTest::newRow("beyond the float range")
        << std::numeric_limits<float>::max() << std::numeric_limits<float>::max() << 512 << false << 0.0f;
}

void TestSampleTimes::timesOfAWave()
{
    QFETCH(float, firstTime);
    QFETCH(float, interval);
    QFETCH(int, sampleCount);
    QFETCH(bool, holdsTimes);
    QFETCH(float, last);

    const std::optional<SampleTimes> times = sampleTimes(firstTime, interval, sampleCount);

    QCOMPARE(times.has_value(), holdsTimes);
    // Without a value there is nothing to dereference, so the rejected rows end here and their
    // last column is a mere filler.
    if (!holdsTimes)
        return;
    QCOMPARE(times->first, firstTime);
    QCOMPARE(times->last, last);
}

QTEST_MAIN(TestSampleTimes)
#include "tst_sampletimes.moc"
