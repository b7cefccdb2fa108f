/*
 * Tests the wave corrections in two layers. The first tests call the correction functions on
 * made-up waves and points whose results can be worked out by hand. The command tests then go
 * through the editing controller on a generated file, with settings placed on the header
 * beforehand, and compare the point records before and after. The file is written once in
 * initTestCase(); each command test opens it anew with openCrossHoleFile(), so header changes and
 * corrections do not carry over between them.
 */
#include "editingbench.h"

#include "firfilter.h"
#include "focusindex.h"
#include "tmugenerator.h"
#include "tubeinclination.h"
#include "wavecorrections.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

constexpr int Samples = 1024;
// 4 * 0.1 us is 0.4 us per sample, so the 1024 samples span 409.6 us.
constexpr int Interval = 4; // 0.1 us
constexpr double Pi = 3.14159265358979323846;

// Sample i holds i + 1, so a value tells which raw sample it came from, and a 0 within the wave
// can only be filling. The picks at 300 and 310 are far enough from both ends for small shifts and
// near enough to the start to be clamped by a shift of 400.
WaveGroup rampGroup()
{
    WaveGroup group;
    group.sampleCount = Samples;
    for (int i = 0; i < MAX_WAVE_SAMPLES; ++i)
        group.wave[0][i] = qint16(i < Samples ? i + 1 : 0);
    group.timePos[0] = 300;
    group.ampPos[0] = 310;
    return group;
}

// Copies the waves and the sample count but not the picks, so picks that match the group later
// must have been set by the correction. The memcpy counts on both wave arrays having the same
// size.
WaveAnalyzeInfo pointOf(const WaveGroup &group)
{
    WaveAnalyzeInfo point;
    point.sampleCount = group.sampleCount;
    std::memcpy(point.wave, group.wave, sizeof(point.wave));
    return point;
}

// Two tones at a sample rate of 2.5 MHz: 40 kHz inside the band, 400 kHz far above it.
WaveGroup twoToneGroup()
{
    WaveGroup group;
    group.sampleCount = Samples;
    for (int i = 0; i < Samples; ++i) {
        // Time in seconds. The 40 kHz tone takes 62.5 samples per period, the 400 kHz tone 6.25.
        const double t = i * Interval * 1e-7;
        // The two peaks add up to 1600 at most, well within qint16.
        group.wave[0][i] = qint16(std::lround(800.0 * std::sin(2 * Pi * 40000.0 * t) + 800.0 * std::sin(2 * Pi * 400000.0 * t)));
    }
    return group;
}

// Amplitude of one frequency in the middle part of a wave.
double toneAmplitude(const qint16 *wave, double frequency)
{
    // The wave is multiplied by a cosine and a sine of the frequency and summed. Taking both makes
    // the result independent of the phase, so a delay from the filter would not lower it.
    double re = 0.0;
    double im = 0.0;
    // 256 samples are left out at each end, more than the 101 coefficients of the filter under
    // test, so its edge effects stay out of the sum.
    const int first = 256;
    const int last = Samples - 256;
    for (int i = first; i < last; ++i) {
        const double phase = 2 * Pi * frequency * i * Interval * 1e-7;
        re += wave[i] * std::cos(phase);
        im += wave[i] * std::sin(phase);
    }
    // A sine of amplitude 800 sums to about 800 * 512 / 2 = 204800 over the 512 samples; doubled
    // and divided by 512 this gives 800 again.
    return 2.0 * std::hypot(re, im) / (last - first);
}

// Points 1 m apart whose speed falls linearly by 0.1 km/s per metre, over a
// 1000 mm tube distance.
QList<WaveAnalyzeInfoPtr> driftingPoints(int count)
{
    QList<WaveAnalyzeInfoPtr> points;
    for (int i = 0; i < count; ++i) {
        WaveAnalyzeInfoPtr point(new WaveAnalyzeInfo);
        point->depth = 1000 * (i + 1);
        point->holeDistance[0] = 1000;
        point->holeDistanceAmend[0] = 0;
        const float speed = 4000.0f - 100.0f * i;
        point->sectionResult[0][QuantitySpeed] = speed;
        // Distance in mm times 1000 over speed in m/s gives us: 250 us for the first point at 4000
        // m/s, about 285.7 us for the sixth at 3500 m/s.
        point->sectionResult[0][QuantityTime] = 1000.0f * 1000.0f / speed;
        points << point;
    }
    return points;
}

