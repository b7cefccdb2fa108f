/*
 * Checks the time axis of a wave plot: timeRulerTicks() chooses whole tick times within a range
 * and marks the major ones, and timeScaleLabels() places the start time and the tick values along
 * the scale. The label test measures text in a font and therefore needs the application object.
 */
#include "waveplotscale.h"

#include <QFont>
#include <QFontMetrics>
#include <QtTest>

Q_DECLARE_METATYPE(QVector<qint64>)

class TestWavePlotScale : public QObject
{
    Q_OBJECT

private slots:
    void timeRulerTicks_data();
    void timeRulerTicks();
    void rulerLabelsKeepClearOfEachOther_data();
    void rulerLabelsKeepClearOfEachOther();
};

void TestWavePlotScale::timeRulerTicks_data()
{
    QTest::addColumn<double>("t0");
    QTest::addColumn<double>("t1");
    QTest::addColumn<int>("tickCount");
    QTest::addColumn<QVector<qint64>>("firstTicks");
    QTest::addColumn<QVector<qint64>>("majorTicks");

    // The step is 10 and the start gets no tick: 10 to 390 makes 39. Each fifth tick is major.
    QTest::newRow("399 us") << 0.0 << 399.0 << 39 << QVector<qint64>{10, 20, 30}
                            << QVector<qint64>{50, 100, 150, 200, 250, 300, 350};
    // One microsecond more doubles the step to 20. The end does get a tick: 20 to 400 makes 20.
    QTest::newRow("400 us") << 0.0 << 400.0 << 20 << QVector<qint64>{20, 40, 60} << QVector<qint64>{100, 200, 300, 400};
    // With a step of 30 the last tick is 34 * 30 = 1020. The next major one would be 1050, past
    // the end.
    QTest::newRow("1024 us") << 0.0 << 1024.0 << 34 << QVector<qint64>{30, 60, 90}
                             << QVector<qint64>{150, 300, 450, 600, 750, 900};
    // Ticks are multiples of the step and not counted from the start: -10, 0, 10, 20, 30 and 40.
    // Of these only 0 is a multiple of 50.
    QTest::newRow("negative start") << -15.3 << 40.0 << 6 << QVector<qint64>{-10, 0, 10} << QVector<qint64>{0};
    QTest::newRow("empty range") << 12.0 << 12.0 << 0 << QVector<qint64>{} << QVector<qint64>{};
    // 1e30 is far beyond what a qint64 holds, about 9.2e18, so the range gives no ticks instead of
    // an overflowing conversion.
    QTest::newRow("beyond the tick values") << 0.0 << 1e30 << 0 << QVector<qint64>{} << QVector<qint64>{};
}

void TestWavePlotScale::timeRulerTicks()
{
    QFETCH(double, t0);
    QFETCH(double, t1);
    QFETCH(QVector<qint64>, firstTicks);

    // The leading :: is needed because the slot of the same name hides the free function here.
    const QVector<TimeTick> ticks = ::timeRulerTicks(t0, t1);
    QTEST(ticks.size(), "tickCount");
    QVector<qint64> first;
    QVector<qint64> major;
    for (const TimeTick &tick : ticks) {
        // Keeps only as many ticks as the row lists, so a row need not spell out all of them.
        if (first.size() < firstTicks.size())
            first << tick.time;
        if (tick.major)
            major << tick.time;
    }
    QCOMPARE(first, firstTicks);
    QTEST(major, "majorTicks");
}

void TestWavePlotScale::rulerLabelsKeepClearOfEachOther_data()
{
    QTest::addColumn<double>("t0");
    QTest::addColumn<double>("t1");
    QTest::addColumn<double>("scaleRight");
    QTest::addColumn<QString>("start");
    QTest::newRow("start at -14 us") << -14.2 << 700.0 << 640.0 << "-14";
    QTest::newRow("start at -5 us") << -5.0 << 180.0 << 640.0 << "-5";
    // -0.4 rounds to zero but keeps its sign in the text, and the start lies almost on the tick at
    // 0.
    QTest::newRow("start on a labelled tick") << -0.4 << 1024.0 << 1000.0 << "-0";
    // Only 160 - 40 = 120 pixels for more than 2000 microseconds, so the tick values have little
    // room.
    QTest::newRow("long start in a narrow scale") << -145.3 << 2000.0 << 160.0 << "-145";
}

// A scale from x = 40: the start time ends left of the scale's first tick,
// and no tick value comes near it or near another value.
void TestWavePlotScale::rulerLabelsKeepClearOfEachOther()
{
    QFETCH(double, t0);
    QFETCH(double, t1);
    QFETCH(double, scaleRight);
    QFETCH(QString, start);
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const QVector<RowLabel> labels = timeScaleLabels(t0, t1, 40.0, scaleRight, metrics);
    // With the start time alone the pair check below would have nothing to compare.
    QVERIFY(labels.size() > 1);
    QCOMPARE(labels.first().text, start);
    QVERIFY(labels.first().right() + RowLabelGap <= 40);
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels.at(i).width, metrics.horizontalAdvance(labels.at(i).text));
        // Compares each label with all that follow it, which also demands that they come in order
        // from left to right.
        for (int j = i + 1; j < labels.size(); ++j)
            QVERIFY2(labels.at(i).right() + RowLabelGap <= labels.at(j).left, qPrintable(labels.at(j).text));
    }
}

QTEST_MAIN(TestWavePlotScale)
#include "tst_waveplotscale.moc"
