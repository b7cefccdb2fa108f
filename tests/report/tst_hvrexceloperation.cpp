/*
 * Tests the two Excel jobs of HvrExcelOperation, the single-hole table and the strength table, on
 * records made by TmuGenerator. A test fills an operation with header, records, output path and
 * titles; runJob then calls the job slot on a worker thread and returns the progress codes it
 * sent. The table tests overwrite some record fields with known values and read the workbook back
 * through OfficePackage. The progress test leaves inputs out or makes the write fail, then
 * compares the codes and what is left on disk. A job ends with code 1 on success and 0 on failure.
 */
#include "filesizelimit.h"
#include "hvrexceloperation.h"
#include "officepackage.h"
#include "strengthnames.h"
#include "tmugenerator.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Builds the title row as 11 fixed columns, one column per reading, then 7 more, so it has 18 +
// readings entries. The index arithmetic in strengthTable rests on this: the first reading is at
// index 11 and the test angle at 11 + readings.
QStringList strengthTitles(int readings)
{
    QStringList titles = {"测区", "测距L1(mm)", "测距L2(mm)", "测距L3(mm)", "T1(us)", "T2(us)", "T3(us)",
                          "声速代表值(km/s)", "修正后声速(km/s)", "修正前强度(MPa)", "修正后强度(MPa)"};
    for (int j = 1; j <= readings; ++j)
        titles.append(QStringLiteral("R%1").arg(j));
    titles << "测试角度" << "测试方式" << "测试面" << "回弹平均值" << "角度修正值" << "测面修正值" << "修正后回弹值";
    return titles;
}

const QStringList SingleHoleTitles = {"测点序号", "深度(m)", "L1(mm)", "T1(μs)", "L2(mm)", "T2(μs)", "T(μs)",
                                      "Vp(km/s)"};

struct GeneratedFile {
    // The initializer runs for each new GeneratedFile, so no two tests write into the same header.
    QSharedPointer<FileHeader> header = QSharedPointer<FileHeader>::create();
    QList<WaveAnalyzeInfoPtr> records;
};

// Fills a header and its records as if the file had been analysed. The wave groups are needed for
// the build call alone and are dropped on return.
GeneratedFile generate(GeneratorOptions::Kind kind, int points, int standard = 0)
{
    GeneratorOptions options;
    options.kind = kind;
    options.analysed = true;
    options.points = points;
    options.standard = standard;
    GeneratedFile file;
    QList<WaveGroupPtr> groups;
    TmuGenerator(options).build(file.header.data(), &groups, &file.records);
    return file;
}

} // namespace

class TestHvrExcelOperation : public QObject
{
    Q_OBJECT

private slots:
    void singleHoleTable();
    void strengthTable_data();
    void strengthTable();
    void progress_data();
    void progress();

private:
    QList<int> runJob(HvrExcelOperation *operation, const char *slot);

    // Shared by the table tests and removed with the test object. The file names must therefore
    // differ, as single.xlsx and strength0.xlsx to strength2.xlsx do.
    QTemporaryDir m_dir;
};

// Runs one job slot on a worker thread of its own, as the report host does,
// and returns the progress codes in the order they arrived.
QList<int> TestHvrExcelOperation::runJob(HvrExcelOperation *operation, const char *slot)
{
    QThread worker;
    QList<int> codes;
    // The queued connection with this as context runs the lambda in the test's thread, so codes is
    // touched by one thread and needs no lock.
    connect(operation, &HvrExcelOperation::progressPrompt, this, [&codes](int code) { codes.append(code); },
            Qt::QueuedConnection);
    operation->moveToThread(&worker);
    worker.start();
    QMetaObject::invokeMethod(operation, slot, Qt::QueuedConnection);
    // Waiting runs the event loop, which delivers the queued codes. A last code of 0 or 1 ends the
    // wait, since the percentages start at 10; without one it gives up after 20 seconds.
    const bool ended = QTest::qWaitFor([&codes] { return !codes.isEmpty() && (codes.last() <= 1); }, 20000);
    QThread *home = thread();
    // An object can be pushed to another thread only from the one it lives in, so the move home
    // runs on the worker. The blocking call also waits for a slot still running, and it needs the
    // worker's event loop, hence its place before quit().
    QMetaObject::invokeMethod(operation, [operation, home] { operation->moveToThread(home); },
                              Qt::BlockingQueuedConnection);
    worker.quit();
    worker.wait();
    // The lambda refers to the local codes, which is gone after the return, so the connection must
    // not outlive this call.
    disconnect(operation, &HvrExcelOperation::progressPrompt, this, nullptr);
    // A job that timed out gets -1 at the end, which matches none of the expected lists.
    if (!ended)
        codes.append(-1);
    return codes;
}

