/*
 * Runs Qt tests of the path a measurement file takes from being chosen, through being examined,
 * settled and loaded into a document, to being saved or copied under another name. Real files are
 * generated in one scratch folder, damaged, replaced, linked or locked as a case needs, and handed
 * to a FileRoad. The scripted prompts answer its questions and record its boxes, so most checks
 * compare the return value, the exact boxes and the bytes left on disk. Opening follows one order:
 * examine, settle, load. Cases about permissions run part of the work in a restricted child and
 * bring the result back as bytes.
 */
#include "fifowatch.h"
#include "fileroad.h"
#include "scratchfolder.h"
#include "scriptedprompts.h"

#include "journalfixture.h"
#include "replacedfile.h"
#include "restrictedchild.h"
#include "smalldisk.h"

#include "applicationlanguage.h"
#include "fileoperation.h"
#include "openfile.h"
#include "settings.h"
#include "tmugenerator.h"
#include "tmulayout.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>

#include <sys/file.h>

namespace {

// Crack depth has no case of its own and would fall into the cross-hole default. The one caller,
// opensIntoTheDocument, has rows for cross-hole, single-hole and strength, so the default stands
// for cross-hole there.
FileKind documentKind(int generatorKind)
{
    switch (generatorKind) {
    case GeneratorOptions::SingleHole:
        return FileKind::SingleHole;
    case GeneratorOptions::Strength:
        return FileKind::Strength;
    default:
        return FileKind::CrossHole;
    }
}

// A save of a new project name into an analysed file of four points.
struct HeaderChange
{
    // The request points to this header, so the struct must live until the save has returned. A
    // copy of the struct would still point into the one it was copied from.
    FileHeader header;
    FileRoad::SaveRequest request;

    // A failure ends the whole run through qFatal, so no test goes on to save a request that was
    // only half filled.
    explicit HeaderChange(const QString &fileName)
    {
        FileOperation reader;
        if (!reader.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &header))
            qFatal("could not read %s", qPrintable(fileName));
        // Groups and points stay in the order in which the file lists them. The request therefore
        // says FileOrder, whatever kind of file it is; a document of cross-hole points would have
        // to say ReverseFileOrder.
        reader.readAllRecords(&request.groups, &request.points);
        header.setProjectName(QStringLiteral("新的工程"));
        request.fileName = fileName;
        request.changes = FileSaver::HeaderChanged;
        request.header = &header;
        request.order = FileSaver::SlotOrder::FileOrder;
        request.headerSource = fileName;
    }
};

} // namespace

// Qt Test passes table values through QVariant, so the GeneratorOptions column of
// everyGeneratedFileOpens needs this declaration. It has to stand outside any namespace.
Q_DECLARE_METATYPE(GeneratorOptions)

// The file road without the window: every box and question reaches the
// scripted prompts.
class TestFileRoad : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the first test and init before each row of each test.
    // A slot whose name ends in _data fills the table of the slot without that ending and is not
    // run as a test.
    void initTestCase();
    void init();

    void classifiesLikeTheSingleChecks_data();
    void classifiesLikeTheSingleChecks();
    void refusalsSayWhy_data();
    void refusalsSayWhy();
    void crackDepthIsRefused();
    void opensIntoTheDocument_data();
    void opensIntoTheDocument();
    void unreadableFileIsRefused();
    void everyGeneratedFileOpens_data();
    void everyGeneratedFileOpens();
    void implausibleRecordValueIsRefused_data();
    void implausibleRecordValueIsRefused();
    void refusedValueIsNamedInTheLanguageShown_data();
    void refusedValueIsNamedInTheLanguageShown();
    void chosenFileToOpen_data();
    void chosenFileToOpen();
    void saveQuestion_data();
    void saveQuestion();
    void failedSaveSaysSo();
    void saveRequestIsWhatTheFileHolds_data();
    void saveRequestIsWhatTheFileHolds();
    void saveAsProposesRawDataName_data();
    void saveAsProposesRawDataName();
    void saveAsOfMissingSource();
    void saveAsCompletesTheExtension_data();
    void saveAsCompletesTheExtension();
    void saveAsOntoAReadOnlyDiskSaysWhy_data();
    void saveAsOntoAReadOnlyDiskSaysWhy();
    void saveAsOfAReplacedFileWritesNothing_data();
    void saveAsOfAReplacedFileWritesNothing();
    void unfinishedSaveIsSettled_data();
    void unfinishedSaveIsSettled();
    void saveAsOntoAFileWithAJournal();
    void journalWithoutRoomSaysSo();
    void journalThatCannotBeCreatedSaysWhy();
    void otherNamesAreToldOnceBeforeSaving_data();
    void otherNamesAreToldOnceBeforeSaving();
    void otherNamesAreToldBeforeAWholeRewrite();
    void headerOfAnotherFileIsNotWritten();
    void fileTheUserMayNotReadIsRefusedAsSuch_data();
    void fileTheUserMayNotReadIsRefusedAsSuch();
    void replacedFileIsOverwrittenWhole_data();
    void replacedFileIsOverwrittenWhole();
    void fileSavedByTheQuestionIsReadAgain();

private:
    QString generate(const QString &name, GeneratorOptions::Kind kind, bool newerStorage = false,
                     bool analysed = false);
    QString garbage(const QString &name);
    // Settles as a user bound by the permissions when restricted.
    bool settle(const QString &fileName, bool restricted);

    // One folder serves all tests and is deleted with the test object. Tests that reuse a name,
    // such as crack.tmu, write the file anew; tests that change permissions or look for leftovers
    // use a folder or names of their own.
    QTemporaryDir m_scratch;
    // Each FileRoad under test keeps a pointer to this object. A test queues its answers here
    // before the call and reads the recorded boxes after it.
    ScriptedPrompts m_prompts;
};

// QTemporaryDir creates a folder that only its owner may enter. Without the wider mode the
// restricted child would fail at the folder itself, and the permission tests would see that
// refusal instead of the one they set up.
void TestFileRoad::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
    // Another user opens files here without write access.
    QVERIFY(RestrictedChild::setMode(m_scratch.path(), 0755));
}

void TestFileRoad::init()
{
    // Answers left in a queue or boxes recorded by the row before would otherwise count for the
    // next one, and most tests compare the complete list of boxes.
    m_prompts = ScriptedPrompts();
}

// The file has 4 points of 512 samples each. Tests that generate a second pile of equal size
// repeat these two numbers, and the permission and journal tests rely on the count of 4 as well,
// so a change here must be carried over to them.
QString TestFileRoad::generate(const QString &name, GeneratorOptions::Kind kind, bool newerStorage, bool analysed)
{
    GeneratorOptions options;
    options.kind = kind;
    options.analysed = analysed;
    options.points = 4;
    options.samples = 512;
    options.newerStorage = newerStorage;
    const QString path = m_scratch.filePath(name);
    // QVERIFY leaves a function with a bare return, which a function returning a QString cannot
    // use; hence qFatal here and in garbage.
    if (!TmuGenerator(options).write(path))
        qFatal("the generator could not write %s", qPrintable(path));
    return path;
}

// Writes 5000 bytes of 'x', so the file exists and can be read but holds nothing valid. The QFile
// is closed, and its buffer flushed, when the function returns, before the caller opens the path.
QString TestFileRoad::garbage(const QString &name)
{
    const QString path = m_scratch.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(5000, 'x')) != 5000)
        qFatal("could not write %s", qPrintable(path));
    return path;
}

void TestFileRoad::classifiesLikeTheSingleChecks_data()
{
    QTest::addColumn<QString>("file"); // "missing", "garbage" or a generated kind
    QTest::addColumn<bool>("correct");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("newerStorage");
    QTest::newRow("cross-hole") << "crosshole" << true << int(FileKind::CrossHole) << false;
    QTest::newRow("single-hole") << "singlehole" << true << int(FileKind::SingleHole) << false;
    QTest::newRow("single-hole, newer storage") << "newer" << true << int(FileKind::SingleHole) << true;
    QTest::newRow("strength") << "strength" << true << int(FileKind::Strength) << false;
    QTest::newRow("crack depth") << "crack" << true << int(FileKind::CrackDepth) << false;
    // A file that is not correct is still classified as CrossHole, the same kind as a sound
    // cross-hole file. The kind alone therefore says nothing about garbage or a missing file;
    // isFileCorrect has to be asked first.
    QTest::newRow("garbage") << "garbage" << false << int(FileKind::CrossHole) << false;
    QTest::newRow("missing") << "missing" << false << int(FileKind::CrossHole) << false;
}

