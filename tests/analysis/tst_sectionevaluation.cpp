/*
 * Runs SectionEvaluation over piles built in memory and checks what it writes into the shared
 * point records, the wave groups and the file header. Small piles made by hand pin down single
 * rules, while generated piles go through the whole evaluation. The speed statistics are checked
 * against a plain reimplementation in passbypass, which recomputes each window from scratch and
 * has to agree bit for bit. The evaluation holds a pointer to the pile's header and shares its
 * records, so a pile must outlive its evaluation and results are read back from the pile itself.
 */
#include "criticalvalue.h"
#include "pointquantities.h"
#include "rawpointconversion.h"
#include "sectionevaluation.h"
#include "tmugenerator.h"

#include <QCryptographicHash>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

// Preset for result values, so that a value the evaluation never wrote can be told from a computed
// 0. It is exactly representable as a float, which makes the plain != comparison against it
// reliable.
constexpr float Untouched = -7.0f;

// points and groups run in parallel: index i of both lists belongs to the same depth. The lists
// hold shared pointers, so copying a Pile does not copy its records.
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
        // Depths are whole millimetres: point 0 lies at 1000, point 1 at 1500, which is the 1.5 m
        // the PSD test passes to calcPsd.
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
    // A section counts as evaluated when the PSD of the first point lost its marker. That point
    // has no predecessor, yet an evaluated section still writes 0 there, so one point is enough to
    // tell. The pile must hold at least one point.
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
    // Twelve samples with a peak of 1500 at the fourth, scaled by height / 1500 in whole numbers:
    // a height of 1000 turns 300 into 200 and 1500 into 1000. The samples are overwritten, not
    // added to, and the caller must leave twelve samples of room after start.
    const qint16 shape[] = {0, 300, 900, 1500, 900, 300, 0, -300, -900, -1500, -900, -300};
    for (int k = 0; k < int(sizeof shape / sizeof *shape); ++k)
        wave[start + k] = qint16(shape[k] * height / 1500);
}

QByteArray recordBytes(const QList<WaveAnalyzeInfoPtr> &points)
{
    // Joins the raw memory of the records in list order, so a comparison covers every field, not
    // just the results a test thinks of.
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
    // Both settings have to be in the header before the conversion is constructed from it.
    // Standard 0 is also what the whole-pile test relies on when it asks speedStats for the
    // expected values.
    pile.header.setFirstArrivalThreshold(300);
    pile.header.setCheckStandard(0);
    RawPointConversion conversion(pile.header, RawPointConversion::CrossHoleMode, pageOrder.size());
    // The points are handed over from the end of the page order to its start.
    for (auto it = pageOrder.crbegin(); it != pageOrder.crend(); ++it)
        conversion.addPoint(*it);
    pile.points = conversion.points();
    pile.groups = conversion.groups();
    return pile;
}


