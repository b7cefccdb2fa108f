#include "datapagechecks.h"
#include "datatablewidget.h"
#include "focusindex.h"
#include "showhvrwavedatawidget.h"

#include <QtTest>

namespace {

// Points in file order, depth 1000 mm * (slot + 1).
constexpr int depthStep = 1000;

void loadPoints(ShowHvrWaveDataWidget &page, int count)
{
    prependPoints(page, count, depthStep);
}

} // namespace

class TestShowHvrWaveDataWidget : public QObject
{
    Q_OBJECT

private slots:
    void openFileEmitsSelectedFileThroughTheFileList();
    void isModifiedCombinesHeaderAndPointMarks_data();
    void isModifiedCombinesHeaderAndPointMarks();
    void listsHoldReverseFileOrder();
    void selectedRangeComesFromTheDataTable();
    void focusFollowsTableAndSection();
    void clearDataKeepsHeaderAndNames();
    void unknownViewTypeIsIgnored();
};

void TestShowHvrWaveDataWidget::openFileEmitsSelectedFileThroughTheFileList()
{
    checkOpenFileEmitsSelectedFile<ShowHvrWaveDataWidget>(QStringLiteral("p1.tmu"));
}

void TestShowHvrWaveDataWidget::isModifiedCombinesHeaderAndPointMarks_data()
{
    addPointPageModifiedColumns();

    QTest::newRow("no header") << false << 1 << 4 << 2 << 0;
    QTest::newRow("no points, header changed") << true << 1 << 0 << -1 << 0;
    QTest::newRow("nothing changed") << true << 0 << 4 << -1 << 0;
    QTest::newRow("header only") << true << 1 << 4 << -1 << 2;
    QTest::newRow("third point only") << true << 0 << 4 << 2 << 1;
    QTest::newRow("header and third point") << true << 7 << 4 << 2 << 3;
}

void TestShowHvrWaveDataWidget::isModifiedCombinesHeaderAndPointMarks()
{
    QFETCH(int, modifiedPoint);
    QFETCH(int, expected);

    ShowHvrWaveDataWidget page;
    fillPointPageForModifiedRow(page, depthStep);
    if (expected & ShowHvrWaveDataWidget::PointsModified)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("波形数据被改变 ... %1").arg(modifiedPoint)));
    QCOMPARE(page.isModified(), expected);
}

void TestShowHvrWaveDataWidget::listsHoldReverseFileOrder()
{
    ShowHvrWaveDataWidget page;
    loadPoints(page, 3);

    QCOMPARE(page.waveCount(), 3);
    QCOMPARE(page.waveGroupCount(), 3);
    QCOMPARE(page.waveDataAt(0)->depth, 3000);
    QCOMPARE(page.waveDataAt(2)->depth, 1000);
    QCOMPARE(page.waveGroupAt(0)->depth, 3000);
    QVERIFY(page.waveDataAt(3).isNull());
    QVERIFY(page.waveGroupAt(-1).isNull());

    QList<WaveGroupPtr> held = *page.waveGroupList();
    page.setWaveGroupList(held);
    QVERIFY(page.waveGroupList()->isSharedWith(held));
}

void TestShowHvrWaveDataWidget::selectedRangeComesFromTheDataTable()
{
    ShowHvrWaveDataWidget page;
    page.setFileHeader(FileHeaderPtr::create());
    loadPoints(page, 10);
    page.updateWaveWidget(true);
    auto *table = page.findChild<DataTableWidget *>();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 10);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("10.00"));

    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(3, 0, 7, 0), true);
    int first = -1;
    int last = -1;
    page.selectedRange(&first, &last);

    QCOMPARE(first, 3);
    QCOMPARE(last, 7);
    QCOMPARE(table->currentRow(), 7);
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(0, 7));
}

void TestShowHvrWaveDataWidget::focusFollowsTableAndSection()
{
    ShowHvrWaveDataWidget page;
    page.setFileHeader(FileHeaderPtr::create());
    loadPoints(page, 10);
    page.updateWaveWidget(true);
    auto *table = page.findChild<DataTableWidget *>();

    page.setFocusWaveIndex(focusIndexOf(1, 7));
    QCOMPARE(table->currentRow(), 7);

    page.switchSection(3);
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(3, 7));
    page.switchSection(3);
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(3, 7));

    // A newly opened file starts at section 0, point 0.
    page.updateWaveWidget(true);
    QCOMPARE(page.focusWaveIndex(), qint64(0));
}

void TestShowHvrWaveDataWidget::clearDataKeepsHeaderAndNames()
{
    ShowHvrWaveDataWidget page;
    auto header = FileHeaderPtr::create();
    page.setFileHeader(header);
    page.setFileDir(QStringLiteral("/data"));
    page.setFileName(QStringLiteral("/data/p1.tmu"));
    loadPoints(page, 2);

    page.clearData();

    QVERIFY(page.isEmpty());
    QCOMPARE(page.waveGroupCount(), 0);
    QCOMPARE(*page.fileHeader(), header);
    QCOMPARE(page.fileDir(), QStringLiteral("/data"));
    QCOMPARE(page.fileName(), QStringLiteral("/data/p1.tmu"));
}

void TestShowHvrWaveDataWidget::unknownViewTypeIsIgnored()
{
    ShowHvrWaveDataWidget page;
    page.setViewType(4);
    page.setViewType(5);
    page.setViewType(-1);
    QCOMPARE(page.viewType(), short(4));
}

QTEST_MAIN(TestShowHvrWaveDataWidget)
#include "tst_showhvrwavedatawidget.moc"