void TestFileRoad::classifiesLikeTheSingleChecks()
{
    QFETCH(QString, file);
    QFETCH(bool, correct);
    QFETCH(int, kind);
    QFETCH(bool, newerStorage);
    // This path is used as it stands for the missing row alone. No test writes missing.tmu, so the
    // file is absent whatever the order of the tests; every other row replaces the path with a
    // file it has just written.
    QString path = m_scratch.filePath(file + QStringLiteral(".tmu"));
    if (file == QLatin1String("crosshole"))
        path = generate(QStringLiteral("crosshole.tmu"), GeneratorOptions::CrossHole);
    else if (file == QLatin1String("singlehole") || file == QLatin1String("newer"))
        path = generate(file + QStringLiteral(".tmu"), GeneratorOptions::SingleHole, file == QLatin1String("newer"));
    else if (file == QLatin1String("strength"))
        path = generate(QStringLiteral("strength.tmu"), GeneratorOptions::Strength);
    else if (file == QLatin1String("crack"))
        path = generate(QStringLiteral("crack.tmu"), GeneratorOptions::CrackDepth);
    else if (file == QLatin1String("garbage"))
        path = garbage(QStringLiteral("garbage.tmu"));

    // The classification keeps the head it read, and isFileCorrect has one overload for that head
    // and one that reads the path itself. Both must agree, or a file could be accepted at one
    // place and refused at another.
    const FileRoad::Classification classified = FileRoad::classify(path);
    // The same findings as the checks that read the file themselves.
    QCOMPARE(FileCheck::isFileCorrect(classified.head), correct);
    QCOMPARE(FileCheck::isFileCorrect(path), correct);
    QCOMPARE(int(classified.kind), kind);
    QCOMPARE(classified.newerStorage, newerStorage);
    // For garbage and the missing file the expected kind is CrossHole, so this also checks that
    // isStrengthFile answers false when there is nothing valid to read.
    QCOMPARE(FileCheck::isStrengthFile(path), kind == int(FileKind::Strength));
}

void TestFileRoad::refusalsSayWhy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("loadable");
    QTest::addColumn<QString>("box"); // %1: the file
    QTest::newRow("sound file") << "crosshole" << true << QString();
    // An empty name is refused without a box, since there is no file to tell the user about. This
    // row and the sound file both expect no box, and the loadable column tells them apart.
    QTest::newRow("no name") << "" << false << QString();
    // The prompts record a box as its title, a bar and its text. The expected strings of all tests
    // have this form, so a wrong title fails a test as well as a wrong text.
    QTest::newRow("missing") << "missing" << false << QStringLiteral("提示|未检测到文件 %1 ！");
    QTest::newRow("garbage") << "garbage" << false << QStringLiteral("提示|文件不完整或者格式不正确！");
}

void TestFileRoad::refusalsSayWhy()
{
    QFETCH(QString, file);
    QFETCH(bool, loadable);
    QFETCH(QString, box);
    // Stays null for the row without a name, which is what classify and isLoadable then receive.
    QString path;
    if (file == QLatin1String("crosshole"))
        path = generate(QStringLiteral("sound.tmu"), GeneratorOptions::CrossHole);
    else if (file == QLatin1String("garbage"))
        path = garbage(QStringLiteral("refused.tmu"));
    else if (!file.isEmpty())
        path = m_scratch.filePath(QStringLiteral("missing.tmu"));
    FileRoad road(&m_prompts);

    QCOMPARE(road.isLoadable(path, FileRoad::classify(path)), loadable);
    // The garbage text has no %1. QString::arg then prints a warning to the test log and returns
    // the text unchanged, so the comparison still holds.
    QCOMPARE(m_prompts.boxes, box.isEmpty() ? QStringList() : QStringList{box.arg(path)});
}

void TestFileRoad::crackDepthIsRefused()
{
    FileRoad road(&m_prompts);
    const QString crack = generate(QStringLiteral("crack.tmu"), GeneratorOptions::CrackDepth);
    // The function returns true when it has refused the file and then also shows the box. The
    // boxes are compared after both calls, so the single entry proves that the strength file was
    // let through silently.
    QVERIFY(road.refuseCrackDepth(FileRoad::classify(crack)));
    QVERIFY(!road.refuseCrackDepth(FileRoad::classify(generate(QStringLiteral("ok.tmu"), GeneratorOptions::Strength))));
    QCOMPARE(m_prompts.boxes,
             QStringList{QStringLiteral("提示|检测到超声波测浅裂缝文件，用户可直接使用主机软件进行分析！")});
}

void TestFileRoad::opensIntoTheDocument_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("analysed");
    QTest::newRow("raw cross-hole") << int(GeneratorOptions::CrossHole) << false;
    QTest::newRow("analysed cross-hole") << int(GeneratorOptions::CrossHole) << true;
    QTest::newRow("analysed single-hole") << int(GeneratorOptions::SingleHole) << true;
    QTest::newRow("raw strength") << int(GeneratorOptions::Strength) << false;
    QTest::newRow("analysed strength") << int(GeneratorOptions::Strength) << true;
}

// The header goes into the object handed over, is prepared before the
// document shows it, and the records follow in the document's order.
void TestFileRoad::opensIntoTheDocument()
{
    QFETCH(int, kind);
    QFETCH(bool, analysed);
    GeneratorOptions options;
    options.kind = GeneratorOptions::Kind(kind);
    options.analysed = analysed;
    options.points = 5;
    options.samples = 512;
    FileHeader stored;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> records;
    // The expected values come from build and the file from write, through two generators with
    // equal options. The comparison below works only because equal options give equal data.
    TmuGenerator(options).build(&stored, &groups, &records);
    const QString path = m_scratch.filePath(QStringLiteral("opened.tmu"));
    QVERIFY(TmuGenerator(options).write(path));
    const bool strength = kind == GeneratorOptions::Strength;
    OpenFile file(documentKind(kind));
    // The spies must exist before load, since a QSignalSpy counts only what is emitted after its
    // construction. The first one also serves the prepare callback, which checks that
    // headerChanged has not yet been emitted.
    QSignalSpy shownHeaders(&file, &OpenFile::headerChanged);
    QSignalSpy shownPoints(&file, &OpenFile::pointsReplaced);
    const auto header = FileHeaderPtr::create();
    QList<bool> prepared;
    // At this moment the header must already hold the file's values while the document has not yet
    // announced it. A failing QCOMPARE leaves just the lambda, but Qt Test still records the
    // failure; the list of calls is checked after the load.
    const auto prepare = [&](bool raw) {
        prepared << raw;
        QCOMPARE(header->waveCount(), stored.waveCount());
        QCOMPARE(shownHeaders.count(), 0);
    };
    FileRoad road(&m_prompts);
    FileRoad::Examined examined;
    // The order is fixed: examine reads and checks the file, settle deals with what changed or was
    // left beside it, and load takes the examined result into the document. The last step returns
    // no verdict, so both earlier ones must have succeeded.
    QVERIFY(road.examine(path, &examined));
    QVERIFY(road.settle(&examined));

    const FileRoad::Opened opened = road.load(examined, {header, &file, prepare});

    QVERIFY(m_prompts.boxes.isEmpty());
    // The list has one entry, so the callback ran exactly once, and its argument says whether the
    // file is raw: true for the raw rows, false for the analysed ones.
    QCOMPARE(prepared, QList<bool>{!analysed});
    QCOMPARE(opened.raw, !analysed);
    QCOMPARE(opened.largestSampleCount, 512);
    QCOMPARE(file.folder(), m_scratch.path());
    QCOMPARE(file.path(), path);
    QCOMPARE(file.header(), header);
    QCOMPARE(file.headerSource(), path);
    QCOMPARE(shownHeaders.count(), 1);
    QCOMPARE(shownPoints.count(), 1);
    // This holds for raw files too: although they carry no analysis records, the document gets one
    // point for each wave group.
    QCOMPARE(file.pointCount(), groups.size());
    QCOMPARE(file.groupCount(), groups.size());
    if (!analysed)
        return;
    // The generator lists the points as the page holds them and the regions
    // the other way round.
    for (int i = 0; i < records.size(); ++i) {
        // With 5 strength records, point 0 of the document is compared with record 4 and point 4
        // with record 0. For the other kinds the index is the same on both sides.
        const WaveAnalyzeInfo &expected = *records.at(strength ? records.size() - 1 - i : i);
        QVERIFY(std::memcmp(file.pointAt(i)->timePos, expected.timePos, sizeof expected.timePos) == 0);
    }
}

// A file shorter than a header.
void TestFileRoad::unreadableFileIsRefused()
{
    // Three bytes cannot hold a header, so examine must stop there, show the box and leave the
    // result marked as not read. The file is closed first so that the bytes are on disk when it is
    // examined.
    const QString path = m_scratch.filePath(QStringLiteral("short.tmu"));
    QFile shortFile(path);
    QVERIFY(shortFile.open(QIODevice::WriteOnly) && shortFile.write("tmu") == 3);
    shortFile.close();
    FileRoad::Examined examined;

    QVERIFY(!FileRoad(&m_prompts).examine(path, &examined));

    QCOMPARE(m_prompts.boxes, QStringList{QStringLiteral("提示|文件不完整或者格式不正确！")});
    QVERIFY(!examined.read);
}