// The removal rules of the speed's critical value as written: every pass
// computes the mean and deviation of its window anew, over the values
// sorted largest first.
namespace passbypass {

// Sums in extended precision and in the given order, rounding to double once at the end. Since the
// results are compared by their bits, another order or a narrower sum could already make a test
// fail. The count must be above 0.
double meanOf(const float *values, int count)
{
    long double sum = 0.0L;
    for (int i = 0; i < count; ++i)
        sum += values[i];
    return double(sum / count);
}

// Sample deviation with the divisor count - 1, hence the early 0 for a single value. The mean
// comes in already rounded to double, and that rounding is part of the expected bits.
double deviationAboutTheMean(const float *values, int count, double mean)
{
    if (count <= 1)
        return 0.0;
    long double squares = 0.0L;
    for (int i = 0; i < count; ++i) {
        const long double difference = values[i] - (long double)mean;
        squares += difference * difference;
    }
    return double(std::sqrt(squares / (count - 1)));
}

// The same deviation by the shortcut formula: for 3 and 1 with mean 2 it is (10 - 2 * 4) / 1 = 2
// under the root. It equals deviationAboutTheMean on paper but rounds differently, so the two
// can't be swapped where bits are compared.
double deviationBySquares(const float *values, int count, double mean)
{
    if (count <= 1)
        return 0.0;
    long double squares = 0.0L;
    for (int i = 0; i < count; ++i)
        squares += (long double)values[i] * values[i];
    const long double variance = (squares - count * (long double)mean * mean) / (count - 1);
    // For nearly equal values the subtraction can round to slightly below zero, and the root of
    // that would be NaN.
    return double(std::sqrt(std::max(variance, 0.0L)));
}

using Deviation = double (*)(const float *, int, double);

// Statistics of one window of the sorted values: the critical value lies lambda deviations below
// the mean. The coefficient of variation is a plain ratio here, turned into percent only in
// speedStats, and stays 0 for a mean of 0.
Criteria window(const float *values, int count, double lambda, Deviation deviation)
{
    Criteria result;
    result.mean = meanOf(values, count);
    result.sd = deviation(values, count, result.mean);
    result.cv = result.mean != 0.0 ? double((long double)result.sd / result.mean) : 0.0;
    result.critical = result.mean - lambda * result.sd;
    return result;
}

// Drops the smallest value as long as the critical value reaches it, one per pass, with lambda
// looked up again for the smaller count. Equal values have deviation 0, so their critical value
// equals the smallest one and they are dropped until a single value is left.
Criteria oneSided(const float *sorted, int count)
{
    int size = count;
    Criteria result = window(sorted, size, lookupLambda(size, 0), deviationAboutTheMean);
    while (size > 1 && result.critical >= sorted[size - 1]) {
        --size;
        result = window(sorted, size, lookupLambda(size, 0), deviationAboutTheMean);
    }
    return result;
}

// Like oneSided, but the window finally used holds the last dropped value again. Three equal
// values are dropped down to none, and the result then comes from a window of one. The input must
// hold at least one value, as the loop reads the smallest before testing the size.
Criteria oneSidedReadd(const float *sorted, int count)
{
    int size = count;
    Criteria result = window(sorted, size, lookupLambda(size, 1), deviationBySquares);
    while (result.critical >= sorted[size - 1]) {
        // Leaves before a window of 0 values is computed, whose mean would be a division by zero.
        if (--size == 0)
            break;
        result = window(sorted, size, lookupLambda(size, 1), deviationBySquares);
    }
    if (size < count)
        result = window(sorted, size + 1, lookupLambda(size + 1, 1), deviationBySquares);
    // This rule reports no coefficient of variation, so the expected cv is 0 whatever the window
    // gave.
    result.cv = 0.0;
    return result;
}

// Trims both ends of the sorted values, at most one value per end and pass. top and bottom count
// the dropped values, so the window runs from sorted[top] to sorted[count - 1 - bottom].
Criteria twoSided(const float *sorted, int count, int standard, int table)
{
    int top = 0;
    int bottom = 0;
    Criteria pass;
    double lambda = 0.0;
    for (;;) {
        const int size = count - bottom - top;
        lambda = lookupLambda(size, table);
        pass = window(sorted + top, size, lambda, deviationAboutTheMean);
        const double lower = pass.critical;
        const double upper = pass.mean + lambda * pass.sd;
        // Both ends are tested against the bounds of the same pass; dropping the smallest value
        // does not move the upper bound before the largest is looked at.
        if (lower >= sorted[count - 1 - bottom])
            ++bottom;
        if (sorted[top] >= upper)
            ++top;
        // Has to come before the next test, which reads both ends of the window: with equal values
        // both ends are dropped on every pass until none is left.
        if (top >= count || count - 1 - bottom < 0 || count - bottom - top <= 0)
            break;
        // The new ends are compared with the bounds of the pass just computed. When they lie
        // strictly inside, the loop ends with that pass's figures, in which the values it has just
        // dropped are still counted.
        if (sorted[count - 1 - bottom] > lower && sorted[top] < upper)
            break;
    }
    // Apart from standard 6, the coefficient of variation is held between 0.015 and 0.045 before
    // it is applied. With mean 4000, cv 0.01 and a lambda of 2, the critical value is 4000 * (1 -
    // 0.03) - 420 = 3460. Standard 6 takes the measured deviation as it is. The lambda is the one
    // of the last pass.
    const double safety = 0.105 * pass.mean;
    if (standard != 6 && pass.cv < 0.015)
        pass.critical = pass.mean * (1.0 - 0.015 * lambda) - safety;
    else if (standard != 6 && pass.cv > 0.045)
        pass.critical = pass.mean * (1.0 - 0.045 * lambda) - safety;
    else
        pass.critical -= safety;
    return pass;
}

// The speed block of a section as the section evaluation stores it (km/s).
QuantityStats speedStats(QVector<float> values, int standard)
{
    // The window functions drop values from the ends of the array, so they need it sorted largest
    // first. The vector is taken by value, which leaves the caller's page order alone.
    std::stable_sort(values.begin(), values.end(), std::greater<float>());
    Criteria result;
    if (standard == 5)
        result = oneSided(values.constData(), values.size());
    else if (standard == 3 || standard == 4)
        result = oneSidedReadd(values.constData(), values.size());
    else
        result = twoSided(values.constData(), values.size(), standard, standard == 8 ? 1 : 0);
    QuantityStats stats;
    // Each figure is rounded to float first, then scaled in double and rounded again. Scaling the
    // double directly could end on a neighbouring float and break the bitwise comparison.
    stats.mean = float(float(result.mean) * 0.001);
    stats.critical = float(float(result.critical) * 0.001);
    stats.sd = float(float(result.sd) * 0.001);
    stats.cv = float(result.cv * 100.0);
    return stats;
}

} // namespace passbypass

