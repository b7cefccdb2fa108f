/*
 * Checks how the first arrival and the extremum behind it are picked from a wave, against results
 * counted by hand, a plain reference calculation and generated waves. Slots ending in _data fill a
 * table, and Qt Test runs the slot of the matching name once per row, where QFETCH reads the
 * columns by name. The short waves are built as int vectors and narrowed to 16-bit samples just
 * before the call. Extremum search and smoothing are tested on their own, then together in picks
 * on hand-made waves and on points from TmuGenerator.
 */
#include "fileheader.h"
#include "firstarrival.h"
#include "sampleconversion.h"
#include "tmugenerator.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Sample i of body lands at index before + i, so expected picks can be counted straight from a
// table row: with 10 leading zeros, the fifth value of a body is sample 14.
QVector<int> padded(int before, const QVector<int> &body, int after)
{
    return QVector<int>(before, 0) + body + QVector<int>(after, 0);
}

// Works on its own copy, so the caller's vector keeps its signs. Mirroring turns peaks into
// troughs at the same indexes, which lets a wave and its mirror share their expected picks.
QVector<int> negated(QVector<int> samples)
{
    for (int &sample : samples)
        sample = -sample;
    return samples;
}

// Narrows without a range check: values have to lie within -32768 to 32767 to arrive unchanged.
QVector<qint16> toWave(const QVector<int> &samples)
{
    QVector<qint16> wave(samples.size());
    std::transform(samples.cbegin(), samples.cend(), wave.begin(), [](int sample) { return qint16(sample); });
    return wave;
}

// The smoothing in plain integer arithmetic: each window summed sample by
// sample and divided with truncation, then the mean taken away.
QVector<qint16> plainSmoothedWithoutMean(const QVector<qint16> &wave, int window)
{
    // Needs at least one sample, because the mean below divides by count.
    const int count = wave.size();
    // A window takes half samples on either side of the centre, so an even width gains one: 512
    // gives half 256 and 513 samples, while 510 and 511 both give 511. A width of 0 or less leaves
    // the sample alone in its window.
    const int half = std::max(window, 0) / 2;
    QVector<qint16> smoothed(count);
    qint64 total = 0;
    for (int k = 0; k < count; ++k) {
        // Near the ends the window shrinks instead of reading outside the wave, and the divisor
        // shrinks with it: at k = 0 with half 2, the sum of samples 0 to 2 is divided by 3.
        const int first = std::max(k - half, 0);
        const int last = std::min(k + half, count - 1);
        qint64 sum = 0;
        for (int i = first; i <= last; ++i)
            sum += wave[i];
        smoothed[k] = qint16(sum / (last - first + 1));
        total += smoothed[k];
    }
    // The mean is that of the truncated averages, not of the original samples. It is rounded to
    // the nearest whole number with halves going up, so 2.5 becomes 3 and -0.5 becomes 0.
    const int offset = int(std::floor(double(total) / count + 0.5));
    for (qint16 &value : smoothed)
        value = qint16(value - offset);
    return smoothed;
}

} // namespace

class TestFirstArrival : public QObject
{
    Q_OBJECT

private slots:
    void extremumTest_data();
    void extremumTest();
    void handCountedPicks_data();
    void handCountedPicks();
    void smoothingIsThePlainMovingAverage_data();
    void smoothingIsThePlainMovingAverage();
    void picksFindTheDesignedOnsets();
    void amplitudeAfterAManualPick_data();
    void amplitudeAfterAManualPick();
};

