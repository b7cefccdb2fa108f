/*
 * Writes small measurement files with a generator and checks that they are recognised by kind and
 * read back correctly. A test builds its options, has the file written into its own temporary
 * directory, and then passes the head of the file to the classification or the opened file to the
 * record reader. The directory object has to outlive the reading, since its destructor removes the
 * files.
 */
#include "filekind.h"
#include "fileoperation.h"
#include "loadedrecords.h"
#include "tmugenerator.h"

#include <QTemporaryDir>
#include <QtTest>

// QFETCH and addColumn carry values in Qt's meta-type system, so both enums must be declared to
// it, at global scope and ahead of their first use as a column.
Q_DECLARE_METATYPE(GeneratorOptions::Kind)
Q_DECLARE_METATYPE(FileKind)

namespace {

constexpr int PointCount = 8;
constexpr int Samples = 512;

// Returns an empty string when writing fails. Callers check for that first, so that a failed write
// is not mistaken for a classification or reading error.
QString generate(const QTemporaryDir &dir, const GeneratorOptions &options)
{
    const QString fileName = dir.filePath(QStringLiteral("file.tmu"));
    return TmuGenerator(options).write(fileName) ? fileName : QString();
}

GeneratorOptions options(GeneratorOptions::Kind kind, bool analysed)
{
    GeneratorOptions options;
    options.kind = kind;
    options.analysed = analysed;
    options.points = PointCount;
    options.samples = Samples;
    return options;
}

} // namespace

// The kind tests and the reading road of the opening, on generated files.
class TestFileRoadCore : public QObject
{
    Q_OBJECT

private slots:
    void classifyFile_data();
    void classifyFile();
    void classifyMissingFileAsCrossHole();
    void readPointRecords_data();
    void readPointRecords();
};

void TestFileRoadCore::classifyFile_data()
{
    QTest::addColumn<GeneratorOptions::Kind>("kind");
    QTest::addColumn<bool>("newerStorage");
    QTest::addColumn<FileKind>("expected");

    QTest::newRow("cross-hole") << GeneratorOptions::CrossHole << false << FileKind::CrossHole;
    QTest::newRow("single-hole") << GeneratorOptions::SingleHole << false << FileKind::SingleHole;
    QTest::newRow("single-hole, newer storage") << GeneratorOptions::SingleHole << true << FileKind::SingleHole;
    QTest::newRow("strength") << GeneratorOptions::Strength << false << FileKind::Strength;
    QTest::newRow("crack depth") << GeneratorOptions::CrackDepth << false << FileKind::CrackDepth;
}

void TestFileRoadCore::classifyFile()
{
    QFETCH(GeneratorOptions::Kind, kind);
    QFETCH(bool, newerStorage);
    QFETCH(FileKind, expected);

    QTemporaryDir dir;
    GeneratorOptions fileOptions = options(kind, false);
    fileOptions.newerStorage = newerStorage;
    const QString fileName = generate(dir, fileOptions);
    QVERIFY(!fileName.isEmpty());
    // Starts as the opposite of the expected value, so the comparison below passes only if
    // classifyFile really writes the flag.
    bool newer = !newerStorage;
    QCOMPARE(::classifyFile(FileCheck::readHead(fileName), &newer), expected);
    QCOMPARE(newer, newerStorage);
}

// A file that does not exist still gets a definite answer: cross-hole, with the newer-storage flag
// reset from true to false.
void TestFileRoadCore::classifyMissingFileAsCrossHole()
{
    QTemporaryDir dir;
    bool newer = true;
    QCOMPARE(::classifyFile(FileCheck::readHead(dir.filePath(QStringLiteral("missing.tmu"))), &newer), FileKind::CrossHole);
    QVERIFY(!newer);
}

void TestFileRoadCore::readPointRecords_data()
{
    QTest::addColumn<bool>("analysed");

    QTest::newRow("raw") << false;
    QTest::newRow("analysed") << true;
}

// Points come in page order, the reverse of the file's, each with the group
// it was read with, and none of them counts as changed.
void TestFileRoadCore::readPointRecords()
{
    QFETCH(bool, analysed);

    QTemporaryDir dir;
    const QString fileName = generate(dir, options(GeneratorOptions::CrossHole, analysed));
    QVERIFY(!fileName.isEmpty());
    FileOperation file;
    FileHeader header;
    // QVERIFY leaves the slot on failure, so the header is not used unless the open has succeeded
    // and filled it.
    QVERIFY(file.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &header));
    const LoadedRecords records = ::readPointRecords(&file, header, false, false);

    QCOMPARE(records.points.size(), PointCount);
    QCOMPARE(records.groups.size(), PointCount);
    QCOMPARE(records.largestSampleCount, Samples);
    for (int i = 0; i < PointCount; ++i) {
        // Equal depths show that point and group were reversed together. Reversing one list alone
        // would pair the first point with the last group.
        QCOMPARE(records.points.at(i)->depth, records.groups.at(i)->depth);
        QCOMPARE(records.points.at(i)->modified, quint8(0));
        // Strictly growing depth is what page order means here; two points at one depth would fail
        // as well.
        if (i > 0)
            QVERIFY(records.points.at(i)->depth > records.points.at(i - 1)->depth);
    }
}

QTEST_GUILESS_MAIN(TestFileRoadCore)
#include "tst_fileroadcore.moc"
