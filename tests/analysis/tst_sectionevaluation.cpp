#include "pointquantities.h"
#include "rawpointconversion.h"
#include "sectionevaluation.h"
#include "tmugenerator.h"

#include <QCryptographicHash>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr float Untouched = -7.0f;

struct Pile
{
    FileHeader header;
    QList<WaveAnalyzeInfoPtr> points;
    QList<WaveGroupPtr> groups;
};

// Points in page order, 0.5 m apart, every result preset to a marker.
Pile makePile(int sections, int points)
{
    Pile pile;
    pile.header.setSectionCount(sections);
    for (int i = 0; i < points; ++i) {
        auto point = WaveAnalyzeInfoPtr::create();
        point->depth = 1000 + 500 * i;
        point->sectionCount = sections;
        point->sampleCount = 512;
        point->sampleInterval = 0.5f;
        for (auto &results : point->sectionResult)
            std::fill(std::begin(results), std::end(results), Untouched);
        pile.points.append(point);
        pile.groups.append(WaveGroupPtr::create());
    }
    return pile;
}

QSet<int> evaluatedSections(const Pile &pile)
{
    QSet<int> sections;
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        if (pile.points.at(0)->sectionResult[s][QuantityPsd] != Untouched)
            sections.insert(s);
    }
    return sections;
}

// A wave of n samples with a clear pulse of the given height at each start.
void addPulse(qint16 *wave, int start, qint16 height)
{
    const qint16 shape[] = {0, 300, 900, 1500, 900, 300, 0, -300, -900, -1500, -900, -300};
    for (int k = 0; k < int(sizeof shape / sizeof *shape); ++k)
        wave[start + k] = qint16(shape[k] * height / 1500);
}

QByteArray recordBytes(const QList<WaveAnalyzeInfoPtr> &points)
{
    QByteArray bytes;
    for (const WaveAnalyzeInfoPtr &point : points)
        bytes.append(reinterpret_cast<const char *>(point.data()), sizeof(WaveAnalyzeInfo));
    return bytes;
}

// A generated raw pile converted as the opening road does, with the
// defaults it writes into the header of an instrument file.
Pile generatedPile(const GeneratorOptions &options)
{
    Pile pile;
    QList<WaveGroupPtr> pageOrder;
    QList<WaveAnalyzeInfoPtr> none;
    TmuGenerator(options).build(&pile.header, &pageOrder, &none);
    pile.header.setFirstArrivalThreshold(300);
    pile.header.setCheckStandard(0);
    RawPointConversion conversion(pile.header, RawPointConversion::CrossHoleMode, false, pageOrder.size());
    for (auto it = pageOrder.crbegin(); it != pageOrder.crend(); ++it)
        conversion.addPoint(*it);
    pile.points = conversion.points();
    pile.groups = conversion.groups();
    return pile;
}

} // namespace

class TestSectionEvaluation : public QObject
{
    Q_OBJECT

private slots:
    void sectionArgumentIsClampedToTheFile_data();
    void sectionArgumentIsClampedToTheFile();
    void psdComparesWithThePreviousPoint();
    void statisticsCountOnlySetValues();
    void amplitudeCriticalFollowsTheStandard_data();
    void amplitudeCriticalFollowsTheStandard();
    void pickStartsAtTheAssistLineOnlyWhenEnabled();
    void manualAmplitudeReplacesTheWave();
    void olderVersionIsUpgraded();
    void emptySectionsAreSkipped();
    void singleHoleReceiverSpeed();
    void receiverSpeedOfHostileValues_data();
    void receiverSpeedOfHostileValues();
    void generatedPileIsEvaluatedWhole();
    void threadsGiveTheSameBits();
    void resultsKeepTheirBits_data();
    void resultsKeepTheirBits();
};

void TestSectionEvaluation::sectionArgumentIsClampedToTheFile_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<bool>("singleHole");
    QTest::addColumn<int>("argument");
    QTest::addColumn<QList<int>>("evaluated");
    QTest::newRow("three sections, 4") << 3 << false << 4 << QList<int>{2};
    QTest::newRow("three sections, all") << 3 << false << -1 << QList<int>{0, 1, 2};
    QTest::newRow("six sections, all") << 6 << false << -1 << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("six sections, 9") << 6 << false << 9 << QList<int>{5};
    QTest::newRow("below range") << 6 << false << -3 << QList<int>{0};
    QTest::newRow("single-hole ignores the argument") << 2 << true << 0 << QList<int>{0, 1};
}

