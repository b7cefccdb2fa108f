/*
 * Checks the values put into a file header when a file is opened: print flags for raw files,
 * filter settings for analysed ones, and the report's title and speed curve. Every case starts
 * from a fresh header, applies one set of defaults and reads the fields back.
 */
#include "openingdefaults.h"

#include "fileheader.h"

#include <QtTest>

class TestOpeningDefaults : public QObject
{
    Q_OBJECT

private slots:
    void printFlagsFollowTheSectionCount_data();
    void printFlagsFollowTheSectionCount();
    void analysedFileKeepsAFilterThatWasSet_data();
    void analysedFileKeepsAFilterThatWasSet();
    void speedCurveFollowsTheLanguage_data();
    void speedCurveFollowsTheLanguage();
};

void TestOpeningDefaults::printFlagsFollowTheSectionCount_data()
{
    QTest::addColumn<int>("sectionCount");
    QTest::addColumn<int>("flagged");

    // The counts are pairs of tubes: three tubes give 3 sections, four give 4 * 3 / 2 = 6.
    QTest::newRow("three tubes") << 3 << 3;
    QTest::newRow("four tubes") << 6 << 6;
    QTest::newRow("one section") << 1 << 1;
    QTest::newRow("none") << 0 << 0;
    // Counts outside 0 to 6 are cut to that range: -5 flags nothing and 9 flags six.
    QTest::newRow("negative") << -5 << 0;
    QTest::newRow("beyond six") << 9 << 6;
}

void TestOpeningDefaults::printFlagsFollowTheSectionCount()
{
    QFETCH(int, sectionCount);
    QFETCH(int, flagged);

    FileHeader header;
    header.setSectionCount(sectionCount);
    applyRawFileDefaults(&header, QStringLiteral("title"), false);
    // Runs over every section, so flags past the count are checked to be 0 as well.
    for (int s = 0; s < MAX_SECTIONS; ++s)
        QCOMPARE(header.sectionPrintFlags(s), quint8(s < flagged ? 1 : 0));
}

void TestOpeningDefaults::analysedFileKeepsAFilterThatWasSet_data()
{
    QTest::addColumn<int>("highPass");
    QTest::addColumn<int>("lowPass");
    QTest::addColumn<int>("expectedHighPass");
    QTest::addColumn<int>("expectedLowPass");

    // The defaults go in only when both filters are 0. One filter that is set leaves the other at
    // 0, as in the rows below.
    QTest::newRow("never set") << 0 << 0 << 60000 << 20000;
    QTest::newRow("high pass only") << 5000 << 0 << 5000 << 0;
    QTest::newRow("low pass only") << 0 << 7000 << 0 << 7000;
}

void TestOpeningDefaults::analysedFileKeepsAFilterThatWasSet()
{
    QFETCH(int, highPass);
    QFETCH(int, lowPass);
    QFETCH(int, expectedHighPass);
    QFETCH(int, expectedLowPass);

    // Both functions have the same signature, which lets one loop hold them to the same rule.
    for (auto apply : {applyAnalysedFileDefaults, applyAnalysedStrengthDefaults}) {
        FileHeader header;
        header.setFilterHighPass(highPass);
        header.setFilterLowPass(lowPass);
        apply(&header);
        QCOMPARE(header.filterHighPass(), expectedHighPass);
        QCOMPARE(header.filterLowPass(), expectedLowPass);
    }
}

void TestOpeningDefaults::speedCurveFollowsTheLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("speedCurve");

    QTest::newRow("Chinese") << false << 1;
    QTest::newRow("English") << true << 0;
}

void TestOpeningDefaults::speedCurveFollowsTheLanguage()
{
    QFETCH(bool, english);
    QFETCH(int, speedCurve);

    FileHeader header;
    applyReportDefaults(&header, QStringLiteral("title"), english);
    // The cast gives both sides the same type, as QCOMPARE requires.
    QCOMPARE(int(header.curveSpeed()), speedCurve);
    QCOMPARE(header.printTitle(), QStringLiteral("title"));
}

QTEST_GUILESS_MAIN(TestOpeningDefaults)
#include "tst_openingdefaults.moc"
