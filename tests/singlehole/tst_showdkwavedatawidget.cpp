/*
 * Tests the single-hole data page, ShowDkWaveDataWidget, together with the sample dialog
 * DkSampleInfoDlg. The page tests fill a page, then either call a page method or emit the signal
 * of a nested view, and compare the page's state with that of the views below it. Focus is the
 * state they share: focusIndexOf() joins channel and point index in one number, and for channel 0
 * the tests expect the bare index. Filling has an order: header, points, then updateWaveWidget().
 * The dialog tests need no page and work on a header of their own.
 */
#include "datapagechecks.h"
#include "datatablewidget.h"
#include "dksampleinfodlg.h"
#include "focusindex.h"
#include "dkanalysiscurvewidget.h"
#include "dkanalysisinfowidget.h"
#include "dkcurvewidget.h"
#include "dkdatatablewidget.h"
#include "dkfocusedwavewidget.h"
#include "dkgraydatahelperwidget.h"
#include "dkgraydatawidget.h"
#include "dksinglewaveassistantwidget.h"
#include "dkwavelistassistantwidget.h"
#include "dkwavelistwidget.h"
#include "dkwavewidget.h"
#include "showdkwavedatawidget.h"
#include "showdkwavewidget.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Points in file order, depth 500 mm * (slot + 1).
constexpr int depthStep = 500;

void loadPoints(ShowDkWaveDataWidget &page, int count)
{
    // Points are prepended in file order, so the deepest one ends at index 0. With three points,
    // index 0 has depth 1500 and index 2 has depth 500.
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
    void sampleDialogCancelKeepsTheHeader();
    void viewFocusIsStoredWithItsChannelAndNotReported();
    void curveClickFocusesEveryView();
    void openingResetsThePageFocus();
    void viewTypesSwitchStackAndColumn();
    void pageOperationsReachTheViews();
};

void TestShowDkWaveDataWidget::openFileEmitsSelectedFileThroughTheFileList()
{
    checkOpenFileEmitsSelectedFile<ShowDkWaveDataWidget>(QStringLiteral("hole.tmu"));
}

void TestShowDkWaveDataWidget::isModifiedCombinesHeaderAndPointMarks_data()
{
    // The values in a row are: header present, header mark, number of points, index of the marked
    // point (-1 for none), expected result. The result adds 2 for the header and 1 for the points.
    addPointPageModifiedColumns();

    // Without a header the result is 0 although both marks are set; the next row shows the same
    // for a page without points.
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
    // ignoreMessage also fails the test if the message does not come, so it checks the debug
    // output. It has to be registered before isModified() runs.
    if (expected & ShowDkWaveDataWidget::HeaderModified)
        QTest::ignoreMessage(QtDebugMsg, "文件头改变!");
    // The text ends with the index of the marked point, for example 2 in the row for the last
    // point.
    if (expected & ShowDkWaveDataWidget::PointsModified)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("波形数据被改变 ... %1").arg(modifiedPoint)));
    QCOMPARE(page.isModified(), expected);
}

void TestShowDkWaveDataWidget::listsHoldTheHandedOrderReversed()
{
    ShowDkWaveDataWidget page;
    loadPoints(page, 3);
    // The group list must run in the same order as the point list, which is why the two are read
    // from opposite ends.
    QCOMPARE(page.waveDataAt(0)->depth, 1500);
    QCOMPARE(page.waveGroupAt(2)->depth, 500);
    // Index 3 is one past the end of three points and gives a null pointer, not a failed access.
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

    // The table has one row per point, so only the index part of the focus picks the row; channel
    // 1 does not shift it.
    page.setFocusWaveIndex(focusIndexOf(1, 5));
    QCOMPARE(table->currentRow(), 5);

    // Row 5 is selected by the focus change above. Without clearing it, the range could reach from
    // 2 to 5.
    table->clearSelection();
    // The arguments are top, left, bottom and right: rows 2 to 4 in the first column.
    table->setRangeSelected(QTableWidgetSelectionRange(2, 0, 4, 0), true);
    int top = -1;
    int bottom = -1;
    page.selectedRange(&top, &bottom);
    QCOMPARE(top, 2);
    QCOMPARE(bottom, 4);
    // The table's new current row becomes the focus; the table reports
    // channel 1.
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(0, 4));
}

// Rows that expect 0 either type the value the header already has or a text that is not a valid
// number for that field, such as "12.5" for a whole number.
void TestShowDkWaveDataWidget::sampleDialogReportsChangedFields_data()
{
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expectedBits");

    QTest::newRow("unchanged") << "lEditPilingNumber" << "K1" << 0;
    QTest::newRow("project") << "lEditProjectName" << "新项目" << int(DkSampleInfoDlg::ProjectNameBit);
    QTest::newRow("hole number") << "lEditPilingNumber" << "K2" << int(DkSampleInfoDlg::HoleNumberBit);
    QTest::newRow("depth") << "lEditDepth" << "12.5" << int(DkSampleInfoDlg::DetectDepthBit);
    QTest::newRow("channel 2 distance") << "lEditDistanceCh2" << "350" << int(DkSampleInfoDlg::DistanceCh2Bit);
    QTest::newRow("channel 2 distance not a number") << "lEditDistanceCh2" << "abc" << 0;
    QTest::newRow("zero calibration") << "lEditZeroCh1" << "7" << int(DkSampleInfoDlg::ZeroCh1Bit);
    QTest::newRow("zero calibration unchanged") << "lEditZeroCh2" << "4" << 0;
    QTest::newRow("zero calibration not whole") << "lEditZeroCh1" << "12.5" << 0;
    QTest::newRow("zero calibration empty") << "lEditZeroCh2" << "" << 0;
}

