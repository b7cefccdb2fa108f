/*
 * Makes strength reports in Word format with HvrWordOperation and reads single cells back to check
 * what the job wrote. Qt Test runs initTestCase() first; it fills m_files with the input data and
 * m_reports with the opened packages, and the later tests look both up by report number.
 * strengthFile() and cells_data() belong together: the expected texts are the stored values after
 * rounding, bracketing or blanking, so a changed input value needs its rows changed too. The test
 * for many areas reuses the same reports, while failures() runs a fresh engine for each row and
 * expects no output file.
 */
#include "appresources.h"
#include "englishtranslation.h"
#include "officepackage.h"
#include "strengthnames.h"
#include "strengthreportfixture.h"
#include "workerjob.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The whole list is compared, so a missing, repeated or reordered progress code fails the test.
// The 1 has to come last, because runJobOnWorker() stops waiting at a code of 1 or less.
const QList<int> Succeeded = {20, 30, 60, 90, 100, 1};
constexpr int Areas = 12; // more than the templates' rows
// The reports made: one per standard, and the CECS02-2005 one again under an
// English interface.
constexpr int Report2005 = 0;
// The first two report numbers equal the standard numbers 0 and 1.
// areasBeyondTemplateRowsGetRows() relies on this when it uses a standard as the key into
// m_reports and m_files.
constexpr int Report2020 = 1;
constexpr int Report2005English = 2;

// A generated file whose first two areas and header hold the values the
// cell table below names.
StrengthFile strengthFile(int standard)
{
    // A standard of 0 means CECS02-2005 and 1 means CECS02-2020. Areas from the third on keep
    // their generated values, and the test of the last area reads its expectations from them.
    StrengthFile file = generatedStrengthFile(standard, Areas);
    FileHeader &header = *file.header;
    header.setProjectName("滨江花园3#楼");
    header.setWorkName("柱KZ-12");
    header.setDetectDate("2026-05-18");
    header.setDetectUnit("江城建设工程质量检测中心");
    header.setDetectName("李工");
    // The two coefficients differ so that the product can be told from either factor: planar rows
    // expect 1.05 * 1.2 = 1.260, the opposite one 1.050 alone.
    header.setSiteCoeff(1.05f);
    header.setSonicSpeedCoeff(1.2f);
    // CECS02-2005: a planar test with results; CECS02-2020: an opposite test
    // without eta, whose second area has neither speed nor rebound, so that
    // the member's results, stored as 0 MPa, were not computed.
    header.setTestMethod(standard == 0 ? 1 : 0);
    header.setStrengthAmendCoeff(standard == 0 ? 1.0f : NO_VALUE_F);
    // More decimals than the report prints, to show the rounding: 3.456 becomes "3.46", 31.26
    // becomes "31.3" and 26.44 becomes "26.4". The zeros of the other standard must give blank
    // cells, not "0.0".
    header.setStrengthStd(standard == 0 ? 3.456f : 0.0f);
    header.setStrengthAvg(standard == 0 ? 31.26f : 0.0f);
    header.setStrengthGuess(standard == 0 ? 26.44f : 0.0f);

    WaveAnalyzeInfo &first = *file.areas.at(0);
    // Each reading carries its own index, 20 + index, so a value in the wrong cell shows up at
    // once. Index 5, which is reading 6, is marked not valid and must come out blank rather than
    // as "25.0".
    for (int reading = 0; reading < 16; ++reading) {
        first.setRebound(reading, 20.0f + reading);
        first.setReboundValid(reading, reading == 5 ? 0 : 1);
    }
    // Dropped readings are stored as indexes from 0, while the row names count from 1: index 1 is
    // reading 2, printed as "(21.0)".
    first.setLowDroppedCount(1);
    first.setLowDropped(0, 1);
    first.setLowDropped(1, 3); // beyond the count: not left out
    first.setHighDroppedCount(2);
    // Index 14 lies past the ten readings that the 2020 table shows, so there only index 9,
    // "(29.0)", can be seen. The 2005 table shows both.
    first.setHighDropped(0, 14);
    first.setHighDropped(1, 9);
    first.setPointPresent(0, 1);
    first.setMeasureDistance(0, 350.0f);
    first.sectionResult[0][QuantityTime] = 85.34f;
    // The absent point still gets a distance and a time. Its cells can then be blank only because
    // of the presence flag, not for want of values.
    first.setPointPresent(1, 0);
    first.setMeasureDistance(1, 351.0f);
    first.sectionResult[1][QuantityTime] = 86.0f;
    first.setPointPresent(2, 1);
    first.setMeasureDistance(2, 352.5f);
    first.setTestAngle(0);
    first.setTestMethod(1);
    first.setTestSide(2);
    // The rebound values form a chain: 35.46 - 3.2 = 32.26, printed as "32.3", and 32.26 + 1.3 =
    // 33.56, printed as "33.6". The middle sum is not stored here, yet it has a column in the
    // report.
    first.setReboundAvg(35.46f);
    first.setReboundAngleAmend(-3.2f);
    first.setReboundSideAmend(1.3f);
    first.setReboundAmended(33.56f);
    // The corrected speed is the speed times the site coefficient, 4.1234 * 1.05 = 4.3296 when
    // rounded. The report prints both with three decimals, "4.123" and "4.330".
    first.setSpeed(4.1234f);
    first.setSpeedAmended(4.3296f);
    first.setStrengthAmended(28.73f);

    // The 2005 file keeps its generated second area; the rest of the function empties that area
    // for 2020 only.
    if (standard == 0)
        return file;
    WaveAnalyzeInfo &second = *file.areas.at(1);
    for (int reading = 0; reading < 16; ++reading)
        second.setReboundValid(reading, 0);
    second.setReboundAvg(NO_VALUE_F);
    second.setReboundAmended(NO_VALUE_F);
    // The point is present but its time has no value, a different case from the absent point of
    // the first area. The T1 cell must be blank here as well.
    second.setPointPresent(0, 1);
    second.sectionResult[0][QuantityTime] = NO_VALUE_F;
    second.setSpeed(NO_VALUE_F);
    second.setSpeedAmended(NO_VALUE_F);
    // A plain 0 instead of NO_VALUE_F: the report has to treat it as not computed and leave the
    // cell blank, while the first area of the same report still shows "28.7".
    second.setStrengthAmended(0.0f);
    return file;
}

} // namespace