void TestFileRoad::everyGeneratedFileOpens_data()
{
    QTest::addColumn<GeneratorOptions>("options");
    // Gives each group of rows a fresh set of options with 12 points. Whatever is not set here or
    // by the row keeps the generator's default.
    const auto file = [](GeneratorOptions::Kind kind, bool analysed) {
        GeneratorOptions options;
        options.kind = kind;
        options.analysed = analysed;
        options.points = 12;
        return options;
    };
    // Each pass adds 8 rows, 16 in all. The state goes into the row name so that the names of the
    // two passes differ.
    for (const bool analysed : {false, true}) {
        const char *state = analysed ? "analysed" : "raw";
        GeneratorOptions options = file(GeneratorOptions::CrossHole, analysed);
        QTest::addRow("%s four-tube pile", state) << options;
        // One options object is changed from row to row and copied into the table, so a setting
        // stays until file() starts a new set. The row with noise in its reserved bytes, for
        // instance, still has 3 sections, the flaw from 1.0 to 1.5 and 2 clipped waves from the
        // row before it.
        options.sections = 1;
        QTest::addRow("%s two-tube pile", state) << options;
        options.sections = 3;
        options.samples = 2048;
        options.flaws = {{1.0, 1.5}};
        options.clipped = 2;
        QTest::addRow("%s three-tube pile of long waves, flaw and clipped waves", state) << options;
        options.samples = 512;
        options.spacingCode = 7;
        options.reservedNoise = true;
        options.seed = 9;
        QTest::addRow("%s pile with noise in its reserved bytes", state) << options;
        options = file(GeneratorOptions::SingleHole, analysed);
        options.newerStorage = true;
        options.spacingCode = 0;
        QTest::addRow("%s single-hole newer storage", state) << options;
        options.newerStorage = false;
        options.reservedNoise = true;
        QTest::addRow("%s single-hole with noise in its reserved bytes", state) << options;
        options = file(GeneratorOptions::Strength, analysed);
        options.standard = 1;
        QTest::addRow("%s strength CECS02-2020", state) << options;
        options.standard = 0;
        options.aggregate = 0;
        options.reservedNoise = true;
        options.samples = 2048;
        QTest::addRow("%s strength CECS02-2005 with noise in its reserved bytes", state) << options;
    }
}

// No file of the generator, which writes as the instruments and this program
// do, holds a value a rule refuses.
void TestFileRoad::everyGeneratedFileOpens()
{
    QFETCH(GeneratorOptions, options);
    const QString path = m_scratch.filePath(QStringLiteral("generated.tmu"));
    QVERIFY(TmuGenerator(options).write(path));
    FileRoad::Examined examined;

    // Examining alone is enough here, since the rules about implausible values are applied at this
    // step, before any document is involved.
    QVERIFY(FileRoad(&m_prompts).examine(path, &examined));

    QCOMPARE(m_prompts.boxes, QStringList());
    QVERIFY(examined.read);
}

void TestFileRoad::implausibleRecordValueIsRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("analysed");
    QTest::addColumn<bool>("waveRecord"); // else the analysis record of an analysed file
    QTest::addColumn<qint32>("depth"); // mm, of the last point
    QTest::addColumn<float>("interval"); // us, of the last point's analysis record; NaN: as generated
    QTest::addColumn<QString>("shown"); // empty: the file opens
    // The point is named by its place in the file, counted from 1: the test alters the record at
    // index 3 of 4, and the box says 4. The depth is stored in mm and shown in m, so 1000001 reads
    // 1000.001.
    const QString refusal = QStringLiteral("第 4 个测点的深度 %1 m 不合理（应在 -1000 m 到 1000 m 之间），文件未打开！");
    const QString intervalRefusal =
        QStringLiteral("第 4 个测点的采样间隔 %1 μs 不合理（应在 0.1 μs 到 104857.5 μs 之间），文件未打开！");
    const int crossHole = GeneratorOptions::CrossHole;
    const int singleHole = GeneratorOptions::SingleHole;
    const qint32 smallest = std::numeric_limits<qint32>::min();
    const qint32 largest = std::numeric_limits<qint32>::max();
    // NaN marks a row that leaves the interval alone. It differs from every value, itself
    // included, so the test has to ask std::isnan instead of comparing.
    const float kept = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("raw, smallest depth") << crossHole << false << true << smallest << kept
                                         << refusal.arg(QStringLiteral("-2147483.648"));
    QTest::newRow("analysed, beyond 1000 m") << crossHole << true << false << 1000001 << kept
                                             << refusal.arg(QStringLiteral("1000.001"));
    QTest::newRow("analysed, wave record") << crossHole << true << true << smallest << kept
                                           << refusal.arg(QStringLiteral("-2147483.648"));
    QTest::newRow("single-hole, largest depth") << singleHole << true << false << largest << kept
                                                << refusal.arg(QStringLiteral("2147483.647"));
    QTest::newRow("single-hole, wave record") << singleHole << true << true << largest << kept
                                              << refusal.arg(QStringLiteral("2147483.647"));
    // The limit itself is allowed: 1000000 mm is exactly 1000 m and opens, while 1000001 mm above
    // is refused. Negative depths are valid down to -1000 m, so -500 mm, half a metre above the
    // top, opens as well.
    QTest::newRow("1000 m") << crossHole << false << true << 1000000 << kept << QString();
    QTest::newRow("above the top") << crossHole << true << false << -500 << kept << QString();
    QTest::newRow("wave record above the top") << crossHole << true << true << -500 << kept << QString();
    // The same four bytes that make a cross-hole file fail are written here, and the file must
    // open: the depth rule does not apply to strength files.
    QTest::newRow("strength regions have no depth") << int(GeneratorOptions::Strength) << false << true << smallest
                                                    << kept << QString();
    // The interval rows use a depth of 1000 mm, a plausible 1 m, so the interval alone decides
    // whether the file opens.
    QTest::newRow("analysed, point without interval") << crossHole << true << false << 1000 << 0.0f
                                                      << intervalRefusal.arg(QStringLiteral("0.0"));
    QTest::newRow("single-hole, negative point interval") << singleHole << true << false << 1000 << -0.4f
                                                          << intervalRefusal.arg(QStringLiteral("-0.4"));
    QTest::newRow("analysed, another point interval") << crossHole << true << false << 1000 << 0.5f << QString();
    // The lower limit of 0.1 μs is itself allowed. The value compared is the float 0.1f, so a rule
    // that turned it down because of rounding would fail this row.
    QTest::newRow("analysed, shortest point interval") << crossHole << true << false << 1000 << 0.1f << QString();
    // The box must show 0.0004 in full. Rounded to one decimal, as 0.0 and -0.4 are shown, it
    // would read 0.0 and name a value the file does not hold.
    QTest::newRow("analysed, point interval the header cannot hold")
        << crossHole << true << false << 1000 << 0.0004f << intervalRefusal.arg(QStringLiteral("0.0004"));
}

// A depth no pile or borehole has would stretch every view and report over
// thousands of kilometres, and a point without a sampling interval would
// have every time at its first sample: the file is refused before anything
// changes.
void TestFileRoad::implausibleRecordValueIsRefused()
{
    QFETCH(int, kind);
    QFETCH(bool, analysed);
    QFETCH(bool, waveRecord);
    QFETCH(qint32, depth);
    QFETCH(float, interval);
    QFETCH(QString, shown);
    const QString path = generate(QStringLiteral("deep.tmu"), GeneratorOptions::Kind(kind), false, analysed);
    constexpr int points = 4;
    QFile stored(path);
    QVERIFY(stored.open(QIODevice::ReadWrite));
    // The depth is written at the very start of the record, so both kinds of record must keep it
    // as their first field. The offset of an analysis record depends on the number of points as
    // well as on the index, hence the two arguments.
    const qint64 last = waveRecord ? TmuLayout::groupOffset(points - 1) : TmuLayout::analysisOffset(points, points - 1);
    QVERIFY(stored.seek(last));
    QVERIFY(stored.write(reinterpret_cast<const char *>(&depth), sizeof depth) == sizeof depth);
    if (!std::isnan(interval)) {
        QVERIFY(stored.seek(TmuLayout::analysisOffset(points, points - 1) + offsetof(WaveAnalyzeInfo, sampleInterval)));
        QVERIFY(stored.write(reinterpret_cast<const char *>(&interval), sizeof interval) == sizeof interval);
    }
    // The bytes are read back after the damage is done and compared once more at the end.
    // Examining a file, whether it opens or is refused, must not change it.
    QVERIFY(stored.seek(0));
    const QByteArray bytes = stored.readAll();
    stored.close();
    FileRoad::Examined examined;

    const bool open = FileRoad(&m_prompts).examine(path, &examined);

    // The file opens exactly when the row expects no box, and the read flag must agree. A refusal
    // without a box, or a box for a file that opens, fails here.
    QCOMPARE(open, shown.isEmpty());
    QCOMPARE(examined.read, open);
    QCOMPARE(m_prompts.boxes, shown.isEmpty() ? QStringList() : QStringList{QStringLiteral("提示|") + shown});
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), bytes);
}

void TestFileRoad::refusedValueIsNamedInTheLanguageShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("box");
    QTest::newRow("Chinese") << "zh_CN"
                             << QStringLiteral("提示|第 4 个测点剖面 1-3 的管距 -700 mm 不合理（应在 0 mm 到 100000 mm "
                                               "之间），文件未打开！");
    QTest::newRow("English") << "en_US"
                             << QStringLiteral("Note|The tube spacing of point 4 in profile 1-3, -700 mm, is "
                                               "implausible (it must lie between 0 mm and 100000 mm): the file was "
                                               "not opened!");
}