void TestHvrExcelOperation::singleHoleTable()
{
    GeneratedFile file = generate(GeneratorOptions::SingleHole, 4);
    file.header->setPileNum("ZK-7");
    HvrExcelOperation operation;
    operation.setFileHeader(file.header);
    for (const WaveAnalyzeInfoPtr &point : file.records)
        operation.addWaveData(point); // each in front, as while loading
    // As points are put in front, the record added last becomes the first data row. These edits
    // come after the adding and still reach the table, because the operation works on the same
    // shared records.
    WaveAnalyzeInfo &front = *file.records.last();
    front.depth = 12340;
    front.holeDistance[0] = 600;
    front.holeDistanceAmend[0] = 45;
    front.sectionResult[0][QuantityTime] = 120.26f;
    front.sectionResult[1][QuantityTime] = 118.02f;
    front.sectionResult[0][QuantityReceiverSpeed] = 4512.3f;
    // Record 2 of 0 to 3 is the second from the front, so it lands in sheet row 3, where F is the
    // second time and G the difference.
    file.records.at(2)->sectionResult[1][QuantityTime] = NO_VALUE_F;
    const QString path = m_dir.filePath("single.xlsx");
    operation.setOutputFile(path);
    operation.setHeaderLabels(SingleHoleTitles);

    QCOMPARE(runJob(&operation, "createHvrNewExcelDoWorker"), QList<int>({10, 20, 25, 90, 100, 1}));
    const OfficePackage package(path);
    QVERIFY(package.isValid());
    QCOMPARE(package.sheetName(), QString("ZK-7"));
    QCOMPARE(package.sheetRow(1), SingleHoleTitles);
    // Depth 12340 mm reads 12.34 m, the distance is 600 - 45 = 555, and 120.26 is rounded to
    // 120.3.
    QCOMPARE(package.sheetRow(2).mid(0, 4), QStringList({"1", "12.34", "555", "120.3"}));
    // The difference is 120.26 - 118.02 = 2.24, shown as 2.2, and the speed of 4512.3 m/s becomes
    // 4.512 km/s.
    QCOMPARE(package.sheetRow(2).mid(6), QStringList({"2.2", "4.512"}));
    QCOMPARE(package.sheetCellFormat("B2"), QString("0.00"));
    QCOMPARE(package.sheetCellFormat("H2"), QString("0.000"));
    QCOMPARE(package.sheetRow(5).first(), QString("4"));
    // One title row and four points fill rows 1 to 5, so row 6 must not exist.
    QVERIFY(package.sheetRow(6).isEmpty());
    // A time never computed leaves its cell and the difference blank.
    QVERIFY(package.sheetCellText("F3").isEmpty());
    QVERIFY(package.sheetCellText("G3").isEmpty());
}

void TestHvrExcelOperation::strengthTable_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("readings");
    QTest::newRow("CECS02-2005") << 0 << 16;
    QTest::newRow("CECS02-2020") << 1 << 10;
    QTest::newRow("other value read as CECS02-2020") << 2 << 10;
}

