/*
 * Tests the rebound table of CqAllDataTableWidget, where each region takes two table rows. The
 * standard decides the layout: 16 readings in two rows of 8 for standard 0, 10 in two rows of 5
 * otherwise. ReboundView holds fixture and widget; a test may change the regions first, then
 * show() feeds them and builds the table. After that the tests read cells, or edit cells and combo
 * boxes and watch which region, index and value the widget's signals report.
 */
#include "cqalldatatablewidget.h"
#include "datatablewidget.h"
#include "strengthevaluation.h"
#include "strengthfixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

namespace {

struct ReboundView
{
    ReboundView(int regions, int standard)
        : fixture(regions, standard)
    {
        // Fills exactly as many readings as the standard has cells for.
        for (int i = 0; i < regions; ++i)
            fixture.setReadings(i, standard == 0 ? 16 : 10);
    }

    // Builds the table without opening a window. Changes to the fixture that the table should
    // display have to come before this call.
    void show()
    {
        fixture.feed(&view);
        view.updateTable(true);
    }

    QComboBox *combo(int region, int column) const
    {
        // A region's combo boxes sit in the upper of its two rows: region 2 is found in row 4.
        // Where there is no combo box the result is null.
        return qobject_cast<QComboBox *>(view.table()->cellWidget(2 * region, column));
    }

    StrengthFixture fixture;
    CqAllDataTableWidget view;
};

QStringList captions(const DataTableWidget *table)
{
    QStringList list;
    for (int column = 0; column < table->columnCount(); ++column)
        list.append(table->horizontalHeaderItem(column)->text());
    return list;
}

} // namespace

class TestCqAllDataTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void layoutFollowsTheStandard_data();
    void layoutFollowsTheStandard();
    void cellsShowReadingsAndDroppedColours_data();
    void cellsShowReadingsAndDroppedColours();
    void typedReadingsMapToTheirIndex_data();
    void typedReadingsMapToTheirIndex();
    void combosReportTheirRegion_data();
    void combosReportTheirRegion();
    void rebuildReportsNothing();
    void emptyListKeepsTheTable();
};

void TestCqAllDataTableWidget::layoutFollowsTheStandard_data()
{
    // Columns are one for the region number, half of the readings, and seven for settings and
    // results: 1 + 8 + 7 = 16 and 1 + 5 + 7 = 13.
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("lastReadingCaption");

    QTest::newRow("CECS02-2005") << 0 << 16 << "R8\nR16";
    QTest::newRow("CECS02-2020") << 1 << 13 << "R5\nR10";
    // Any standard other than 0 follows CECS02-2020, as the evaluation does.
    QTest::newRow("unknown standard") << 7 << 13 << "R5\nR10";
}

void TestCqAllDataTableWidget::layoutFollowsTheStandard()
{
    QFETCH(int, standard);
    QFETCH(int, columns);
    QFETCH(QString, lastReadingCaption);

    ReboundView rebound(10, standard);
    rebound.show();
    const DataTableWidget *table = rebound.view.table();
    // Readings per table row: 16 - 8 = 8, or 13 - 8 = 5. As column 0 holds the region number, it
    // is also the column of the last reading.
    const int half = columns - 8;

    QCOMPARE(table->rowCount(), 20);
    QCOMPARE(table->columnCount(), columns);
    const QStringList shown = captions(table);
    QCOMPARE(shown.first(), QStringLiteral("测区"));
    QCOMPARE(shown.at(half), lastReadingCaption);
    QCOMPARE(shown.mid(half + 1),
             (QStringList{"测试角度", "测试方式", "测试面", "回弹平均\n值", "角度修正\n值", "测面修正\n值", "修正后回\n弹值"}));
    QVERIFY(table->verticalHeader()->isHidden());
    // Row 4 belongs to region index 2, which is displayed counting from 1.
    QCOMPARE(table->item(4, 0)->text(), QStringLiteral("3"));
    QCOMPARE(table->rowSpan(4, 0), 2);
    for (int column = half + 1; column <= half + 3; ++column) {
        QVERIFY(rebound.combo(2, column));
        QCOMPARE(table->rowSpan(4, column), 2);
    }
    QCOMPARE(rebound.combo(2, half + 1)->count(), 9);
    QCOMPARE(rebound.combo(2, half + 2)->itemText(2), QStringLiteral("角测"));
    QCOMPARE(rebound.combo(2, half + 3)->itemText(0), QStringLiteral("顶面"));
}