// The test functions share the reports made once by initTestCase() and only read them, so the data
// rows do not depend on each other. Qt Test does not run them if initTestCase() fails.
class TestStrengthWordReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cells_data();
    void cells();
    void areasBeyondTemplateRowsGetRows_data();
    void areasBeyondTemplateRowsGetRows();
    void failures_data();
    void failures();

private:
    // Declared first and so destroyed last: the opened packages in m_reports are gone before the
    // folder is removed with its files.
    QTemporaryDir m_dir;
    QMap<int, StrengthFile> m_files;
    QMap<int, std::shared_ptr<OfficePackage>> m_reports;
};

// Each report made by the job on a worker thread.
void TestStrengthWordReport::initTestCase()
{
    initAppResources();
    for (int report : {Report2005, Report2020, Report2005English}) {
        const int standard = report == Report2020 ? 1 : 0;
        // Lives for one pass of the loop, so the English interface is in place while its job runs
        // and does not reach into another report.
        const EnglishTranslation english(report == Report2005English);
        QVERIFY(english.isReady());
        m_files.insert(report, strengthFile(standard));
        // The list is indexed by report number, so its order must follow the constants. The mixed
        // endings matter too: a ".doc" name must also yield a package with the content type
        // checked below.
        const QString name = QStringList{"strength2005.doc", "strength2020.docx", "english.doc"}.at(report);
        const QString path = m_dir.filePath(name);
        HvrWordOperation engine;
        feedStrengthReport(&engine, m_files.value(report), path);
        // The slot is looked up by name at run time. If the name did not match, no code would
        // arrive and the result would be a lone -1 after the timeout.
        QCOMPARE(runJobOnWorker(&engine, "createHvrStrNewWordDoWorker"), Succeeded);
        QCOMPARE(engine.wordPageCount(), 2);
        m_reports.insert(report, std::make_shared<OfficePackage>(path));
        QVERIFY(m_reports.value(report)->isValid());
        QCOMPARE(m_reports.value(report)->contentType("word/document.xml"),
                 QString("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"));
    }
}

