#include "cqsampleinfodlg.h"
#include "datapagechecks.h"
#include "datatablewidget.h"
#include "showcqwavedatawidget.h"

#include <QLineEdit>
#include <QtTest>

namespace {

// Regions in file order with speeds 4.0, 4.1, ... km/s.
void loadRegions(ShowCqWaveDataWidget &page, int count)
{
    for (int slot = 0; slot < count; ++slot) {
        auto region = WaveAnalyzeInfoPtr::create(WaveAnalyzeInfo::StrengthRecord);
        region->setSpeed(4.0f + 0.1f * float(slot));
        page.appendWaveGroup(WaveGroupPtr::create());
        page.appendWaveData(region);
    }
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
    void currentRegionSelectsItsTableRow();
    void sampleDialogReportsChangedTexts();
};

void TestShowCqWaveDataWidget::openFileEmitsSelectedFileThroughTheFileList()
{
    checkOpenFileEmitsSelectedFile<ShowCqWaveDataWidget>(QStringLiteral("beam.tmu"));
}

void TestShowCqWaveDataWidget::isModifiedReadsTheStrengthChangeByte_data()
{
    QTest::addColumn<bool>("withHeader");
    QTest::addColumn<int>("strengthChanged");
    QTest::addColumn<int>("crossHoleChanged");
    QTest::addColumn<int>("regionCount");
    QTest::addColumn<int>("modifiedRegion");
    QTest::addColumn<int>("expected");

    QTest::newRow("no header") << false << 1 << 0 << 2 << 1 << 0;
    QTest::newRow("no regions") << true << 1 << 0 << 0 << -1 << 0;
    QTest::newRow("cross-hole byte is not the strength one") << true << 0 << 1 << 2 << -1 << 0;
    QTest::newRow("header") << true << 1 << 0 << 2 << -1 << 2;
    QTest::newRow("region") << true << 0 << 0 << 2 << 1 << 1;
    QTest::newRow("both") << true << 1 << 0 << 2 << 0 << 3;
}

void TestShowCqWaveDataWidget::isModifiedReadsTheStrengthChangeByte()
{
    QFETCH(bool, withHeader);
    QFETCH(int, strengthChanged);
    QFETCH(int, crossHoleChanged);
    QFETCH(int, regionCount);
    QFETCH(int, modifiedRegion);
    QFETCH(int, expected);

    ShowCqWaveDataWidget page;
    if (withHeader) {
        auto header = FileHeaderPtr::create();
        header->setStrengthHeaderChanged(quint8(strengthChanged));
        header->setHeaderChanged(quint8(crossHoleChanged));
        page.setFileHeader(header);
    }
    loadRegions(page, regionCount);
    if (modifiedRegion >= 0)
        page.waveDataAt(modifiedRegion)->modified = 1;
    if (expected & ShowCqWaveDataWidget::HeaderModified)
        QTest::ignoreMessage(QtDebugMsg, "文件头改变!");
    QCOMPARE(page.isModified(), expected);
}

void TestShowCqWaveDataWidget::regionsKeepFileOrder()
{
    ShowCqWaveDataWidget page;
    loadRegions(page, 3);
    QCOMPARE(page.waveCount(), 3);
    QCOMPARE(page.waveDataAt(0)->speed(), 4.0f);
    QCOMPARE(page.waveDataAt(2)->speed(), 4.2f);
    QVERIFY(!page.waveGroupAt(2).isNull());
    QVERIFY(page.waveGroupAt(3).isNull());
}

void TestShowCqWaveDataWidget::currentRegionSelectsItsTableRow()
{
    ShowCqWaveDataWidget page;
    page.setFileHeader(FileHeaderPtr::create());
    loadRegions(page, 5);
    page.updateWaveWidget(true);
    auto *table = page.findChild<DataTableWidget *>();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("4.200"));

    page.setCurrentRegionIndex(3);
    QCOMPARE(page.currentRegionIndex(), 3);
    QCOMPARE(page.currentPointIndex(), 0);
    QCOMPARE(table->currentRow(), 3);
}

void TestShowCqWaveDataWidget::sampleDialogReportsChangedTexts()
{
    auto header = FileHeaderPtr::create();
    header->setProjectName(QStringLiteral("桥梁"));
    CqSampleInfoDlg dialog;
    dialog.setFileHeader(header);
    dialog.findChild<QLineEdit *>(QStringLiteral("lEditProjectName"))->setText(QStringLiteral("隧道"));
    dialog.findChild<QLineEdit *>(QStringLiteral("lEditDetectName"))->setText(QStringLiteral("王五"));

    int paramBits = -1;
    int ctrlBits = -1;
    QVERIFY(dialog.isContentChanged(&paramBits, &ctrlBits));
    QCOMPARE(paramBits, CqSampleInfoDlg::ProjectNameBit | CqSampleInfoDlg::DetectNameBit);
    QCOMPARE(ctrlBits, 0);
    QCOMPARE(header->projectName(), QStringLiteral("隧道"));
    QCOMPARE(header->detectName(), QStringLiteral("王五"));
}

QTEST_MAIN(TestShowCqWaveDataWidget)
#include "tst_showcqwavedatawidget.moc"