void TestSectionEvaluation::sectionArgumentIsClampedToTheFile()
{
    QFETCH(int, sections);
    QFETCH(bool, singleHole);
    QFETCH(int, argument);
    QFETCH(QList<int>, evaluated);
    Pile pile = makePile(sections, 2);
    SectionEvaluation evaluation(&pile.header, pile.points, pile.groups,
                                 singleHole ? SectionEvaluation::SingleHoleMode : SectionEvaluation::CrossHoleMode, false);
    QVERIFY(evaluation.calcSectionPsd(argument, false));
    QCOMPARE(evaluatedSections(pile), QSet<int>(evaluated.begin(), evaluated.end()));
    QCOMPARE(pile.header.headerChanged(), quint8(1));
    QCOMPARE(pile.points.at(1)->modified, quint8(1));
}

void TestSectionEvaluation::psdComparesWithThePreviousPoint()
{
    Pile pile = makePile(3, 5);
    const float times[] = {200.0f, 210.0f, 230.0f, 240.0f, 250.0f};
    for (int i = 0; i < 5; ++i)
        pile.points[i]->sectionResult[0][QuantityTime] = times[i];
    pile.points[2]->sectionSkip[0] = 1; // skipped: keeps its value, its successor gets 0
    pile.points[4]->depth = pile.points[3]->depth;

    SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::CrossHoleMode, false);
    QVERIFY(!evaluation.calcSectionPsd(0, true));
    QCOMPARE(pile.points[0]->sectionResult[0][QuantityPsd], 0.0f);
    QCOMPARE(pile.points[1]->sectionResult[0][QuantityPsd], calcPsd(200.0f, 210.0f, 1.0f, 1.5f));
    QCOMPARE(pile.points[1]->sectionResult[0][QuantityPsd], 200.0f);
    QCOMPARE(pile.points[2]->sectionResult[0][QuantityPsd], Untouched);
    QCOMPARE(pile.points[3]->sectionResult[0][QuantityPsd], 0.0f);
    QCOMPARE(pile.points[4]->sectionResult[0][QuantityPsd], 0.0f); // same depth as its predecessor
    QCOMPARE(pile.points[1]->modified, quint8(0));
    QCOMPARE(pile.header.headerChanged(), quint8(0));
}

void TestSectionEvaluation::statisticsCountOnlySetValues()
{
    Pile pile = makePile(3, 6);
    const float speeds[] = {4000.0f, 4200.0f, NO_VALUE_F, 0.0f, 9000.0f, 4100.0f};
    for (int i = 0; i < 6; ++i) {
        pile.points[i]->sectionResult[1][QuantitySpeed] = speeds[i];
        pile.points[i]->sectionResult[2][QuantitySpeed] = i % 2 ? NO_VALUE_F : 0.0f;
    }
    pile.points[4]->sectionSkip[1] = 1;
    QuantityStats earlier;
    earlier.mean = 3.5f;
    pile.header.setQuantityStats(2, QuantitySpeed, earlier);

    SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::CrossHoleMode, false);
    evaluation.calcSectionCriticalValues(-1, 1, false);

    const QuantityStats speed = pile.header.quantityStats(1, QuantitySpeed);
    QCOMPARE(speed.min, 4.0f);
    QCOMPARE(speed.max, 4.2f);
    QVERIFY(std::abs(speed.mean - 4.1f) < 1e-5f);
    QVERIFY(speed.critical > 0.0f && speed.critical < speed.mean);
    QCOMPARE(pile.points[2]->sectionResult[1][QuantitySpeed], NO_VALUE_F);

    // No value in section 2: the extremes are stored, the earlier mean is left as it was.
    const QuantityStats empty = pile.header.quantityStats(2, QuantitySpeed);
    QCOMPARE(empty.min, 65.535f);
    QCOMPARE(empty.max, 0.0f);
    QCOMPARE(empty.mean, 3.5f);
}

void TestSectionEvaluation::amplitudeCriticalFollowsTheStandard_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<bool>("meanMinusSix");
    QTest::newRow("JGJ 106-2014") << 0 << true;
    QTest::newRow("two-sigma standard") << 1 << true;
    QTest::newRow("SJG09-2020") << 15 << false;
    QTest::newRow("DBJ50 T-156-2012") << 16 << false;
}