void TestStrengthWordReport::cells_data()
{
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");

    const QString title2005 = "超声波回弹综合法检测混凝土抗压强度技术规程CECS02-2005";
    const QString title2020 = "超声波回弹综合法检测混凝土抗压强度技术规程CECS02-2020";
    // Both tables repeat the heading block, at the same rows and columns, so each heading row is
    // added once per table.
    for (int table : {1, 2}) {
        const QByteArray t = "table " + QByteArray::number(table) + " ";
        QTest::newRow(t + "project") << 0 << table << 1 << 2 << "滨江花园3#楼";
        QTest::newRow(t + "testing unit") << 0 << table << 2 << 2 << "江城建设工程质量检测中心";
        QTest::newRow(t + "tester") << 1 << table << 2 << 4 << "李工";
        QTest::newRow(t + "English: testing unit") << 2 << table << 2 << 2 << "江城建设工程质量检测中心";
        QTest::newRow(t + "English: title in the template's language") << 2 << table << 4 << 2 << title2005;
        QTest::newRow(t + "member") << 0 << table << 3 << 2 << "柱KZ-12";
        QTest::newRow(t + "date") << 1 << table << 3 << 4 << "2026-05-18";
        QTest::newRow(t + "title 2005") << 0 << table << 4 << 2 << title2005;
        QTest::newRow(t + "title 2020") << 1 << table << 4 << 2 << title2020;
    }

    // In table 1 an area takes two rows, from row 8 on. For 2005, readings 1 to 8 stand in columns
    // 2 to 9 of the upper row and 9 to 16 below them; then come L over T in columns 10 to 12, and
    // angle, method and face.
    QTest::newRow("2005 area number") << 0 << 1 << 8 << 1 << "1";
    QTest::newRow("2005 reading 1") << 0 << 1 << 8 << 2 << "20.0";
    QTest::newRow("2005 reading 2 left out") << 0 << 1 << 8 << 3 << "(21.0)";
    QTest::newRow("2005 reading 4 beyond the count") << 0 << 1 << 8 << 5 << "23.0";
    QTest::newRow("2005 reading 6 not entered") << 0 << 1 << 8 << 7 << "";
    QTest::newRow("2005 reading 9") << 0 << 1 << 9 << 2 << "28.0";
    QTest::newRow("2005 reading 10 left out") << 0 << 1 << 9 << 3 << "(29.0)";
    QTest::newRow("2005 reading 15 left out") << 0 << 1 << 9 << 8 << "(34.0)";
    QTest::newRow("2005 reading 16") << 0 << 1 << 9 << 9 << "35.0";
    QTest::newRow("2005 L1") << 0 << 1 << 8 << 10 << "350.0";
    QTest::newRow("2005 T1") << 0 << 1 << 9 << 10 << "85.3";
    QTest::newRow("2005 L2 absent") << 0 << 1 << 8 << 11 << "";
    QTest::newRow("2005 T2 absent") << 0 << 1 << 9 << 11 << "";
    QTest::newRow("2005 L3") << 0 << 1 << 8 << 12 << "352.5";
    QTest::newRow("2005 angle") << 0 << 1 << 8 << 13 << "+90°";
    QTest::newRow("2005 method") << 0 << 1 << 8 << 14 << "平测";
    QTest::newRow("2005 face") << 0 << 1 << 8 << 15 << "侧面";
    QTest::newRow("2005 second area") << 0 << 1 << 10 << 1 << "2";
    QTest::newRow("English: method in the template's language") << 2 << 1 << 8 << 14 << "平测";
    QTest::newRow("English: face in the template's language") << 2 << 1 << 8 << 15 << "侧面";

    // The 2020 table has five readings to a row, so reading 6 starts the lower row at column 2 and
    // L and T move to column 7. The second area begins at row 10, which puts its T1 in row 11.
    QTest::newRow("2020 reading 1") << 1 << 1 << 8 << 2 << "20.0";
    QTest::newRow("2020 reading 2 left out") << 1 << 1 << 8 << 3 << "(21.0)";
    QTest::newRow("2020 reading 5") << 1 << 1 << 8 << 6 << "24.0";
    QTest::newRow("2020 reading 6 not entered") << 1 << 1 << 9 << 2 << "";
    QTest::newRow("2020 reading 10 left out") << 1 << 1 << 9 << 6 << "(29.0)";
    QTest::newRow("2020 L1") << 1 << 1 << 8 << 7 << "350.0";
    QTest::newRow("2020 T1") << 1 << 1 << 9 << 7 << "85.3";
    QTest::newRow("2020 T2 absent") << 1 << 1 << 9 << 8 << "";
    QTest::newRow("2020 angle") << 1 << 1 << 8 << 10 << "+90°";
    QTest::newRow("2020 face") << 1 << 1 << 8 << 12 << "侧面";
    QTest::newRow("2020 second area T1 not computed") << 1 << 1 << 11 << 7 << "";

    QTest::newRow("deviation") << 0 << 2 << 6 << 2 << "3.46";
    QTest::newRow("mean") << 0 << 2 << 6 << 4 << "31.3";
    QTest::newRow("estimate") << 0 << 2 << 6 << 6 << "26.4";
    QTest::newRow("no deviation") << 1 << 2 << 6 << 2 << "";
    QTest::newRow("no mean") << 1 << 2 << 6 << 4 << "";
    QTest::newRow("no estimate") << 1 << 2 << 6 << 6 << "";
    // Table 2 gives an area one row, from row 9 on, so the second area is in row 10.
    QTest::newRow("area number") << 0 << 2 << 9 << 1 << "1";
    QTest::newRow("mean rebound") << 0 << 2 << 9 << 2 << "35.5";
    QTest::newRow("angle correction") << 0 << 2 << 9 << 3 << "-3.2";
    QTest::newRow("angle-corrected rebound") << 0 << 2 << 9 << 4 << "32.3";
    QTest::newRow("face correction") << 0 << 2 << 9 << 5 << "1.3";
    QTest::newRow("corrected rebound") << 0 << 2 << 9 << 6 << "33.6";
    QTest::newRow("speed") << 0 << 2 << 9 << 7 << "4.123";
    QTest::newRow("beta lambda, planar") << 0 << 2 << 9 << 8 << "1.260";
    QTest::newRow("beta, opposite") << 1 << 2 << 9 << 8 << "1.050";
    QTest::newRow("corrected speed") << 0 << 2 << 9 << 9 << "4.330";
    QTest::newRow("eta") << 0 << 2 << 9 << 10 << "1.000";
    QTest::newRow("no eta") << 1 << 2 << 9 << 10 << "";
    QTest::newRow("corrected strength") << 0 << 2 << 9 << 11 << "28.7";
    QTest::newRow("second area beta lambda") << 0 << 2 << 10 << 8 << "1.260";
    QTest::newRow("no mean rebound") << 1 << 2 << 10 << 2 << "";
    QTest::newRow("no mean rebound: no angle correction") << 1 << 2 << 10 << 3 << "";
    QTest::newRow("no corrected rebound: no sum") << 1 << 2 << 10 << 4 << "";
    QTest::newRow("no corrected rebound") << 1 << 2 << 10 << 6 << "";
    QTest::newRow("no speed") << 1 << 2 << 10 << 7 << "";
    QTest::newRow("no corrected speed") << 1 << 2 << 10 << 9 << "";
    QTest::newRow("no strength") << 1 << 2 << 10 << 11 << "";
    QTest::newRow("strength of a computed area") << 1 << 2 << 9 << 11 << "28.7";
}