void TestHvrExcelOperation::strengthTable()
{
    QFETCH(int, standard);
    QFETCH(int, readings);
    // The generator is given 0 or 1 only. For the row with 2 it builds a file of standard 1, and
    // the header then gets the raw 2 to show that the job treats it like 1.
    GeneratedFile file = generate(GeneratorOptions::Strength, 3, qMin(standard, 1));
    file.header->setCheckStandard(standard);
    file.header->setWorkName("梁L-3");
    // These header values 8, 2 and 1 differ from the 0, 0 and 2 given to the first area below, so
    // a row filled from the header would be noticed.
    file.header->setTestAngle(8);
    file.header->setTestMethod(2);
    file.header->setTestSide(1);
    HvrExcelOperation operation;
    operation.setStrFileHeader(file.header);
    for (const WaveAnalyzeInfoPtr &region : file.records)
        operation.addStrWaveData(region);
    // Strength areas keep the order they were added in, unlike the single-hole points, so record 0
    // is sheet row 2.
    WaveAnalyzeInfo &first = *file.records.at(0);
    first.setMeasureDistance(1, NO_VALUE_F);
    first.sectionResult[2][QuantityTime] = NO_VALUE_F;
    first.setStrength(NO_VALUE_F);
    first.setSpeed(4.3216f);
    first.setReboundValid(2, 0);
    first.setRebound(0, 38.04f);
    first.setReboundValid(0, 1);
    // Index readings is one past the last column, 16 or 10 depending on the standard. The reading
    // is marked valid, so nothing but the standard's count can keep its 99 out of the row.
    first.setReboundValid(readings, 1); // stored beyond the standard's count
    first.setRebound(readings, 99.0f);
    for (int i = 0; i < 3; ++i) {
        file.records.at(i)->setTestAngle(i);
        file.records.at(i)->setTestMethod(i);
        file.records.at(i)->setTestSide(2 - i);
        file.records.at(i)->setReboundAmended(35.24f);
    }
    // An area without readings: the evaluation stores 0 MPa as its strength.
    WaveAnalyzeInfo &second = *file.records.at(1);
    // Must follow the loop above, which gave this area a corrected rebound of 35.24 too.
    second.setReboundAvg(NO_VALUE_F);
    second.setReboundAmended(NO_VALUE_F);
    second.setStrength(0.0f);
    second.setStrengthAmended(0.0f);
    const QString path = m_dir.filePath(QStringLiteral("strength%1.xlsx").arg(standard));
    operation.setOutputFile(path);
    operation.setHeaderLabels(strengthTitles(readings));

    QCOMPARE(runJob(&operation, "createHvrStrNewExcelDoWorker"), QList<int>({10, 20, 90, 100, 1}));
    const OfficePackage package(path);
    QCOMPARE(package.sheetName(), QString("梁L-3"));
    // 11 + 16 + 7 = 34 columns for the first standard and 11 + 10 + 7 = 28 for the others.
    QCOMPARE(package.sheetRow(1).size(), 18 + readings);
    const QStringList row = package.sheetRow(2);
    QCOMPARE(row.size(), 18 + readings);
    QCOMPARE(row.at(0), QString("1"));
    QCOMPARE(row.at(2), QString()); // L2 at the no-value mark
    QCOMPARE(row.at(6), QString()); // T3
    QCOMPARE(row.at(7), QString("4.322"));
    QCOMPARE(package.sheetCellFormat("H2"), QString("0.000"));
    QCOMPARE(row.at(9), QString()); // strength
    // 38.04 is rounded to one decimal and stored as the number 38; the cell format checked next is
    // what shows it as 38.0.
    QCOMPARE(row.at(11), QString("38"));
    QCOMPARE(package.sheetCellFormat("L2"), QString("0.0"));
    QCOMPARE(row.at(13), QString()); // reading 3 not valid
    QVERIFY(!row.contains("99"));
    // Each area shows its own angle, method and face.
    for (int i = 0; i < 3; ++i) {
        const QStringList cells = package.sheetRow(2 + i);
        QCOMPARE(cells.mid(11 + readings, 3),
                 QStringList({testAngleName(i), testMethodName(i), testSideName(2 - i)}));
        // Area 1 was left without a rebound, so its row has no last value to compare.
        if (i != 1)
            QCOMPARE(cells.last(), QString("35.2"));
    }
    const QStringList withoutReadings = package.sheetRow(3);
    QCOMPARE(withoutReadings.mid(9, 2), QStringList({"", ""}));
    // The row stops after 11 + readings + 3 cells, 30 for 16 readings, whereas gaps in the middle
    // of a row come back as empty strings.
    QCOMPARE(withoutReadings.size(), 14 + readings); // nothing after the face: no mean rebound, no corrections
}

