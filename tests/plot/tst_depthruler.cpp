#include "depthruler.h"
#include "rowgeometry.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double PlotHeight = 600.0;

QVector<double> labelledDepths(const QVector<DepthTick> &ticks)
{
    QVector<double> depths;
    for (const DepthTick &tick : ticks) {
        if (tick.labelled)
            depths << tick.depth;
    }
    return depths;
}

bool near(double actual, double expected)
{
    return std::abs(actual - expected) < 1e-6;
}

} // namespace

class TestDepthRuler : public QObject
{
    Q_OBJECT

private slots:
    void ticksStandAtTheirDepths_data();
    void ticksStandAtTheirDepths();
    void oneDepthStandsAtTheTop();
    void everyRulerHasTwoLabels_data();
    void everyRulerHasTwoLabels();
    void ticksStayFewWhateverTheSpan();
};

void TestDepthRuler::ticksStandAtTheirDepths_data()
{
    QTest::addColumn<float>("first");
    QTest::addColumn<float>("last");
    QTest::addColumn<float>("step");
    QTest::addColumn<float>("stretch");
    QTest::addColumn<double>("minor");
    QTest::addColumn<QVector<double>>("labelled");

    QTest::newRow("10 m step, level 1")
        << 0.0f << 60.0f << 10.0f << 1.0f << 2.0 << QVector<double>{0, 10, 20, 30, 40, 50, 60};
    QTest::newRow("10 m step, level 5: every metre")
        << 0.0f << 3.0f << 10.0f << 5.0f << 0.1 << QVector<double>{0, 1, 2, 3};
    QTest::newRow("from 0.3 m") << 0.3f << 5.3f << 1.0f << 1.0f << 0.1 << QVector<double>{1, 2, 3, 4, 5};
    // Too short for two whole metres: every half metre.
    QTest::newRow("short hole") << 0.3f << 1.68f << 1.0f << 1.0f << 0.1 << QVector<double>{0.5, 1.0, 1.5};
    QTest::newRow("from 1.25 m, 2 m step")
        << 1.25f << 12.5f << 2.0f << 1.0f << 0.4 << QVector<double>{2, 4, 6, 8, 10, 12};
    // Long ticks every 2.5 m; only the whole metres among them are labelled,
    // as a label in whole metres could not name 2.5 m.
    QTest::newRow("2.5 m label step") << 0.0f << 20.0f << 10.0f << 3.0f << 0.5 << QVector<double>{0, 5, 10, 15, 20};
    QTest::newRow("deepest point first") << 5.3f << 0.3f << 1.0f << 1.0f << 0.1 << QVector<double>{5, 4, 3, 2, 1};
}

void TestDepthRuler::ticksStandAtTheirDepths()
{
    QFETCH(float, first);
    QFETCH(float, last);
    QFETCH(float, step);
    QFETCH(float, stretch);
    QFETCH(double, minor);
    QFETCH(QVector<double>, labelled);

    QVector<DepthTick> ticks = depthRulerTicks(first, last, step, stretch, PlotHeight);
    std::sort(ticks.begin(), ticks.end(), [](const DepthTick &a, const DepthTick &b) { return a.offset < b.offset; });
    QVERIFY(!ticks.isEmpty());
    const double span = double(last) - double(first);
    for (const DepthTick &tick : ticks) {
        QVERIFY(near(tick.depth / minor, std::round(tick.depth / minor)));
        QVERIFY(near(tick.offset, qBound(0.0, (tick.depth - double(first)) * PlotHeight / span, PlotHeight)));
        QVERIFY(!tick.labelled || tick.major);
    }
    for (int i = 1; i < ticks.size(); ++i)
        QVERIFY(near(std::abs(ticks.at(i).depth - ticks.at(i - 1).depth), minor));
    // From the first tick within the range to the last.
    QVERIFY(std::abs(ticks.first().depth - double(first)) < minor);
    QVERIFY(std::abs(ticks.last().depth - double(last)) < minor);

    const QVector<double> drawn = labelledDepths(ticks);
    QCOMPARE(drawn.size(), labelled.size());
    for (int i = 0; i < drawn.size(); ++i)
        QVERIFY2(near(drawn.at(i), labelled.at(i)), qPrintable(QString::number(drawn.at(i))));
}