// Flat stretches are not treated alike: a peak must rise above the sample before it and may equal
// the one after, while a trough may equal the one before and must lie below the one after. So 0,
// 5, 5, 3 has its peak at index 1, and 5, 0, 0, 3 its trough at index 2. Reaching the threshold is
// enough, as the bottom at 0 with threshold 0 shows. A result of -1 means that nothing was found.
void TestFirstArrival::extremumTest_data()
{
    QTest::addColumn<QVector<int>>("samples");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("isPeak");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("flat top found at its first sample") << QVector<int>{0, 5, 5, 3, 8, 2} << 4 << true << 1 << 4;
    QTest::newRow("peak below threshold") << QVector<int>{0, 5, 5, 3, 8, 2} << 6 << true << 4 << 4;
    QTest::newRow("flat bottom found at its last sample") << QVector<int>{5, 0, 0, 3, -2, 1} << 0 << false << 2 << 4;
    QTest::newRow("trough above threshold") << QVector<int>{5, 0, 0, 3, -2, 1} << -1 << false << 4 << 4;
    QTest::newRow("backward scan skips index 1") << QVector<int>{0, 9, 0, 0} << 5 << true << 1 << -1;
    // The forward search tests blocks of 64 samples from index 1 at a time.
    QTest::newRow("peak at the end of the first block") << padded(64, {9}, 20) << 5 << true << 64 << 64;
    QTest::newRow("trough at the start of the second block") << padded(65, {-9}, 20) << -5 << false << 65 << 65;
    QTest::newRow("three samples") << QVector<int>{0, 9, 0} << 5 << true << 1 << -1;
    // Neither sample has a neighbour on both sides, so there is nothing to compare.
    QTest::newRow("two samples") << QVector<int>{0, 9} << 5 << true << -1 << -1;
    QTest::newRow("no samples") << QVector<int>{} << 5 << true << -1 << -1;
}

void TestFirstArrival::extremumTest()
{
    QFETCH(QVector<int>, samples);
    QFETCH(int, threshold);
    QFETCH(bool, isPeak);
    QFETCH(int, first);
    QFETCH(int, last);
    const QVector<qint16> wave = toWave(samples);
    QCOMPARE(findFirstExtremum(wave.constData(), wave.size(), threshold, isPeak), first);
    QCOMPARE(findLastExtremum(wave.constData(), wave.size(), threshold, isPeak), last);
}

void TestFirstArrival::handCountedPicks_data()
{
    QTest::addColumn<QVector<int>>("samples");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("firstArrival");
    QTest::addColumn<int>("extremum");

    // The 400 is sample 14 and the leading 3 is sample 10, which are the two picks expected below.
    const QVector<int> rise = padded(10, {3, 20, 80, 200, 400, 200, 80, 20, 3}, 11);
    const QVector<int> troughFirst = padded(10, {-3, -20, -80, -200, -400, -200, -80, 0, 80, 200, 400, 200, 80, 3}, 10);
    // Walking back from 14, the wave turns at sample 10 (30 after 60) before
    // it gets quiet at sample 8.
    const QVector<int> turning = padded(8, {2, 60, 30, 80, 150, 350, 500, 200, 50, 0}, 12);
    // Smoothed over three samples the troughs sum to -899 and the peaks to
    // 899: truncation leaves them at -299 and 299, and the mean at 0.
    QVector<int> nearThreshold(200, 0);
    // The temporary vector lives until the end of the statement, so its iterator stays valid for
    // the whole copy.
    std::copy_n(QVector<int>{-299, -300, -300}.cbegin(), 3, nearThreshold.begin() + 50);
    std::copy_n(QVector<int>{299, 300, 300}.cbegin(), 3, nearThreshold.begin() + 150);
    QVector<int> quietAt100(200, 0);
    std::fill_n(quietAt100.begin() + 95, 6, 20);
    QVector<int> shortQuiet(50, 0);
    shortQuiet[48] = 10;
    shortQuiet[49] = 30;

    QTest::newRow("peak, walk to the quiet sample") << rise << 1 << 300 << 10 << 14;
    QTest::newRow("only a trough") << negated(rise) << 1 << 300 << 10 << 14;
    // The earlier extremum wins whatever its sign: the trough of -400 at sample 14 comes before
    // the peak of 400 at sample 20.
    QTest::newRow("trough before peak") << troughFirst << 1 << 300 << 10 << 14;
    QTest::newRow("peak before trough") << negated(troughFirst) << 1 << 300 << 10 << 14;
    QTest::newRow("peak walk stops where the wave turns") << turning << 1 << 300 << 10 << 14;
    QTest::newRow("trough walk stops where the wave turns") << negated(turning) << 1 << 300 << 10 << 14;
    QTest::newRow("equally quiet samples, the nearest wins")
        << padded(10, {50, 6, 6, 200, 400, 200, 0}, 13) << 1 << 300 << 12 << 14;
    QTest::newRow("flat zero stretch before the onset")
        << padded(10, {20, 80, 200, 400, 200, 80, 20}, 13) << 1 << 300 << 9 << 13;
    QTest::newRow("window 0 smooths nothing") << rise << 0 << 300 << 10 << 14;
    // Half of 1001 is 500, so the average at each of the 30 samples spans the whole wave: 1006 /
    // 30 truncates to 33 everywhere, and taking away the mean of 33 leaves zeros. The picks then
    // fall on the last sample, 29.
    QTest::newRow("window wider than the wave: no extremum") << rise << 1001 << 300 << 29 << 29;
    QTest::newRow("smoothing truncates toward zero") << nearThreshold << 3 << 300 << 100 << 100;
    // Smoothing puts the trough at 51 with -299. At sample 49 the smoothed value is still -299 / 3
    // = -99 while the given sample is 0, so the expected arrival of 49 fits the given samples, not
    // the smoothed ones.
    QTest::newRow("trough at the threshold") << nearThreshold << 3 << 299 << 49 << 51;
    // Samples 95 to 100 hold 20; the walk passes them and stops at the 0 of sample 94.
    QTest::newRow("no extremum: walk from sample 100") << quietAt100 << 5 << 300 << 94 << 100;
    QTest::newRow("constant wave") << QVector<int>(200, 40) << 5 << 300 << 100 << 100;
    // A wave that ends before sample 100 starts the walk at its last sample, here 49. It passes 30
    // and 10 and stops at the 0 of sample 47.
    QTest::newRow("short wave without extremum") << shortQuiet << 5 << 300 << 47 << 49;
    QTest::newRow("two samples") << QVector<int>{0, 0} << 5 << 300 << 1 << 1;
    QTest::newRow("one sample") << QVector<int>{7} << 5 << 300 << 0 << 0;
    // The outputs enter as 100 and must come back as 0, so they are written even for an empty
    // wave.
    QTest::newRow("no samples") << QVector<int>{} << 5 << 300 << 0 << 0;
}

