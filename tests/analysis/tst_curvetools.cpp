/*
 * Checks three curve helpers against results worked out by hand. Qt Test first runs a slot ending
 * in _data to fill a table, then calls the slot of the same name without the suffix once per row,
 * where QFETCH reads the columns by the names given to addColumn. shiftWave and
 * interpolateAssistLine change the fetched copy in place, so that copy is what gets compared,
 * while smoothCurve hands back its result.
 */
#include "curvetools.h"

#include <QtTest>

class TestCurveTools : public QObject
{
    Q_OBJECT

private slots:
    void shift_data();
    void shift();
    void assistLine_data();
    void assistLine();
    void smoothing_data();
    void smoothing();
};

void TestCurveTools::shift_data()
{
    QTest::addColumn<QVector<qint16>>("wave");
    QTest::addColumn<int>("front");
    QTest::addColumn<int>("back");
    QTest::addColumn<QVector<qint16>>("expected");
    const QVector<qint16> ramp{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("earlier, end mirrored") << ramp << -3 << 3 << QVector<qint16>{4, 5, 6, 7, 8, 9, 10, 10, 9, 8};
    QTest::newRow("later, zeros in front") << ramp << 3 << -3 << QVector<qint16>{0, 0, 0, 1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("no shift") << ramp << 0 << 0 << ramp;
    // The shift is limited to the length less one: -10 acts as -9, which keeps the last sample,
    // mirrors that single sample and leaves zeros in the other eight places.
    QTest::newRow("whole wave earlier") << ramp << -10 << 10 << QVector<qint16>{10, 10, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("far beyond the wave later") << ramp << 50 << -50 << QVector<qint16>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    QTest::newRow("more than half earlier") << ramp << -7 << 7 << QVector<qint16>{8, 9, 10, 10, 9, 8, 0, 0, 0, 0};
}

void TestCurveTools::shift()
{
    QFETCH(QVector<qint16>, wave);
    QFETCH(int, front);
    QFETCH(int, back);
    QFETCH(QVector<qint16>, expected);
    shiftWave(wave.data(), wave.size(), front, back);
    QCOMPARE(wave, expected);
}

void TestCurveTools::assistLine_data()
{
    QTest::addColumn<QVector<QPoint>>("polyline");
    QTest::addColumn<QVector<QPoint>>("expected");
    QTest::newRow("rightwards") << QVector<QPoint>{{100, 0}, {130, 3}}
                                << QVector<QPoint>{{100, 0}, {110, 1}, {120, 2}, {130, 3}};
    // The offset from the start point is truncated, not the final x: 100 + trunc(-10 / 3) is 97,
    // whereas truncating 96.67 would give 96.
    QTest::newRow("leftwards truncates toward zero") << QVector<QPoint>{{100, 0}, {90, 3}}
                                                     << QVector<QPoint>{{100, 0}, {97, 1}, {94, 2}, {90, 3}};
    QTest::newRow("adjacent rows") << QVector<QPoint>{{100, 5}, {120, 6}} << QVector<QPoint>{{100, 5}, {120, 6}};
    QTest::newRow("decreasing step") << QVector<QPoint>{{100, 5}, {120, 2}} << QVector<QPoint>{{100, 5}, {120, 2}};
    // A point shared by two segments must appear once, and adjacent rows such as 2 and 3 gain no
    // point.
    QTest::newRow("several points") << QVector<QPoint>{{0, 0}, {4, 2}, {4, 3}, {0, 5}}
                                  << QVector<QPoint>{{0, 0}, {2, 1}, {4, 2}, {4, 3}, {2, 4}, {0, 5}};
    QTest::newRow("one point") << QVector<QPoint>{{7, 8}} << QVector<QPoint>{{7, 8}};
    QTest::newRow("empty") << QVector<QPoint>{} << QVector<QPoint>{};
}

void TestCurveTools::assistLine()
{
    QFETCH(QVector<QPoint>, polyline);
    QFETCH(QVector<QPoint>, expected);
    interpolateAssistLine(&polyline);
    QCOMPARE(polyline, expected);
}

void TestCurveTools::smoothing_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::addColumn<QVector<QPointF>>("expected");
    // The mean covers up to two neighbours on either side and shrinks at the ends: x starts with
    // (1 + 2 + 3) / 3 = 2, then (1 + 2 + 3 + 4) / 4 = 2.5. The y values stay as they are.
    QTest::newRow("six points") << QVector<QPointF>{{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {6, 60}}
                                << QVector<QPointF>{{2, 10}, {2.5, 20}, {3, 30}, {4, 40}, {4.5, 50}, {5, 60}};
    // Means of the input, not of points already smoothed.
    QTest::newRow("spike") << QVector<QPointF>{{0, 1}, {0, 2}, {10, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}}
                           << QVector<QPointF>{{10.0 / 3, 1}, {2.5, 2}, {2, 3}, {2, 4}, {2, 5}, {0, 6}, {0, 7}};
    QTest::newRow("one point") << QVector<QPointF>{{3, 4}} << QVector<QPointF>{{3, 4}};
    QTest::newRow("none") << QVector<QPointF>{} << QVector<QPointF>{};
}

void TestCurveTools::smoothing()
{
    QFETCH(QVector<QPointF>, points);
    QFETCH(QVector<QPointF>, expected);
    QCOMPARE(smoothCurve(points), expected);
}

QTEST_APPLESS_MAIN(TestCurveTools)

#include "tst_curvetools.moc"
