/*
 * Checks the table of test regions: the text its cells show, the clicks that move the focus, the
 * edits that are reported and what a refresh keeps. Each test feeds a StrengthFixture with a given
 * number of regions to a new widget and calls updateTable() before it reads or edits cells. Signal
 * spies are attached after that first fill, so they count only what the step under test sends. In
 * the six ultrasonic columns an even column holds a distance and an odd one a time, and column / 2
 * is the measuring point.
 */
#include "cqregiondatatablewidget.h"
#include "datatablewidget.h"
#include "strengthfixture.h"

#include <QSignalSpy>
#include <QtTest>

// Qt Test runs the private slots by itself. A slot whose name ends in _data fills a table first,
// and the test of the same name then runs once for each row, reading its values by column name
// with QFETCH.
class TestCqRegionDataTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void cellsShowTheRegionValues_data();
    void cellsShowTheRegionValues();
    void clicksOnUltrasonicCellsMoveTheFocus_data();
    void clicksOnUltrasonicCellsMoveTheFocus();
    void typedValuesAreReported_data();
    void typedValuesAreReported();
    void refreshKeepsTheCurrentCell();
    void refreshOfAnEmptyListKeepsTheTable();
};

void TestCqRegionDataTableWidget::cellsShowTheRegionValues_data()
{
    QTest::addColumn<float>("distance");
    QTest::addColumn<float>("time");
    QTest::addColumn<float>("speed");
    QTest::addColumn<float>("rebound");
    QTest::addColumn<float>("value");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("measured") << 250.0f << 61.2f << 4.085f << 36.2f << 30.27f
                              << QStringList{"250.0", "61.2", "4.085", "30.3"};
    QTest::newRow("not computed") << NO_VALUE_F << NO_VALUE_F << NO_VALUE_F << NO_VALUE_F << NO_VALUE_F
                                  << QStringList{"", "", "", ""};
    // The evaluation stores 0 MPa for a region it has no strength for.
    QTest::newRow("no readings") << 250.0f << 61.2f << 4.085f << NO_VALUE_F << 0.0f
                                 << QStringList{"250.0", "61.2", "4.085", ""};
}

// Columns L1, T1, V and Va, then the strengths: a value that was not
// computed is an empty cell.
void TestCqRegionDataTableWidget::cellsShowTheRegionValues()
{
    QFETCH(float, distance);
    QFETCH(float, time);
    QFETCH(float, speed);
    QFETCH(float, rebound);
    QFETCH(float, value);
    QFETCH(QStringList, cells);

    StrengthFixture fixture(2);
    // This refers to the fixture's own region, so the values must be set before feed() and
    // updateTable() for the table to show them.
    WaveAnalyzeInfo &region = *fixture.regions.at(1);
    region.setMeasureDistance(0, distance);
    region.sectionResult[0][QuantityTime] = time;
    region.setSpeed(speed);
    // The plain and the amended value are set alike because columns 6 and 7 are compared with one
    // text, and so are the strengths in columns 8 and 9.
    region.setSpeedAmended(speed);
    region.setReboundAmended(rebound);
    region.setStrength(value);
    region.setStrengthAmended(value);
    CqRegionDataTableWidget view;
    fixture.feed(&view);
    view.updateTable(true);

    const DataTableWidget *table = view.table();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->columnCount(), 10);
    // Lengths, times and strengths have one decimal and speeds three: 30.27 is shown as "30.3",
    // 4.085 in full.
    QCOMPARE(table->item(1, 0)->text(), cells.at(0));
    QCOMPARE(table->item(1, 1)->text(), cells.at(1));
    QCOMPARE(table->item(1, 6)->text(), cells.at(2));
    QCOMPARE(table->item(1, 7)->text(), cells.at(2));
    QCOMPARE(table->item(1, 8)->text(), cells.at(3));
    QCOMPARE(table->item(1, 9)->text(), cells.at(3));
    // Column 5, the last time, can be typed into, while column 6, the first speed, cannot.
    QVERIFY(table->item(1, 5)->flags() & Qt::ItemIsEditable);
    QVERIFY(!(table->item(1, 6)->flags() & Qt::ItemIsEditable));
    QCOMPARE(table->item(1, 0)->textAlignment(), int(Qt::AlignCenter));
}

void TestCqRegionDataTableWidget::clicksOnUltrasonicCellsMoveTheFocus_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("point");

    QTest::newRow("L1") << 0 << 0;
    // Column 3 is the time of the second point: 3 / 2 = 1.
    QTest::newRow("T2") << 3 << 1;
    QTest::newRow("T3") << 5 << 2;
    // A point of -1 stands for a column without a measuring point, where no focus signal may come.
    QTest::newRow("V") << 6 << -1;
    QTest::newRow("strength") << 9 << -1;
}