void TestFirstArrival::handCountedPicks()
{
    QFETCH(QVector<int>, samples);
    QFETCH(int, window);
    QFETCH(int, threshold);
    QFETCH(int, firstArrival);
    QFETCH(int, extremum);

    const QVector<qint16> wave = toWave(samples);
    int pickedArrival = 100;
    int pickedExtremum = 100;
    pickFirstArrival(wave.constData(), wave.size(), &pickedArrival, &pickedExtremum, window, threshold);
    // QCOMPARE leaves the function on failure. The arrival depends on the extremum, so a wrong
    // extremum is reported before its consequence.
    QCOMPARE(pickedExtremum, extremum);
    QCOMPARE(pickedArrival, firstArrival);
}

void TestFirstArrival::smoothingIsThePlainMovingAverage_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    // Sums of windows of fewer than 512 samples are divided in single
    // precision, longer ones in double precision; samples near either end of
    // the range give the largest sums. The last window is wider than the wave.
    for (int window : {0, 5, 510, 511, 512, 1023, 5000}) {
        for (int count : {600, 2048}) {
            QTest::addRow("%d samples, window %d, whole range", count, window) << count << window << -32768 << 32767;
            QTest::addRow("%d samples, window %d, near the top", count, window) << count << window << 30000 << 32767;
            QTest::addRow("%d samples, window %d, near the bottom", count, window)
                << count << window << -32768 << -30000;
        }
    }
}

void TestFirstArrival::smoothingIsThePlainMovingAverage()
{
    QFETCH(int, count);
    QFETCH(int, window);
    QFETCH(int, low);
    QFETCH(int, high);
    // The seed comes from the row's own values, so a failing row gets the same wave when it is run
    // again with the same standard library.
    std::mt19937 generator(quint32(count + window + low));
    std::uniform_int_distribution<int> sample(low, high);
    QVector<qint16> wave(count);
    for (qint16 &value : wave)
        value = qint16(sample(generator));
    QVector<qint16> smoothed(count);
    smoothWithoutMean(wave.constData(), count, window, smoothed.data());
    QCOMPARE(smoothed, plainSmoothedWithoutMean(wave, window));
}

