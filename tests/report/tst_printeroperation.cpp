#include "printeroperation.h"

#include <QtTest>

class TestPrinterOperation : public QObject
{
    Q_OBJECT

private slots:
    void pointsKeepThePageOrder();
    void jobsStartNothingAndSaySo();
};

void TestPrinterOperation::pointsKeepThePageOrder()
{
    PrinterOperation printer;
    auto first = WaveAnalyzeInfoPtr::create();
    auto second = WaveAnalyzeInfoPtr::create();

    // Cross-hole and single-hole points arrive in file order and are put in front.
    printer.addWaveData(first);
    printer.addWaveData(second);
    QCOMPARE(printer.waveData(), (QList<WaveAnalyzeInfoPtr>{second, first}));

    // Strength regions are appended.
    printer.clearWaveData();
    printer.addStrWaveData(first);
    printer.addStrWaveData(second);
    QCOMPARE(printer.waveData(), (QList<WaveAnalyzeInfoPtr>{first, second}));

    printer.setWaveData({second});
    QCOMPARE(printer.waveData(), QList<WaveAnalyzeInfoPtr>{second});
}

void TestPrinterOperation::jobsStartNothingAndSaySo()
{
    PrinterOperation printer;
    QTest::ignoreMessage(QtInfoMsg, "PrinterOperation::onOutputStrWordCilcked: template /t/report.docx");
    QTest::ignoreMessage(QtInfoMsg, "PrinterOperation::onOutputStrWordCilcked: report output is not built yet");
    printer.onOutputStrWordCilcked(QStringLiteral("/t/report.docx"));
    QTest::ignoreMessage(QtInfoMsg, "PrinterOperation::onPrintCilcked: report output is not built yet");
    printer.onPrintCilcked();
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{&printer});
}

QTEST_MAIN(TestPrinterOperation)
#include "tst_printeroperation.moc"