// Speeds around a level, in whole metres per second so that many are equal.
QVector<float> speedsAround(int count, float level, int spread, quint32 seed)
{
    QVector<float> speeds;
    for (int i = 0; i < count; ++i) {
        // The unsigned seed wraps around by definition, so a given seed yields the same speeds on
        // every run. The upper 16 bits are reduced to -spread..spread: a level of 4000 and a
        // spread of 60 give 3940 to 4060, only 121 different values.
        seed = seed * 1664525u + 1013904223u;
        speeds << level + float(int(seed >> 16) % (2 * spread + 1) - spread);
    }
    return speeds;
}

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows of its
// namesake. Each test builds its own pile and evaluation, so nothing carries over from one to the
// next.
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
    void generatedPileIsEvaluatedWhole_data();
    void generatedPileIsEvaluatedWhole();
    void threadsGiveTheSameBits();
    void resultsKeepTheirBits_data();
    void resultsKeepTheirBits();
    void speedCriticalAsRemovedPassByPass_data();
    void speedCriticalAsRemovedPassByPass();
};

void TestSectionEvaluation::sectionArgumentIsClampedToTheFile_data()
{
    QTest::addColumn<int>("sections");
    QTest::addColumn<bool>("singleHole");
    QTest::addColumn<int>("argument");
    QTest::addColumn<QList<int>>("evaluated");
    // Sections are counted from 0, so 4 lies beyond a file of three and falls back to the last
    // one, 2. An argument of -1 asks for all sections, while anything lower is raised to 0.
    QTest::newRow("three sections, 4") << 3 << false << 4 << QList<int>{2};
    QTest::newRow("three sections, all") << 3 << false << -1 << QList<int>{0, 1, 2};
    QTest::newRow("six sections, all") << 6 << false << -1 << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("six sections, 9") << 6 << false << 9 << QList<int>{5};
    QTest::newRow("below range") << 6 << false << -3 << QList<int>{0};
    QTest::newRow("two tubes, all") << 1 << false << -1 << QList<int>{0};
    QTest::newRow("two tubes, 2") << 1 << false << 2 << QList<int>{0};
    QTest::newRow("two sections, all") << 2 << false << -1 << QList<int>{0, 1};
    QTest::newRow("four sections, all") << 4 << false << -1 << QList<int>{0, 1, 2, 3};
    QTest::newRow("five sections, 5") << 5 << false << 5 << QList<int>{4};
    // The section count is read from the header and may be out of range itself: 9 is cut to the
    // six sections a record can hold, and 0 or less evaluates nothing.
    QTest::newRow("count beyond six, all") << 9 << false << -1 << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("no section") << 0 << false << -1 << QList<int>{};
    QTest::newRow("negative count, 1") << -1 << false << 1 << QList<int>{};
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
    // The header is marked even when no section was evaluated, whereas a point is marked only if
    // one of its sections was.
    QCOMPARE(pile.header.headerChanged(), quint8(1));
    QCOMPARE(pile.points.at(1)->modified, quint8(evaluated.isEmpty() ? 0 : 1));
}