void TestSectionEvaluation::amplitudeCriticalFollowsTheStandard()
{
    QFETCH(int, standard);
    QFETCH(bool, meanMinusSix);
    Pile pile = makePile(3, 4);
    const float amplitudes[] = {110.0f, 112.0f, 114.0f, 116.0f};
    for (int i = 0; i < 4; ++i)
        pile.points[i]->sectionResult[0][QuantityAmplitude] = amplitudes[i];
    SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::CrossHoleMode, false);
    evaluation.calcSectionCriticalValues(0, standard, false);
    const QuantityStats stats = pile.header.quantityStats(0, QuantityAmplitude);
    if (meanMinusSix) {
        QCOMPARE(stats.mean, 113.0f);
        QCOMPARE(stats.critical, 107.0f);
    } else {
        QCOMPARE(stats.critical, 0.0f); // these standards give no statistics of their own
    }
}

void TestSectionEvaluation::pickStartsAtTheAssistLineOnlyWhenEnabled()
{
    for (bool enabled : {false, true}) {
        Pile pile = makePile(3, 1);
        WaveAnalyzeInfo &point = *pile.points[0];
        pile.header.setFirstArrivalThreshold(300);
        pile.header.setCalibZero(0, 2);
        point.sectionResult[0][QuantityDelay] = 10.0f;
        point.timeAmend[0] = 1.0f;
        point.holeDistance[0] = 800;
        point.holeDistanceAmend[0] = 50;
        point.assistPos[0] = 200;
        addPulse(point.wave[0], 100, 1500);
        addPulse(point.wave[0], 300, 1500);

        SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::CrossHoleMode, enabled);
        evaluation.calcSectionFirstArrival(0, false);
        const int expected = enabled ? 300 : 100;
        QVERIFY2(std::abs(point.timePos[0] - expected) <= 2, qPrintable(QString::number(point.timePos[0])));
        QCOMPARE(pile.groups[0]->timePos[0], point.timePos[0]);
        QCOMPARE(pile.groups[0]->ampPos[0], point.ampPos[0]);
        const float time = point.timePos[0] * 0.5f + (10.0f - 2 - 1.0f);
        QCOMPARE(point.sectionResult[0][QuantityTime], time);
        QCOMPARE(point.sectionResult[0][QuantitySpeed], calcSonicSpeed(750.0f, time));
        QCOMPARE(point.modified, quint8(1));
    }
}

void TestSectionEvaluation::manualAmplitudeReplacesTheWave()
{
    Pile pile = makePile(3, 2);
    pile.header.setFirstArrivalThreshold(300);
    for (const WaveAnalyzeInfoPtr &point : pile.points)
        addPulse(point->wave[1], 150, 1000);
    pile.points[1]->manualAmp[1] = 88.5f;
    SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::CrossHoleMode, false);
    evaluation.calcSectionFirstArrival(1, true);
    const WaveAnalyzeInfo &automatic = *pile.points[0];
    QCOMPARE(automatic.sectionResult[1][QuantityAmplitude], calcAmpDb(automatic.wave[1][automatic.ampPos[1]]));
    QCOMPARE(pile.points[1]->sectionResult[1][QuantityAmplitude], 88.5f);
    QCOMPARE(automatic.modified, quint8(0));
}

void TestSectionEvaluation::olderVersionIsUpgraded()
{
    Pile pile = makePile(3, 2);
    pile.header.setVersion(QStringLiteral("ANA_2017_2017"));
    pile.header.data()[4 + 20] = 'x'; // a byte after the text's terminator
    for (const WaveAnalyzeInfoPtr &point : pile.points)
        addPulse(point->wave[0], 40, 1500);
    SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::CrossHoleMode, false);
    QVERIFY(evaluation.modifiedFileVersion2Newest());
    QCOMPARE(pile.header.version(), QStringLiteral("ANA_2018_2018"));
    QCOMPARE(pile.header.data()[4 + 20], 'x');
    QCOMPARE(pile.header.headerChanged(), quint8(1));
    QVERIFY(pile.points[0]->sectionResult[0][QuantityFrequency] > 0.0f);

    pile.header.setHeaderChanged(0);
    QVERIFY(!evaluation.modifiedFileVersion2Newest());
    QCOMPARE(pile.header.headerChanged(), quint8(0));
}