void TestCqRegionDataTableWidget::clicksOnUltrasonicCellsMoveTheFocus()
{
    QFETCH(int, column);
    QFETCH(int, point);

    StrengthFixture fixture(5);
    CqRegionDataTableWidget view;
    fixture.feed(&view);
    view.updateTable(true);
    QSignalSpy focus(&view, &CqRegionDataTableWidget::focusWaveIndexChanged);

    // The table's signal is emitted directly, so no mouse position has to be worked out. Row 4 is
    // the last of the five regions.
    emit view.table()->selectedCellChanged(4, column);

    QCOMPARE(focus.count(), point < 0 ? 0 : 1);
    if (point >= 0)
        QCOMPARE(focus.first(), (QVariantList{4, point}));
}

void TestCqRegionDataTableWidget::typedValuesAreReported_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("distances");
    QTest::addColumn<int>("times");

    QTest::newRow("L1") << 0 << "12.5" << 1 << 0;
    QTest::newRow("T3") << 5 << "48.5" << 0 << 1;
    QTest::newRow("no number") << 0 << "abc" << 0 << 0;
    // An empty text is not taken as zero: nothing may be reported for it.
    QTest::newRow("empty") << 1 << "" << 0 << 0;
}

void TestCqRegionDataTableWidget::typedValuesAreReported()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, distances);
    QFETCH(int, times);

    StrengthFixture fixture(2);
    // Gives the cell a known text, "200.0", to return to when the typed text is refused.
    fixture.regions.at(0)->setMeasureDistance(0, 200.0f);
    CqRegionDataTableWidget view;
    fixture.feed(&view);
    view.updateTable(true);
    QSignalSpy distanceSpy(&view, &CqRegionDataTableWidget::holeDistanceChanged);
    QSignalSpy timeSpy(&view, &CqRegionDataTableWidget::sonicTimeChanged);

    DataTableWidget *table = view.table();
    table->setCurrentCell(0, column);
    table->item(0, column)->setData(Qt::EditRole, typed);

    QCOMPARE(distanceSpy.count(), distances);
    QCOMPARE(timeSpy.count(), times);
    // With no report expected this binds to timeSpy, but then the branch below does not read it.
    QSignalSpy &reported = distances ? distanceSpy : timeSpy;
    // For "48.5" in column 5 the arguments are region 0, point 5 / 2 = 2 and 48.5.
    if (distances + times > 0)
        QCOMPARE(reported.first(), (QVariantList{0, column / 2, typed.toFloat()}));
    else if (column == 0)
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("200.0"));
}

// The refresh after an edit keeps the cell the user is at, so that the next
// keys go on from there; what the refill writes is no edit. Opening a file
// starts without a current cell.
void TestCqRegionDataTableWidget::refreshKeepsTheCurrentCell()
{
    StrengthFixture fixture(3);
    CqRegionDataTableWidget view;
    fixture.feed(&view);
    view.updateTable(true);
    // Row 2, column 1 differs from the starting cell, so a refresh that jumped back to the first
    // cell would be noticed.
    view.table()->setCurrentCell(2, 1);
    QSignalSpy distanceSpy(&view, &CqRegionDataTableWidget::holeDistanceChanged);
    QSignalSpy timeSpy(&view, &CqRegionDataTableWidget::sonicTimeChanged);

    view.updateTable(false);

    QCOMPARE(view.table()->currentRow(), 2);
    QCOMPARE(view.table()->currentColumn(), 1);
    QCOMPARE(distanceSpy.count() + timeSpy.count(), 0);
    // The focus is kept apart from the current cell: it is still region 0 although the current
    // cell is in row 2.
    QCOMPARE(view.focusRegion(), 0);
    QCOMPARE(view.focusPoint(), 0);

    // The argument true stands for newly opened data and drops the current cell; false above kept
    // it.
    view.updateTable(true);
    QCOMPARE(view.table()->currentItem(), nullptr);
    QCOMPARE(distanceSpy.count() + timeSpy.count(), 0);
}

void TestCqRegionDataTableWidget::refreshOfAnEmptyListKeepsTheTable()
{
    StrengthFixture fixture(3);
    CqRegionDataTableWidget view;
    fixture.feed(&view);
    view.updateTable(true);
    // The qualified name calls the base class's clearData() even if the widget overrides it, so no
    // clearing of the table by an override takes part.
    view.ShowCqWaveWidgetBase::clearData();

    view.updateTable(true);

    // The three rows from the earlier fill and the focus on region 0 must outlast the refresh.
    QCOMPARE(view.table()->rowCount(), 3);
    QCOMPARE(view.focusRegion(), 0);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(TestCqRegionDataTableWidget)
#include "tst_cqregiondatatablewidget.moc"