void TestFileRoad::refusedValueIsNamedInTheLanguageShown()
{
    QFETCH(QString, language);
    QFETCH(QString, box);
    GeneratorOptions options;
    options.points = 4;
    options.samples = 512;
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    TmuGenerator(options).build(&header, &groups, &infos);
    // The box names the profile by its tubes, as 1-3, so the naming style is fixed instead of
    // being left to the generator.
    header.setPipeNameStyle(0);
    // A cross-hole file lists its points in the reverse order of the page, which is how the
    // generator hands them out. The first group of the four therefore lies last in the file, and
    // the box calls it point 4.
    groups.first()->holeDistance[1] = -700;
    const QString path = m_scratch.filePath(QStringLiteral("spacing.tmu"));
    QVERIFY(FileOperation::writeWholeFile(path, header, groups, infos));
    installApplicationLanguage(language);
    FileRoad::Examined examined;

    const bool open = FileRoad(&m_prompts).examine(path, &examined);

    // The language holds for the whole process. It is set back before the first check, because a
    // failing check returns at once and would leave the tests that follow with English boxes.
    installApplicationLanguage(QStringLiteral("zh_CN"));
    QVERIFY(!open);
    QCOMPARE(m_prompts.boxes, QStringList{box});
}

void TestFileRoad::chosenFileToOpen_data()
{
    QTest::addColumn<QString>("choice"); // "none", "missing" or "existing"
    QTest::newRow("cancelled") << "none";
    QTest::newRow("missing file") << "missing";
    QTest::newRow("existing file") << "existing";
}

void TestFileRoad::chosenFileToOpen()
{
    QFETCH(QString, choice);
    const QString folder = m_scratch.filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(folder));
    const QString existing = folder + QStringLiteral("/pile.tmu");
    // QFile::copy does not replace an existing file. The first row makes the copy, and for the
    // later rows it fails without harm because pile.tmu is already there.
    QFile::copy(generate(QStringLiteral("source.tmu"), GeneratorOptions::CrossHole), existing);
    // Starts from a folder other than the one chosen from, so the test can tell whether the choice
    // was remembered. Only the existing file moves the remembered folder to "chosen"; a cancelled
    // dialog or a missing file leaves it at the scratch folder.
    setLastOpenFilePath(m_scratch.path());
    if (choice == QLatin1String("missing"))
        m_prompts.filesToOpen << folder + QStringLiteral("/gone.tmu");
    else if (choice == QLatin1String("existing"))
        m_prompts.filesToOpen << existing;

    // With nothing queued in filesToOpen the dialog counts as cancelled. A missing file gives the
    // same empty result, and in neither case does a box appear.
    const QString chosen = FileRoad(&m_prompts).chooseFileToOpen();

    const bool opened = choice == QLatin1String("existing");
    QCOMPARE(chosen, opened ? existing : QString());
    QCOMPARE(lastOpenFolderOrDesktop(), opened ? folder : m_scratch.path());
    QVERIFY(m_prompts.boxes.isEmpty());
}

void TestFileRoad::saveQuestion_data()
{
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<int>("saves");
    using Answer = UserPrompts::SaveAnswer;
    // The queued answer is Cancel, which would stop the caller if the question were put. Going on
    // with no save and no box shows that it was not asked.
    QTest::newRow("nothing changed") << 0 << int(Answer::Cancel) << true << true << 0;
    QTest::newRow("save") << 1 << int(Answer::Save) << true << true << 1;
    // A failed save counts like Cancel: the caller must not go on, or the changes still in the
    // window would be lost.
    QTest::newRow("save fails") << 2 << int(Answer::Save) << false << false << 1;
    QTest::newRow("discard") << 3 << int(Answer::Discard) << true << true << 0;
    QTest::newRow("cancel") << 1 << int(Answer::Cancel) << true << false << 0;
}

void TestFileRoad::saveQuestion()
{
    QFETCH(int, changes);
    QFETCH(int, answer);
    QFETCH(bool, saveSucceeds);
    QFETCH(bool, goesOn);
    QFETCH(int, saves);
    m_prompts.saveAnswers << UserPrompts::SaveAnswer(answer);
    int saved = 0;
    // The test creates no such file. maybeSave uses the name for its question and leaves the
    // writing to the callback, which here just counts its calls.
    const QString fileName = QStringLiteral("/piles/p1.tmu");

    const bool result = FileRoad(&m_prompts).maybeSave(changes, fileName, [&saved, saveSucceeds] {
        ++saved;
        return saveSucceeds;
    });

    QCOMPARE(result, goesOn);
    QCOMPARE(saved, saves);
    const QStringList asked{QStringLiteral("提示|保存更改到\"/piles/p1.tmu\"")};
    QCOMPARE(m_prompts.boxes, changes == 0 ? QStringList() : asked);
}

// A folder in the file's place: the save fails, says why and writes nothing.
void TestFileRoad::failedSaveSaysSo()
{
    const QString path = m_scratch.filePath(QStringLiteral("folder.tmu"));
    QVERIFY(QDir().mkpath(path));
    FileHeader header;
    FileRoad::SaveRequest request;
    request.fileName = path;
    request.changes = FileSaver::HeaderChanged;
    request.header = &header;
    request.headerSource = path;

    QCOMPARE(FileRoad(&m_prompts).save(request), FileSaver::Outcome::Failed);

    QCOMPARE(m_prompts.boxes, QStringList{QStringLiteral("提示|文件 %1保存失败!\n原因：目标不是普通文件").arg(path)});
    // The save might have put a temporary file or a journal into the folder that bears the name;
    // it must still be empty.
    QVERIFY(QDir(path).isEmpty());
}

void TestFileRoad::saveRequestIsWhatTheFileHolds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("order");
    // The document holds cross-hole and single-hole points in the reverse order of the file, and
    // strength regions in file order. A wrong order here would write every changed point over
    // another one's place.
    QTest::newRow("cross-hole") << int(FileKind::CrossHole) << int(FileSaver::SlotOrder::ReverseFileOrder);
    QTest::newRow("single-hole") << int(FileKind::SingleHole) << int(FileSaver::SlotOrder::ReverseFileOrder);
    QTest::newRow("strength") << int(FileKind::Strength) << int(FileSaver::SlotOrder::FileOrder);
}

void TestFileRoad::saveRequestIsWhatTheFileHolds()
{
    QFETCH(int, kind);
    QFETCH(int, order);
    // The braces matter: with round brackets the line would declare a function that takes a
    // FileKind, not an object.
    OpenFile file{FileKind(kind)};
    // The path is set before the header is claimed, since the request must name this path as the
    // source of the header.
    file.setPath(QStringLiteral("/piles/p1.tmu"));
    const auto header = FileHeaderPtr::create();
    file.setHeader(header);
    file.claimHeader(FileStamp());
    const QList<WaveGroupPtr> groups{WaveGroupPtr::create(), WaveGroupPtr::create()};
    const QList<WaveAnalyzeInfoPtr> points{WaveAnalyzeInfoPtr::create(), WaveAnalyzeInfoPtr::create()};
    file.setGroups(groups);
    file.setPoints(points);
    file.markHeaderChanged();

    const FileRoad::SaveRequest request = FileRoad::saveRequestOf(file);

    QCOMPARE(request.fileName, QStringLiteral("/piles/p1.tmu"));
    QCOMPARE(request.changes, int(FileSaver::HeaderChanged));
    QCOMPARE(request.header, header.data());
    // The groups and points are passed on in the document's order for every kind. Nothing is
    // reversed here; the order field tells the saver how to assign them to places in the file.
    QCOMPARE(request.groups, groups);
    QCOMPARE(request.points, points);
    QCOMPARE(int(request.order), order);
    QCOMPARE(request.headerSource, QStringLiteral("/piles/p1.tmu"));
}

void TestFileRoad::saveAsProposesRawDataName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("plain name") << "analysed.tmu" << "analysed-原始数据.tmu";
    // Only the last suffix is cut off before the addition, so ZK12.1.tmu keeps its "12.1". Cutting
    // at the first dot would propose ZK12 and lose part of the pile's name.
    QTest::newRow("dots in the name") << "ZK12.1.tmu" << "ZK12.1-原始数据.tmu";
}