void TestHvrExcelOperation::progress_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<bool>("header");
    QTest::addColumn<bool>("records");
    QTest::addColumn<bool>("output");
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<QList<int>>("codes");
    const QByteArray single = "createHvrNewExcelDoWorker";
    const QByteArray strength = "createHvrStrNewExcelDoWorker";
    QTest::newRow("single-hole") << single << true << true << true << false << QList<int>{10, 20, 25, 90, 100, 1};
    // A single-hole job without points still writes its file and ends with 1, while the strength
    // job without areas is refused with 0 before any percentage.
    QTest::newRow("single-hole, no points") << single << true << false << true << false
                                            << QList<int>{10, 20, 25, 90, 100, 1};
    QTest::newRow("single-hole, no header") << single << false << true << true << false << QList<int>{0};
    QTest::newRow("single-hole, no output") << single << true << true << false << false << QList<int>{0};
    // A failed write shows after 90: the job sends 0 in place of 100 and 1.
    QTest::newRow("single-hole, write fails") << single << true << true << true << true
                                              << QList<int>{10, 20, 25, 90, 0};
    QTest::newRow("strength") << strength << true << true << true << false << QList<int>{10, 20, 90, 100, 1};
    QTest::newRow("strength, no header") << strength << false << true << true << false << QList<int>{0};
    QTest::newRow("strength, no areas") << strength << true << false << true << false << QList<int>{0};
    QTest::newRow("strength, no output") << strength << true << true << false << false << QList<int>{0};
    QTest::newRow("strength, write fails") << strength << true << true << true << true << QList<int>{10, 20, 90, 0};
}

void TestHvrExcelOperation::progress()
{
    QFETCH(QByteArray, slot);
    QFETCH(bool, header);
    QFETCH(bool, records);
    QFETCH(bool, output);
    QFETCH(bool, writeFails);
    QFETCH(QList<int>, codes);
    // The slot name picks the kind of job: "createHvrStrNewExcelDoWorker" contains "Str" and the
    // single-hole name does not.
    const bool strength = slot.contains("Str");
    GeneratedFile file = generate(strength ? GeneratorOptions::Strength : GeneratorOptions::SingleHole, 3);
    HvrExcelOperation operation;
    // The header goes to the setter of the job under test and the other setter gets a null
    // pointer, so a job that looked at the wrong header would end with 0.
    if (header) {
        operation.setFileHeader(strength ? QSharedPointer<FileHeader>() : file.header);
        operation.setStrFileHeader(strength ? file.header : QSharedPointer<FileHeader>());
    }
    for (const WaveAnalyzeInfoPtr &record : records ? file.records : QList<WaveAnalyzeInfoPtr>()) {
        if (strength)
            operation.addStrWaveData(record);
        else
            operation.addWaveData(record);
    }
    // A directory of its own for each data row, so the checks at the end see the files of this run
    // alone.
    QTemporaryDir dir;
    const QString path = dir.filePath("out.xlsx");
    operation.setOutputFile(output ? path : QString());
    // 16 readings match the generated file, whose standard is left at the default 0.
    operation.setHeaderLabels(strength ? strengthTitles(16) : SingleHoleTitles);

    QList<int> received;
    if (writeFails) {
        // The limit object lives for this block, so it covers the job and is gone before the
        // checks below.
        FileSizeLimit limit;
        received = runJob(&operation, slot.constData());
    } else {
        received = runJob(&operation, slot.constData());
    }
    QCOMPARE(received, codes);
    // The workbook must exist exactly when the job reported success. After a 0 the folder must be
    // empty, hidden files included, so that no half-written temporary file stays behind.
    QCOMPARE(QFile::exists(path), codes.last() == 1);
    if (codes.last() == 0)
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// No GUI is needed here, but an application object is: the queued progress codes are delivered by
// its event loop.
QTEST_GUILESS_MAIN(TestHvrExcelOperation)
#include "tst_hvrexceloperation.moc"
