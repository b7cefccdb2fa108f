/*
 * Checks the table view from the outside: points and a file header go in, and the tests read back
 * cell text, colours, edit flags and signals. Every test goes through load(), which passes header,
 * points and focus before asking for the update that fills the table. Qt Test runs init() before
 * each test function and each data row, so a changed cell or a moved focus does not reach the next
 * case.
 */
#include "datatablewidget.h"
#include "focusindex.h"
#include "hvrdatatablewidget.h"
#include "pointlistedit.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The one section that makePoint() and headerWithCriticals() fill. Other sections keep the
// defaults of a new record, which the focus test relies on when it switches to section 0.
constexpr int section = 2;

// Depth is in millimetres and speed is a thousand times the number shown in the table: 12250
// appears as 12.25 and 3450 as 3.450. The distance cell shows 800 less the amendment of 20, so
// 780.
WaveAnalyzeInfoPtr makePoint(int depthMm, float speed, float amplitude)
{
    auto point = WaveAnalyzeInfoPtr::create();
    point->depth = depthMm;
    point->holeDistance[section] = 800;
    point->holeDistanceAmend[section] = 20;
    point->sectionResult[section][QuantityTime] = 231.4f;
    point->sectionResult[section][QuantitySpeed] = speed;
    point->sectionResult[section][QuantityAmplitude] = amplitude;
    point->sectionResult[section][QuantityFrequency] = 35300.0f;
    point->sectionResult[section][QuantityPsd] = 1.234f;
    // One nonzero sample gives the record a wave, which sets it apart from a cleared point, whose
    // values the table leaves empty.
    point->wave[section][40] = 1200;
    return point;
}

// The critical speed is given in thousands of the unit the points use, so 3.5 here is the limit
// for a point speed of 3500. Amplitude uses the same unit on both sides.
FileHeaderPtr headerWithCriticals(float speedKmS, float amplitudeDb)
{
    auto header = FileHeaderPtr::create();
    QuantityStats speed;
    speed.critical = speedKmS;
    header->setQuantityStats(section, QuantitySpeed, speed);
    QuantityStats amplitude;
    amplitude.critical = amplitudeDb;
    header->setQuantityStats(section, QuantityAmplitude, amplitude);
    return header;
}

} // namespace

class TestHvrDataTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cellsShowTheFocusedSection();
    void cellsBelowCriticalAreMarked_data();
    void cellsBelowCriticalAreMarked();
    void editsOfSkippedPointsAreRefused_data();
    void editsOfSkippedPointsAreRefused();
    void focusWithinSectionOnlySelects();
    void emptyListKeepsTheTable();
    void clearedPointShowsNoValues();

private:
    void load(const QList<WaveAnalyzeInfoPtr> &points);
    QTableWidgetItem *cell(int row, int column) const;

    QScopedPointer<HvrDataTableWidget> m_view;
    DataTableWidget *m_table = nullptr;
};

void TestHvrDataTableWidget::init()
{
    // Replacing the view deletes the previous one together with its child table, so m_table has to
    // be looked up again straight afterwards.
    m_view.reset(new HvrDataTableWidget);
    m_table = m_view->findChild<DataTableWidget *>();
    QVERIFY(m_table);
}

// The focus is set before the update, and the update gets false so that it keeps this focus. With
// true the focus would go back to index 0, and the cells would show section 0 instead of the
// filled one.
void TestHvrDataTableWidget::load(const QList<WaveAnalyzeInfoPtr> &points)
{
    m_view->setFileHeader(headerWithCriticals(3.5f, 90.0f));
    m_view->setWaveData(points);
    m_view->setFocusWaveIndex(focusIndexOf(section, 0));
    m_view->updateWaveWidget(false);
}

// Callers dereference the result unchecked, so the row and column must already have been filled
// through load().
QTableWidgetItem *TestHvrDataTableWidget::cell(int row, int column) const
{
    return m_table->item(row, column);
}