void TestFileRoad::saveAsProposesRawDataName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, proposed);
    const QString source = generate(fileName, GeneratorOptions::CrossHole);
    const QByteArray before = [&source] {
        QFile file(source);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    FileRoad road(&m_prompts);

    // No name is queued, so the save dialog is cancelled after it has recorded its proposal. That
    // leaves no box, no new file and an unchanged source.
    road.saveAs(source, FileStamp::of(source));

    QCOMPARE(m_prompts.proposedSaveNames, QStringList{m_scratch.filePath(proposed)});
    QVERIFY(m_prompts.boxes.isEmpty());
    QVERIFY(!QFile::exists(m_prompts.proposedSaveNames.first()));
    QFile file(source);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestFileRoad::saveAsOfMissingSource()
{
    const QString source = m_scratch.filePath(QStringLiteral("gone.tmu"));

    FileRoad(&m_prompts).saveAs(source, FileStamp());

    // The source is checked before the user is asked for a name, so no proposal is recorded. The
    // second box still names the destination that would have been proposed.
    QVERIFY(m_prompts.proposedSaveNames.isEmpty());
    const QString destination = m_scratch.filePath(QStringLiteral("gone-原始数据.tmu"));
    QCOMPARE(m_prompts.boxes, (QStringList{QStringLiteral("提示|未检测到文件 %1 ！").arg(source),
                                           QStringLiteral("提示|文件 %1保存失败!").arg(destination)}));
}

void TestFileRoad::saveAsCompletesTheExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("earlier"); // copy.tmu exists
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");
    // The columns after the typed name are read together: whether copy.tmu exists, what the user
    // answers, whether the question is put and whether the copy is written. With no earlier file
    // there is nothing to replace, so nothing is asked.
    QTest::newRow("typed without extension, a new name") << "copy" << false << QList<bool>() << false << true;
    QTest::newRow("typed without extension, no or Escape") << "copy" << true << QList<bool>{false} << true << false;
    QTest::newRow("typed without extension, yes") << "copy" << true << QList<bool>{true} << true << true;
    // The save dialog asked about the name typed.
    QTest::newRow("typed with extension") << "copy.tmu" << true << QList<bool>() << false << true;
}

// A copy typed without ".tmu" is written as copy.tmu, which the save
// dialog did not ask about: it is asked about once before it is replaced.
void TestFileRoad::saveAsCompletesTheExtension()
{
    QFETCH(QString, typed);
    QFETCH(bool, earlier);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, asked);
    QFETCH(bool, written);
    const QString source = generate(QStringLiteral("saved-as.tmu"), GeneratorOptions::CrossHole);
    // A folder of its own for each row lets the last check list everything in it. It goes away
    // with the function, so an earlier copy.tmu cannot leak into the next row.
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("copy.tmu"));
    if (earlier)
        QVERIFY(JournalFixture::overwrite(copy, 0, "edited by hand"));
    m_prompts.filesToSave = QStringList{folder.filePath(typed)};
    m_prompts.replaceAnswers = answers;

    FileRoad(&m_prompts).saveAs(source, FileStamp::of(source));

    QCOMPARE(m_prompts.questions,
             asked ? QStringList{QStringLiteral("另存为文件|copy.tmu 已存在。\n您想要替换它吗？")} : QStringList());
    QCOMPARE(m_prompts.boxes, written ? QStringList{QStringLiteral("提示|文件 %1保存成功!").arg(copy)} : QStringList());
    QCOMPARE(JournalFixture::contents(copy),
             written ? JournalFixture::contents(source) : QByteArray("edited by hand"));
    // Hidden files are listed too, so a temporary file or a journal left behind would show.
    // Neither may a file named "copy", as typed without the extension, appear.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("copy.tmu")});
}

void TestFileRoad::saveAsOntoAReadOnlyDiskSaysWhy_data()
{
    QTest::addColumn<bool>("earlierFile");
    QTest::newRow("new file") << false;
    QTest::newRow("earlier file of that name") << true;
}

// A copy to a write-protected disk says why it cannot be made, whether it
// would replace a file or not, and the disk keeps what it holds.
void TestFileRoad::saveAsOntoAReadOnlyDiskSaysWhy()
{
    QFETCH(bool, earlierFile);
    SmallDisk disk(64 * 1024);
    if (!disk.isMounted())
        QSKIP("needs a small disk, which only root may mount");
    const QString source = generate(QStringLiteral("tocopy.tmu"), GeneratorOptions::CrossHole);
    const QString destination = disk.filePath(QStringLiteral("copy.tmu"));
    // The earlier file has to be written before the disk becomes read-only, and it must still be
    // there afterwards.
    if (earlierFile)
        QVERIFY(JournalFixture::overwrite(destination, 0, "earlier"));
    QVERIFY(disk.makeReadOnly());
    m_prompts.filesToSave = QStringList{destination};

    FileRoad(&m_prompts).saveAs(source, FileStamp::of(source));

    // value(0) gives an empty string when there is no box, so the test then fails with a readable
    // message instead of stopping at an index out of range. Only the first box is compared.
    QCOMPARE(m_prompts.boxes.value(0), QStringLiteral("提示|目的文件打开失败！\n原因：磁盘或文件夹是只读的"));
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
             earlierFile ? QStringList{QStringLiteral("copy.tmu")} : QStringList());
}

void TestFileRoad::saveAsOfAReplacedFileWritesNothing_data()
{
    QTest::addColumn<int>("how"); // ReplacedFile::How
    QTest::addColumn<bool>("whileChoosing"); // replaced while the name of the copy is chosen
    QTest::newRow("another pile copied over it") << int(ReplacedFile::How::CopiedOver) << false;
    QTest::newRow("another pile renamed in with its size and times") << int(ReplacedFile::How::RenamedInAsIs) << false;
    QTest::newRow("a link to another pile put in its place") << int(ReplacedFile::How::LinkedIn) << false;
    QTest::newRow("renamed in while the name is chosen") << int(ReplacedFile::How::RenamedInAsIs) << true;
}

// Save As copies the file on disk: once another pile took the place of the
// file read, it writes nothing and says why, rather than give the other
// pile the name of this one.
void TestFileRoad::saveAsOfAReplacedFileWritesNothing()
{
    QFETCH(int, how);
    QFETCH(bool, whileChoosing);
    // The tag makes the file names of each row unique, which is needed because RenamedInAsIs
    // occurs twice in the table. It also lets the search for "A<tag>-*" below find leftovers of
    // this row alone.
    const QString tag = QString::number(how) + QString::number(whileChoosing);
    const QString source = generate(QStringLiteral("A%1.tmu").arg(tag), GeneratorOptions::CrossHole, false, true);
    // The stamp stands for the moment the file was read, so it must be taken before the other pile
    // takes its place.
    const FileStamp read = FileStamp::of(source);
    GeneratorOptions other;
    other.analysed = true;
    other.points = 4;
    other.samples = 512;
    other.seed = 23;
    const QString otherName = m_scratch.filePath(QStringLiteral("V%1.tmu").arg(tag));
    QVERIFY(TmuGenerator(other).write(otherName));
    const QByteArray otherBytes = JournalFixture::contents(otherName);
    // Equal sizes keep the test honest: the replacement cannot be recognised by its length. The
    // seed makes the contents differ.
    QCOMPARE(otherBytes.size(), JournalFixture::contents(source).size());
    const QString destination = m_scratch.filePath(QStringLiteral("A%1-原始数据.tmu").arg(tag));
    m_prompts.filesToSave << destination;
    FileRoad road(&m_prompts);
    // The probe keeps reporting the stamp of the file that was read, so the check before the
    // dialog finds no change and a name is asked for. The refusal must then come from a later
    // check that does not rely on the probe, and it must come before the copy is written.
    if (whileChoosing)
        road.setStampProbe([&read](const QString &) { return read; });
    QVERIFY(ReplacedFile::replace(source, otherBytes, ReplacedFile::How(how)));

    road.saveAs(source, read);

    QCOMPARE(m_prompts.boxes,
             QStringList{QStringLiteral("警告|文件 %1 在读入之后被别的程序改动过，或被另一个文件替换了，已不是窗口中的文件。\n"
                                        "另存为复制的是磁盘上的文件，所以这次没有写入任何文件。"
                                        "要复制磁盘上现在的文件，请重新打开它，再另存为。")
                             .arg(source)});
    // One proposal when the change shows up after the name was chosen, none when it is noticed
    // beforehand: a user is not asked to name a copy that cannot be made.
    QCOMPARE(m_prompts.proposedSaveNames.size(), whileChoosing ? 1 : 0);
    QVERIFY(!QFileInfo::exists(destination));
    QCOMPARE(QDir(m_scratch.path()).entryList({QStringLiteral("A%1-*").arg(tag)}, QDir::Files | QDir::Hidden),
             QStringList());
    QCOMPARE(JournalFixture::contents(source), otherBytes);
}

// The restricted child fills prompts of its own and returns the result as text: one digit, then
// the boxes joined by line breaks, as in "1提示|…". The digit becomes the return value and the rest
// goes into m_prompts, so the caller checks both ways alike. A box with a line break in its text
// would come back as two entries.
bool TestFileRoad::settle(const QString &fileName, bool restricted)
{
    if (!restricted)
        return FileRoad(&m_prompts).settleUnfinishedSave(fileName);
    const QByteArray answer = RestrictedChild::run([&fileName] {
        ScriptedPrompts prompts;
        const bool opens = FileRoad(&prompts).settleUnfinishedSave(fileName);
        return (QString::number(opens) + prompts.boxes.join(QLatin1Char('\n'))).toUtf8();
    });
    const QString found = QString::fromUtf8(answer);
    m_prompts.boxes = found.mid(1).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return found.startsWith(QLatin1Char('1'));
}

