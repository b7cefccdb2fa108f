/*
 * Checks the result table at two levels: the row texts built from a single record, and the widget
 * that fills its rows from a list and follows the focus. Table cells are copies of the records, so
 * an edited record shows up after a refill. Refreshing with an empty list and clearing the widget
 * are different operations with different results.
 */
#include "datatablewidget.h"
#include "dkdatatablewidget.h"
#include "dkviewfixture.h"
#include "singleholetablerows.h"

#include <QtTest>

class TestDkDataTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void rowTexts_data();
    void rowTexts();
    void rowsFollowTheListAndTheFocus();
    void emptyListKeepsTheTable();
    void selectionReportsChannelZero();
};

void TestDkDataTableWidget::rowTexts_data()
{
    QTest::addColumn<float>("t1");
    QTest::addColumn<float>("t2");
    QTest::addColumn<QString>("difference");
    // The first two rows swap the times and expect the same 2.3, so the difference carries no
    // sign. An unset time gives an empty cell.
    QTest::newRow("first later") << 120.5f << 118.2f << "2.3";
    QTest::newRow("second later") << 118.2f << 120.5f << "2.3";
    QTest::newRow("unset time") << -100.0f << 118.2f << "";
}

void TestDkDataTableWidget::rowTexts()
{
    QFETCH(float, t1);
    QFETCH(float, t2);
    WaveAnalyzeInfoPtr point = singleHolePoint(12340, 512);
    point->holeDistance[0] = 1000;
    point->holeDistanceAmend[0] = 5;
    point->holeDistance[1] = 1500;
    point->holeDistanceAmend[1] = 0;
    point->sectionResult[0][2] = t1;
    point->sectionResult[1][2] = t2;
    point->sectionResult[0][6] = 4250.0f;
    const QStringList row = singleHoleRow(*point);
    QCOMPARE(row.size(), 7);
    QCOMPARE(row.at(0), QString("12.34"));
    // The table subtracts the correction from the spacing, 1000 - 5 = 995, unlike the info panel,
    // which shows the raw value.
    QCOMPARE(row.at(1), QString("995"));
    QCOMPARE(row.at(3), QString("1500"));
    QTEST(row.at(5), "difference");
    QCOMPARE(row.at(6), QString("4.250"));
}

void TestDkDataTableWidget::rowsFollowTheListAndTheFocus()
{
    DkDataTableWidget table;
    table.setWaveData(burstPoints(6, 1000, 500, 512));
    table.updateWaveWidget(true);
    QCOMPARE(table.table()->rowCount(), 6);
    // Row 2 lies at 1000 + 2 * 500 = 2000 mm.
    QCOMPARE(table.table()->item(2, 0)->text(), QString("2.00"));
    QCOMPARE(table.table()->editTriggers(), QAbstractItemView::NoEditTriggers);
    table.setFocusWaveIndex(4);
    QCOMPARE(table.table()->currentRow(), 4);
    // New channel bits refill the table from the records.
    table.waveDataAt(1)->depth = 7770;
    // Row 4 was focused with channel bits 0. The new index 65537 has channel bits 1, which
    // triggers the refill that brings in the edited depth.
    table.setFocusWaveIndex((1 << 16) | 1);
    QCOMPARE(table.table()->item(1, 0)->text(), QString("7.77"));
    QCOMPARE(table.table()->currentRow(), 1);
    QCOMPARE(table.headerLabels().first(), QString("测点序号"));
}

void TestDkDataTableWidget::emptyListKeepsTheTable()
{
    DkDataTableWidget table;
    table.setWaveData(burstPoints(3, 1000, 500, 512));
    table.updateWaveWidget(true);
    table.clearWaveData();
    // A refresh with no points leaves the three old rows standing; clearData is the call that
    // removes them.
    table.updateWaveWidget(true);
    QCOMPARE(table.table()->rowCount(), 3);
    table.clearData();
    QCOMPARE(table.table()->rowCount(), 0);
}

void TestDkDataTableWidget::selectionReportsChannelZero()
{
    DkDataTableWidget table;
    table.setWaveData(burstPoints(5, 1000, 500, 512));
    table.updateWaveWidget(true);
    table.setFocusWaveIndex((1 << 16) | 0);
    QSignalSpy chosen(&table, SIGNAL(focusWaveIndexChanged(int, int)));
    table.onSelectedChanged(3);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 0);
    // The row is packed with the channel bits of the current focus, 65536 + 3, while the first
    // signal argument stays 0.
    QCOMPARE(chosen.at(0).at(1).toInt(), (1 << 16) | 3);
    QCOMPARE(table.focusWaveIndex(), qint64((1 << 16) | 0)); // stored only when handed back
}

QTEST_MAIN(TestDkDataTableWidget)
#include "tst_dkdatatablewidget.moc"
