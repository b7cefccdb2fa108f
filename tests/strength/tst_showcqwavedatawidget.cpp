/*
 * Exercises the page for strength files and the sample info dialog. loadRegions fills a page with
 * regions of known speeds, and openRegions wraps it in the order of a file being opened: clear,
 * set the header, append the regions, refresh. The page tests then act on one panel, by an edit,
 * an emitted signal or a setter, and compare the focus and the signals that the page and its other
 * panels show. The dialog tests need a header alone; they read and fill the line edits by object
 * name and check the reported change bits and the stored texts.
 */
#include "cqalldatatablewidget.h"
#include "cqregiondatatablewidget.h"
#include "cqsampleinfodlg.h"
#include "cqsinglewavehelperwidget.h"
#include "datapagechecks.h"
#include "datatablewidget.h"
#include "scriptedmenus.h"
#include "showcqinfowidget.h"
#include "showcqwavedatawidget.h"
#include "showcqwavewidget.h"
#include "strengthfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Regions in file order with speeds 4.0, 4.1, ... km/s.
void loadRegions(ShowCqWaveDataWidget &page, int count)
{
    // Groups and analysis records are appended in step, so that one index finds both for a region.
    // The speeds tell the regions apart: slot 2 gets 4.0 + 0.1 * 2 = 4.2.
    for (int slot = 0; slot < count; ++slot) {
        auto region = WaveAnalyzeInfoPtr::create(WaveAnalyzeInfo::StrengthRecord);
        region->setSpeed(4.0f + 0.1f * float(slot));
        page.appendWaveGroup(WaveGroupPtr::create());
        page.appendWaveData(region);
    }
}

// A page showing count regions as the main window opens a file.
void openRegions(ShowCqWaveDataWidget &page, int count, int standard = 0)
{
    // The header announces as many regions as are appended further down. Clearing comes first so
    // that a second call on the same page starts from nothing; reopeningPutsTheFocusBack relies on
    // this when it opens 5 regions and then 3.
    auto header = FileHeaderPtr::create();
    header->setWaveCount(count);
    header->setCheckStandard(standard);
    page.clearData();
    page.setFileHeader(header);
    loadRegions(page, count);
    page.updateWaveWidget(true);
}

} // namespace

class TestShowCqWaveDataWidget : public QObject
{
    Q_OBJECT

private slots:
    void openFileEmitsSelectedFileThroughTheFileList();
    void isModifiedReadsTheStrengthChangeByte_data();
    void isModifiedReadsTheStrengthChangeByte();
    void regionsKeepFileOrder();
    void exportTitlesFollowTheStandard_data();
    void exportTitlesFollowTheStandard();
    void everyConnectionIsMade();
    void signalsOfThePanelsReachThePage();
    void regionTableClicksMoveTheFocus();
    void currentRegionMovesEveryView();
    void reopeningPutsTheFocusBack();
    void sampleDialogShowsTheHeader();
    void sampleDialogWritesChangedTexts_data();
    void sampleDialogWritesChangedTexts();
};

void TestShowCqWaveDataWidget::openFileEmitsSelectedFileThroughTheFileList()
{
    checkOpenFileEmitsSelectedFile<ShowCqWaveDataWidget>(QStringLiteral("beam.tmu"));
}

void TestShowCqWaveDataWidget::isModifiedReadsTheStrengthChangeByte_data()
{
    // The expected value is a bit mask: 2 for the header, 1 for the regions, 3 for both.
    QTest::addColumn<bool>("withHeader");
    QTest::addColumn<int>("strengthChanged");
    QTest::addColumn<int>("crossHoleChanged");
    QTest::addColumn<int>("regionCount");
    QTest::addColumn<QList<int>>("modifiedRegions");
    QTest::addColumn<int>("expected");

    // Without a header the answer is 0 although region 1 is marked, and in the next row the header
    // byte counts for nothing while there are no regions.
    QTest::newRow("no header") << false << 1 << 0 << 2 << QList<int>{1} << 0;
    QTest::newRow("no regions") << true << 1 << 0 << 0 << QList<int>{} << 0;
    QTest::newRow("cross-hole byte is not the strength one") << true << 0 << 1 << 2 << QList<int>{} << 0;
    QTest::newRow("header") << true << 1 << 0 << 2 << QList<int>{} << 2;
    QTest::newRow("region") << true << 0 << 0 << 2 << QList<int>{1} << 1;
    // Regions 2 and 5 are both marked, and the awaited message names the first of them, 2.
    QTest::newRow("both, first marked region logged") << true << 1 << 0 << 6 << QList<int>{2, 5} << 3;
}

