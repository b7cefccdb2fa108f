/*
 * Checks the geometry of curve plots: where axis ticks fall, which row a height belongs to, how
 * values become offsets and points, and where axis labels fit. The first, second and last of these
 * run from data tables, and limits that leave no axis have cases of their own. Expected positions
 * are in pixels, worked out by hand from the limits and the plot size.
 */
#include "curveplotscale.h"

#include <QFont>
#include <QFontMetrics>
#include <QtTest>

#include <cmath>

class TestCurvePlotScale : public QObject
{
    Q_OBJECT

private slots:
    void ticksCoverTheAxis_data();
    void ticksCoverTheAxis();
    void clickedRowIsTheBandAbove_data();
    void clickedRowIsTheBandAbove();
    void degenerateAxesMapToTheEdge();
    void axisValuesLeaveTheUnitFree_data();
    void axisValuesLeaveTheUnitFree();
};

// A negative lastOffset or firstMajorValueAfterEdge means that the value is not checked. A count
// of 0 ends the test before either is looked at.
void TestCurvePlotScale::ticksCoverTheAxis_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("lastOffset");
    QTest::addColumn<double>("firstMajorValueAfterEdge");

    // 7 km/s over 350 px: a tick every 10 px, labels 0, 1, ... 7.
    QTest::newRow("speed") << 0.0 << 7.0 << 0.2 << false << 36 << 350.0 << 1.0;
    // 4 km/s in steps of 0.2 make 20 gaps of 17.5 px, so 21 ticks. The fifth after the edge stands
    // at 3 + 5 * 0.2 = 4, which shows that major ticks are counted from the minimum.
    QTest::newRow("speed from 3") << 3.0 << 7.0 << 0.2 << false << 21 << 350.0 << 4.0;
    // Amplitude labels count down from the maximum: 120 at the left edge.
    QTest::newRow("amplitude reversed") << 0.0 << 120.0 << 6.0 << true << 21 << 350.0 << 90.0;
    QTest::newRow("equal limits") << 5.0 << 5.0 << 0.2 << false << 0 << 0.0 << -1.0;
    QTest::newRow("inverted limits") << 7.0 << 0.0 << 0.2 << false << 0 << 0.0 << -1.0;
    QTest::newRow("infinite maximum") << 0.0 << double(INFINITY) << 0.2 << false << 0 << 0.0 << -1.0;
    QTest::newRow("not a number") << double(NAN) << 7.0 << 0.2 << false << 0 << 0.0 << -1.0;
    // No more ticks than pixels, however large the range.
    QTest::newRow("huge range") << 0.0 << 1e30 << 6.0 << false << 351 << -1.0 << -1.0;
}

void TestCurvePlotScale::ticksCoverTheAxis()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(bool, reversed);
    QFETCH(int, count);
    QFETCH(double, lastOffset);
    QFETCH(double, firstMajorValueAfterEdge);

    const QVector<AxisTick> ticks = axisTicks({minimum, maximum, reversed}, step, 350.0);

    QCOMPARE(ticks.size(), count);
    if (count == 0)
        return;
    QCOMPARE(ticks.first().offset, 0.0);
    // Offset 0 is the left edge, where a reversed axis has its maximum.
    QCOMPARE(ticks.first().value, reversed ? maximum : minimum);
    QVERIFY(ticks.first().major);
    if (lastOffset >= 0.0)
        QVERIFY(std::fabs(ticks.last().offset - lastOffset) < 1e-6);
    if (firstMajorValueAfterEdge >= 0.0) {
        // Index 0 is the edge and index 5 the next major tick. On the reversed amplitude axis that
        // is 120 - 5 * 6 = 90.
        QVERIFY(!ticks.at(4).major && ticks.at(5).major);
        QVERIFY(std::fabs(ticks.at(5).value - firstMajorValueAfterEdge) < 1e-9);
    }
}

// Five points leave four gaps of 400 / 4 = 100 px. A click takes the row at or above it: y 129 is
// 99 px down, still row 0, and y 130 is row 1. The top edge itself gives -1, while the bottom edge
// still counts as the last row.
void TestCurvePlotScale::clickedRowIsTheBandAbove_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");

    // Plot from y 30, 400 px high; 5 points: rows every 100 px.
    QTest::newRow("on the top edge") << 30.0 << 5 << -1;
    QTest::newRow("just below the top") << 31.0 << 5 << 0;
    QTest::newRow("just above row 1") << 129.0 << 5 << 0;
    QTest::newRow("on row 1") << 130.0 << 5 << 1;
    QTest::newRow("on the bottom edge") << 430.0 << 5 << 4;
    QTest::newRow("below the plot") << 431.0 << 5 << -1;
    // With one point there is no gap to divide by, and the height inside the plot belongs to row
    // 0.
    QTest::newRow("one point") << 200.0 << 1 << 0;
    QTest::newRow("no points") << 200.0 << 0 << -1;
}

