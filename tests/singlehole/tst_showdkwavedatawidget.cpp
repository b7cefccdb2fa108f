#include "datapagechecks.h"
#include "datatablewidget.h"
#include "dksampleinfodlg.h"
#include "focusindex.h"
#include "showdkwavedatawidget.h"

#include <QLineEdit>
#include <QtTest>

namespace {

// Points in file order, depth 500 mm * (slot + 1).
constexpr int depthStep = 500;

void loadPoints(ShowDkWaveDataWidget &page, int count)
{
    prependPoints(page, count, depthStep);
}

} // namespace

class TestShowDkWaveDataWidget : public QObject
{
    Q_OBJECT

private slots:
    void openFileEmitsSelectedFileThroughTheFileList();
    void isModifiedCombinesHeaderAndPointMarks_data();
    void isModifiedCombinesHeaderAndPointMarks();
    void listsHoldTheHandedOrderReversed();
    void selectedRangeAndFocusUseTheDataTable();
    void sampleDialogReportsChangedFields_data();
    void sampleDialogReportsChangedFields();
};

void TestShowDkWaveDataWidget::openFileEmitsSelectedFileThroughTheFileList()
{
    checkOpenFileEmitsSelectedFile<ShowDkWaveDataWidget>(QStringLiteral("hole.tmu"));
}

void TestShowDkWaveDataWidget::isModifiedCombinesHeaderAndPointMarks_data()
{
    addPointPageModifiedColumns();

    QTest::newRow("no header") << false << 1 << 3 << 0 << 0;
    QTest::newRow("no points, header changed") << true << 1 << 0 << -1 << 0;
    QTest::newRow("header only") << true << 1 << 3 << -1 << 2;
    QTest::newRow("last point only") << true << 0 << 3 << 2 << 1;
    QTest::newRow("header and first point") << true << 1 << 3 << 0 << 3;
}

void TestShowDkWaveDataWidget::isModifiedCombinesHeaderAndPointMarks()
{
    QFETCH(int, modifiedPoint);
    QFETCH(int, expected);

    ShowDkWaveDataWidget page;
    fillPointPageForModifiedRow(page, depthStep);
    if (expected & ShowDkWaveDataWidget::HeaderModified)
        QTest::ignoreMessage(QtDebugMsg, "文件头改变!");
    if (expected & ShowDkWaveDataWidget::PointsModified)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("波形数据被改变 ... %1").arg(modifiedPoint)));
    QCOMPARE(page.isModified(), expected);
}

void TestShowDkWaveDataWidget::listsHoldTheHandedOrderReversed()
{
    ShowDkWaveDataWidget page;
    loadPoints(page, 3);
    QCOMPARE(page.waveDataAt(0)->depth, 1500);
    QCOMPARE(page.waveGroupAt(2)->depth, 500);
    QVERIFY(page.waveDataAt(3).isNull());

    page.clearData();
    QVERIFY(page.isEmpty());
    QVERIFY(page.waveGroupList()->isEmpty());
}

void TestShowDkWaveDataWidget::selectedRangeAndFocusUseTheDataTable()
{
    ShowDkWaveDataWidget page;
    page.setFileHeader(FileHeaderPtr::create());
    loadPoints(page, 8);
    page.updateWaveWidget(true);
    auto *table = page.findChild<DataTableWidget *>();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 8);
    QCOMPARE(page.tableHeaderLabels().size(), 8);
    QCOMPARE(page.tableHeaderLabels().first(), QStringLiteral("测点序号"));

    page.setFocusWaveIndex(focusIndexOf(1, 5));
    QCOMPARE(table->currentRow(), 5);

    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(2, 0, 4, 0), true);
    int top = -1;
    int bottom = -1;
    page.selectedRange(&top, &bottom);
    QCOMPARE(top, 2);
    QCOMPARE(bottom, 4);
    // The table's new current row moves the focus within channel 2.
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(1, 4));
}

void TestShowDkWaveDataWidget::sampleDialogReportsChangedFields_data()
{
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expectedBits");

    QTest::newRow("unchanged") << "lEditPilingNumber" << "K1" << 0;
    QTest::newRow("project") << "lEditProjectName" << "新项目" << int(DkSampleInfoDlg::ProjectNameBit);
    QTest::newRow("hole number") << "lEditPilingNumber" << "K2" << int(DkSampleInfoDlg::HoleNumberBit);
    QTest::newRow("depth") << "lEditDepth" << "12.5" << int(DkSampleInfoDlg::DetectDepthBit);
    QTest::newRow("channel 2 distance not a number") << "lEditDistanceCh2" << "abc"
                                                     << int(DkSampleInfoDlg::DistanceCh2Bit);
}

void TestShowDkWaveDataWidget::sampleDialogReportsChangedFields()
{
    QFETCH(QString, editName);
    QFETCH(QString, typed);
    QFETCH(int, expectedBits);

    auto header = FileHeaderPtr::create();
    header->setPileNum(QStringLiteral("K1"));
    header->setDetectDepth(10.0f);
    header->setHoleDistance(1, 300);
    DkSampleInfoDlg dialog;
    dialog.setFileHeader(header);
    dialog.findChild<QLineEdit *>(editName)->setText(typed);

    int paramBits = -1;
    int ctrlBits = -1;
    QCOMPARE(dialog.isContentChanged(&paramBits, &ctrlBits), expectedBits != 0);
    QCOMPARE(paramBits, expectedBits);
    QCOMPARE(ctrlBits, 0);
    if (expectedBits == DkSampleInfoDlg::DistanceCh2Bit)
        QCOMPARE(header->holeDistance(1), 0);
}

QTEST_MAIN(TestShowDkWaveDataWidget)
#include "tst_showdkwavedatawidget.moc"
