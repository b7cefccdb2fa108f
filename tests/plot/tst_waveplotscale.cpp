#include "waveplotscale.h"

#include <QtTest>

Q_DECLARE_METATYPE(QVector<qint64>)

class TestWavePlotScale : public QObject
{
    Q_OBJECT

private slots:
    void timeRulerTicks_data();
    void timeRulerTicks();
};

void TestWavePlotScale::timeRulerTicks_data()
{
    QTest::addColumn<double>("t0");
    QTest::addColumn<double>("t1");
    QTest::addColumn<int>("tickCount");
    QTest::addColumn<QVector<qint64>>("firstTicks");
    QTest::addColumn<QVector<qint64>>("majorTicks");

    QTest::newRow("399 us") << 0.0 << 399.0 << 39 << QVector<qint64>{10, 20, 30}
                            << QVector<qint64>{50, 100, 150, 200, 250, 300, 350};
    QTest::newRow("400 us") << 0.0 << 400.0 << 20 << QVector<qint64>{20, 40, 60} << QVector<qint64>{100, 200, 300, 400};
    QTest::newRow("1024 us") << 0.0 << 1024.0 << 34 << QVector<qint64>{30, 60, 90}
                             << QVector<qint64>{150, 300, 450, 600, 750, 900};
    QTest::newRow("negative start") << -15.3 << 40.0 << 6 << QVector<qint64>{-10, 0, 10} << QVector<qint64>{0};
    QTest::newRow("empty range") << 12.0 << 12.0 << 0 << QVector<qint64>{} << QVector<qint64>{};
    QTest::newRow("beyond the tick values") << 0.0 << 1e30 << 0 << QVector<qint64>{} << QVector<qint64>{};
}

void TestWavePlotScale::timeRulerTicks()
{
    QFETCH(double, t0);
    QFETCH(double, t1);
    QFETCH(QVector<qint64>, firstTicks);

    const QVector<TimeTick> ticks = ::timeRulerTicks(t0, t1);
    QTEST(ticks.size(), "tickCount");
    QVector<qint64> first;
    QVector<qint64> major;
    for (const TimeTick &tick : ticks) {
        if (first.size() < firstTicks.size())
            first << tick.time;
        if (tick.major)
            major << tick.time;
    }
    QCOMPARE(first, firstTicks);
    QTEST(major, "majorTicks");
}

QTEST_APPLESS_MAIN(TestWavePlotScale)
#include "tst_waveplotscale.moc"