void TestHvrDataTableWidget::cellsShowTheFocusedSection()
{
    load({makePoint(12250, 3450.0f, 95.5f), makePoint(12500, -100.0f, -100.0f)});

    QCOMPARE(m_table->rowCount(), 2);
    const QStringList expected{"12.25", "780", "231.4", "3.450", "95.5", "35.3", "1.23"};
    for (int column = 0; column < expected.size(); ++column)
        QCOMPARE(cell(0, column)->text(), expected.at(column));
    // A value never computed shows as an empty cell.
    QCOMPARE(cell(1, 3)->text(), QString());
    QCOMPARE(cell(1, 4)->text(), QString());
    // The same point does have a time, so emptiness is decided for each value and not for the
    // whole row.
    QCOMPARE(cell(1, 2)->text(), QStringLiteral("231.4"));
    QCOMPARE(m_table->headerLabels().value(0), QStringLiteral("测点序号"));
    QVERIFY(cell(0, 2)->flags() & Qt::ItemIsEditable);
    QVERIFY(!(cell(0, 3)->flags() & Qt::ItemIsEditable));
}

void TestHvrDataTableWidget::cellsBelowCriticalAreMarked_data()
{
    QTest::addColumn<float>("speed");
    QTest::addColumn<float>("amplitude");
    QTest::addColumn<bool>("speedMarked");
    QTest::addColumn<bool>("amplitudeMarked");

    QTest::newRow("below both") << 3450.0f << 89.9f << true << true;
    // Marking needs a value strictly below the limit: 3500 against 3.5 times 1000 is equal and
    // stays unmarked.
    QTest::newRow("equal to both") << 3500.0f << 90.0f << false << false;
    QTest::newRow("above both") << 4200.0f << 100.0f << false << false;
    // As a plain number -100 lies below both limits, so this row fails if the comparison forgets
    // to leave out values never computed.
    QTest::newRow("no value") << -100.0f << -100.0f << false << false;
}

void TestHvrDataTableWidget::cellsBelowCriticalAreMarked()
{
    QFETCH(float, speed);
    QFETCH(float, amplitude);
    QFETCH(bool, speedMarked);
    QFETCH(bool, amplitudeMarked);

    // The point under test sits in row 1, while row 0 stays above both limits. A mark put on the
    // wrong row would show up there.
    load({makePoint(1000, 4000.0f, 100.0f), makePoint(2000, speed, amplitude)});

    const QColor red(Qt::red);
    QCOMPARE(cell(1, 3)->background().color() == red, speedMarked);
    QCOMPARE(cell(1, 4)->background().color() == red, amplitudeMarked);
    QVERIFY(cell(0, 3)->background().color() != red);
    QVERIFY(cell(1, 2)->background().color() != red);
}

void TestHvrDataTableWidget::editsOfSkippedPointsAreRefused_data()
{
    QTest::addColumn<bool>("skipped");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown");

    QTest::newRow("amplitude of a normal point") << false << 4 << QStringLiteral("55.5");
    QTest::newRow("time of a normal point") << false << 2 << QStringLiteral("55.5");
    QTest::newRow("amplitude of a skipped point") << true << 4 << QStringLiteral("95.5");
    QTest::newRow("time of a skipped point") << true << 2 << QStringLiteral("231.4");
}

void TestHvrDataTableWidget::editsOfSkippedPointsAreRefused()
{
    QFETCH(bool, skipped);
    QFETCH(int, column);
    QFETCH(QString, shown);

    auto point = makePoint(2000, 4000.0f, 95.5f);
    point->sectionSkip[section] = skipped;
    load({makePoint(1000, 4000.0f, 100.0f), point});
    // The spy starts after load(), so only signals caused by the edit below are counted.
    QSignalSpy edits(m_view.data(), SIGNAL(measurePointDataChanged(int, int, float)));

    // As after a double click and typing: the edited cell is the current one.
    m_table->setCurrentCell(1, column);
    cell(1, column)->setData(Qt::EditRole, QStringLiteral("55.5"));

    // setData() has already put 55.5 into the item, so a refused edit passes only if the view
    // writes the stored value back, for example 95.5.
    QCOMPARE(cell(1, column)->text(), shown);
    if (skipped) {
        QCOMPARE(edits.count(), 0);
    } else {
        QCOMPARE(edits.count(), 1);
        QCOMPARE(edits.at(0), QVariantList({1, column, 55.5f}));
    }
}