void TestShowCqWaveDataWidget::isModifiedReadsTheStrengthChangeByte()
{
    QFETCH(bool, withHeader);
    QFETCH(int, strengthChanged);
    QFETCH(int, crossHoleChanged);
    QFETCH(int, regionCount);
    QFETCH(QList<int>, modifiedRegions);
    QFETCH(int, expected);

    ShowCqWaveDataWidget page;
    if (withHeader) {
        auto header = FileHeaderPtr::create();
        header->setStrengthHeaderChanged(quint8(strengthChanged));
        header->setHeaderChanged(quint8(crossHoleChanged));
        page.setFileHeader(header);
    }
    loadRegions(page, regionCount);
    for (int region : modifiedRegions)
        page.waveDataAt(region)->modified = 1;
    // The messages have to be announced before isModified runs. QTest fails a test whose announced
    // message does not arrive, so these lines check the log along with the mask.
    if (expected & ShowCqWaveDataWidget::HeaderModified)
        QTest::ignoreMessage(QtDebugMsg, "文件头改变!");
    // first() needs a list with an entry, which holds for the rows with the region bit: they mark
    // {1} and {2, 5}.
    if (expected & ShowCqWaveDataWidget::RegionsModified)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("波形数据被改变 ... %1").arg(modifiedRegions.first())));
    QCOMPARE(page.isModified(), expected);
}

void TestShowCqWaveDataWidget::regionsKeepFileOrder()
{
    ShowCqWaveDataWidget page;
    loadRegions(page, 3);
    QCOMPARE(page.waveCount(), 3);
    // QCOMPARE allows floats a small relative tolerance, so 4.0f + 0.1f * 2 need not equal 4.2f to
    // the last bit.
    QCOMPARE(page.waveDataAt(0)->speed(), 4.0f);
    QCOMPARE(page.waveDataAt(2)->speed(), 4.2f);
    // This compares pointers, not contents: the wave widget has to hand out the very record that
    // the page holds.
    QCOMPARE(page.waveWidget()->waveDataAt(2), page.waveDataAt(2));
    QVERIFY(!page.waveGroupAt(2).isNull());
    // Index 3 is one past the last of three regions and has to give a null group.
    QVERIFY(page.waveGroupAt(3).isNull());
}

void TestShowCqWaveDataWidget::exportTitlesFollowTheStandard_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("titles");
    QTest::addColumn<QString>("lastReading");

    // The layouts differ by the number of rebound readings: 16 - 10 = 6 = 34 - 28. An unknown
    // standard is laid out like standard 1.
    QTest::newRow("CECS02-2005") << 0 << 34 << "R16";
    QTest::newRow("CECS02-2020") << 1 << 28 << "R10";
    QTest::newRow("unknown standard") << 2 << 28 << "R10";
}

void TestShowCqWaveDataWidget::exportTitlesFollowTheStandard()
{
    QFETCH(int, standard);
    QFETCH(int, titles);
    QFETCH(QString, lastReading);

    ShowCqWaveDataWidget page;
    openRegions(page, 1, standard);
    const QStringList list = page.exportTableData();
    QCOMPARE(list.size(), titles);
    QCOMPARE(list.mid(0, 5), (QStringList{"测区", "测距L1(mm)", "测距L2(mm)", "测距L3(mm)", "T1(us)"}));
    QCOMPARE(list.at(11), QStringLiteral("R1"));
    // The readings start at index 11 and seven titles follow them. With 34 titles the last reading
    // is at 26 = 11 + 15, which is R16; with 28 it is at 20 = 11 + 9, which is R10.
    QCOMPARE(list.at(titles - 8), lastReading);
    QCOMPARE(list.last(), QStringLiteral("修正后回弹值"));
}

