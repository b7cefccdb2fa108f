#include "pickrules.h"
#include "saturatedint.h"
#include "sectionrules.h"
#include "tmuformat.h"

#include <QtTest>

#include <limits>

// The rules that values read from a file obey wherever they are used.
class TestValueRules : public QObject
{
    Q_OBJECT

private slots:
    void sectionCount_data();
    void sectionCount();
    void saturatedInt_data();
    void saturatedInt();
    void pickedSample_data();
    void pickedSample();
};

void TestValueRules::sectionCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("usable");
    QTest::addColumn<int>("lastSection");
    QTest::addColumn<int>("tubes");

    QTest::newRow("three tubes") << 3 << 3 << 2 << 3;
    QTest::newRow("four tubes") << 6 << 6 << 5 << 4;
    QTest::newRow("one section") << 1 << 1 << 2 << 3;
    QTest::newRow("four sections") << 4 << 4 << 2 << 3;
    QTest::newRow("five sections") << 5 << 5 << 2 << 3;
    QTest::newRow("none") << 0 << 0 << 2 << 3;
    QTest::newRow("negative") << -1 << 0 << 2 << 3;
    QTest::newRow("beyond six") << 7 << 6 << 2 << 3;
    QTest::newRow("largest") << std::numeric_limits<int>::max() << 6 << 2 << 3;
}

void TestValueRules::sectionCount()
{
    QFETCH(int, count);
    QFETCH(int, usable);
    QFETCH(int, lastSection);
    QFETCH(int, tubes);

    QCOMPARE(usableSectionCount(count), usable);
    QCOMPARE(lastSectionOf(count), lastSection);
    QCOMPARE(tubeCountOf(count), tubes);
}

void TestValueRules::saturatedInt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    QTest::newRow("positive fraction") << 2.9 << 2;
    QTest::newRow("negative fraction") << -2.9 << -2;
    QTest::newRow("largest int") << double(highest) << highest;
    QTest::newRow("beyond the largest") << 1e12 << highest;
    QTest::newRow("beyond the lowest") << -1e12 << lowest;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << highest;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << lowest;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestValueRules::saturatedInt()
{
    QFETCH(double, value);
    QFETCH(int, expected);

    QCOMPARE(::saturatedInt(value), expected);
}

void TestValueRules::pickedSample_data()
{
    QTest::addColumn<int>("pick");
    QTest::addColumn<bool>("set");
    QTest::addColumn<int>("sample");

    QTest::newRow("unset") << NO_VALUE << false << 0;
    QTest::newRow("first sample") << 0 << true << 0;
    QTest::newRow("inside") << 731 << true << 731;
    QTest::newRow("last sample") << MAX_WAVE_SAMPLES - 1 << true << MAX_WAVE_SAMPLES - 1;
    QTest::newRow("beyond the wave") << MAX_WAVE_SAMPLES << true << MAX_WAVE_SAMPLES - 1;
    QTest::newRow("negative") << -1 << true << 0;
}

void TestValueRules::pickedSample()
{
    QFETCH(int, pick);
    QFETCH(bool, set);
    QFETCH(int, sample);

    QCOMPARE(isPickSet(pick), set);
    QCOMPARE(::pickedSample(pick), sample);
}

QTEST_GUILESS_MAIN(TestValueRules)
#include "tst_valuerules.moc"
