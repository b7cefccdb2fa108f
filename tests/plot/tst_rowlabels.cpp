/*
 * Checks labelTopBesideLine(), which finds the top of a label beside a line: on the wanted side,
 * else on the other, else past the labels in the way on the wanted side.
 */
#include "rowlabels.h"

#include <QtTest>

class TestRowLabels : public QObject
{
    Q_OBJECT

private slots:
    void labelBesideALineKeepsClearOfOthers_data();
    void labelBesideALineKeepsClearOfOthers();
};

void TestRowLabels::labelBesideALineKeepsClearOfOthers_data()
{
    QTest::addColumn<bool>("above");
    QTest::addColumn<QVector<double>>("taken");
    QTest::addColumn<double>("top");

    // A line at 100 and labels 12 pixels high.
    QTest::newRow("free above") << true << QVector<double>{} << 86.0;
    QTest::newRow("free below") << false << QVector<double>{} << 102.0;
    QTest::newRow("touching is free") << true << QVector<double>{74.0, 98.0} << 86.0;
    QTest::newRow("taken above") << true << QVector<double>{86.0} << 102.0;
    QTest::newRow("taken below") << false << QVector<double>{110.0} << 86.0;
    // Both sides taken: past every label it meets on its side, in a chain.
    QTest::newRow("both taken, a chain above") << true << QVector<double>{86.0, 102.0, 76.0, 60.0} << 48.0;
    QTest::newRow("both taken, below") << false << QVector<double>{86.0, 102.0} << 114.0;
}

void TestRowLabels::labelBesideALineKeepsClearOfOthers()
{
    QFETCH(bool, above);
    QFETCH(QVector<double>, taken);
    // The chain runs 86, then 74, which meets the label at 76, then 64, which meets the one at 60,
    // then 48.
    QTEST(labelTopBesideLine(100.0, above, 12, taken), "top");
}

QTEST_APPLESS_MAIN(TestRowLabels)
#include "tst_rowlabels.moc"
