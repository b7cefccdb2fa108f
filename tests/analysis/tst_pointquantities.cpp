/*
 * Checks the formulas that turn a picked sample into amplitude, time, speed and PSD, each a plain
 * function of its arguments. Where a formula has no finite result, the tables expect 0, so that no
 * infinity or NaN reaches a caller.
 */
#include "pointquantities.h"

#include <QtTest>

#include <cmath>

class TestPointQuantities : public QObject
{
    Q_OBJECT

private slots:
    void amplitudeInDb_data();
    void amplitudeInDb();
    void soundTimeIsNotRoundedToSamples();
    void sonicSpeed_data();
    void sonicSpeed();
    void psd_data();
    void psd();
};

void TestPointQuantities::amplitudeInDb_data()
{
    QTest::addColumn<int>("sample");
    QTest::addColumn<float>("expected");
    QTest::newRow("zero sample") << 0 << 0.0f;
    // The level is 20 * log10 of the magnitude plus 45.5: 1 gives 0 + 45.5, and 100 gives 40 +
    // 45.5 = 85.5. The sign does not matter, and sample 0, which has no logarithm, gives 0.
    QTest::newRow("one") << 1 << 45.5f;
    QTest::newRow("minus one") << -1 << 45.5f;
    QTest::newRow("full scale") << 2000 << float(20.0 * std::log10(2000.0) + 45.5);
    QTest::newRow("negative full scale") << -2000 << float(20.0 * std::log10(2000.0) + 45.5);
    QTest::newRow("a hundred") << 100 << 85.5f;
}

void TestPointQuantities::amplitudeInDb()
{
    QFETCH(int, sample);
    QFETCH(float, expected);
    QCOMPARE(calcAmpDb(sample), expected);
}

void TestPointQuantities::soundTimeIsNotRoundedToSamples()
{
    // 125 * 0.4 + 2.5 = 52.5, with the fraction kept. At sample 0 the delay remains, even when
    // negative.
    QCOMPARE(calcSonicTime(125, 0.4f, 2.5f), 52.5f);
    QCOMPARE(calcSonicTime(0, 0.4f, -3.25f), -3.25f);
}

void TestPointQuantities::sonicSpeed_data()
{
    QTest::addColumn<float>("distance");
    QTest::addColumn<float>("time");
    QTest::addColumn<float>("expected");
    // 500 mm / 125 us is 4 mm per us, or 4000 m/s.
    QTest::newRow("500 mm in 125 us") << 500.0f << 125.0f << 4000.0f;
    QTest::newRow("zero time") << 500.0f << 0.0f << 0.0f;
    QTest::newRow("negative time") << 500.0f << -1.0f << 0.0f;
    QTest::newRow("not a time") << 500.0f << std::nanf("") << 0.0f;
    // The quotient of 1e60 does not fit a float, so it too becomes 0.
    QTest::newRow("beyond float range") << 1.0e30f << 1.0e-30f << 0.0f;
}

void TestPointQuantities::sonicSpeed()
{
    QFETCH(float, distance);
    QFETCH(float, time);
    QFETCH(float, expected);
    QCOMPARE(calcSonicSpeed(distance, time), expected);
}

void TestPointQuantities::psd_data()
{
    QTest::addColumn<float>("previousTime");
    QTest::addColumn<float>("time");
    QTest::addColumn<float>("previousDepth");
    QTest::addColumn<float>("depth");
    QTest::addColumn<float>("expected");
    // The time difference is squared and divided by the depth difference: 2 * 2 / 0.25 = 16.
    // Squaring drops the sign of the time step, but a shallower point keeps the sign of the depth
    // step: 3 * 3 / -0.5 = -18.
    QTest::newRow("deeper point") << 100.0f << 102.0f << 1.0f << 1.25f << 16.0f;
    QTest::newRow("faster deeper point") << 102.0f << 100.0f << 1.0f << 1.25f << 16.0f;
    QTest::newRow("shallower point") << 100.0f << 103.0f << 1.5f << 1.0f << -18.0f;
    QTest::newRow("same depth") << 100.0f << 103.0f << 1.5f << 1.5f << 0.0f;
    QTest::newRow("same time") << 100.0f << 100.0f << 1.0f << 1.25f << 0.0f;
}

void TestPointQuantities::psd()
{
    QFETCH(float, previousTime);
    QFETCH(float, time);
    QFETCH(float, previousDepth);
    QFETCH(float, depth);
    QFETCH(float, expected);
    const float psd = calcPsd(previousTime, time, previousDepth, depth);
    QVERIFY(std::isfinite(psd));
    QCOMPARE(psd, expected);
}

QTEST_APPLESS_MAIN(TestPointQuantities)

#include "tst_pointquantities.moc"