void TestStrengthWordReport::cells()
{
    QFETCH(int, report);
    QFETCH(int, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QCOMPARE(m_reports.value(report)->wordCellText(table, row, column), text);
}

void TestStrengthWordReport::areasBeyondTemplateRowsGetRows_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("readingsPerRow");
    QTest::newRow("CECS02-2005") << 0 << 8;
    QTest::newRow("CECS02-2020") << 1 << 5;
}

// The last area's rows exist, hold its values, and nothing follows them.
void TestStrengthWordReport::areasBeyondTemplateRowsGetRows()
{
    QFETCH(int, standard);
    QFETCH(int, readingsPerRow);
    const OfficePackage &report = *m_reports.value(standard);
    const WaveAnalyzeInfo &last = *m_files.value(standard).areas.last();
    // With 12 areas the last one starts at row 8 + 2 * 11 = 30 and ends at row 31.
    const int top = 8 + 2 * (Areas - 1);
    QCOMPARE(report.wordCellText(1, top, 1), QString::number(Areas));
    QCOMPARE(report.wordCellText(1, top, 2), QString::number(double(last.rebound(0)), 'f', 1));
    // The last reading shown has index 15 for 2005 and 9 for 2020. Comparing with the bare number
    // also requires that the generated area has not dropped it, as it would then be in brackets.
    QCOMPARE(report.wordCellText(1, top + 1, readingsPerRow + 1),
             QString::number(double(last.rebound(2 * readingsPerRow - 1)), 'f', 1));
    // Three L columns and the area number lie beside the readings, which puts the angle in column
    // 8 + 5 = 13 or 5 + 5 = 10.
    QCOMPARE(report.wordCellText(1, top, readingsPerRow + 5), testAngleName(last.testAngle()));
    QVERIFY(report.wordCell(1, top + 2, 1).isNull());
    const int row = 9 + Areas - 1;
    QCOMPARE(report.wordCellText(2, row, 1), QString::number(Areas));
    QCOMPARE(report.wordCellText(2, row, 11), QString::number(double(last.strengthAmended()), 'f', 1));
    QVERIFY(report.wordCell(2, row + 1, 1).isNull());
}