void TestHvrDataTableWidget::focusWithinSectionOnlySelects()
{
    load({makePoint(1000, 4000.0f, 100.0f), makePoint(2000, 3000.0f, 80.0f), makePoint(3000, 4000.0f, 95.0f)});
    QSignalSpy focus(m_view.data(), SIGNAL(focusWaveIndexChanged(qlonglong)));

    // Stands in for the user choosing the third row. The view has to combine the row with its
    // current section to get the new focus index.
    emit m_table->selectedChanged(2);
    QCOMPARE(focus.count(), 1);
    QCOMPARE(focus.at(0).at(0).toLongLong(), focusIndexOf(section, 2));
    QCOMPARE(m_view->focusWaveIndex(), focusIndexOf(section, 2));

    // Within the section the cells stay as they are; another section refills.
    cell(0, 0)->setText(QStringLiteral("kept"));
    // A refill would write the depth over the marker text in cell (0, 0), so its survival shows
    // that only the selection moved.
    m_view->setFocusWaveIndex(focusIndexOf(section, 1));
    QCOMPARE(m_table->currentRow(), 1);
    QCOMPARE(cell(0, 0)->text(), QStringLiteral("kept"));

    m_view->setFocusWaveIndex(focusIndexOf(0, 2));
    QCOMPARE(m_table->currentRow(), 2);
    QCOMPARE(cell(0, 0)->text(), QStringLiteral("1.00"));
    // A new record has no tube distance in section 0.
    QCOMPARE(cell(1, 1)->text(), QStringLiteral("-100"));

    // Passing true gives up the focus on row 2 and starts again at index 0, and the selected row
    // has to follow.
    m_view->updateWaveWidget(true);
    QCOMPARE(m_view->focusWaveIndex(), qint64(0));
    QCOMPARE(m_table->currentRow(), 0);
}

void TestHvrDataTableWidget::emptyListKeepsTheTable()
{
    load({makePoint(1000, 4000.0f, 100.0f)});
    // An empty list followed by an update leaves the old row standing; only clearData() below
    // removes it.
    m_view->setWaveData({});
    m_view->updateWaveWidget(true);
    QCOMPARE(m_table->rowCount(), 1);

    m_view->clearData();
    QCOMPARE(m_table->rowCount(), 0);
    QVERIFY(m_view->isEmpty());
}

// A cleared point has no wave: its values are no measurements and show as
// empty cells, unmarked, as values never computed do; what it stores stays.
void TestHvrDataTableWidget::clearedPointShowsNoValues()
{
    // Points and wave groups are filled in step, one group for each point, so that an index means
    // the same point in both lists.
    PointLists lists;
    for (int depth : {1000, 2000, 3000}) {
        lists.points << makePoint(depth, 3000.0f, 80.0f);
        lists.groups << WaveGroupPtr::create();
    }
    clearPointWaves(&lists, 1, 1);
    load(lists.points);

    // Depth and distance do not depend on the wave and remain, while the five measured quantities
    // go blank. The uncleared row after it proves that the clearing stopped at row 1.
    const QStringList cleared{"2.00", "780", "", "", "", "", ""};
    const QStringList measured{"3.00", "780", "231.4", "3.000", "80.0", "35.3", "1.23"};
    for (int column = 0; column < cleared.size(); ++column) {
        QCOMPARE(cell(1, column)->text(), cleared.at(column));
        QCOMPARE(cell(2, column)->text(), measured.at(column));
    }
    QVERIFY(cell(1, 3)->background().color() != QColor(Qt::red));
    QVERIFY(cell(2, 3)->background().color() == QColor(Qt::red));
    // The stored speed is 0 and not -100, so the blank cell cannot come from the rule for values
    // never computed. Zero is also below the limit of 3500, yet the cell must stay unmarked.
    QCOMPARE(lists.points.at(1)->sectionResult[section][QuantitySpeed], 0.0f);

    // Its refused edit shows the empty cell again.
    m_table->setCurrentCell(1, 2);
    cell(1, 2)->setData(Qt::EditRole, QStringLiteral("55.5"));
    QCOMPARE(cell(1, 2)->text(), QString());
}

QTEST_MAIN(TestHvrDataTableWidget)
#include "tst_hvrdatalistwidget.moc"