void TestShowCqWaveDataWidget::everyConnectionIsMade()
{
    // The guard and the emptied list come before the page, so that warnings from its construction
    // count as well as those from filling it, and none left over from an earlier test does.
    ConnectWarningGuard guard;
    ConnectWarningGuard::warnings().clear();
    ShowCqWaveDataWidget page;
    openRegions(page, 3);
    QVERIFY2(ConnectWarningGuard::warnings().isEmpty(), qPrintable(ConnectWarningGuard::warnings().join('\n')));
}

// One signal of every leaf arrives at the page under the same name.
void TestShowCqWaveDataWidget::signalsOfThePanelsReachThePage()
{
    ShowCqWaveDataWidget page;
    openRegions(page, 3);
    // The current cell is set before the spies exist, so that nothing emitted by the move is
    // counted below.
    page.waveWidget()->reboundTable()->table()->setCurrentCell(0, 1);
    QSignalSpy rebound(&page, &ShowCqWaveDataWidget::strReboundDataChanged);
    QSignalSpy side(&page, &ShowCqWaveDataWidget::strTestSideChanged);
    QSignalSpy distance(&page, &ShowCqWaveDataWidget::holeDistanceChanged);
    QSignalSpy pick(&page, &ShowCqWaveDataWidget::customFirstPoint);
    QSignalSpy spectrum(&page, &ShowCqWaveDataWidget::menuSingleFreqTriggered);
    QSignalSpy standard(&page, &ShowCqWaveDataWidget::strTestStandardChanged);
    QSignalSpy lambda(&page, &ShowCqWaveDataWidget::strPlanarSpeedCoeffChanged);

    // The edited text has to arrive at the page as a number: 0, 0 and 41.0f.
    page.waveWidget()->reboundTable()->table()->item(0, 1)->setData(Qt::EditRole, QStringLiteral("41"));
    // The rebound table has two rows per region, so the box in row 2 belongs to region 1, and
    // choosing its index 1 arrives as {1, 1}.
    qobject_cast<QComboBox *>(page.waveWidget()->reboundTable()->table()->cellWidget(2, 11))->setCurrentIndex(1);
    emit page.waveWidget()->regionTable()->holeDistanceChanged(1, 2, 300.0f);
    emit page.waveWidget()->waveWidget()->customFirstPoint(12, NO_VALUE);
    // The runner must be set before the right click, because its queued choice is what answers the
    // menu.
    ScriptedMenus menus;
    menus.choices << QStringLiteral("显示频谱波形");
    page.waveWidget()->waveWidget()->setMenuRunner(&menus);
    QTest::mouseClick(page.waveWidget()->waveWidget(), Qt::RightButton);
    page.infoWidget()->findChild<QComboBox *>(QStringLiteral("cBoxCheckStandard"))->setCurrentIndex(1);
    auto *lambdaEdit = page.infoWidget()->findChild<QLineEdit *>(QStringLiteral("lEditSonicSpeedCoeff"));
    lambdaEdit->setText(QStringLiteral("1.1"));
    // QLineEdit::setText clears the modified flag and does not emit editingFinished, so both are
    // supplied by hand to make the change look typed.
    lambdaEdit->setModified(true);
    emit lambdaEdit->editingFinished();

    // Exactly one emission is asked for: none means a missing connection, two a signal passed on
    // twice. The list holds pointers because a QSignalSpy cannot be copied.
    for (const QSignalSpy *spy : {&rebound, &side, &distance, &pick, &spectrum, &standard, &lambda})
        QCOMPARE(spy->count(), 1);
    QCOMPARE(rebound.first(), (QVariantList{0, 0, 41.0f}));
    QCOMPARE(side.first(), (QVariantList{1, 1}));
    QCOMPARE(distance.first(), (QVariantList{1, 2, 300.0f}));
    QCOMPARE(pick.first(), (QVariantList{12, NO_VALUE}));
    QCOMPARE(spectrum.count(), 1);
    QCOMPARE(standard.first(), QVariantList{1});
    QCOMPARE(lambda.first(), QVariantList{1.1f});
}