void TestSectionEvaluation::psdComparesWithThePreviousPoint()
{
    // With times 200 and 210 and depths 1.0 and 1.5 m, point 1 gets 10 * 10 / 0.5 = 200. Point 0
    // has no predecessor and gets 0.
    Pile pile = makePile(3, 5);
    const float times[] = {200.0f, 210.0f, 230.0f, 240.0f, 250.0f};
    for (int i = 0; i < 5; ++i)
        pile.points[i]->sectionResult[0][QuantityTime] = times[i];
    pile.points[2]->sectionSkip[0] = 1; // skipped: keeps its value, its successor gets 0
    // A depth step of 0 would otherwise end up as the divisor.
    pile.points[4]->depth = pile.points[3]->depth;

    SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::CrossHoleMode, false);
    // With true as the second argument the results are still stored, but the call returns false
    // and neither the points nor the header are marked as changed.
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
    // Of these only 4000, 4200 and 4100 count: one value is unset, one is 0, and the 9000 belongs
    // to the point skipped below. That gives a mean of 4.1 in the header, which holds km/s while
    // the records hold m/s.
    const float speeds[] = {4000.0f, 4200.0f, NO_VALUE_F, 0.0f, 9000.0f, 4100.0f};
    for (int i = 0; i < 6; ++i) {
        pile.points[i]->sectionResult[1][QuantitySpeed] = speeds[i];
        pile.points[i]->sectionResult[2][QuantitySpeed] = i % 2 ? NO_VALUE_F : 0.0f;
    }
    pile.points[4]->sectionSkip[1] = 1;
    // Stored beforehand so that the test can tell a mean left alone from one written as 0.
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
    // With nothing counted the minimum ends up above the maximum, so code reading the header can't
    // take the two for a valid range.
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
    // The mean is 452 / 4 = 113 and the critical value lies 6 below it, at 107. Unlike speeds,
    // amplitudes go into the header without scaling.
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
        // The assist line sits between two equal pulses at 100 and 300, so the pick shows from
        // where the search began: from the start of the wave, or from the line when the
        // evaluation's last argument is true.
        point.assistPos[0] = 200;
        addPulse(point.wave[0], 100, 1500);
        addPulse(point.wave[0], 300, 1500);

        SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::CrossHoleMode, enabled);
        evaluation.calcSectionFirstArrival(0, false);
        const int expected = enabled ? 300 : 100;
        // The pick may lie a little after the pulse's first sample, so two samples of tolerance
        // are allowed. The checks below use the position actually found.
        QVERIFY2(std::abs(point.timePos[0] - expected) <= 2, qPrintable(QString::number(point.timePos[0])));
        QCOMPARE(pile.groups[0]->timePos[0], point.timePos[0]);
        QCOMPARE(pile.groups[0]->ampPos[0], point.ampPos[0]);
        // Sample position times interval, plus the delay less the zero calibration and the point's
        // own correction: a pick at 100 gives 50 + 7 = 57. The distance is corrected in the same
        // way, 800 - 50 = 750.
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
    // Both points carry the same pulse, so only the manual value can make their amplitudes differ.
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
    // The text has 13 characters from offset 4 on, which puts its terminator at offset 17. The
    // marker at 24 shows that writing the new version leaves the rest of the field as it was.
    pile.header.data()[4 + 20] = 'x'; // a byte after the text's terminator
    for (const WaveAnalyzeInfoPtr &point : pile.points)
        addPulse(point->wave[0], 40, 1500);
    SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::CrossHoleMode, false);
    QVERIFY(evaluation.modifiedFileVersion2Newest());
    QCOMPARE(pile.header.version(), QStringLiteral("ANA_2018_2018"));
    QCOMPARE(pile.header.data()[4 + 20], 'x');
    QCOMPARE(pile.header.headerChanged(), quint8(1));
    // The upgrade also computes the frequency, which started out at the negative marker.
    QVERIFY(pile.points[0]->sectionResult[0][QuantityFrequency] > 0.0f);

    // Cleared so that the second call can show that a file already at the newest version is
    // neither upgraded nor marked again.
    pile.header.setHeaderChanged(0);
    QVERIFY(!evaluation.modifiedFileVersion2Newest());
    QCOMPARE(pile.header.headerChanged(), quint8(0));
}

