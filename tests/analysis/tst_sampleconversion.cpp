/*
 * Checks the conversions between recorded points, whose samples are raw codes around 8192, and
 * analysis records, whose samples run to about 2000 either way. Single values are tested first,
 * then whole records filled from a WaveGroup and a FileHeader and written back again. Test records
 * hold different values in each section and sentinel values outside the expected range, so a
 * mixed-up section or a write too far shows up. Counts from the header or the point may be
 * negative or too large and have to be limited to the arrays.
 */
#include "fileheader.h"
#include "heldrecords.h"
#include "sampleconversion.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// The raw code that stands for 0, in the middle of the codes 0 to 16383.
constexpr qint16 RawZero = 8192;

// A point whose six waves hold the raw code of +1000 on every sample, with
// per-section values that tell the sections apart.
WaveGroup recordedPoint(int sampleCount)
{
    WaveGroup group;
    group.depth = 12500;
    group.sectionCount = MAX_SECTIONS;
    group.sampleCount = sampleCount;
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        // All samples are filled whatever sampleCount says, so a conversion that runs past the
        // count leaves visible traces. The code 12288 converts to 4096 * 2000 / 8192 = 1000.
        std::fill_n(group.wave[s], MAX_WAVE_SAMPLES, qint16(RawZero + 4096));
        group.holeDistance[s] = 600 + s;
        group.pointDelay[s] = 70.0f + s;
        group.sectionExtra3[s] = 30 + s;
    }
    return group;
}

// The values for all sections are set even when sectionCount is smaller, so a section left
// unfilled can be put down to the count alone. The interval and the delays are in tenths: 4 is
// read back as 0.4, and a delay of 200 as 20.
FileHeader crossHoleHeader(int sectionCount)
{
    FileHeader header;
    header.setSectionCount(sectionCount);
    header.setSampleInterval(4);
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        header.setCalibZero(s, 10 + s);
        header.setDelay(s, 200 + 10 * s);
        header.setTimeAmend(s, 1);
        header.setGain(s, 5);
    }
    return header;
}

// Counts over the whole array and not just the recorded samples, so the tail is checked too.
int countOf(const qint16 *wave, qint16 value)
{
    return int(std::count(wave, wave + MAX_WAVE_SAMPLES, value));
}

// Slot filled with a value standing for "good" (small) or "bad" (saturated).
void fillSlot(WaveAnalyzeInfo *info, int slot, qint16 value)
{
    std::fill_n(info->wave[slot], MAX_WAVE_SAMPLES, value);
}

} // namespace

class TestSampleConversion : public QObject
{
    Q_OBJECT

private slots:
    void rawSamples_data();
    void rawSamples();
    void reverseConversion_data();
    void reverseConversion();
    void fillFollowsHeaderSectionsAndPointSamples_data();
    void fillFollowsHeaderSectionsAndPointSamples();
    void strengthFillTakesOnlyPresentPoints();
    void repairReplacesFromTheFirstBadSlot_data();
    void repairReplacesFromTheFirstBadSlot();
    void reverseFillWritesTheRecordedPoint();
    void twosComplementByBits_data();
    void twosComplementByBits();
    void twosComplementStaysWithinThePointCounts_data();
    void twosComplementStaysWithinThePointCounts();
    void complexRealPartsToSamples_data();
    void complexRealPartsToSamples();
    void scaledQuotients_data();
    void scaledQuotients();
};

