/*
 * Checks the application-wide view settings through their free getter and setter functions: the
 * starting values, and how the wave sample count and the two wave scales are limited when they are
 * set. The settings belong to no object and outlive a test function. Qt Test runs the slots in the
 * order of their declaration, so initialValues has to stay first; the later tests leave changed
 * values behind.
 */
#include "viewstate.h"

#include <QtTest>

#include <limits>

class TestViewState : public QObject
{
    Q_OBJECT

private slots:
    void initialValues();
    void waveSampleCount_data();
    void waveSampleCount();
    void waveLevels_data();
    void waveLevels();
};

void TestViewState::initialValues()
{
    QCOMPARE(getWaveSampleCount(), 2048);
    QCOMPARE(getWaveAmpScale(), 5.0f);
    QCOMPARE(getWaveSpacingScale(), 1.0f);
    QCOMPARE(getWaveHStretch(), false);
    QCOMPARE(isSingleHoleMode(), false);
    QCOMPARE(isStrengthMode(), false);
    QCOMPARE(isCurveSmooth(), false);
    QCOMPARE(isManualAssist(), false);
    QCOMPARE(isSplitSection(), false);
    QVERIFY(getCurrentDataDir().isEmpty());
}

void TestViewState::waveSampleCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stored");

    // Counts outside 512 to 2048 are stored as the nearer limit: 300 becomes 512, 4096 becomes
    // 2048. The limits themselves and the values between them are kept.
    QTest::newRow("below") << 300 << 512;
    QTest::newRow("lowest") << 512 << 512;
    QTest::newRow("inside") << 1000 << 1000;
    QTest::newRow("highest") << 2048 << 2048;
    QTest::newRow("above") << 4096 << 2048;
    QTest::newRow("negative") << -1 << 512;
}

void TestViewState::waveSampleCount()
{
    QFETCH(int, count);
    QFETCH(int, stored);

    setWaveSampleCount(count);
    QCOMPARE(getWaveSampleCount(), stored);
}

void TestViewState::waveLevels_data()
{
    QTest::addColumn<bool>("amplitude");
    QTest::addColumn<float>("level");
    QTest::addColumn<float>("stored");

    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();

    QTest::newRow("amplitude above") << true << 12.0f << 9.0f;
    QTest::newRow("amplitude below") << true << 0.5f << 1.0f;
    QTest::newRow("amplitude inside") << true << 3.5f << 3.5f;
    QTest::newRow("amplitude infinite") << true << infinity << 9.0f;
    // NaN compares false with both limits, so limiting by comparison alone could let it through.
    // The expected result is the default, 5.0, not the 3.0 set just before.
    QTest::newRow("amplitude NaN") << true << nan << 5.0f;
    QTest::newRow("spacing above") << false << 6.0f << 5.0f;
    QTest::newRow("spacing below") << false << 0.5f << 1.0f;
    QTest::newRow("spacing inside") << false << 2.5f << 2.5f;
    QTest::newRow("spacing NaN") << false << nan << 1.0f;
}

void TestViewState::waveLevels()
{
    QFETCH(bool, amplitude);
    QFETCH(float, level);
    QFETCH(float, stored);

    // Start from a level that is neither the default nor a limit.
    const auto set = amplitude ? setWaveAmpScale : setWaveSpacingScale;
    const auto get = amplitude ? getWaveAmpScale : getWaveSpacingScale;
    set(3.0f);
    set(level);
    QCOMPARE(get(), stored);
}

QTEST_APPLESS_MAIN(TestViewState)
#include "tst_viewstate.moc"