// Joins the records as raw memory, so a change in any field shows, not just in the one a test is
// about.
QByteArray bytesOf(const QList<WaveAnalyzeInfoPtr> &points)
{
    QByteArray bytes;
    for (const WaveAnalyzeInfoPtr &point : points)
        bytes.append(reinterpret_cast<const char *>(point.data()), int(sizeof(WaveAnalyzeInfo)));
    return bytes;
}

} // namespace

// The filter, time and tube-inclination corrections on waves with known
// answers, and the editing controller that applies them to an open file.
class TestWaveCorrections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void timeShiftSamples_data();
    void timeShiftSamples();
    void shiftStartsFromTheRecordedWave_data();
    void shiftStartsFromTheRecordedWave();
    void filterKeepsTheBandAndStartsFromTheRecordedWave();
    void filterIsDesignedOnlyForAChoiceAndAnInterval();
    void tubeInclinationRemovesTheSpeedTrend();
    void tubeInclinationRefusesMarksItCannotUse_data();
    void tubeInclinationRefusesMarksItCannotUse();

    void filterCommandWithoutBandMarksOnlyTheHeader();
    void filterCommandSkipsAZeroInterval();
    void tubeInclinationCommandOutsideTheListChangesNothing();
    void tubeInclinationCommandCorrectsBelowTheFirstMark();

private:
    void openCrossHoleFile();
    // The filter's boxes as given, on the band of the header, as its dialog
    // hands them on when accepted.
    void filterWaves(bool highPass, bool lowPass);
    // The tube inclination of the focused section, as its dialog asks for it when accepted.
    void correctInclination();
    const QList<WaveAnalyzeInfoPtr> &points() const { return m_bench->file()->points(); }

    QTemporaryDir m_scratch;
    QString m_path;
    std::unique_ptr<EditingBench> m_bench;
};

void TestWaveCorrections::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    GeneratorOptions options;
    options.points = 16;
    options.sections = 3;
    m_path = m_scratch.filePath(QStringLiteral("corrections.tmu"));
    QVERIFY(TmuGenerator(options).write(m_path));
}

void TestWaveCorrections::openCrossHoleFile()
{
    // The old bench is destroyed first; assigning alone would build the new one while the old
    // still had the same file.
    m_bench.reset();
    m_bench = std::make_unique<EditingBench>(m_path, FileKind::CrossHole);
    QVERIFY(m_bench->opened);
    QCOMPARE(m_bench->file()->pointCount(), 16);
}

void TestWaveCorrections::timeShiftSamples_data()
{
    QTest::addColumn<float>("time");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("samples");
    // 1 / 0.4 is 2.5 samples and gives 2; the next row gives -2, not -3, so the fraction is
    // dropped towards zero.
    QTest::newRow("1 us at 0.4 us") << 1.0f << 4 << 2;
    QTest::newRow("-1 us at 0.4 us") << -1.0f << 4 << -2;
    // 1.2 / 0.4 must come out as 3, not fall to 2 through float rounding.
    QTest::newRow("a whole multiple") << 1.2f << 4 << 3;
    QTest::newRow("zero interval") << 5.0f << 0 << 0;
    // 1e9 us would be 2.5e9 samples, more than an int holds, so the limit has to apply before the
    // conversion.
    QTest::newRow("beyond the wave") << 1.0e9f << 4 << MAX_WAVE_SAMPLES;
}

void TestWaveCorrections::timeShiftSamples()
{
    QFETCH(float, time);
    QFETCH(int, interval);
    QFETCH(int, samples);
    // The test slot has the same name and hides the function; the leading :: reaches the free one.
    QCOMPARE(::timeShiftSamples(time, interval), samples);
}

void TestWaveCorrections::shiftStartsFromTheRecordedWave_data()
{
    QTest::addColumn<int>("shift");
    QTest::newRow("earlier") << 2;
    QTest::newRow("later") << -3;
    // 300 - 400 and 310 - 400 are negative, so both picks must stop at 0.
    QTest::newRow("picks clamped") << 400;
}