void TestSectionEvaluation::emptySectionsAreSkipped()
{
    Pile pile = makePile(3, 2);
    // A section is marked as skipped only when speed and time are both 0. Point 1 has a speed of 0
    // but its time still holds the marker, so it stays in.
    pile.points[0]->sectionResult[1][QuantitySpeed] = 0.0f;
    pile.points[0]->sectionResult[1][QuantityTime] = 0.0f;
    pile.points[1]->sectionResult[1][QuantitySpeed] = 0.0f; // time still set
    // A section the file does not have is not looked at.
    pile.points[1]->sectionResult[4][QuantitySpeed] = 0.0f;
    pile.points[1]->sectionResult[4][QuantityTime] = 0.0f;
    SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::CrossHoleMode, false);
    QVERIFY(evaluation.markEmptySections());
    QCOMPARE(pile.points[0]->sectionSkip[1], quint8(1));
    QCOMPARE(pile.points[0]->modified, quint8(1));
    QCOMPARE(pile.points[1]->sectionSkip[1], quint8(0));
    QCOMPARE(pile.points[1]->sectionSkip[4], quint8(0));
    QCOMPARE(pile.points[1]->modified, quint8(0));
    // The return value tells whether something was newly marked, so a repeated call reports false.
    QVERIFY(!evaluation.markEmptySections());
}