void TestDepthRuler::oneDepthStandsAtTheTop()
{
    const QVector<DepthTick> ticks = depthRulerTicks(5.0f, 5.0f, 1.0f, 1.0f, 300.0);
    QCOMPARE(ticks.size(), 1);
    QVERIFY(near(ticks.first().depth, 5.0));
    QCOMPARE(ticks.first().offset, 0.0);
    QVERIFY(ticks.first().labelled);
    QCOMPARE(depthTickLabel(ticks.first()), QStringLiteral("5"));

    // A depth between the metres is named with the decimals it takes.
    const QVector<DepthTick> between = depthRulerTicks(5.05f, 5.05f, 1.0f, 1.0f, 300.0);
    QCOMPARE(between.size(), 1);
    QVERIFY(between.first().labelled);
    QCOMPARE(depthTickLabel(between.first()), QStringLiteral("5.05"));
    QCOMPARE(between.first().offset, 0.0);
}

void TestDepthRuler::everyRulerHasTwoLabels_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("length");

    for (const double first : {0.0, 0.3, 0.55, 1.25, 10.3, 50.3, 99.95}) {
        for (const double length : {0.02, 0.1, 0.15, 0.6, 1.4, 3.7, 9.9, 25.0, 120.0})
            QTest::addRow("%.2f m, %.2f m long", first, length) << first << length;
    }
}

// Whatever the pile's length and first depth, the ruler of every plot names
// at least two depths, each on its long tick at the depth it names: the
// screen's cross-hole rulers take their step from the last depth, the others
// from the length, at every stretch level; the deepest point may come first.
void TestDepthRuler::everyRulerHasTwoLabels()
{
    QFETCH(double, first);
    QFETCH(double, length);

    const auto last = float(first + length);
    for (const float step : {depthTickStep(last), depthTickStep(float(length))}) {
        for (const float stretch : {1.0f, 2.0f, 3.0f, 5.0f}) {
            for (const bool deepestFirst : {false, true}) {
                const float top = deepestFirst ? last : float(first);
                const float bottom = deepestFirst ? float(first) : last;
                const QVector<DepthTick> ticks = depthRulerTicks(top, bottom, step, stretch, PlotHeight);
                const QString where = QStringLiteral("step %1, level %2").arg(double(step)).arg(double(stretch));
                QVERIFY2(labelledDepths(ticks).size() >= 2, qPrintable(where));
                for (const DepthTick &tick : ticks) {
                    if (!tick.labelled)
                        continue;
                    QVERIFY(tick.major);
                    QVERIFY2(near(depthTickLabel(tick).toDouble(), tick.depth), qPrintable(depthTickLabel(tick)));
                    QVERIFY(qAbs(tick.offset - depthOffset(tick.depth, top, bottom, PlotHeight)) < 0.5);
                }
            }
        }
    }
}

// A depth no pile has (the smallest int32 in mm) would ask for 21 million
// ticks at 0.1 m; the step grows instead, and the ticks still reach the end.
void TestDepthRuler::ticksStayFewWhateverTheSpan()
{
    const float first = float(std::numeric_limits<qint32>::min()) / 1000.0f;
    const QVector<DepthTick> ticks = depthRulerTicks(first, 0.0f, depthTickStep(0.0f), 1.0f, PlotHeight);
    QVERIFY(ticks.size() > 1 && ticks.size() <= 10001);
    QVERIFY(near(ticks.last().depth, 0.0));
    QVERIFY(ticks.first().depth - double(first) < ticks.at(1).depth - ticks.first().depth);

    // A hole of nearly 1000 m keeps its 0.1 m ticks.
    const QVector<DepthTick> hole = depthRulerTicks(0.0f, 999.0f, 10.0f, 5.0f, PlotHeight);
    QVERIFY(near(hole.at(1).depth, 0.1));
}

QTEST_APPLESS_MAIN(TestDepthRuler)
#include "tst_depthruler.moc"