void TestWaveCorrections::shiftStartsFromTheRecordedWave()
{
    QFETCH(int, shift);
    const WaveGroup raw = rampGroup();
    WaveAnalyzeInfo point = pointOf(raw);
    // An earlier correction and a manual pick are replaced, not added to.
    shiftPointTime(raw, &point, 0, 7);
    // With a shift of 2 the pick must become 300 - 2 = 298, counted from the raw group, not from
    // this 5 or from the 293 of the first shift.
    point.timePos[0] = 5;
    shiftPointTime(raw, &point, 0, shift);

    for (int i = 0; i < Samples; ++i) {
        // With shift 2, sample 0 takes raw sample 2, value 3. Sample 1022 has source 1024, one
        // past the end, and gets 2048 - 1024 = 1024, the last sample again; sample 1023 gets 1023.
        // With shift -3, samples 0 to 2 are zero.
        const int source = i + shift;
        // Past the end the last samples come back mirrored, before the start zeros.
        const int expected = source < 0 ? 0 : source < Samples ? source + 1 : 2 * Samples - source;
        QCOMPARE(int(point.wave[0][i]), expected);
    }
    QCOMPARE(point.timePos[0], qBound(0, 300 - shift, Samples - 1));
    QCOMPARE(point.ampPos[0], qBound(0, 310 - shift, Samples - 1));
}

void TestWaveCorrections::filterKeepsTheBandAndStartsFromTheRecordedWave()
{
    FirFilter filter;
    QVERIFY(designWaveFilter(&filter, {true, true, 80000, 20000, 100}, Interval));
    const WaveGroup raw = twoToneGroup();
    WaveAnalyzeInfo point = pointOf(raw);
    filterPointFromRaw(filter, raw, &point, 1);
    // The tone in the band may lose or gain 5 percent of its 800, the other must fall below 1
    // percent.
    QVERIFY(std::abs(toneAmplitude(point.wave[0], 40000.0) - 800.0) < 40.0);
    QVERIFY(toneAmplitude(point.wave[0], 400000.0) < 8.0);

    // Filtering a point that is already filtered must give the same bytes, since the input is the
    // raw group and not the point's own wave.
    WaveAnalyzeInfo twice = point;
    filterPointFromRaw(filter, raw, &twice, 1);
    QVERIFY(std::memcmp(twice.wave, point.wave, sizeof(point.wave)) == 0);
}

void TestWaveCorrections::filterIsDesignedOnlyForAChoiceAndAnInterval()
{
    FirFilter filter;
    QVERIFY(!designWaveFilter(&filter, {false, false, 80000, 20000, 100}, Interval));
    QVERIFY(!designWaveFilter(&filter, {true, true, 80000, 20000, 100}, 0));
    // Checked before the design that succeeds: both refusals must leave the kernel untouched.
    QVERIFY(filter.kernel().isEmpty());
    QVERIFY(designWaveFilter(&filter, {false, true, 80000, 20000, 100}, Interval));
    // Order 100 means 101 coefficients.
    QCOMPARE(filter.kernel().size(), 101);
}

void TestWaveCorrections::tubeInclinationRemovesTheSpeedTrend()
{
    const QList<WaveAnalyzeInfoPtr> points = driftingPoints(8);
    // The marks are given deeper one first; point 1 must still be taken as the first mark. Point 5
    // then needs 3900 m/s at 285.7 us, a distance of about 1114 mm, so its amendment, which is
    // subtracted from 1000, is about -114.
    QVERIFY(correctTubeInclination(points, 0, 5, 1));
    QCOMPARE(points.at(0)->holeDistanceAmend[0], 0);
    QCOMPARE(points.at(1)->holeDistanceAmend[0], 0);
    // From the first mark on, and past the last one, the speed stays that of the first mark.
    for (int i = 1; i < points.size(); ++i)
        QVERIFY(std::abs(points.at(i)->sectionResult[0][QuantitySpeed] - 3900.0f) < 5.0f);
    // Point 0 lies above the first mark and keeps its speed.
    QCOMPARE(points.at(0)->sectionResult[0][QuantitySpeed], 4000.0f);

    QList<qint32> amendments;
    for (const WaveAnalyzeInfoPtr &point : points)
        amendments << point->holeDistanceAmend[0];
    // A second run on corrected points, with the marks swapped, must neither double the amendments
    // nor undo them. They are whole millimetres, hence the allowance of 1.
    QVERIFY(correctTubeInclination(points, 0, 1, 5));
    for (int i = 0; i < points.size(); ++i)
        QVERIFY(std::abs(points.at(i)->holeDistanceAmend[0] - amendments.at(i)) <= 1);
}

void TestWaveCorrections::tubeInclinationRefusesMarksItCannotUse_data()
{
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("sameDepth");
    QTest::newRow("equal marks") << 3 << 3 << false;
    // Eight points have indexes 0 to 7, so 8 is the first one past the list.
    QTest::newRow("mark past the list") << 2 << 8 << false;
    QTest::newRow("negative mark") << -1 << 4 << false;
    // The marks are different points, but the test gives point 4 the depth of point 2, so there is
    // no depth span to take a trend per metre over.
    QTest::newRow("marks at one depth") << 2 << 4 << true;
}

