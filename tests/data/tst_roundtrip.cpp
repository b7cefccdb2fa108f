/*
 * Generates a file for each data row, reads it into a header, groups and infos, and compares the
 * bytes after writing these back in three ways: into a new file, slot by slot into a copy, and by
 * rewriting that copy. The generated file's bytes are the reference for each comparison. The rows
 * share one temporary folder and reuse the same file names in it.
 */
#include "fileoperation.h"
#include "tmugenerator.h"

#include <QtTest>

#include <algorithm>

namespace {

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes the list by value, so the caller's list keeps its order for the slot loops.
template <typename T>
QList<T> reversed(QList<T> list)
{
    std::reverse(list.begin(), list.end());
    return list;
}

} // namespace

// Reading a file into records and writing them back, in place or whole, must
// give the same bytes: reserved ranges, texts and the order of the points.
class TestRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readAndWriteBackIsByteIdentical_data();
    void readAndWriteBackIsByteIdentical();

private:
    QTemporaryDir m_dir;
};

void TestRoundTrip::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestRoundTrip::readAndWriteBackIsByteIdentical_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("analysed");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("sections");
    // A cross-hole row has one section for each pair of tubes, n(n-1)/2: three tubes give 3, four
    // give 6, two give 1.
    QTest::newRow("cross-hole raw, three tubes") << int(GeneratorOptions::CrossHole) << false << QString() << 3;
    QTest::newRow("cross-hole analysed, four tubes") << int(GeneratorOptions::CrossHole) << true << QString() << 6;
    QTest::newRow("cross-hole analysed, two tubes") << int(GeneratorOptions::CrossHole) << true << QString() << 1;
    QTest::newRow("older analysed") << int(GeneratorOptions::CrossHole) << true << QStringLiteral("ANA_2017") << 6;
    QTest::newRow("single-hole raw, newer storage") << int(GeneratorOptions::SingleHole) << false
                                                    << QStringLiteral("ORG_SINGLE_20230821") << 2;
    QTest::newRow("single-hole analysed") << int(GeneratorOptions::SingleHole) << true << QString() << 2;
    QTest::newRow("strength raw") << int(GeneratorOptions::Strength) << false << QString() << 3;
    QTest::newRow("strength analysed") << int(GeneratorOptions::Strength) << true << QString() << 3;
    QTest::newRow("crack depth") << int(GeneratorOptions::CrackDepth) << false << QString() << 1;
}

void TestRoundTrip::readAndWriteBackIsByteIdentical()
{
    QFETCH(int, kind);
    QFETCH(bool, analysed);
    QFETCH(QString, version);
    QFETCH(int, sections);

    GeneratorOptions options;
    options.kind = GeneratorOptions::Kind(kind);
    options.analysed = analysed;
    options.version = version;
    options.sections = sections;
    options.points = 7;
    options.samples = 512;
    options.seed = 23;
    options.reservedNoise = true;
    QVERIFY(TmuGenerator::optionsError(options).isEmpty());
    const QString original = m_dir.filePath(QStringLiteral("original.tmu"));
    QVERIFY(TmuGenerator(options).write(original));
    const QByteArray bytes = contents(original);

    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    {
        // The reader is destroyed at the end of this block, before the file is copied; the lists
        // are declared outside and keep the records.
        FileOperation reader;
        QVERIFY(reader.openFile(original, FileOperation::ReadMode, FileOperation::RecordFileType, &header));
        reader.readAllRecords(&groups, &infos);
        QCOMPARE(groups.size(), 7);
        // An original file yields no infos, so the info loop below does nothing for it; otherwise
        // there is one for each of the 7 points.
        QCOMPARE(infos.size(), reader.isOriginalFile() ? 0 : 7);
    }

    const QString whole = m_dir.filePath(QStringLiteral("whole.tmu"));
    // The records go in backwards, so equal bytes show that their place in the file does not
    // follow from the list order.
    QVERIFY(FileOperation::writeWholeFile(whole, header, reversed(groups), reversed(infos)));
    QCOMPARE(contents(whole), bytes);

    const QString inPlace = m_dir.filePath(QStringLiteral("inplace.tmu"));
    // QFile::copy does not overwrite, so the copy left by the previous row has to go first. The
    // first row has none, hence the unchecked result.
    QFile::remove(inPlace);
    QVERIFY(QFile::copy(original, inPlace));
    FileOperation updater;
    FileHeader stored;
    QVERIFY(updater.openFile(inPlace, FileOperation::UpdateMode, FileOperation::RecordFileType, &stored));
    QVERIFY(updater.writeFileHeader(header));
    // Here the slot number decides the place, so the lists are used in the order they were read.
    for (int slot = 0; slot < groups.size(); ++slot)
        QVERIFY(updater.writeWaveGroup(*groups[slot], slot));
    for (int slot = 0; slot < infos.size(); ++slot)
        QVERIFY(updater.writeWaveAnalyzeInfo(*infos[slot], slot));
    QVERIFY(updater.closeFile());
    QCOMPARE(contents(inPlace), bytes);

    // The same object is opened again after closeFile, on a file just shown to equal the original.
    QVERIFY(updater.openFile(inPlace, FileOperation::UpdateMode, FileOperation::RecordFileType, &stored));
    QVERIFY(updater.rewriteAllData(header, reversed(groups), reversed(infos)));
    QVERIFY(updater.closeFile());
    QCOMPARE(contents(inPlace), bytes);
}

QTEST_APPLESS_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