void TestSampleConversion::rawSamples_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("expected");
    // The rows agree with (raw - 8192) * 2000 / 8192 + 0.5, cut toward zero. Code 0 gives -1999.5
    // and so -1999, while 16383 gives 2000.26 and so 2000.
    QTest::newRow("lowest code") << 0 << -1999;
    QTest::newRow("highest code") << 16383 << 2000;
    QTest::newRow("zero") << 8192 << 0;
    // Cutting toward zero after adding 0.5 widens the zero band downward: 8186 gives -0.96 and
    // 8194 gives 0.99, both 0, while 8185 gives -1.21 and 8195 gives 1.23.
    QTest::newRow("lowest code of zero") << 8186 << 0;
    QTest::newRow("highest code of zero") << 8194 << 0;
    QTest::newRow("below zero") << 8185 << -1;
    QTest::newRow("above zero") << 8195 << 1;
    QTest::newRow("quarter scale") << 8192 + 2048 << 500;
    // A word below the lowest code is scaled like the others and not limited to -1999.
    QTest::newRow("negative word") << -32768 << -9999;
}

void TestSampleConversion::rawSamples()
{
    QFETCH(int, raw);
    QFETCH(int, expected);
    QCOMPARE(int(convertRawSample(qint16(raw))), expected);
}

// Both reverse conversions: the one of fillWaveGroup and the one of raw copies.
void TestSampleConversion::reverseConversion_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("expectedInstrument");
    QTest::newRow("negative full scale") << -2000 << 0 << 0;
    QTest::newRow("zero") << 0 << 8192 << 8192;
    // The two conversions part here by one code, 12287 against 12288, which is why the table has
    // two expected columns. Both limit their result to 0 and 16383.
    QTest::newRow("half scale") << 1000 << 12287 << 12288;
    QTest::newRow("positive full scale") << 2000 << 16383 << 16383;
    QTest::newRow("beyond full scale") << 5000 << 16383 << 16383;
    QTest::newRow("below full scale") << -5000 << 0 << 0;
}

void TestSampleConversion::reverseConversion()
{
    QFETCH(int, value);
    QFETCH(int, expected);
    QFETCH(int, expectedInstrument);
    QCOMPARE(int(convertToRawSample(qint16(value))), expected);
    QCOMPARE(int(convertToInstrumentSample(qint16(value))), expectedInstrument);
}

void TestSampleConversion::fillFollowsHeaderSectionsAndPointSamples_data()
{
    QTest::addColumn<bool>("singleHole");
    QTest::addColumn<int>("headerSections");
    QTest::addColumn<int>("pointSamples");
    QTest::addColumn<int>("filledSections");
    QTest::addColumn<int>("convertedSamples");
    // The number of sections comes from the header, the number of samples from the point. Here the
    // point has six sections, but three are filled.
    QTest::newRow("cross-hole, header says 3, point says 6") << false << 3 << 512 << 3 << 512;
    QTest::newRow("cross-hole, six full waves") << false << 6 << 2048 << 6 << 2048;
    QTest::newRow("single-hole channels") << true << 2 << 1024 << 2 << 1024;
    QTest::newRow("header without sections") << false << 0 << 1024 << 0 << 0;
    // Counts are limited to the arrays: 9 sections become 6, 5000 samples become 2048, and
    // negative counts become 0.
    QTest::newRow("header section count beyond the record") << false << 9 << 1024 << 6 << 1024;
    QTest::newRow("negative header section count") << false << -3 << 1024 << 0 << 0;
    QTest::newRow("sample count beyond the record") << false << 6 << 5000 << 6 << 2048;
    QTest::newRow("negative sample count") << false << 6 << -5 << 6 << 0;
}

