#include "depthorder.h"

#include <QtTest>

Q_DECLARE_METATYPE(DepthOrder::Direction)

class TestDepthOrder : public QObject
{
    Q_OBJECT

private slots:
    void recordsInLine_data();
    void recordsInLine();
};

void TestDepthOrder::recordsInLine_data()
{
    QTest::addColumn<QVector<qint32>>("depths"); // mm, file order
    QTest::addColumn<DepthOrder::Direction>("direction");
    QTest::addColumn<QVector<int>>("kept");

    const auto up = DepthOrder::Upward;
    const auto down = DepthOrder::Downward;
    QTest::newRow("none") << QVector<qint32>{} << up << QVector<int>{};
    QTest::newRow("one record") << QVector<qint32>{500} << up << QVector<int>{0};
    QTest::newRow("equal depths: the first stays") << QVector<qint32>{500, 500, 500} << up << QVector<int>{0};
    QTest::newRow("upward") << QVector<qint32>{3000, 2000, 1000} << up << QVector<int>{0, 1, 2};
    QTest::newRow("top-down") << QVector<qint32>{1000, 2000, 3000} << down << QVector<int>{0, 1, 2};
    QTest::newRow("two records top-down") << QVector<qint32>{3000, 4000} << down << QVector<int>{0, 1};
    QTest::newRow("a lone record back up: the later one goes")
        << QVector<qint32>{5000, 4000, 4500, 3000} << up << QVector<int>{0, 1, 3};
    QTest::newRow("top-down, a lone record back up")
        << QVector<qint32>{3000, 4000, 3500, 5000} << down << QVector<int>{0, 1, 3};
    QTest::newRow("equal to the record before") << QVector<qint32>{5000, 4000, 4000, 3000} << up
                                                << QVector<int>{0, 1, 3};
    QTest::newRow("first record at 0 m, then upward")
        << QVector<qint32>{0, 10000, 9900, 9800, 9700} << up << QVector<int>{1, 2, 3, 4};
    QTest::newRow("first record below the rest, then top-down")
        << QVector<qint32>{20000, 7100, 7200, 7300} << down << QVector<int>{1, 2, 3};
    QTest::newRow("one record in line, two out: the one goes")
        << QVector<qint32>{5000, 4000, 4600, 4300, 3000} << up << QVector<int>{0, 2, 3, 4};
    QTest::newRow("above the surface") << QVector<qint32>{-100, -200, -300} << up << QVector<int>{0, 1, 2};
    QTest::newRow("mostly top-down, two steps back")
        << QVector<qint32>{100, 200, 150, 300, 400, 350, 500} << down << QVector<int>{0, 1, 3, 4, 6};
}

void TestDepthOrder::recordsInLine()
{
    QFETCH(QVector<qint32>, depths);
    QFETCH(DepthOrder::Direction, direction);
    QFETCH(QVector<int>, kept);

    QCOMPARE(DepthOrder::of(depths), direction);
    QCOMPARE(DepthOrder::inLine(depths, direction), kept);
}

QTEST_GUILESS_MAIN(TestDepthOrder)
#include "tst_depthorder.moc"
