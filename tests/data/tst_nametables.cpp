/*
 * Table-driven checks of the lookups that turn stored codes into names and numbers, of the split
 * of a packed focus value into its parts and of the order of indexed values. Each _data slot fills
 * the rows that the slot of the same name fetches by column name, so the two must agree on names
 * and types. The rows lie mostly at the first and last valid code and just outside, where the
 * lookups answer with a fallback instead of failing. The configuration file is moved to a
 * temporary folder before the rows that set a language run.
 */
#include "nametables.h"
#include "settings.h"

#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using CodeTable = int (*)(int);
// Lets a plain function pointer be the type of a test column, so that one test body serves both
// number tables.
Q_DECLARE_METATYPE(CodeTable)

class TestNameTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sectionNames_data();
    void sectionNames();
    void channelPairs_data();
    void channelPairs();
    void codeTables_data();
    void codeTables();
    void sectionShapes_data();
    void sectionShapes();
    void checkStandards_data();
    void checkStandards();
    void focusParts_data();
    void focusParts();
    void indexedValueOrder_data();
    void indexedValueOrder();

private:
    // Holds the configuration file during the run and is deleted together with the test object.
    QTemporaryDir m_dir;
};

void TestNameTables::initTestCase()
{
    QVERIFY(m_dir.isValid());
    setConfigFileName(m_dir.filePath("config.ini"));
}

void TestNameTables::sectionNames_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("name");

    QTest::newRow("digits first") << 0 << 0 << "1-2";
    QTest::newRow("digits last") << 0 << 5 << "3-4";
    // Index 3 is a-d, so the pairs do not run in plain alphabetical order, which would put b-c
    // there.
    QTest::newRow("capitals last") << 1 << 5 << "C-D";
    QTest::newRow("small letters") << 2 << 3 << "a-d";
    // Neither an unknown style nor a section out of range is replaced by a default; the name is
    // empty.
    QTest::newRow("unknown style") << 3 << 0 << "";
    QTest::newRow("negative style") << -1 << 0 << "";
    QTest::newRow("section past end") << 1 << 6 << "";
    QTest::newRow("negative section") << 0 << -1 << "";
}

void TestNameTables::sectionNames()
{
    QFETCH(int, style);
    QFETCH(int, section);
    QFETCH(QString, name);

    QCOMPARE(sectionName(style, section), name);
}

void TestNameTables::channelPairs_data()
{
    QTest::addColumn<qint32>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("first receiver") << 0 << "1-2";
    QTest::newRow("second receiver") << 1 << "1-3";
    // Code 0 gives the first pair and the other codes tried give the second, so a section index
    // passed here does not name that section.
    QTest::newRow("a section's index") << 2 << "1-3";
    QTest::newRow("negative") << -1 << "1-3";
}

// Every page, dialog and report names a channel's pair the same way.
void TestNameTables::channelPairs()
{
    QFETCH(qint32, code);
    QFETCH(QString, name);

    QCOMPARE(channelPairName(code), name);
}

void TestNameTables::codeTables_data()
{
    QTest::addColumn<CodeTable>("table");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("number");

    // The cast gives the streamed value exactly the column's type, which Qt Test checks for each
    // row.
    const auto step = CodeTable(sampleStepFromCode);
    QTest::newRow("spacing first") << step << 0 << 20;
    QTest::newRow("spacing middle") << step << 3 << 150;
    QTest::newRow("spacing last") << step << 7 << 1000;
    // Valid codes are 0 to 7; outside them the spacing is that of code 0.
    QTest::newRow("spacing past end") << step << 8 << 20;
    QTest::newRow("spacing negative") << step << -1 << 20;

    const auto gain = CodeTable(gainFromCode);
    QTest::newRow("gain none") << gain << 0 << 1;
    QTest::newRow("gain first") << gain << 1 << 2;
    QTest::newRow("gain ten") << gain << 4 << 10;
    QTest::newRow("gain last") << gain << 15 << 8000;
    // Valid codes are 0 to 15; outside them the gain is 1, as for code 0.
    QTest::newRow("gain past end") << gain << 16 << 1;
    QTest::newRow("gain negative") << gain << -1 << 1;
}

void TestNameTables::codeTables()
{
    QFETCH(CodeTable, table);
    QFETCH(int, code);
    QFETCH(int, number);

    QCOMPARE(table(code), number);
}