void TestStrengthWordReport::failures_data()
{
    QTest::addColumn<bool>("withHeader");
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QList<int>>("codes");
    const QString good = strengthTemplatePath(0);
    QTest::newRow("template missing") << true << m_dir.filePath("missing.dot") << "a.doc" << QList<int>{0};
    QTest::newRow("no template path") << true << QString() << "b.doc" << QList<int>{0};
    QTest::newRow("no strength file") << false << good << "c.doc" << QList<int>{0};
    // The folder does not exist, so the job passes its earlier stages and ends with 0 in place of
    // the final 1. The other rows fail before the first stage is reported.
    QTest::newRow("save fails") << true << good << "no/such/folder/d.doc" << QList<int>{20, 30, 60, 90, 0};
}

// A failed job leaves no file and reports 0, also when only the save failed.
void TestStrengthWordReport::failures()
{
    QFETCH(bool, withHeader);
    QFETCH(QString, templateName);
    QFETCH(QString, output);
    QFETCH(QList<int>, codes);
    HvrWordOperation engine;
    if (withHeader)
        feedStrengthReport(&engine, m_files.value(0), m_dir.filePath(output));
    // Needed for the row without a strength file, where feedStrengthReport() is not called. The
    // template is set after the feeding so that the one named by the row is in force.
    engine.setOutputFile(m_dir.filePath(output), true);
    engine.setTemplateFile(templateName);
    QCOMPARE(runJobOnWorker(&engine, "createHvrStrNewWordDoWorker"), codes);
    QVERIFY(!QFile::exists(m_dir.filePath(output)));
}

QTEST_MAIN(TestStrengthWordReport)
#include "tst_strengthwordreport.moc"