void TestSectionEvaluation::emptySectionsAreSkipped()
{
    Pile pile = makePile(3, 2);
    pile.points[0]->sectionResult[1][QuantitySpeed] = 0.0f;
    pile.points[0]->sectionResult[1][QuantityTime] = 0.0f;
    pile.points[1]->sectionResult[1][QuantitySpeed] = 0.0f; // time still set
    SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::CrossHoleMode, false);
    QVERIFY(evaluation.markEmptySections());
    QCOMPARE(pile.points[0]->sectionSkip[1], quint8(1));
    QCOMPARE(pile.points[0]->modified, quint8(1));
    QCOMPARE(pile.points[1]->sectionSkip[1], quint8(0));
    QVERIFY(!evaluation.markEmptySections());
}

void TestSectionEvaluation::singleHoleReceiverSpeed()
{
    Pile pile = makePile(2, 3);
    for (const WaveAnalyzeInfoPtr &point : pile.points) {
        point->holeDistance[0] = 1000;
        point->holeDistance[1] = 1600;
        point->holeDistanceAmend[1] = 100;
        point->sectionResult[0][QuantityTime] = 100.7f;
        point->sectionResult[1][QuantityTime] = 150.2f;
    }
    pile.points[1]->sectionSkip[1] = 1;
    pile.points[2]->sectionResult[1][QuantityTime] = 100.2f;
    SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::SingleHoleMode, false);
    evaluation.calcSectionCriticalValues(-1, 0, false);
    QCOMPARE(pile.points[0]->sectionResult[0][QuantityReceiverSpeed], 10000.0f); // 500 mm over 50 us
    QCOMPARE(pile.points[0]->sectionResult[1][QuantityReceiverSpeed], 10000.0f);
    QCOMPARE(pile.points[1]->sectionResult[1][QuantityReceiverSpeed], 0.0f);
    QCOMPARE(pile.points[2]->sectionResult[0][QuantityReceiverSpeed], 0.0f); // equal whole times
}

// Times and distances come from the file: times beyond the int range count as
// its nearest end, a time that is not a number as 0, and distance differences
// never wrap.
void TestSectionEvaluation::receiverSpeedOfHostileValues_data()
{
    constexpr qint32 Lowest = std::numeric_limits<qint32>::min();
    constexpr qint32 Highest = std::numeric_limits<qint32>::max();
    QTest::addColumn<float>("time0");
    QTest::addColumn<float>("time1");
    QTest::addColumn<qint32>("distance0");
    QTest::addColumn<qint32>("amend0");
    QTest::addColumn<float>("speed");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("time not a number") << nan << 50.0f << 1500 << 0 << 500.0f * 1000.0f / 50.0f;
    QTest::newRow("time beyond int") << 1e30f << 0.0f << 1500 << 0 << 500.0f * 1000.0f / float(Highest);
    QTest::newRow("time below int") << -1e30f << 100.0f << 1500 << 0 << 500.0f * 1000.0f / float(qint64(Highest) + 101);
    QTest::newRow("time infinite") << std::numeric_limits<float>::infinity() << 0.0f << 1500 << 0
                                   << 500.0f * 1000.0f / float(Highest);
    QTest::newRow("distances apart") << 100.0f << 150.0f << Highest << Lowest
                                     << float(2 * qint64(Highest) + 1 - 1000) * 1000.0f / 50.0f;
    QTest::newRow("distances below") << 100.0f << 150.0f << Lowest << 1000
                                     << float(-qint64(Lowest) + 2000) * 1000.0f / 50.0f;
}

void TestSectionEvaluation::receiverSpeedOfHostileValues()
{
    QFETCH(float, time0);
    QFETCH(float, time1);
    QFETCH(qint32, distance0);
    QFETCH(qint32, amend0);
    QFETCH(float, speed);
    Pile pile = makePile(2, 1);
    WaveAnalyzeInfo &point = *pile.points[0];
    point.holeDistance[0] = distance0;
    point.holeDistanceAmend[0] = amend0;
    point.holeDistance[1] = 1000;
    point.sectionResult[0][QuantityTime] = time0;
    point.sectionResult[1][QuantityTime] = time1;
    SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::SingleHoleMode, false);
    evaluation.calcSectionCriticalValues(-1, 0, false);
    QCOMPARE(point.sectionResult[0][QuantityReceiverSpeed], speed);
    QCOMPARE(point.sectionResult[1][QuantityReceiverSpeed], speed);
}

