/*
 * Checks three free functions used with a plot: addAssistVertex() keeps a line's points sorted by
 * y with one point per row, while assistPointAt() and assistSampleAt() turn a pixel position into
 * an index kept within the data.
 */
#include "manualassist.h"

#include <QtTest>

class TestManualAssist : public QObject
{
    Q_OBJECT

private slots:
    void verticesStayInRowOrder();
    void pointUnderRow_data();
    void pointUnderRow();
    void sampleUnderColumn_data();
    void sampleUnderColumn();
};

void TestManualAssist::verticesStayInRowOrder()
{
    QVector<QPoint> line;
    QVERIFY(addAssistVertex(&line, QPoint(5, 20), false));
    QVERIFY(addAssistVertex(&line, QPoint(7, 40), false));
    QVERIFY(addAssistVertex(&line, QPoint(9, 10), false));
    QCOMPARE(line, (QVector<QPoint>{{9, 10}, {5, 20}, {7, 40}}));
    // Row 20 is already taken, so the point is refused; passing true below drops the whole line
    // and starts it again with this point.
    QVERIFY(!addAssistVertex(&line, QPoint(100, 20), false));
    QCOMPARE(line.size(), 3);
    QVERIFY(addAssistVertex(&line, QPoint(100, 20), true));
    QCOMPARE(line, QVector<QPoint>{QPoint(100, 20)});
}

void TestManualAssist::pointUnderRow_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<double>("plotTop");
    QTest::addColumn<double>("plotHeight");
    QTest::addColumn<int>("pointCount");
    QTest::addColumn<int>("point");
    // 500 pixels for 100 points give each 5 rows: 7 falls to point 1, while 5, on the boundary,
    // still belongs to point 0.
    QTest::newRow("7 below the top") << 7 << 0.0 << 500.0 << 100 << 1;
    QTest::newRow("5 below the top") << 5 << 0.0 << 500.0 << 100 << 0;
    QTest::newRow("at the top") << 0 << 0.0 << 500.0 << 100 << 0;
    QTest::newRow("shifted plot") << 27 << 20.7 << 500.9 << 100 << 1;
    QTest::newRow("below the plot") << 900 << 0.0 << 500.0 << 100 << 99;
    // 0 is returned here too, though no such point exists.
    QTest::newRow("no points") << 7 << 0.0 << 500.0 << 0 << 0;
    QTest::newRow("flat plot") << 7 << 0.0 << 0.5 << 3 << 0;
}

void TestManualAssist::pointUnderRow()
{
    QFETCH(int, y);
    QFETCH(double, plotTop);
    QFETCH(double, plotHeight);
    QFETCH(int, pointCount);
    QFETCH(int, point);
    QCOMPARE(assistPointAt(y, plotTop, plotHeight, pointCount), point);
}

void TestManualAssist::sampleUnderColumn_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("sampleCount");
    QTest::addColumn<int>("sample");
    // Plot from x 40 over 512 pixels.
    QTest::newRow("left edge") << 40 << 1024 << 0;
    QTest::newRow("left of the plot") << 3 << 1024 << 0;
    QTest::newRow("half a sample rounds up") << 41 << 256 << 1;
    // 552 - 40 = 512 pixels would give sample 1024, which is held at the last one, 1023.
    QTest::newRow("right edge") << 552 << 1024 << 1023;
    QTest::newRow("empty wave") << 300 << 0 << 0;
}

void TestManualAssist::sampleUnderColumn()
{
    QFETCH(int, x);
    QFETCH(int, sampleCount);
    QFETCH(int, sample);
    // The fraction of 40.6 is dropped: x 41 is then 1 pixel in, 1 * 256 / 512 = 0.5, rounded up to
    // 1. Keeping it would give 0.4 * 0.5 = 0.2 and sample 0.
    QCOMPARE(assistSampleAt(x, 40.6, 512, sampleCount), sample);
}

QTEST_MAIN(TestManualAssist)
#include "tst_manualassist.moc"