void TestWaveCorrections::tubeInclinationRefusesMarksItCannotUse()
{
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(bool, sameDepth);
    const QList<WaveAnalyzeInfoPtr> points = driftingPoints(8);
    if (sameDepth)
        points.at(4)->depth = points.at(2)->depth;
    // Taken after the depth has been altered, so a difference can only come from the correction.
    const QByteArray before = bytesOf(points);
    QVERIFY(!correctTubeInclination(points, 0, begin, end));
    QCOMPARE(bytesOf(points), before);
}

void TestWaveCorrections::filterWaves(bool highPass, bool lowPass)
{
    const FileHeader &header = *m_bench->header;
    m_bench->corrections->filterWaves(
        {highPass, lowPass, header.filterHighPass(), header.filterLowPass(), header.filterOrder()});
}

void TestWaveCorrections::correctInclination()
{
    // The controller is given just the section; a test has to put the marks on the header before
    // this call.
    m_bench->corrections->correctInclination(focusSection(m_bench->view.focus));
}

void TestWaveCorrections::filterCommandWithoutBandMarksOnlyTheHeader()
{
    openCrossHoleFile();
    FileHeader *header = m_bench->header.data();
    // Cleared after opening, so the 1 checked below comes from the command.
    header->setHeaderChanged(0);
    const QByteArray before = bytesOf(points());
    filterWaves(false, false);
    QCOMPARE(bytesOf(points()), before);
    QCOMPARE(header->headerChanged(), quint8(1));

    // The same call with both boxes checked does alter the points, which shows that the comparison
    // above would have noticed a change.
    filterWaves(true, true);
    QVERIFY(bytesOf(points()) != before);
}

void TestWaveCorrections::filterCommandSkipsAZeroInterval()
{
    openCrossHoleFile();
    // Both boxes are checked below, so the zero interval alone is what must stop the filter.
    m_bench->header->setSampleInterval(0);
    const QByteArray before = bytesOf(points());
    filterWaves(true, true);
    QCOMPARE(bytesOf(points()), before);
}

void TestWaveCorrections::tubeInclinationCommandOutsideTheListChangesNothing()
{
    openCrossHoleFile();
    FileHeader *header = m_bench->header.data();
    header->setPileLeanBegin(0, 2);
    // The file has 16 points, so 40 lies outside while the other mark is valid; one bad mark must
    // be enough to refuse.
    header->setPileLeanEnd(0, 40);
    const QByteArray before = bytesOf(points());
    correctInclination();
    QCOMPARE(bytesOf(points()), before);
}

void TestWaveCorrections::tubeInclinationCommandCorrectsBelowTheFirstMark()
{
    openCrossHoleFile();
    m_bench->view.focus = focusIndexOf(1, 0);
    FileHeader *header = m_bench->header.data();
    // Again the deeper mark comes first, so the correction has to start below point 3.
    header->setPileLeanBegin(1, 10);
    header->setPileLeanEnd(1, 3);
    correctInclination();
    // Fetched after the correction, to see the list as it left it. The local takes the member's
    // name, so the call needs this->.
    const QList<WaveAnalyzeInfoPtr> &points = this->points();
    for (int i = 0; i < points.size(); ++i) {
        const WaveAnalyzeInfo &point = *points.at(i);
        QCOMPARE(point.holeDistanceAmend[0], 0);
        // Above and at the first mark nothing is amended, and section 0 has no amendment at any
        // point, as the focus is on section 1.
        if (i <= 3)
            QCOMPARE(point.holeDistanceAmend[1], 0);
        const float distance = float(point.holeDistance[1] - point.holeDistanceAmend[1]);
        // Stored speed, time and amended distance must agree: 1114 mm in 285.7 us, for example, is
        // about 3899 m/s. The tolerance is relative and covers float rounding.
        const float expected = distance * 1000.0f / point.sectionResult[1][QuantityTime];
        QVERIFY(std::abs(point.sectionResult[1][QuantitySpeed] - expected) <= 1e-4f * expected);
    }
    // The speed at the last mark becomes that of the first mark.
    QVERIFY(std::abs(points.at(10)->sectionResult[1][QuantitySpeed] - points.at(3)->sectionResult[1][QuantitySpeed])
            < 5.0f);
}

QTEST_MAIN(TestWaveCorrections)
#include "tst_wavecorrections.moc"