void TestSectionEvaluation::generatedPileIsEvaluatedWhole()
{
    GeneratorOptions options;
    options.points = 120;
    options.sections = 6;
    options.samples = 1024;
    options.seed = 5;
    options.topDepth = 1.0;
    options.flaws = {{6.0, 7.5}};
    Pile pile = generatedPile(options);
    SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::CrossHoleMode, true);
    QVERIFY(evaluation.calcAllProfileParams(false));

    for (int s = 0; s < MAX_SECTIONS; ++s) {
        const QuantityStats speed = pile.header.quantityStats(s, QuantitySpeed);
        QVERIFY(speed.critical > 3.0f && speed.critical < speed.mean);
        for (int quantity : {QuantityTime, QuantityAmplitude, QuantityFrequency})
            QVERIFY(pile.header.quantityStats(s, quantity).mean > 0.0f);
        int flawPoints = 0;
        for (const WaveAnalyzeInfoPtr &point : pile.points) {
            const float *results = point->sectionResult[s];
            QVERIFY(point->timePos[s] > 0 && point->ampPos[s] >= point->timePos[s]);
            QVERIFY(results[QuantitySpeed] > 0.0f && results[QuantityAmplitude] > 0.0f);
            QVERIFY(results[QuantityFrequency] > 20000.0f && results[QuantityFrequency] < 60000.0f);
            QVERIFY(std::isfinite(results[QuantityPsd]));
            QCOMPARE(point->modified, quint8(1));
            if (point->depth >= 6000 && point->depth <= 7500) {
                ++flawPoints;
                QVERIFY2(results[QuantitySpeed] / 1000.0f < speed.critical,
                         qPrintable(QStringLiteral("section %1 depth %2").arg(s).arg(point->depth)));
            }
        }
        QVERIFY(flawPoints > 0);
    }
}

void TestSectionEvaluation::threadsGiveTheSameBits()
{
    GeneratorOptions options;
    options.points = 200;
    options.samples = 512;
    options.seed = 9;
    options.flaws = {{3.0, 4.0}};
    Pile serial = generatedPile(options);
    Pile parallel = generatedPile(options);
    SectionEvaluation one(&serial.header, serial.points, serial.groups, SectionEvaluation::CrossHoleMode, true);
    SectionEvaluation many(&parallel.header, parallel.points, parallel.groups, SectionEvaluation::CrossHoleMode, true);
    one.setThreadCount(1);
    many.setThreadCount(8);
    one.calcAllProfileParams(false);
    many.calcAllProfileParams(false);
    QCOMPARE(recordBytes(parallel.points), recordBytes(serial.points));
    QCOMPARE(QByteArray(parallel.header.data(), FILE_HEAD_SIZE), QByteArray(serial.header.data(), FILE_HEAD_SIZE));
}

void TestSectionEvaluation::resultsKeepTheirBits_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("samples");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("six sections, 512 samples") << 6 << 512
                                                 << QByteArray("5e2987bad7d71af93bf1b4d4a5cb8d6fbfea61d6a88bbf2a07408e0efd4c6203");
    QTest::newRow("three sections, 1024 samples") << 3 << 1024
                                                 << QByteArray("560f8badd15e42728cd0e2b1d420721a427a25cb63290121d0f75b4f3440f800");
    QTest::newRow("six sections, 2048 samples") << 6 << 2048
                                                 << QByteArray("7188e6b900174c2f6af2433a008d80932b609f2409ac412f6a1b28ea2ae87f65");
}

// Stored results, the picks of the groups and the header's statistics of a
// generated pile, evaluated on several threads, as a digest of their bytes:
// saved files and the checks made on them rely on every bit.
void TestSectionEvaluation::resultsKeepTheirBits()
{
    QFETCH(int, sections);
    QFETCH(int, samples);
    QFETCH(QByteArray, digest);

    GeneratorOptions options;
    options.points = 150;
    options.sections = sections;
    options.samples = samples;
    options.seed = 31;
    options.flaws = {{2.0, 3.5}};
    Pile pile = generatedPile(options);
    SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::CrossHoleMode, true);
    evaluation.setThreadCount(4);
    QVERIFY(evaluation.calcAllProfileParams(false));

    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(recordBytes(evaluation.points()));
    for (const WaveGroupPtr &group : evaluation.groups())
        hash.addData(reinterpret_cast<const char *>(group.data()), sizeof(WaveGroup));
    hash.addData(pile.header.data(), FILE_HEAD_SIZE);
    QCOMPARE(hash.result().toHex(), digest);
}

QTEST_APPLESS_MAIN(TestSectionEvaluation)
#include "tst_sectionevaluation.moc"