void TestNameTables::sectionShapes_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("name");

    QTest::newRow("round") << 0 << "圆形";
    QTest::newRow("square") << 1 << "正方形";
    QTest::newRow("slot") << 4 << "直槽段";
    // An index outside 0 to 4 gets the name of index 0.
    QTest::newRow("past end") << 5 << "圆形";
    QTest::newRow("negative") << -1 << "圆形";
}

void TestNameTables::sectionShapes()
{
    QFETCH(int, shape);
    QFETCH(QString, name);

    QCOMPARE(sectionShapeName(shape), name);
}

void TestNameTables::checkStandards_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");

    QTest::newRow("first") << 0 << "zh_CN" << "JGJ 106-2014";
    QTest::newRow("last, Chinese") << 17 << "zh_CN" << "ASTM D6760-14";
    QTest::newRow("last, English") << 17 << "en_US" << "ASTM D6760-14";
    // The fallback depends on the language: English gets the ASTM name, Chinese and German a JGJ
    // name whose underscores set it apart from the table's own entry for index 0.
    QTest::newRow("unknown, Chinese") << 18 << "zh_CN" << "JGJ_106_2014";
    QTest::newRow("unknown, English") << 18 << "en_US" << "ASTM D6760-14";
    QTest::newRow("negative, English") << -1 << "en_US" << "ASTM D6760-14";
    QTest::newRow("unknown, other language") << 18 << "de_DE" << "JGJ_106_2014";
}

void TestNameTables::checkStandards()
{
    QFETCH(int, index);
    QFETCH(QString, language);
    QFETCH(QString, name);

    // Set in each row, so that no result depends on the language an earlier row left.
    setLanguage(language);
    QCOMPARE(checkStandardName(index), name);
}

void TestNameTables::focusParts_data()
{
    QTest::addColumn<qint64>("focus");
    QTest::addColumn<quint16>("section");
    QTest::addColumn<quint16>("index");

    // The section is in bits 16 to 31 and the point in the low 16 bits: 2 * 65536 + 300 splits
    // into 2 and 300.
    QTest::newRow("section 2, point 300") << qint64(2 * 65536 + 300) << quint16(2) << quint16(300);
    // -1 has each bit set, so both halves read 65535.
    QTest::newRow("none focused") << qint64(-1) << quint16(65535) << quint16(65535);
    QTest::newRow("high word ignored") << qint64(0x700030005) << quint16(3) << quint16(5);
}

void TestNameTables::focusParts()
{
    QFETCH(qint64, focus);
    QFETCH(quint16, section);
    QFETCH(quint16, index);

    QCOMPARE(focusSection(focus), section);
    QCOMPARE(focusWaveIndex(focus), index);
}

void TestNameTables::indexedValueOrder_data()
{
    QTest::addColumn<IndexedValue>("a");
    QTest::addColumn<IndexedValue>("b");
    QTest::addColumn<bool>("less");

    constexpr float nan = std::numeric_limits<float>::quiet_NaN();

    // The value decides first and the index only between equal values.
    QTest::newRow("smaller value, larger index") << IndexedValue(5, 1.0f) << IndexedValue(1, 2.0f) << true;
    QTest::newRow("larger value, smaller index") << IndexedValue(1, 2.0f) << IndexedValue(5, 1.0f) << false;
    QTest::newRow("tie, smaller index") << IndexedValue(1, 3.0f) << IndexedValue(2, 3.0f) << true;
    QTest::newRow("tie, larger index") << IndexedValue(2, 3.0f) << IndexedValue(1, 3.0f) << false;
    QTest::newRow("same pair") << IndexedValue(1, 3.0f) << IndexedValue(1, 3.0f) << false;
    QTest::newRow("signed zeros tie") << IndexedValue(1, -0.0f) << IndexedValue(2, 0.0f) << true;
    // A comparison with NaN is false both ways and does not count as a tie, or index 1 before 2
    // would give true here.
    QTest::newRow("NaN first") << IndexedValue(1, nan) << IndexedValue(2, 1.0f) << false;
    QTest::newRow("NaN second") << IndexedValue(1, 1.0f) << IndexedValue(2, nan) << false;
}

void TestNameTables::indexedValueOrder()
{
    QFETCH(IndexedValue, a);
    QFETCH(IndexedValue, b);
    QFETCH(bool, less);

    QCOMPARE(compareIndexedValue(a, b), less);
}

// The class is defined in this source file, so the generated code included below it must stay.
QTEST_MAIN(TestNameTables)
#include "tst_nametables.moc"