void TestSampleConversion::fillFollowsHeaderSectionsAndPointSamples()
{
    QFETCH(bool, singleHole);
    QFETCH(int, headerSections);
    QFETCH(int, pointSamples);
    QFETCH(int, filledSections);
    QFETCH(int, convertedSamples);

    const WaveGroup group = recordedPoint(pointSamples);
    WaveAnalyzeInfo info;
    fillAnalyzeInfo(&info, group, crossHoleHeader(headerSections), singleHole);
    // A record made over other bytes and filled whole holds the same.
    auto whole = std::make_unique<std::array<char, sizeof(WaveAnalyzeInfo)>>();
    // Fills the memory with a pattern that is not zero, so a field that neither the constructor
    // nor the fill sets would differ from the ordinary record in the comparison below.
    whole->fill(char(0x5A));
    // The record is built inside the buffer, which whole still owns, so it must not be deleted
    // through this pointer.
    auto *made = new (whole->data()) WaveAnalyzeInfo(WaveAnalyzeInfo::WavesAndSpectraToFill);
    fillNewAnalyzeInfo(made, group, crossHoleHeader(headerSections), singleHole);
    QVERIFY(isSameRecord(*made, info));

    QCOMPARE(info.depth, 12500);
    // The record takes over the point's own counts as they stand, even where fewer sections are
    // filled or the sample count is out of range; a count of 5000 or -5 is still there afterwards.
    // Code that loops over these fields has to limit them itself.
    QCOMPARE(info.sectionCount, MAX_SECTIONS);
    QCOMPARE(info.sampleCount, pointSamples);
    QCOMPARE(info.sampleInterval, 0.4f);
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        const bool filled = s < filledSections;
        QCOMPARE(countOf(info.wave[s], 1000), filled ? convertedSamples : 0);
        QCOMPARE(countOf(info.wave[s], 0), filled ? MAX_WAVE_SAMPLES - convertedSamples : MAX_WAVE_SAMPLES);
        // Sections past the header's count keep the "no value" marks and a wave of zeros, although
        // both the point and the header hold data for them.
        if (!filled) {
            QCOMPARE(info.sectionResult[s][QuantityDelay], NO_VALUE_F);
            QCOMPARE(info.calibZero[s], NO_VALUE_F);
            QCOMPARE(info.timeAmend[s], NO_VALUE_F);
            QCOMPARE(info.holeDistance[s], NO_VALUE);
            continue;
        }
        QCOMPARE(info.calibZero[s], float(10 + s));
        QCOMPARE(info.holeDistance[s], 600 + s);
        QCOMPARE(info.sectionExtra3[s], 30 + s);
        // A single-hole point carries its own delay, and the header word that
        // cross-hole files use for the time correction names its channel.
        QCOMPARE(info.sectionResult[s][QuantityDelay], singleHole ? float(0.1 * (70.0f + s)) : float((200 + 10 * s) * 0.1));
        QCOMPARE(info.timeAmend[s], singleHole ? 0.0f : 1.0f);
        QCOMPARE(info.timePos[s], NO_VALUE);
    }
}

void TestSampleConversion::strengthFillTakesOnlyPresentPoints()
{
    WaveGroup group = recordedPoint(1024);
    // A value of 1 alone marks a point whose wave is taken. The 2 is there to show that not every
    // nonzero value counts as present.
    group.setPointPresent(0, 1);
    group.setPointPresent(1, 0);
    group.setPointPresent(2, 2);
    FileHeader header;
    header.setSampleInterval(5);
    header.setCalibZero(0, 8);
    header.setMeasureDistance(350.0f);
    header.setTestAngle(6);
    header.setTestMethod(0);
    header.setTestSide(1);
    WaveAnalyzeInfo info(WaveAnalyzeInfo::StrengthRecord);

    fillStrAnalyzeInfo(&info, group, header);

    QCOMPARE(info.sampleInterval, 0.5f);
    QCOMPARE(info.testAngle(), 6);
    QCOMPARE(info.testMethod(), 0);
    QCOMPARE(info.testSide(), 1);
    // The marks are copied as they are, including the 2 of a point whose wave is not taken.
    QCOMPARE(info.pointPresent(0), 1);
    QCOMPARE(info.pointPresent(1), 0);
    QCOMPARE(info.pointPresent(2), 2);
    QCOMPARE(countOf(info.wave[0], 1000), 1024);
    QCOMPARE(info.calibZero[0], 8.0f);
    QCOMPARE(info.sectionResult[0][QuantityDelay], float(0.1 * 70.0f));
    QCOMPARE(info.sectionExtra3[0], 30);
    // The distance is a single header value, and it is given just to the point that is present.
    QCOMPARE(info.measureDistance(0), 350.0f);
    for (int k : {1, 2}) {
        QCOMPARE(countOf(info.wave[k], 0), MAX_WAVE_SAMPLES);
        QCOMPARE(info.measureDistance(k), NO_VALUE_F);
        QCOMPARE(info.sectionResult[k][QuantityDelay], NO_VALUE_F);
    }
    // The fourth wave of the group does hold samples, but a strength record has no mark for it, so
    // it must remain empty.
    QCOMPARE(countOf(info.wave[3], 0), MAX_WAVE_SAMPLES);
}