void TestCurvePlotScale::clickedRowIsTheBandAbove()
{
    QFETCH(double, y);
    QFETCH(int, count);
    QFETCH(int, row);

    QCOMPARE(rowAtHeight(y, 30.0, 400.0, count), row);
}

void TestCurvePlotScale::degenerateAxesMapToTheEdge()
{
    // Equal limits have no span to divide by, so the offset is 0 instead of a quotient by zero.
    QCOMPARE(axisOffset({3.0, 3.0, false}, 4.0, 200.0), 0.0);
    QCOMPARE(axisOffset({0.0, 120.0, true}, 120.0, 200.0), 0.0);
    // Reversed, the minimum lies at the far end: the full 200 px.
    QCOMPARE(axisOffset({0.0, 120.0, true}, 0.0, 200.0), 200.0);
    QCOMPARE(axisOffset({0.0, 7.0, false}, double(NAN), 200.0), 0.0);
    // One row has no neighbour, so its pitch is 0, the value passed to curvePolyline below.
    QCOMPARE(rowPitch(400.0, 1), 0.0);

    // A single point lies at the top of the plot.
    const QVector<QPointF> line = curvePolyline({4.0f}, {0.0, 8.0, false}, QPointF(0, 30), 200.0, 0.0, true);
    // 4 on an axis from 0 to 8 is half of 200 px, so x is 100; y stays at the origin's 30.
    QCOMPARE(line, QVector<QPointF>({QPointF(100, 30)}));

    // Limits that leave no axis draw no curve.
    QVERIFY(curvePolyline({4.0f, 5.0f}, {7.0, 7.0, false}, QPointF(0, 30), 200.0, 10.0, false).isEmpty());
    QVERIFY(curvePolyline({4.0f, 5.0f}, {7.0, 2.0, false}, QPointF(0, 30), 200.0, 10.0, false).isEmpty());
    QVERIFY(curvePolyline({4.0f}, {0.0, double(INFINITY), false}, QPointF(0, 30), 200.0, 10.0, false).isEmpty());
}

void TestCurvePlotScale::axisValuesLeaveTheUnitFree_data()
{
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("unit");
    // 7 is 35 steps of 0.2, a multiple of five, so a major tick falls where the unit ends and its
    // value has to give way.
    QTest::newRow("km/s, a labelled tick at the right end") << 7.0 << 213.0 << "km/s";
    // Whole values are only about 17 px apart here, so the unit needs the room of more than one of
    // them.
    QTest::newRow("km/s, narrow column") << 7.0 << 120.0 << "km/s";
    QTest::newRow("no unit") << 10.0 << 180.0 << "";
}

// An axis from x = 10: the unit ends at its right end, the values start at
// their ticks, none reaches past the right end or near another label.
void TestCurvePlotScale::axisValuesLeaveTheUnitFree()
{
    QFETCH(double, maximum);
    QFETCH(double, width);
    QFETCH(QString, unit);
    QFont font;
    // A size in pixels keeps the text widths independent of the screen's resolution.
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const QVector<AxisTick> ticks = axisTicks({0.0, maximum, false}, 0.2, width);
    const QVector<RowLabel> labels = axisLabels(ticks, unit, 10.0, width, metrics);
    QVERIFY(labels.size() > 2);
    // The unit is the first label even when it is empty; the values follow from index 1, left to
    // right.
    QCOMPARE(labels.first().text, unit);
    QCOMPARE(labels.first().right(), int(10.0 + width));
    QCOMPARE(labels.at(1).text, QStringLiteral("0"));
    QCOMPARE(labels.at(1).left, 10);
    for (int i = 1; i < labels.size(); ++i) {
        QVERIFY2(labels.at(i).right() + RowLabelGap <= labels.first().left, qPrintable(labels.at(i).text));
        // The first value has only the unit before it in the list, and that stands to its right,
        // so neighbours are compared from the second value on.
        if (i > 1)
            QVERIFY(labels.at(i - 1).right() + RowLabelGap <= labels.at(i).left);
    }
}

// QFontMetrics needs a GUI application object, which the appless and guiless mains do not create.
QTEST_MAIN(TestCurvePlotScale)
#include "tst_curveplotscale.moc"