void TestShowCqWaveDataWidget::regionTableClicksMoveTheFocus()
{
    ShowCqWaveDataWidget page;
    openRegions(page, 6);
    QSignalSpy regionBox(&page, &ShowCqWaveDataWidget::strRegionIndexChanged);

    // Emitting the table's signal by hand replaces a real click: row 4 has to lead to region 4 and
    // column 5 to point 2.
    emit page.waveWidget()->regionTable()->table()->selectedCellChanged(4, 5);

    QCOMPARE(page.currentRegionIndex(), 4);
    QCOMPARE(page.currentPointIndex(), 2);
    QCOMPARE(page.waveWidget()->waveWidget()->focusRegion(), 4);
    QCOMPARE(page.waveWidget()->waveWidget()->focusPoint(), 2);
    QCOMPARE(page.infoWidget()->findChild<QComboBox *>(QStringLiteral("cBoxTestRegionIdx"))->currentIndex(), 4);
    // The region box follows the click and reports it once; a second report would mean that the
    // change went round again between box and page.
    QCOMPARE(regionBox.count(), 1);

    // A selection in the rebound table moves nothing.
    emit page.waveWidget()->reboundTable()->table()->selectedChanged(2);
    QCOMPARE(page.currentRegionIndex(), 4);
}

void TestShowCqWaveDataWidget::currentRegionMovesEveryView()
{
    ShowCqWaveDataWidget page;
    openRegions(page, 5);

    page.setCurrentRegionIndex(3);
    page.setCurrentPointIndex(1);
    // With five regions of three points, 5 and 3 are each one past the end. They have to be
    // ignored, not cut down to 4 and 2, so region 3 and point 1 stay.
    page.setCurrentRegionIndex(5);
    page.setCurrentPointIndex(3);

    QCOMPARE(page.currentRegionIndex(), 3);
    QCOMPARE(page.currentPointIndex(), 1);
    QCOMPARE(page.waveWidget()->focusRegion(), 3);
    QCOMPARE(page.waveWidget()->focusPoint(), 1);
    QCOMPARE(page.waveWidget()->regionTable()->table()->currentRow(), 3);
    // Two rows per region put the start of region 3 at row 6.
    QCOMPARE(page.waveWidget()->reboundTable()->table()->currentRow(), 6);
    // Setting the point on the page leaves the region table's own point focus at 0.
    QCOMPARE(page.waveWidget()->regionTable()->focusPoint(), 0);
}

void TestShowCqWaveDataWidget::reopeningPutsTheFocusBack()
{
    ShowCqWaveDataWidget page;
    openRegions(page, 5);
    // Region 4 exists among five but not among the three loaded next, so a focus kept over the
    // reopening would point past the end.
    page.setCurrentRegionIndex(4);
    page.setCurrentPointIndex(2);

    openRegions(page, 3);

    QCOMPARE(page.currentRegionIndex(), 0);
    QCOMPARE(page.currentPointIndex(), 0);
    QCOMPARE(page.waveWidget()->focusRegion(), 0);
    QCOMPARE(page.waveWidget()->focusPoint(), 0);
    QCOMPARE(page.infoWidget()->findChild<QComboBox *>(QStringLiteral("cBoxTestRegionIdx"))->currentIndex(), 0);
    QCOMPARE(page.waveWidget()->regionTable()->table()->rowCount(), 3);
}