void TestShowDkWaveDataWidget::sampleDialogReportsChangedFields()
{
    QFETCH(QString, editName);
    QFETCH(QString, typed);
    QFETCH(int, expectedBits);

    auto header = FileHeaderPtr::create();
    // These are the starting values the rows are measured against: "K1" and the 4 of the second
    // calibration count as unchanged only because they are set here.
    header->setPileNum(QStringLiteral("K1"));
    header->setDetectDepth(10.0f);
    header->setSampleInterval(4);
    header->setHoleDistance(1, 300);
    header->setCalibZero(0, 3);
    header->setCalibZero(1, 4);
    DkSampleInfoDlg dialog;
    dialog.setFileHeader(header);
    // The edit is found by object name, so the names in the rows must match the dialog's. A wrong
    // one gives a null pointer.
    dialog.findChild<QLineEdit *>(editName)->setText(typed);

    // Starting at -1 shows that the dialog writes both results even when nothing changed.
    int paramBits = -1;
    int ctrlBits = -1;
    QCOMPARE(dialog.isContentChanged(&paramBits, &ctrlBits), expectedBits != 0);
    QCOMPARE(paramBits, expectedBits);
    QCOMPARE(ctrlBits, 0);
    // Channels count from 0 in the header, so the Ch2 edit belongs to index 1. The typed 350 has
    // reached the header by now, while "abc" leaves 300.
    QCOMPARE(header->holeDistance(1), expectedBits == DkSampleInfoDlg::DistanceCh2Bit ? 350 : 300);
    if (expectedBits == DkSampleInfoDlg::ZeroCh1Bit)
        QCOMPARE(header->calibZero(0), 7);
    // This holds in each row, also where the second calibration edit was emptied: the old value
    // stays.
    QCOMPARE(header->calibZero(1), 4);
}

void TestShowDkWaveDataWidget::sampleDialogCancelKeepsTheHeader()
{
    auto header = FileHeaderPtr::create();
    header->setPileNum(QStringLiteral("K1"));
    header->setDetectDepth(10.0f);
    header->setCalibZero(0, 3);
    DkSampleInfoDlg dialog;
    dialog.setFileHeader(header);
    dialog.findChild<QLineEdit *>(QStringLiteral("lEditDepth"))->setText(QStringLiteral("2"));
    dialog.findChild<QLineEdit *>(QStringLiteral("lEditZeroCh1"))->setText(QStringLiteral("9"));
    dialog.findChild<QLineEdit *>(QStringLiteral("lEditPilingNumber"))->setText(QStringLiteral("K9"));
    // After reject() the three typed values must neither be reported as changes nor be found in
    // the header.
    dialog.reject();

    int paramBits = -1;
    int ctrlBits = -1;
    QVERIFY(!dialog.isContentChanged(&paramBits, &ctrlBits));
    QCOMPARE(paramBits, 0);
    QCOMPARE(header->detectDepth(), 10.0f);
    QCOMPARE(header->calibZero(0), 3);
    QCOMPARE(header->pileNum(), QStringLiteral("K1"));
}

namespace {

// A page with a header and count points, as after opening a file.
void openPage(ShowDkWaveDataWidget &page, int count)
{
    // Two sections, so focus on channel 1 has a view to go to. The header is set before the points
    // and the refresh comes last.
    auto header = FileHeaderPtr::create();
    header->setSectionCount(2);
    page.setFileHeader(header);
    loadPoints(page, count);
    page.updateWaveWidget(true);
}

} // namespace

void TestShowDkWaveDataWidget::viewFocusIsStoredWithItsChannelAndNotReported()
{
    ShowDkWaveDataWidget page;
    openPage(page, 8);
    // Connected after the page is filled, so signals from opening do not count. It watches
    // customFirstPoint alone.
    QSignalSpy anySignal(&page, SIGNAL(customFirstPoint(int,int,int)));
    DkWaveListWidget *list = page.waveWidget()->waveWidget()->waveListWidget();
    // Stands for a click on a trace in the list view: channel 1, point 5.
    emit list->focusWaveIndexChanged(1, 5);
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(1, 5));
    // The views are compared with the bare point index, the page with the value that includes the
    // channel.
    QCOMPARE(page.waveWidget()->waveWidget()->grayDataWidget()->grayView(1)->focusWaveIndex(), qint64(5));
    QCOMPARE(page.waveWidget()->curveWidget()->focusWaveIndex(), qint64(5));
    // A second focus on the other channel shows that the stored channel is replaced, not kept from
    // the first.
    emit list->focusWaveIndexChanged(0, 3);
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(0, 3));
    QCOMPARE(anySignal.count(), 0);
}