void TestFileRoad::unfinishedSaveIsSettled_data()
{
    QTest::addColumn<QString>("beside"); // what lies beside the file
    // False is for a file that cannot be trusted as it stands: another program is writing it, or
    // half a save is in it and the journal cannot be applied. Where the journal is foreign, stale
    // or no journal at all, the file opens as it is.
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("box"); // %1: the file, %2: its journal, %3: the journal set aside
    // The common start of the three boxes for a journal that should be applied but cannot be. Each
    // row adds its own reason and, where there is one, the way out.
    const QString unfinished = QStringLiteral("提示|文件 %1 的一次保存没有完成，留下了 %2；");
    QTest::newRow("nothing") << "nothing" << true << QString();
    QTest::newRow("journal of an unfinished save")
        << "unfinished" << true << QStringLiteral("提示|文件 %1 的上一次保存没有完成，文件已恢复为那次保存之前的内容。");
    QTest::newRow("journal that does not match the file")
        << "mismatch" << true
        << QStringLiteral("提示|文件 %1 旁有一次未完成的保存留下的日志，但它与文件现在的内容不符"
                          "（属于别的文件或较早的内容，或已损坏），没有使用。文件未被改动，日志保留为 %3。");
    // In a folder all may write, as the sticky bit keeps it: the journal can be neither used nor moved.
    QTest::newRow("journal of a user who may not write the file")
        << "other user" << true
        << QStringLiteral("提示|文件 %1 旁的保存日志属于用户 4244，该用户无权写入此文件，日志不可能来自此文件的保存，"
                          "没有使用。文件未被改动，日志无法移走，仍在 %2；在它被删除之前，文件不能在原处保存。");
    QTest::newRow("FIFO") << "fifo" << true
                          << QStringLiteral("提示|%2 是一个命名管道，不是保存日志；它和文件都没有被改动，文件照常打开。"
                                            "要在原处保存文件，请先删除或改名 %2。");
    QTest::newRow("folder") << "folder" << true
                            << QStringLiteral("提示|%2 是一个文件夹，不是保存日志；它和文件都没有被改动，文件照常打开。"
                                              "要在原处保存文件，请先删除或改名 %2。");
    QTest::newRow("being saved by another program")
        << "locked" << false << QStringLiteral("提示|文件 %1 正在被另一个程序保存，没有打开。请等它保存完毕再打开。");
    QTest::newRow("read-only folder")
        << "read-only folder" << false
        << unfinished + QStringLiteral("因为文件夹是只读的，无法用它恢复文件：请把这两个文件一起复制到可写的文件夹中，再从那里打开。");
    QTest::newRow("read-only file") << "read-only file" << false
                                    << unfinished + QStringLiteral("因为文件是只读的，无法用它恢复文件：请允许写入该文件后再打开。");
    QTest::newRow("unreadable journal") << "unreadable" << false
                                        << unfinished + QStringLiteral("无法用它恢复文件：没有访问权限");
}