void TestSectionEvaluation::singleHoleReceiverSpeed()
{
    Pile pile = makePile(2, 3);
    for (const WaveAnalyzeInfoPtr &point : pile.points) {
        point->holeDistance[0] = 1000;
        point->holeDistance[1] = 1600;
        point->holeDistanceAmend[1] = 100;
        // Times are cut to whole microseconds before they are subtracted: 150 - 100 = 50, not
        // 49.5. With the distances 1000 and 1600 - 100 this gives 500 * 1000 / 50 = 10000, stored
        // in both sections of the point.
        point->sectionResult[0][QuantityTime] = 100.7f;
        point->sectionResult[1][QuantityTime] = 150.2f;
    }
    pile.points[1]->sectionSkip[1] = 1;
    // 100.7 and 100.2 are both cut to 100. The difference of 0 can't be divided by, so the speed
    // becomes 0.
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
    // The second receiver is fixed at distance 1000 by the test, so the first four rows have a
    // distance of 500 between them. A time of NaN counts as 0, which leaves 50 as the divisor.
    QTest::newRow("time not a number") << nan << 50.0f << 1500 << 0 << 500.0f * 1000.0f / 50.0f;
    QTest::newRow("time beyond int") << 1e30f << 0.0f << 1500 << 0 << 500.0f * 1000.0f / float(Highest);
    // The lowest int is -2147483648, and 100 minus that is 2147483748, or Highest + 101. The sum
    // is formed in 64 bits here because it no longer fits an int.
    QTest::newRow("time below int") << -1e30f << 100.0f << 1500 << 0 << 500.0f * 1000.0f / float(qint64(Highest) + 101);
    QTest::newRow("time infinite") << std::numeric_limits<float>::infinity() << 0.0f << 1500 << 0
                                   << 500.0f * 1000.0f / float(Highest);
    // Highest - Lowest is 4294967295, that is 2 * Highest + 1, before the 1000 of the other
    // receiver is taken off. Subtracting in 32 bits would wrap.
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

void TestSectionEvaluation::generatedPileIsEvaluatedWhole_data()
{
    QTest::addColumn<int>("sections");
    QTest::newRow("four tubes") << 6;
    QTest::newRow("three tubes") << 3;
    QTest::newRow("two tubes") << 1;
}

// The profiles of the file are evaluated, their statistics as computed pass
// by pass from the speeds; the other sections keep every byte.
void TestSectionEvaluation::generatedPileIsEvaluatedWhole()
{
    QFETCH(int, sections);
    GeneratorOptions options;
    options.points = 120;
    options.sections = sections;
    options.samples = 1024;
    options.seed = 5;
    options.topDepth = 1.0;
    options.flaws = {{6.0, 7.5}};
    Pile pile = generatedPile(options);
    const FileHeader before = pile.header;
    // Copies of the records themselves, since a copy of the pointer list would change along with
    // the evaluation.
    QList<WaveAnalyzeInfo> recordsBefore;
    for (const WaveAnalyzeInfoPtr &point : pile.points)
        recordsBefore.append(*point);
    SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::CrossHoleMode, true);
    QVERIFY(evaluation.calcAllProfileParams(false));

    for (int s = sections; s < MAX_SECTIONS; ++s) {
        const SectionAnalysisInfo kept = before.sectionAnalysis(s);
        const SectionAnalysisInfo stored = pile.header.sectionAnalysis(s);
        QVERIFY(std::memcmp(&kept, &stored, sizeof kept) == 0);
        for (int i = 0; i < pile.points.size(); ++i) {
            const WaveAnalyzeInfo &point = *pile.points.at(i);
            const WaveAnalyzeInfo &was = recordsBefore.at(i);
            QVERIFY(std::memcmp(point.sectionResult[s], was.sectionResult[s], sizeof point.sectionResult[s]) == 0);
            QCOMPARE(point.timePos[s], was.timePos[s]);
            QCOMPARE(point.sectionSkip[s], was.sectionSkip[s]);
        }
    }
    for (int s = 0; s < sections; ++s) {
        const QuantityStats speed = pile.header.quantityStats(s, QuantitySpeed);
        QVERIFY(speed.critical > 3.0f && speed.critical < speed.mean);
        // The reference takes the list as it is, without leaving out zeros or skipped points. That
        // fits because the loop below requires each of these speeds to be above 0.
        QVector<float> speeds;
        for (const WaveAnalyzeInfoPtr &point : pile.points)
            speeds << point->sectionResult[s][QuantitySpeed];
        const QuantityStats expected = passbypass::speedStats(speeds, 0);
        QCOMPARE(speed.mean, expected.mean);
        QCOMPARE(speed.critical, expected.critical);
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
            // Flaws are given to the generator in metres and depths are stored in millimetres, so
            // 6.0 to 7.5 becomes 6000 to 7500. The speed is divided by 1000 to compare it with the
            // header's km/s.
            if (point->depth >= 6000 && point->depth <= 7500) {
                ++flawPoints;
                QVERIFY2(results[QuantitySpeed] / 1000.0f < speed.critical,
                         qPrintable(QStringLiteral("section %1 depth %2").arg(s).arg(point->depth)));
            }
        }
        // Guards against a pile in which no point falls into the flaw, where the speed check above
        // would pass without having run.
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
    // Built twice from the same options rather than copied, because copies would share their
    // records and both evaluations would write into the same ones.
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
    // The digests fix the current output for these exact generator options. Changing the
    // generator, the layout of a record or the order of hashing alters them just as a changed
    // result does.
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

    // Records, groups and header go into one hash in this order, each with its full size, so
    // fields the evaluation doesn't touch count as well.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(recordBytes(evaluation.points()));
    for (const WaveGroupPtr &group : evaluation.groups())
        hash.addData(reinterpret_cast<const char *>(group.data()), sizeof(WaveGroup));
    hash.addData(pile.header.data(), FILE_HEAD_SIZE);
    QCOMPARE(hash.result().toHex(), digest);
}