void TestCqAllDataTableWidget::cellsShowReadingsAndDroppedColours_data()
{
    // The dropped column is the number of readings left out at each end: 3 of 16 leaves 10 in the
    // middle, 1 of 10 leaves 8.
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("dropped");

    QTest::newRow("CECS02-2005") << 0 << 3;
    QTest::newRow("CECS02-2020") << 1 << 1;
}

// Readings 30, 31, ... in index order: the lowest are the first ones, the
// highest the last ones. Mean and corrections come from the evaluation.
void TestCqAllDataTableWidget::cellsShowReadingsAndDroppedColours()
{
    QFETCH(int, standard);
    QFETCH(int, dropped);

    ReboundView rebound(2, standard);
    // Header and regions get different angles. The "-90°" expected at the end comes from the
    // region's 8, which shows that the header's 4 is not displayed.
    rebound.fixture.header->setTestAngle(4);
    for (const WaveAnalyzeInfoPtr &region : qAsConst(rebound.fixture.regions)) {
        region->setTestAngle(8);
        evaluateRegionRebound(*rebound.fixture.header, region.data());
    }
    // Changed after the evaluation, so that region 1 has one invalid reading and no final value.
    // Both cells must stay empty, while region 0 keeps its full results.
    rebound.fixture.regions.at(1)->setReboundValid(1, 0);
    rebound.fixture.regions.at(1)->setReboundAmended(NO_VALUE_F);
    rebound.show();
    const DataTableWidget *table = rebound.view.table();
    const int readings = standard == 0 ? 16 : 10;
    const int half = readings / 2;
    // Index 9 of region 1 with 8 per row lies in row 2 + 9 / 8 = 3 and column 9 % 8 + 1 = 2.
    const auto cellOf = [table, half](int region, int index) {
        return table->item(2 * region + index / half, index % half + 1);
    };

    QCOMPARE(cellOf(0, 0)->text(), QStringLiteral("30.0"));
    // The first reading of the second row: 38.0 with 16 readings, 35.0 with 10.
    QCOMPARE(cellOf(0, half)->text(), QString::number(30 + half) + QStringLiteral(".0"));
    QCOMPARE(cellOf(1, 1)->text(), QString());
    for (int index = 0; index < readings; ++index) {
        const QBrush background = cellOf(0, index)->background();
        // With 16 readings, indexes 0 to 2 are yellow, 13 to 15 red, and the ones between have no
        // brush.
        if (index < dropped)
            QCOMPARE(background.color(), QColor(Qt::yellow));
        else if (index >= readings - dropped)
            QCOMPARE(background.color(), QColor(Qt::red));
        else
            QCOMPARE(background.style(), Qt::NoBrush);
    }
    const WaveAnalyzeInfo &region = *rebound.fixture.regions.at(0);
    QCOMPARE(table->item(0, half + 4)->text(), QString::number(double(region.reboundAvg()), 'f', 1));
    QCOMPARE(table->item(0, half + 5)->text(), QString::number(double(region.reboundAngleAmend()), 'f', 1));
    QCOMPARE(table->item(2, half + 7)->text(), QString());
    QCOMPARE(rebound.combo(0, half + 1)->currentText(), QStringLiteral("-90°"));
}

void TestCqAllDataTableWidget::typedReadingsMapToTheirIndex_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("index");

    // The index is the row within the region times the readings per row, plus column - 1. Row 3,
    // column 2 gives 1 * 8 + 1 = 9; the last data row, 5 and 5, gives 1 * 5 + 4 = 9.
    QTest::newRow("2005 second row") << 0 << 3 << 2 << 9;
    QTest::newRow("2005 first row") << 0 << 2 << 8 << 7;
    QTest::newRow("2020 second row") << 1 << 3 << 2 << 6;
    QTest::newRow("2020 last reading") << 1 << 5 << 5 << 9;
}