void TestSampleConversion::repairReplacesFromTheFirstBadSlot_data()
{
    QTest::addColumn<QVector<int>>("levels"); // sample level of samples 0..50 per slot
    QTest::addColumn<int>("lastGoodSample");  // level of sample 50, 0: same as the others
    QTest::addColumn<int>("firstReplaced");   // 6: nothing replaced
    QTest::newRow("all good") << QVector<int>{10, 10, 10, 10, 10, 10} << 0 << 6;
    // Once a bad slot is found, the slots after it are replaced as well, good or not: here 2 to 5
    // come from the previous point.
    QTest::newRow("slot 2 bad, later good slots too") << QVector<int>{10, 10, 200, 10, 10, 10} << 0 << 2;
    QTest::newRow("negative saturation") << QVector<int>{10, -200, 10, 10, 10, 10} << 0 << 1;
    QTest::newRow("first slot bad") << QVector<int>{2000, 10, 10, 10, 10, 10} << 0 << 0;
    // The record says three sections, yet slot 5 is examined too, so the check does not stop at
    // sectionCount.
    QTest::newRow("slot beyond the sections") << QVector<int>{10, 10, 10, 10, 10, 2000} << 0 << 5;
    QTest::newRow("magnitude 150 is not saturated") << QVector<int>{10, 10, 150, 10, 10, 10} << 0 << 6;
    // Sample 50 is at 100 while samples 0 to 49 of slot 2 are at 200. That one quiet sample is
    // enough to keep the slot, so the check reaches as far as index 50.
    QTest::newRow("sample 50 quiet") << QVector<int>{10, 10, 200, 10, 10, 10} << 100 << 6;
}

void TestSampleConversion::repairReplacesFromTheFirstBadSlot()
{
    QFETCH(QVector<int>, levels);
    QFETCH(int, lastGoodSample);
    QFETCH(int, firstReplaced);

    WaveAnalyzeInfo previous;
    WaveAnalyzeInfo current;
    current.sectionCount = 3;
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        // A different level for each slot shows whether a slot was replaced by its own
        // counterpart.
        fillSlot(&previous, s, qint16(500 + s));
        std::fill_n(current.wave[s], 51, qint16(levels[s]));
        // From sample 51 on the wave is quiet. A check that looked further than sample 50 would
        // take a saturated slot for a good one.
        std::fill_n(current.wave[s] + 51, MAX_WAVE_SAMPLES - 51, qint16(7));
        if (lastGoodSample)
            current.wave[s][50] = qint16(lastGoodSample);
    }
    // The repair changes current in place, so the comparison needs a copy made before the call.
    const WaveAnalyzeInfo before = current;

    repairBadWaves(&current, previous);

    for (int s = 0; s < MAX_SECTIONS; ++s) {
        const WaveAnalyzeInfo &expected = s >= firstReplaced ? previous : before;
        QVERIFY2(std::equal(current.wave[s], current.wave[s] + MAX_WAVE_SAMPLES, expected.wave[s]),
                 qPrintable(QString("slot %1").arg(s)));
    }
    // The previous record was left with its default count, so the 3 shows that the repair did not
    // copy the whole record.
    QCOMPARE(current.sectionCount, 3);
}