void TestFirstArrival::picksFindTheDesignedOnsets()
{
    // A raw file carries no threshold of its own; opening it sets this one.
    constexpr int FirstOpeningThreshold = 300;
    GeneratorOptions options;
    options.points = 12;
    options.sections = 6;
    options.samples = 1024;
    options.seed = 7;
    const TmuGenerator generator(options);
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    generator.build(&header, &groups, &infos);
    // The threshold above belongs to raw files, so the picks below mean nothing if the generator
    // made another kind.
    QVERIFY(generator.isRaw());

    for (int slot = 0; slot < generator.pointCount(); slot += 3) {
        WaveAnalyzeInfo point;
        // The groups are stored in the reverse order of the slots: with 12 groups, slot 0 is index
        // 11 and slot 3 is index 8. The record is filled afresh from the raw group, so the
        // conversion is exercised along with the pick.
        fillAnalyzeInfo(&point, *groups.at(groups.size() - 1 - slot), header, false);
        for (int s = 0; s < generator.sectionCount(); ++s) {
            int firstArrival = 100;
            int extremum = 100;
            pickFirstArrival(point.wave[s], point.usableSampleCount(), &firstArrival, &extremum, 5,
                             FirstOpeningThreshold);
            const PointDesign &design = generator.pointDesign(slot);
            const QString where = QString("slot %1 section %2: picked %3 and %4, designed %5 and %6")
                                      .arg(slot).arg(s).arg(firstArrival).arg(extremum)
                                      .arg(design.onset[s]).arg(design.peak[s]);
            // Two samples of deviation are allowed either way: a pick of 52 passes for a design of
            // 50, and 53 fails.
            QVERIFY2(qAbs(firstArrival - generator.designedOnset(slot, s)) <= 2, qPrintable(where));
            QVERIFY2(qAbs(extremum - design.peak[s]) <= 2, qPrintable(where));
        }
    }
}

// A first arrival set by hand at sample 400 of a 1024-sample wave; the
// amplitude pick is the nearer of the crest beyond +T and the valley beyond -T.
void TestFirstArrival::amplitudeAfterAManualPick_data()
{
    // A position of -1 leaves that extremum out of the wave, and an expected offset of -1 means
    // that none was found.
    QTest::addColumn<int>("crestAt");
    QTest::addColumn<int>("valleyAt");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("offset");

    QTest::newRow("valley nearer") << 412 << 407 << 400 << 7;
    QTest::newRow("crest nearer") << 405 << 420 << 400 << 5;
    QTest::newRow("only a crest") << 430 << -1 << 400 << 30;
    QTest::newRow("neither") << -1 << -1 << 400 << -1;
    QTest::newRow("extrema before the start") << 300 << 310 << 400 << -1;
    // Index 1024 is one past the last sample, 1023, so the search has nothing to read.
    QTest::newRow("start beyond the wave") << 412 << 407 << 1024 << -1;
}

void TestFirstArrival::amplitudeAfterAManualPick()
{
    QFETCH(int, crestAt);
    QFETCH(int, valleyAt);
    QFETCH(int, start);
    QFETCH(int, offset);

    constexpr int threshold = 300;
    QVector<qint16> wave(1024, 0);
    if (crestAt >= 0)
        wave[crestAt] = 800;
    if (valleyAt >= 0)
        wave[valleyAt] = -800;
    // The offset counts from start, not from sample 0: a valley at 407 is 7 after 400 and beats a
    // crest at 412, which is 12 after.
    QCOMPARE(searchAmplitudeAfter(wave.constData(), wave.size(), start, threshold).offset(), offset);
}

// Supplies main without an application object, which these tests do without. The moc output is
// included after it because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestFirstArrival)

#include "tst_firstarrival.moc"