void TestCqAllDataTableWidget::typedReadingsMapToTheirIndex()
{
    QFETCH(int, standard);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, index);

    ReboundView rebound(3, standard);
    rebound.show();
    QSignalSpy spy(&rebound.view, &CqAllDataTableWidget::strReboundDataChanged);
    DataTableWidget *table = rebound.view.table();
    table->setCurrentCell(row, column);

    table->item(row, column)->setData(Qt::EditRole, QStringLiteral("36"));
    // Emptying the cell is the second edit, yet one signal is expected: a text without a number is
    // not reported as a reading.
    table->item(row, column)->setData(Qt::EditRole, QString());

    QCOMPARE(spy.count(), 1);
    // Row 3 belongs to region 3 / 2 = 1. The value arrives as a float.
    QCOMPARE(spy.first(), (QVariantList{row / 2, index, 36.0f}));
}

void TestCqAllDataTableWidget::combosReportTheirRegion_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("item");
    QTest::addColumn<QByteArray>("signalName");

    // Angle, method and face follow the readings, in columns 9 to 11 for standard 0 and 6 to 8
    // otherwise.
    QTest::newRow("2005 angle -45") << 0 << 9 << 6 << QByteArray("strTestAngleChanged");
    QTest::newRow("2020 angle -90") << 1 << 6 << 8 << QByteArray("strTestAngleChanged");
    QTest::newRow("2005 method") << 0 << 10 << 2 << QByteArray("strTestMethodChanged");
    QTest::newRow("2020 face") << 1 << 8 << 1 << QByteArray("strTestSideChanged");
}

void TestCqAllDataTableWidget::combosReportTheirRegion()
{
    QFETCH(int, standard);
    QFETCH(int, column);
    QFETCH(int, item);
    QFETCH(QByteArray, signalName);

    ReboundView rebound(4, standard);
    rebound.show();
    QSignalSpy angle(&rebound.view, &CqAllDataTableWidget::strTestAngleChanged);
    QSignalSpy method(&rebound.view, &CqAllDataTableWidget::strTestMethodChanged);
    QSignalSpy side(&rebound.view, &CqAllDataTableWidget::strTestSideChanged);

    // A combo box signals only when its index really changes, so a row has to pick an item other
    // than the one first shown.
    rebound.combo(2, column)->setCurrentIndex(item);

    // The sum over the three spies shows that the other two signals stay silent.
    QCOMPARE(angle.count() + method.count() + side.count(), 1);
    const QSignalSpy &reported = signalName == "strTestAngleChanged" ? angle
                               : signalName == "strTestMethodChanged" ? method
                                                                        : side;
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.first(), (QVariantList{2, item}));
}

void TestCqAllDataTableWidget::rebuildReportsNothing()
{
    ReboundView rebound(3, 0);
    // A value other than the first item, so that filling the new combo box during the rebuild
    // moves its index. That move must not be taken for user input.
    rebound.fixture.regions.at(1)->setTestMethod(2);
    rebound.show();
    rebound.view.table()->setCurrentCell(1, 1);
    // The spies start after the first build, so they cover the rebuild alone.
    QSignalSpy readings(&rebound.view, &CqAllDataTableWidget::strReboundDataChanged);
    QSignalSpy method(&rebound.view, &CqAllDataTableWidget::strTestMethodChanged);

    rebound.view.updateTable(false);

    QCOMPARE(readings.count(), 0);
    QCOMPARE(method.count(), 0);
    QCOMPARE(rebound.combo(1, 10)->currentIndex(), 2);
}

void TestCqAllDataTableWidget::emptyListKeepsTheTable()
{
    ReboundView rebound(3, 0);
    rebound.show();
    // The qualified call runs the base class version, which leaves the table as it is. The update
    // that follows finds no regions and must keep the 3 * 2 rows.
    rebound.view.ShowCqWaveWidgetBase::clearData();
    rebound.view.updateTable(false);
    QCOMPARE(rebound.view.table()->rowCount(), 6);

    // The widget's own clearData() removes the rows as well.
    rebound.view.clearData();
    QCOMPARE(rebound.view.table()->rowCount(), 0);
}

QTEST_MAIN(TestCqAllDataTableWidget)
#include "tst_cqalldatatablewidget.moc"