void TestSampleConversion::reverseFillWritesTheRecordedPoint()
{
    WaveAnalyzeInfo info;
    info.depth = 4200;
    info.sectionCount = 3;
    info.sampleCount = 512;
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        fillSlot(&info, s, 2000);
        info.holeDistance[s] = 700 + s;
        info.timePos[s] = 40 + s;
        info.ampPos[s] = 60 + s;
    }
    // The header has two sections and the record three. The group must report the record's 3 but
    // have data in just the first two.
    FileHeader header = crossHoleHeader(2);
    WaveGroup group;
    // A value left in the group beforehand must be gone after the fill, as the 0 expected below
    // shows.
    group.extraValue = 9;

    fillWaveGroup(&group, info, header);

    QCOMPARE(group.depth, 4200);
    QCOMPARE(group.sectionCount, 3);
    QCOMPARE(group.sampleCount, 512);
    QCOMPARE(group.extraValue, 0);
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        const bool written = s < 2;
        QCOMPARE(countOf(group.wave[s], 16383), written ? 512 : 0);
        QCOMPARE(group.holeDistance[s], written ? 700 + s : 0);
        QCOMPARE(group.timePos[s], written ? 40 + s : 0);
        QCOMPARE(group.ampPos[s], written ? 60 + s : 0);
        // The delay comes from the header and is stored in its own unit, 200 and not 20. The 5
        // expected in sectionExtra3 below equals the header's gain; the record's own sectionExtra3
        // was never set here.
        QCOMPARE(group.pointDelay[s], written ? float(200 + 10 * s) : 0.0f);
        QCOMPARE(group.sectionExtra3[s], written ? 5 : 0);
    }
}

void TestSampleConversion::twosComplementByBits_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("expected");
    // Subtracting 8192 moves the middle code to 0, so 16383 becomes 8191, 8191 becomes -1 and 0
    // becomes -8192.
    QTest::newRow("zero") << 8192 << 0;
    QTest::newRow("highest code") << 16383 << 8191;
    QTest::newRow("lowest code") << 0 << -8192;
    QTest::newRow("just below zero") << 8191 << -1;
    // The word 0x6001 has bit 13 set, so it counts as positive: that bit is cleared and the one
    // above stays, giving 0x4001.
    QTest::newRow("bits above 13 kept when positive") << 0x4000 + 8193 << 0x4000 + 1;
}

void TestSampleConversion::twosComplementByBits()
{
    QFETCH(int, raw);
    QFETCH(int, expected);
    WaveGroup group;
    group.sectionCount = 1;
    group.sampleCount = 1;
    group.wave[0][0] = qint16(raw);
    convertToTwosComplement(&group);
    QCOMPARE(int(group.wave[0][0]), expected);
}

void TestSampleConversion::twosComplementStaysWithinThePointCounts_data()
{
    QTest::addColumn<int>("sectionCount");
    QTest::addColumn<int>("sampleCount");
    QTest::addColumn<int>("convertedSections");
    QTest::addColumn<int>("convertedSamples");
    QTest::newRow("two sections of 300") << 2 << 300 << 2 << 300;
    QTest::newRow("counts beyond the record") << 9 << 5000 << MAX_SECTIONS << MAX_WAVE_SAMPLES;
    QTest::newRow("negative counts") << -1 << -7 << 0 << 0;
}

void TestSampleConversion::twosComplementStaysWithinThePointCounts()
{
    QFETCH(int, sectionCount);
    QFETCH(int, sampleCount);
    QFETCH(int, convertedSections);
    QFETCH(int, convertedSamples);
    WaveGroup group = recordedPoint(sampleCount);
    // Replaces the six sections set by recordedPoint with the row's count, which may be out of
    // range.
    group.sectionCount = sectionCount;
    convertToTwosComplement(&group);
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        const int converted = s < convertedSections ? convertedSamples : 0;
        // Converted samples change from 12288 to 4096, and the next check expects the rest to have
        // kept the old code. Together the two counts cover the whole array.
        QCOMPARE(countOf(group.wave[s], 4096), converted);
        QCOMPARE(countOf(group.wave[s], RawZero + 4096), MAX_WAVE_SAMPLES - converted);
    }
}