// Sections of speeds in page order: unset values and zeros are left out,
// as are the points every skip-th point skips, and the critical value of
// every rule that drops values must come out of the same drops as computing
// each window anew gives, bit for bit.
void TestSectionEvaluation::speedCriticalAsRemovedPassByPass_data()
{
    QTest::addColumn<QVector<float>>("speeds");
    QTest::addColumn<int>("skip");

    // Indices 540 to 659 form the zone: 120 of 1200 points with speeds from 2500 to 2899, far
    // below the rest. Zeros and unset values are then scattered over the whole pile, the zone
    // included.
    QVector<float> defect = speedsAround(1200, 4000.0f, 60, 7);
    for (int i = 540; i < 660; ++i)
        defect[i] = float(2500 + (i * 37) % 400);
    for (int i = 0; i < defect.size(); i += 50)
        defect[i] = 0.0f;
    for (int i = 3; i < defect.size(); i += 71)
        defect[i] = NO_VALUE_F;
    QTest::newRow("defect zone of a tenth, zeros, unset values") << defect << 13;

    // With a deviation of 0 both bounds equal the value itself, so each rule keeps dropping until
    // its stopping condition for small windows takes hold.
    QVector<float> equal(600, 4321.5f);
    equal[17] = 0.0f;
    QTest::newRow("equal values") << equal << 29;

    QTest::newRow("equal values at the bottom")
        << speedsAround(500, 4000.0f, 50, 11) + QVector<float>(60, 3000.0f) + speedsAround(100, 4000.0f, 50, 12) << 0;
    // The 40 speeds from 8500 to 9500 give the upper bound of the two-sided rule something to
    // remove.
    QTest::newRow("outliers at the top")
        << speedsAround(500, 4000.0f, 80, 21) + speedsAround(40, 9000.0f, 500, 22) << 7;
    QTest::newRow("two values") << QVector<float>{4100.0f, 0.0f, 3900.0f} << 0;

    // Sums of such values are not exact in extended precision.
    QVector<float> magnitudes;
    // The exponents run from -20 to 19, so the factors range from about a millionth to over
    // 500000. Any shortcut that updates a running sum instead of summing anew would show up here
    // as a differing bit.
    for (int i = 0; i < 300; ++i)
        magnitudes << std::ldexp(1.0f + float(i % 13) / 16.0f, i % 40 - 20) * 4000.0f;
    QTest::newRow("values of every magnitude") << magnitudes << 0;
}

void TestSectionEvaluation::speedCriticalAsRemovedPassByPass()
{
    QFETCH(QVector<float>, speeds);
    QFETCH(int, skip);
    Pile pile = makePile(3, speeds.size());
    QVector<float> counted;
    for (int i = 0; i < speeds.size(); ++i) {
        pile.points[i]->sectionResult[0][QuantitySpeed] = speeds.at(i);
        // With a skip of 13 the points 12, 25, 38 and so on are left out. A skip of 0 means none,
        // and testing it first avoids a modulo by zero.
        pile.points[i]->sectionSkip[0] = skip > 0 && i % skip == skip - 1;
        // Applies the same exclusions the evaluation has to make, so the reference receives just
        // the values that should count.
        if (!pile.points[i]->sectionSkip[0] && speeds.at(i) != 0.0f && speeds.at(i) != NO_VALUE_F)
            counted << speeds.at(i);
    }
    SectionEvaluation evaluation(&pile.header, pile.points, pile.groups, SectionEvaluation::CrossHoleMode, false);
    // One-sided, one-sided with the last drop put back, two-sided on either
    // table, two-sided without the clamps.
    for (int standard : {5, 3, 0, 8, 6}) {
        evaluation.calcSectionCriticalValues(0, standard, true);
        const QuantityStats stats = pile.header.quantityStats(0, QuantitySpeed);
        const QuantityStats expected = passbypass::speedStats(counted, standard);
        // QCOMPARE treats floats as equal within a relative tolerance. Comparing their bytes makes
        // a difference in the last bit visible.
        const auto bits = [](float value) { return QByteArray(reinterpret_cast<const char *>(&value), sizeof value); };
        QCOMPARE(bits(stats.mean), bits(expected.mean));
        QCOMPARE(bits(stats.critical), bits(expected.critical));
        QCOMPARE(bits(stats.sd), bits(expected.sd));
        QCOMPARE(bits(stats.cv), bits(expected.cv));
    }
}

// The tests need neither an event loop nor an application object, so the main function without one
// is enough.
QTEST_APPLESS_MAIN(TestSectionEvaluation)
#include "tst_sectionevaluation.moc"