void TestShowCqWaveDataWidget::sampleDialogShowsTheHeader()
{
    auto header = FileHeaderPtr::create();
    header->setTestMethod(2);
    header->setTestSide(0);
    header->setTestAngle(4);
    header->setSamplePointsCode(1);
    header->setSampleInterval(5);
    header->setEmitVoltage(1);
    // Channels count from 0 in the header and from 1 in the field names: channel 1 shows in
    // lEditGainCh2 and channel 2 in lEditDelayCh3.
    header->setGain(1, 4);
    header->setDelay(2, 123);
    header->setCalibZero(0, 7);
    header->setMeasureDistance(250.0f);
    CqSampleInfoDlg dialog;
    dialog.setFileHeader(header);
    // The name must belong to a QLineEdit, which cBoxTestMethod is too: findChild gives null for
    // anything else, and the result is dereferenced at once.
    const auto text = [&dialog](const char *name) {
        return dialog.findChild<QLineEdit *>(QLatin1String(name))->text();
    };

    QCOMPARE(text("cBoxTestMethod"), QStringLiteral("角测"));
    QCOMPARE(text("lEditTestSite"), QStringLiteral("顶面"));
    QCOMPARE(text("lEditTestAngle"), QStringLiteral("水平"));
    QCOMPARE(text("lEditSamplePoints"), QStringLiteral("1024"));
    // Interval and delay are stored in tenths, so 5 shows as 0.5 and 123 as 12.3, while the zero
    // of 7 shows unscaled.
    QCOMPARE(text("lEditSamplePeriod"), QStringLiteral("0.5"));
    QCOMPARE(text("lEditEmitVoltage"), QStringLiteral("高压"));
    QCOMPARE(text("lEditGainCh2"), QStringLiteral("10 x"));
    QCOMPARE(text("lEditDelayCh3"), QStringLiteral("12.3"));
    QCOMPARE(text("lEditZeroCh1"), QStringLiteral("7"));
    QCOMPARE(text("lEditDistanceCh3"), QStringLiteral("250.0"));
    // isHidden is asked because the dialog is not shown: isVisible would be false for a field that
    // nobody had hidden.
    QVERIFY(dialog.findChild<QLineEdit *>(QStringLiteral("lEditMeasureDis"))->isHidden());

    // An unknown sample-points code keeps the text of the last fill.
    header->setSamplePointsCode(7);
    dialog.setFileHeader(header);
    QCOMPARE(text("lEditSamplePoints"), QStringLiteral("1024"));
}

void TestShowCqWaveDataWidget::sampleDialogWritesChangedTexts_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    // The mask expected in paramBits: 0x01 for the project name, 0x08 for the detect name, 0x10
    // for the check time, and 0 when nothing counts as changed.
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("stored");

    QTest::newRow("same text") << QByteArray("lEditProjectName") << "桥梁" << 0 << "桥梁";
    QTest::newRow("check time") << QByteArray("datelEditCheckTime") << "2026-05-01" << 0x10 << "2026-05-01";
    QTest::newRow("person") << QByteArray("lEditDetectName") << "王五" << 0x08 << "王五";
    // 35 characters of two bytes each: cut after the last whole one that fits.
    QTest::newRow("too long") << QByteArray("lEditProjectName") << QString(35, QChar(0x6865)) << 0x01
                              << QString(32, QChar(0x6865));
    // The letter takes one byte, so the characters behind it start at odd offsets. Of 1 + 16 * 2 =
    // 33 bytes typed, 1 + 15 * 2 = 31 are kept, and no half character is left at the end.
    QTest::newRow("odd cut") << QByteArray("lEditDetectName") << "a" + QString(16, QChar(0x6865)) << 0x08
                             << "a" + QString(15, QChar(0x6865));
}

void TestShowCqWaveDataWidget::sampleDialogWritesChangedTexts()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(int, bits);
    QFETCH(QString, stored);

    auto header = FileHeaderPtr::create();
    // The row "same text" types this very name, so it has to count as unchanged.
    header->setProjectName(QStringLiteral("桥梁"));
    // A deep copy taken before the dialog gets the header. In the unchanged row, filling the
    // dialog and asking it for changes must leave all these bytes as they were.
    const QByteArray before(header->data(), FILE_HEAD_SIZE);
    CqSampleInfoDlg dialog;
    dialog.setFileHeader(header);
    dialog.findChild<QLineEdit *>(QLatin1String(field))->setText(typed);

    // Starting from -1 shows that the dialog sets both masks: an output it left alone could not
    // pass for 0.
    int paramBits = -1;
    int ctrlBits = -1;
    // The header is read back after this call, so the typed text has to be stored by the time it
    // returns.
    QCOMPARE(dialog.isContentChanged(&paramBits, &ctrlBits), bits != 0);
    QCOMPARE(paramBits, bits);
    QCOMPARE(ctrlBits, 0);
    if (bits == 0)
        QCOMPARE(QByteArray(header->data(), FILE_HEAD_SIZE), before);
    const QString value = field == "lEditProjectName"   ? header->projectName()
                        : field == "lEditDetectName"    ? header->detectName()
                                                        : header->detectDate();
    QCOMPARE(value, stored);
}

// The widgets need the application object that QTEST_MAIN creates. The moc output is included
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestShowCqWaveDataWidget)
#include "tst_showcqwavedatawidget.moc"