void TestSampleConversion::complexRealPartsToSamples_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("written");
    // Half as many samples are written as values are given, rounded down, so 5 gives 2. The count
    // is limited to 4096 first, which is why 5000 gives 2048 and not 2500.
    QTest::newRow("eight values") << 8 << 4;
    QTest::newRow("odd count") << 5 << 2;
    QTest::newRow("one value") << 1 << 0;
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("negative count") << -6 << 0;
    QTest::newRow("more than 4096") << 5000 << 2048;
}

void TestSampleConversion::complexRealPartsToSamples()
{
    QFETCH(int, count);
    QFETCH(int, written);
    // Sized for the largest row, which passes a count of 5000. The imaginary parts must not show
    // up in the samples.
    std::vector<Complex> values(5000, Complex(3.75, -9.0));
    // The first four values cover the special cases: 1.9 and -2.7 are cut toward zero to 1 and -2,
    // 40000.5 is limited to 32767, and NaN becomes 0.
    values[0] = Complex(1.9, 7.0);
    values[1] = Complex(-2.7, 0.0);
    values[2] = Complex(40000.5, 0.0);
    values[3] = Complex(std::numeric_limits<double>::quiet_NaN(), 0.0);
    const QVector<qint16> firstSamples{1, -2, 32767, 0};
    // One element more than a full wave, filled with -55, so that a write past the last expected
    // sample is noticed.
    QVector<qint16> samples(MAX_WAVE_SAMPLES + 1, qint16(-55));

    QCOMPARE(convertComplexToSamples(values.data(), count, samples.data()), written);

    for (int i = 0; i < samples.size(); ++i) {
        const int expected = i >= written ? -55 : i < firstSamples.size() ? firstSamples[i] : 3;
        QCOMPARE(int(samples[i]), expected);
    }
    // Without input the result is 0 even for rows with a positive count.
    QCOMPARE(convertComplexToSamples(nullptr, count, samples.data()), 0);
}

void TestSampleConversion::scaledQuotients_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("e");
    QTest::addColumn<int>("expected");
    const int largest = std::numeric_limits<int>::max();
    const int smallest = std::numeric_limits<int>::min();
    // 3000 / 7 + 5000 / 4 = 1678.57: whole-number quotients would give 1678.
    QTest::newRow("real quotients") << 10 << 5 << 2 << 4 << 7 << 1679;
    // -3000 / 2 = -1500, and adding 0.5 gives -1499.5, which is cut to -1499.
    QTest::newRow("negative sum truncates toward zero") << 0 << 0 << 3 << 1 << 2 << -1499;
    // 1e8 / 200000001 = 0.4999999975 is 0.5 as a float.
    QTest::newRow("sum rounded to float") << 0 << 0 << -100000 << 1 << 200000001 << 1;
    // A zero divisor makes the whole result 0; the other quotient is dropped too.
    QTest::newRow("d is 0") << 1 << 2 << 3 << 0 << 5 << 0;
    QTest::newRow("e is 0") << 1 << 2 << 3 << 4 << 0 << 0;
    // The difference a - b is already about twice what an int can hold, so it has to be taken in a
    // wider type. The final result is then limited to the int range and does not wrap.
    QTest::newRow("beyond the int range") << largest << smallest << 0 << 1 << 1 << largest;
    QTest::newRow("below the int range") << smallest << largest << 0 << 1 << 1 << smallest;
}

void TestSampleConversion::scaledQuotients()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, d);
    QFETCH(int, e);
    QFETCH(int, expected);
    QCOMPARE(sumOfScaledQuotients(a, b, c, d, e), expected);
}

QTEST_APPLESS_MAIN(TestSampleConversion)

#include "tst_sampleconversion.moc"