void TestShowDkWaveDataWidget::curveClickFocusesEveryView()
{
    ShowDkWaveDataWidget page;
    openPage(page, 8);
    // The curve's signal carries a point index without a channel, and the page's focus becomes the
    // plain 6.
    emit page.waveWidget()->curveWidget()->curveWidget()->focusWaveIndexChanged(short(6));
    QCOMPARE(page.focusWaveIndex(), qint64(6));
    QCOMPARE(page.waveWidget()->waveWidget()->dataTableWidget()->focusWaveIndex(), qint64(6));
    QCOMPARE(page.waveWidget()->curveWidget()->infoWidget()->focusWaveIndex(), qint16(6));
}

void TestShowDkWaveDataWidget::openingResetsThePageFocus()
{
    ShowDkWaveDataWidget page;
    openPage(page, 8);
    // Point 7 would not exist among the three points loaded below, whose indexes end at 2.
    page.setFocusWaveIndex(focusIndexOf(1, 7));
    page.clearData();
    // Clearing keeps the focus; the next opening starts at channel 1, point 0.
    QCOMPARE(page.focusWaveIndex(), focusIndexOf(1, 7));
    loadPoints(page, 3);
    page.updateWaveWidget(true);
    QCOMPARE(page.focusWaveIndex(), qint64(0));
    QCOMPARE(page.waveWidget()->waveWidget()->waveListWidget()->listView(0)->focusWaveIndex(), qint64(0));
}

void TestShowDkWaveDataWidget::viewTypesSwitchStackAndColumn()
{
    ShowDkWaveDataWidget page;
    openPage(page, 4);
    DkWaveWidget *stack = page.waveWidget()->waveWidget();
    DkCurveWidget *column = page.waveWidget()->curveWidget();
    page.setFocusWaveIndex(focusIndexOf(1, 2));
    page.setViewType(3);
    // The page is never shown, so isVisible() would be false for every child. isHidden() tells
    // whether the child itself was hidden.
    QVERIFY(stack->isHidden());
    QVERIFY(!column->column()->isHidden());
    // Type 1 reverses type 3: the stack returns with its page 1 in front and the curve column goes
    // away.
    page.setViewType(1);
    QVERIFY(!stack->isHidden());
    QCOMPARE(stack->stackedWidget()->currentIndex(), 1);
    QVERIFY(column->column()->isHidden());
    // Type 4 is not accepted, and both the stored type and the visible page stay at 1.
    page.setViewType(4);
    QCOMPARE(page.viewType(), short(1));
    QCOMPARE(stack->stackedWidget()->currentIndex(), 1);
}

void TestShowDkWaveDataWidget::pageOperationsReachTheViews()
{
    ShowDkWaveDataWidget page;
    openPage(page, 6);
    DkWaveWidget *stack = page.waveWidget()->waveWidget();
    page.setWaveAmpScale(7.0f);
    QCOMPARE(stack->waveListWidget()->waveAmpScale(), 7.0f);
    QCOMPARE(stack->grayDataWidget()->waveAmpScale(), 7.0f);
    QCOMPARE(stack->focusedWaveWidget()->waveAmpScale(), 7.0f);
    page.setWaveSpaceScale(2.0f);
    QCOMPARE(stack->waveListWidget()->waveSpaceScale(), 2.0f);
    QCOMPARE(stack->grayDataWidget()->waveSpaceScale(), 2.0f);

    // mid() makes a new list, so the page is not handed its own list back. Five of six points
    // remain.
    const QList<WaveAnalyzeInfoPtr> edited = page.waveData()->mid(1);
    page.setWaveData(edited);
    QCOMPARE(stack->grayDataWidget()->waveCount(), 5);
    QCOMPARE(stack->dataTableWidget()->waveCount(), 5);
    QCOMPARE(stack->focusedWaveWidget()->waveView(1)->waveCount(), 5);
    QCOMPARE(page.waveWidget()->curveWidget()->curveWidget()->waveCount(), 5);
    QCOMPARE(page.waveCount(), 5);

    page.setFocusWaveIndex(focusIndexOf(1, 3));
    // The views of channel 0 take the whole focus value too, with channel 1 in it.
    QCOMPARE(stack->waveListWidget()->listView(0)->focusWaveIndex(), focusIndexOf(1, 3));
    QCOMPARE(stack->focusedWaveWidget()->waveView(0)->focusWaveIndex(), focusIndexOf(1, 3));
    QCOMPARE(page.waveWidget()->curveWidget()->focusWaveIndex(), focusIndexOf(1, 3));
}

QTEST_MAIN(TestShowDkWaveDataWidget)
#include "tst_showdkwavedatawidget.moc"