// One box says what was found, and only when the user must know.
void TestFileRoad::unfinishedSaveIsSettled()
{
    QFETCH(QString, beside);
    QFETCH(bool, opens);
    QFETCH(QString, box);
    const bool otherUser = beside == QLatin1String("other user");
    if (otherUser && ::geteuid() != 0)
        QSKIP("needs root to give files to other users");
    // Each row gets a folder named after it, because the rows change the permissions of the folder
    // and leave different things in it.
    const QString folder = m_scratch.filePath(QString(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    QVERIFY(QDir().mkdir(folder));
    GeneratorOptions options;
    options.analysed = true;
    options.points = 4;
    options.samples = 512;
    const QString fileName = folder + QStringLiteral("/pile.tmu");
    QVERIFY(TmuGenerator(options).write(fileName));
    const QByteArray oldBytes = JournalFixture::contents(fileName);
    const QString journal = RollbackJournal::journalName(fileName);
    // The update is cut short, so the file is left partly written with its journal beside it. The
    // three rows left out either need no journal or put something else under its name.
    if (beside != QLatin1String("nothing") && beside != QLatin1String("fifo") && beside != QLatin1String("folder"))
        QVERIFY(JournalFixture::cutUpdate(fileName, JournalFixture::updateOf(oldBytes, options.points), 3));
    // Changes the file inside its second wave group after the journal was made, so the journal no
    // longer fits the contents and must be set aside instead of applied.
    if (beside == QLatin1String("mismatch"))
        QVERIFY(JournalFixture::overwrite(fileName, TmuLayout::groupOffset(1), "?"));
    else if (beside == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(journal));
    else if (beside == QLatin1String("unreadable"))
        QVERIFY(RestrictedChild::setMode(journal, 0));
    else if (beside == QLatin1String("read-only file") || beside == QLatin1String("read-only folder"))
        QVERIFY(RestrictedChild::setMode(fileName, 0444));
    // The file belongs to the user who opens it, the journal to user 4244, who may not write the
    // file at mode 0644. Mode 01777 lets anyone create files in the folder, but the sticky bit
    // keeps the opener from moving a file that belongs to someone else.
    if (otherUser) {
        QCOMPARE(::chown(QFile::encodeName(fileName).constData(), RestrictedChild::OtherUser, RestrictedChild::OtherUser), 0);
        QCOMPARE(::chown(QFile::encodeName(journal).constData(), 4244, 4244), 0);
        QVERIFY(RestrictedChild::setMode(fileName, 0644) && RestrictedChild::setMode(folder, 01777));
    }
    // The folder's mode is changed last, when file and journal are in place. For the read-only
    // file the folder is opened to everyone, so the mode of the file is the one obstacle and the
    // box must name it.
    if (beside == QLatin1String("read-only folder"))
        QVERIFY(RestrictedChild::setMode(folder, 0555));
    else if (beside == QLatin1String("read-only file"))
        QVERIFY(RestrictedChild::setMode(folder, 0777));
    // Opening a FIFO can block until another process opens its other end, which would hang the
    // program. The watch lives to the end of the test and reports whether anything opened it.
    const std::unique_ptr<FifoWatch> fifo(beside == QLatin1String("fifo") ? new FifoWatch(journal) : nullptr);
    QFile lockHolder(fileName);
    // flock locks belong to the open file, not to the process, so a lock held through this
    // separate QFile stands in for another program that is saving. It is released when lockHolder
    // is destroyed.
    if (beside == QLatin1String("locked"))
        QVERIFY(lockHolder.open(QIODevice::ReadOnly) && flock(lockHolder.handle(), LOCK_EX | LOCK_NB) == 0);
    const bool restricted =
        beside.startsWith(QLatin1String("read-only")) || beside == QLatin1String("unreadable") || otherUser;
    // Taken after all preparation, so for the locked row it holds the partly written state, which
    // must remain while the other program has the lock.
    const QByteArray before = JournalFixture::contents(fileName);

    const bool opened = settle(fileName, restricted);

    // The folder is opened again before the checks, since a failing one returns at once and
    // QTemporaryDir could not empty a closed folder.
    QVERIFY(RestrictedChild::setMode(folder, 0755));
    QCOMPARE(opened, opens);
    const QString stale = RollbackJournal::staleName(fileName);
    // QString::arg fills the lowest number still present. In the row that has %1 and %3 but no %2,
    // it would put the journal's name where the name of the journal set aside belongs, so each
    // placeholder is replaced by its own text.
    box.replace(QLatin1String("%1"), fileName)
        .replace(QLatin1String("%2"), QDir::toNativeSeparators(journal))
        .replace(QLatin1String("%3"), QDir::toNativeSeparators(stale));
    QCOMPARE(m_prompts.boxes, box.isEmpty() ? QStringList() : QStringList{box});
    QVERIFY(!fifo || !fifo->wasOpened());
    // Only the unfinished save is rolled back to the old bytes. Every other row, whether it opens
    // or not, must leave the file exactly as it was found.
    QCOMPARE(JournalFixture::contents(fileName), beside == QLatin1String("unfinished") ? oldBytes : before);
}

// A file with a journal that would give it its old bytes back is replaced
// by Save As: the journal goes with the old file.
void TestFileRoad::saveAsOntoAFileWithAJournal()
{
    const QString source = generate(QStringLiteral("rawsource.tmu"), GeneratorOptions::CrossHole);
    const QByteArray written = JournalFixture::contents(source);
    const QString target = m_scratch.filePath(QStringLiteral("target.tmu"));
    QVERIFY(QFile::copy(source, target));
    // The target is altered in two ranges, and the journal then describes the step from those
    // altered bytes to the bytes of the source. After Save As the target holds just what the
    // journal lists as new, so a journal left behind would match it and undo the copy.
    QVector<RollbackJournal::Range> toWritten;
    for (const RollbackJournal::Range &range : JournalFixture::updateOf(written, 4).mid(0, 2)) {
        QVERIFY(JournalFixture::overwrite(target, range.offset, range.newBytes));
        toWritten.append({range.offset, written.mid(int(range.offset), range.newBytes.size())});
    }
    {
        // The journal object goes out of scope without being finished, which leaves its file on
        // disk as a save cut short would.
        RollbackJournal journal(target);
        QVERIFY(journal.begin(toWritten));
    }
    m_prompts.filesToSave << target;

    FileRoad road(&m_prompts);
    road.saveAs(source, FileStamp::of(source));

    QCOMPARE(m_prompts.boxes, QStringList{QStringLiteral("提示|文件 %1保存成功!").arg(target)});
    // Opening the target afterwards must find nothing to settle: its bytes stay those of the
    // source, and neither a journal nor one set aside remains.
    QVERIFY(road.settleUnfinishedSave(target));
    QCOMPARE(JournalFixture::contents(target), written);
    QVERIFY(!QFile::exists(RollbackJournal::journalName(target)));
    QVERIFY(!QFile::exists(RollbackJournal::staleName(target)));
}

// The save fails as on a full disk, and the box says what was missing.
void TestFileRoad::journalWithoutRoomSaysSo()
{
    const QString fileName = generate(QStringLiteral("noroom.tmu"), GeneratorOptions::CrossHole, false, true);
    const QByteArray oldBytes = JournalFixture::contents(fileName);
    HeaderChange change(fileName);
    FileRoad road(&m_prompts);
    // The road runs this setup on the saver it uses for a save, which is how a test reaches the
    // saver's hooks. A probe that reports 0 free bytes makes the journal fail before the file is
    // touched.
    road.setSaverSetup([](FileSaver *saver) { saver->setFreeSpaceProbe([](const QString &) { return qint64(0); }); });

    QCOMPARE(road.save(change.request), FileSaver::Outcome::Failed);

    QCOMPARE(m_prompts.boxes, QStringList{QStringLiteral("提示|文件 %1保存失败!\n磁盘剩余空间不足，无法写入保存日志：需要 1 MB")
                                              .arg(fileName)});
    QCOMPARE(JournalFixture::contents(fileName), oldBytes);
}

// The file may be written, its folder not: the box says that the save needs
// the folder for its journal, and why it was refused.
void TestFileRoad::journalThatCannotBeCreatedSaysWhy()
{
    const QString folder = m_scratch.filePath(QStringLiteral("closed"));
    QVERIFY(QDir().mkdir(folder));
    const QString fileName = folder + QStringLiteral("/pile.tmu");
    QVERIFY(QFile::rename(generate(QStringLiteral("closed.tmu"), GeneratorOptions::CrossHole, false, true), fileName));
    const QByteArray oldBytes = JournalFixture::contents(fileName);
    // The child may write the file but not create anything in its folder. The file was moved in
    // first and the folder closed last.
    QVERIFY(RestrictedChild::setMode(fileName, 0666) && RestrictedChild::setMode(folder, 0555));

    const QByteArray box = RestrictedChild::run([&fileName] {
        ScriptedPrompts prompts;
        // The temporary HeaderChange, and with it the header the request points to, lives until
        // the end of this statement, which is after save has returned.
        FileRoad(&prompts).save(HeaderChange(fileName).request);
        return prompts.boxes.join(QLatin1Char('\n')).toUtf8();
    });

    QVERIFY(RestrictedChild::setMode(folder, 0755));
    const QString journal = RollbackJournal::journalName(fileName);
    QCOMPARE(QString::fromUtf8(box),
             QStringLiteral("提示|文件 %1保存失败!\n在原处保存要先在文件所在的文件夹 %2 中建立保存日志 %3"
                            "（保存中断时用它恢复文件），但无法建立。\n原因：没有访问权限")
                 .arg(fileName, QFileInfo(journal).absolutePath(), journal));
    QCOMPARE(JournalFixture::contents(fileName), oldBytes);
}

void TestFileRoad::otherNamesAreToldOnceBeforeSaving_data()
{
    QTest::addColumn<QString>("name"); // of the file saved
    QTest::addColumn<bool>("told");
    QTest::newRow("its only name") << "only" << false;
    QTest::newRow("one of two names") << "hard link" << true;
    // Following the link leads to a file with a single name of its own, so the count of hard links
    // is 1 and nothing needs to be told. The link itself does not add to that count.
    QTest::newRow("a symbolic link to a file of one name") << "symbolic link" << false;
}

// The journal of a save in place lies beside the name saved: opened by
// another name after a save cut short, the file would show half the save.
// The user hears it once, before anything is written.
void TestFileRoad::otherNamesAreToldOnceBeforeSaving()
{
    QFETCH(QString, name);
    QFETCH(bool, told);
    const QString folder = m_scratch.filePath(QStringLiteral("names-") + QString(name).replace(QLatin1Char(' '), QLatin1Char('-')));
    QVERIFY(QDir().mkdir(folder));
    const QString real = folder + QStringLiteral("/pile.tmu");
    QVERIFY(QFile::rename(generate(QStringLiteral("named.tmu"), GeneratorOptions::CrossHole, false, true), real));
    QString fileName = real;
    if (name != QLatin1String("only"))
        fileName = folder + QStringLiteral("/other.tmu");
    if (name == QLatin1String("hard link"))
        QCOMPARE(::link(QFile::encodeName(real).constData(), QFile::encodeName(fileName).constData()), 0);
    else if (name == QLatin1String("symbolic link"))
        QVERIFY(QFile::link(real, fileName));
    HeaderChange change(fileName);
    FileRoad road(&m_prompts);
    QList<int> boxesAtFirstWrite;
    // The hook runs during each save and notes how many boxes exist when nothing has been written
    // yet. One entry per save shows that the notice came before the first write, not after it.
    road.setSaverSetup([this, &boxesAtFirstWrite](FileSaver *saver) {
        saver->setWriteHook([this, &boxesAtFirstWrite](int written) {
            if (written == 0)
                boxesAtFirstWrite << m_prompts.boxes.size();
        });
    });

    QCOMPARE(road.save(change.request), FileSaver::Outcome::UpdatedInPlace);
    // The request still points to this header, so the second save takes up the new name without a
    // new request.
    change.header.setProjectName(QStringLiteral("又一个工程"));
    QCOMPARE(road.save(change.request), FileSaver::Outcome::UpdatedInPlace);

    const QStringList notice{QStringLiteral("提示|文件 %1 还有别的名称（硬链接）。保存如果被中断，只有用这个名称打开文件，"
                                            "才能把它恢复为保存前的内容；用别的名称打开会看到保存了一半的文件。")
                                 .arg(fileName)};
    QCOMPARE(m_prompts.boxes, told ? notice : QStringList());
    // When there is a second name the list is 1, 1: the notice is there before the first save
    // writes, and the second save adds no other. Without one it is 0, 0.
    QCOMPARE(boxesAtFirstWrite, (QList<int>{told ? 1 : 0, told ? 1 : 0}));
}

// The first save of a raw file writes a new file under this name: the other
// name keeps the raw data, and the user hears it before the save.
void TestFileRoad::otherNamesAreToldBeforeAWholeRewrite()
{
    const QString folder = m_scratch.filePath(QStringLiteral("rewritten-names"));
    QVERIFY(QDir().mkdir(folder));
    const QString fileName = folder + QStringLiteral("/pile.tmu");
    const QString otherName = folder + QStringLiteral("/copy.tmu");
    QVERIFY(QFile::rename(generate(QStringLiteral("rewritten.tmu"), GeneratorOptions::CrossHole), fileName));
    QCOMPARE(::link(QFile::encodeName(fileName).constData(), QFile::encodeName(otherName).constData()), 0);
    const QByteArray raw = JournalFixture::contents(fileName);
    HeaderChange change(fileName);
    // Changing ORG to ANA in the version and adding one analysis record per group turns the raw
    // file into an analysed one. The new records have no place in the raw file, so it cannot be
    // updated in place and is written whole.
    change.header.overwriteVersion(change.header.version().replace(QLatin1String("ORG"), QLatin1String("ANA")));
    for (int i = 0; i < change.request.groups.size(); ++i)
        change.request.points.append(WaveAnalyzeInfoPtr::create());
    FileRoad road(&m_prompts);

    QCOMPARE(road.save(change.request), FileSaver::Outcome::Rewritten);

    QCOMPARE(m_prompts.boxes, QStringList{QStringLiteral("提示|文件 %1 还有别的名称（硬链接）。这次保存要整个重写文件："
                                                         "保存后只有这个名称指向保存的内容，别的名称仍是原来的数据。")
                                              .arg(fileName)});
    // The rewritten file takes over one name, while the hard link still leads to the old data. The
    // raw measurement therefore survives under the other name, as the notice says.
    QCOMPARE(JournalFixture::contents(otherName), raw);
    QVERIFY(FileCheck::readHead(fileName).header.version().contains(QLatin1String("ANA")));
}

// The cross-hole and single-hole documents share one header object. Once the
// single-hole file is read into it, the cross-hole document's save writes
// nothing to its file and says so; the single-hole document saves its own.
void TestFileRoad::headerOfAnotherFileIsNotWritten()
{
    const QString crossHole = generate(QStringLiteral("first-read.tmu"), GeneratorOptions::CrossHole, false, true);
    const QString singleHole = generate(QStringLiteral("read-next.tmu"), GeneratorOptions::SingleHole, false, true);
    const QByteArray before = JournalFixture::contents(crossHole);
    const auto header = FileHeaderPtr::create();
    OpenFile crossHoleFile(FileKind::CrossHole);
    OpenFile singleHoleFile(FileKind::SingleHole);
    FileRoad road(&m_prompts);
    // Both documents load into the same header object, cross-hole first. After the loop the header
    // holds the values of the single-hole file, although the cross-hole document still refers to
    // it.
    for (OpenFile *file : {&crossHoleFile, &singleHoleFile}) {
        FileRoad::Examined examined;
        QVERIFY(road.examine(file == &crossHoleFile ? crossHole : singleHole, &examined));
        QVERIFY(road.settle(&examined));
        road.load(examined, {header, file, [](bool) {}});
    }
    crossHoleFile.markHeaderChanged();

    QCOMPARE(road.save(FileRoad::saveRequestOf(crossHoleFile)), FileSaver::Outcome::Failed);

    QCOMPARE(m_prompts.boxes, QStringList{QStringLiteral("警告|文件 %1 没有保存：要写入的文件头不是从这个文件读出的，"
                                                         "写入会损坏这个文件。文件没有被改动。")
                                              .arg(crossHole)});
    QCOMPARE(JournalFixture::contents(crossHole), before);
    singleHoleFile.markHeaderChanged();
    // The single-hole file was the last one read into the header, so the same road saves it in
    // place.
    QCOMPARE(road.save(FileRoad::saveRequestOf(singleHoleFile)), FileSaver::Outcome::UpdatedInPlace);
}

void TestFileRoad::fileTheUserMayNotReadIsRefusedAsSuch_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("box"); // %1: the file
    QTest::newRow("Chinese") << "zh_CN" << QStringLiteral("提示|文件 %1 读取失败，文件未打开！\n原因：没有访问权限");
    QTest::newRow("English") << "en_US"
                             << QStringLiteral("Note|The file %1 could not be read: the file was not opened!\n"
                                               "Reason: permission denied");
}

// A sound file that only its owner may read is opened by another user: the
// box names the permission, not a damaged file.
void TestFileRoad::fileTheUserMayNotReadIsRefusedAsSuch()
{
    QFETCH(QString, language);
    QFETCH(QString, box);
    const QString fileName = generate(QStringLiteral("private.tmu"), GeneratorOptions::CrossHole, false, true);
    QVERIFY(RestrictedChild::setMode(fileName, 0600));

    // The language is installed inside the child, so unlike in
    // refusedValueIsNamedInTheLanguageShown nothing has to be set back here.
    const QByteArray boxes = RestrictedChild::run([&fileName, &language] {
        installApplicationLanguage(language);
        ScriptedPrompts prompts;
        FileRoad::Examined examined;
        const bool opens = FileRoad(&prompts).examine(fileName, &examined);
        return (QString::number(opens) + prompts.boxes.join(QLatin1Char('\n'))).toUtf8();
    });

    // The leading 0 is the result of examine, false. The boxes are compared as one text, so the
    // line break before the reason does no harm.
    QCOMPARE(QString::fromUtf8(boxes), QLatin1Char('0') + box.arg(fileName));
}

void TestFileRoad::replacedFileIsOverwrittenWhole_data()
{
    QTest::addColumn<int>("how"); // ReplacedFile::How
    QTest::newRow("another pile copied over it") << int(ReplacedFile::How::CopiedOver);
    QTest::newRow("another pile copied over it with its times") << int(ReplacedFile::How::CopiedOverAsIs);
    QTest::newRow("another pile renamed in with its size and times") << int(ReplacedFile::How::RenamedInAsIs);
    QTest::newRow("a link to another pile put in its place") << int(ReplacedFile::How::LinkedIn);
}

// A raw file is opened and saved once, its pile number is edited, and another
// pile of the same size takes its place on disk. Save asks, naming the file
// a link put in its place leads to, and 覆盖 puts the window's file on disk
// whole: no byte of the other pile stays.
void TestFileRoad::replacedFileIsOverwrittenWhole()
{
    QFETCH(int, how);
    const QString fileName = generate(QStringLiteral("edited.tmu"), GeneratorOptions::CrossHole);
    OpenFile file(FileKind::CrossHole);
    const auto header = FileHeaderPtr::create();
    FileRoad road(&m_prompts);
    FileRoad::Examined examined;
    QVERIFY(road.examine(fileName, &examined) && road.settle(&examined));
    road.load(examined, {header, &file, [](bool) {}});
    file.markAnalysed();
    // The first save of a raw file writes it whole. From here on the file on disk is an analysed
    // one, the kind an ordinary save would update in place.
    QCOMPARE(road.save(FileRoad::saveRequestOf(file)), FileSaver::Outcome::Rewritten);
    // Clears all marks of change, so the pile number edited next is the one thing left to save.
    // Updating just that in place would leave the other pile's waves under this pile's header.
    file.markSaved();
    header->setHeaderChanged(0);
    file.setPointsModified(0);
    header->setPileNum(QStringLiteral("EDIT1"));
    file.markHeaderChanged();
    // Another pile as this program saves it: its stored point count and
    // version text are those of the window's file.
    GeneratorOptions other;
    other.version = header->version();
    other.points = 4;
    other.samples = 512;
    other.seed = 17;
    const QString otherName = m_scratch.filePath(QStringLiteral("other-pile.tmu"));
    QVERIFY(TmuGenerator(other).write(otherName));
    // With the version, the point count and the size the same, nothing in the outline of the file
    // gives the exchange away.
    QCOMPARE(JournalFixture::contents(otherName).size(), JournalFixture::contents(fileName).size());
    QVERIFY(ReplacedFile::replace(fileName, JournalFixture::contents(otherName), ReplacedFile::How(how)));
    m_prompts.overwriteAnswers << true;

    QCOMPARE(road.save(FileRoad::saveRequestOf(file)), FileSaver::Outcome::Rewritten);

    // For a link the box names both the link and the file it leads to, because that file is the
    // one overwritten. arg replaces every occurrence of %1, so the name given once appears at both
    // places in the link text.
    const QString replaced =
        how == int(ReplacedFile::How::LinkedIn)
            ? QStringLiteral("文件 %1 在读入之后被别的程序改动过，或被另一个文件替换了；%1 是指向文件 %2 的链接。\n"
                             "覆盖：用窗口中的内容替换文件 %2。\n")
                  .arg(fileName, QFileInfo(ReplacedFile::linkedName(fileName)).canonicalFilePath())
            : QStringLiteral("文件 %1 在读入之后被别的程序改动过，或被另一个文件替换了。\n"
                             "覆盖：用窗口中的内容替换磁盘上的文件。\n")
                  .arg(fileName);
    QCOMPARE(m_prompts.boxes, QStringList{QStringLiteral("警告|") + replaced
                                          + QStringLiteral("保留：这次不保存，磁盘上的文件保持不变，窗口中的修改仍然保留。")});
    // Writes what the window holds to a second file by the ordinary way. Comparing the two byte by
    // byte finds any remnant of the other pile.
    const QString windowsFile = m_scratch.filePath(QStringLiteral("as-the-window-holds.tmu"));
    QVERIFY(FileOperation::writeWholeFile(windowsFile, *header, file.groups(), file.points()));
    QCOMPARE(JournalFixture::contents(fileName), JournalFixture::contents(windowsFile));
}

// The save question saves the file open now, which is opened again, on a
// file system whose stamps keep whole seconds: the stamp shows no change,
// and the file is still read again as saved.
void TestFileRoad::fileSavedByTheQuestionIsReadAgain()
{
    const QString fileName = generate(QStringLiteral("asked.tmu"), GeneratorOptions::CrossHole, false, true);
    const FileStamp unchanged = FileStamp::of(fileName);
    OpenFile file(FileKind::CrossHole);
    const auto header = FileHeaderPtr::create();
    FileRoad road(&m_prompts);
    // The probe returns the stamp taken before the save, whatever happens to the file, as a coarse
    // clock would when both fall within the same second.
    road.setStampProbe([&unchanged](const QString &) { return unchanged; });
    FileRoad::Examined examined;
    QVERIFY(road.examine(fileName, &examined) && road.settle(&examined));
    road.load(examined, {header, &file, [](bool) {}});
    header->setPileNum(QStringLiteral("P-2"));
    file.markHeaderChanged();
    m_prompts.saveAnswers << UserPrompts::SaveAnswer::Save;

    // This examination still reads the old pile number, and the save question then writes P-2 over
    // it. If settle relied on the stamp alone, load would put the outdated header back into the
    // window; it has to know that this road saved the file in between.
    QVERIFY(road.examine(fileName, &examined));
    QVERIFY(road.maybeSave(file.isModified(), fileName, [&road, &file] {
        return road.save(FileRoad::saveRequestOf(file)) == FileSaver::Outcome::UpdatedInPlace;
    }));
    QVERIFY(road.settle(&examined));
    road.load(examined, {header, &file, [](bool) {}});

    QCOMPARE(header->pileNum(), QStringLiteral("P-2"));
}

// The class is defined in this source file, so the code moc generates for its slots has to be
// included at the end, after the class is complete.
QTEST_MAIN(TestFileRoad)
#include "tst_fileroad.moc"
