/*
 * Checks the files and records that TmuGenerator makes from a set of options. Some tests write a
 * file into a temporary directory and load it back through FileOperation, so that the program's
 * own reader takes part; others take the records from build without a file. Either way the waves,
 * depths and flags are compared with the options or with pointDesign, the generator's account of
 * each point. Slots count in file order, while the lists of build are read from their end. Refused
 * options are checked through optionsError alone, with nothing written.
 */
#include "filecheck.h"
#include "fileoperation.h"
#include "tmugenerator.h"

#include <QtTest>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>

// QTest data columns can hold only types known to the meta-type system, and both of these are used
// as columns.
Q_DECLARE_METATYPE(GeneratorOptions)
Q_DECLARE_METATYPE(GeneratorOptions::Kind)

namespace {

constexpr int QuietLimit = 20; // noise of the generated waves stays well below this
// A burst has to rise above this at its peak. It is ten times QuietLimit, so noise cannot pass for
// a burst.
constexpr int LoudLimit = 200;
constexpr int OnsetRise = 5; // samples from the onset until a burst stands out of the noise

// The records of a file in file order.
struct LoadedFile
{
    FileHeader header;
    QVector<WaveGroupPtr> groups;
    QVector<WaveAnalyzeInfoPtr> infos;
};

// A file that cannot be opened gives no groups and no infos, so a failed write shows up in the
// callers' size checks.
LoadedFile load(const QString &fileName)
{
    LoadedFile file;
    FileOperation operation;
    if (!operation.openFile(fileName, FileOperation::ReadMode, FileOperation::RecordFileType, &file.header))
        return file;
    // Each read gets a record of its own, because the list keeps shared pointers and a reused one
    // would make all entries the same. The loop ends at the first read that fails, and the record
    // made for it is dropped. The analysis records are read after the groups; an original file
    // yields none.
    for (auto group = WaveGroupPtr::create(); operation.readWaveGroup(group.data()); group = WaveGroupPtr::create())
        file.groups.append(group);
    for (auto info = WaveAnalyzeInfoPtr::create(); operation.readWaveAnalyzeInfo(info.data());
         info = WaveAnalyzeInfoPtr::create())
        file.infos.append(info);
    return file;
}

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    // An unreadable file gives an empty array. Two of those would compare equal, which is why the
    // caller first checks that the contents are not empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The defaults of 20 points and 512 samples are relied on elsewhere: 21 clipped points are too
// many for them, and loops over 512 samples cover a whole wave.
GeneratorOptions options(GeneratorOptions::Kind kind, bool analysed, int points = 20, int samples = 512)
{
    GeneratorOptions options;
    options.kind = kind;
    options.analysed = analysed;
    options.points = points;
    options.samples = samples;
    return options;
}

// The instrument sample as the program converts it to full scale +-2000.
int converted(qint16 raw)
{
    // The cast cuts towards zero after the half is added, and the analysed waves are compared
    // exactly, so the formula must stay as it is. Raw 8192 gives 0, raw 16383 gives 1999.76 + 0.5
    // and so 2000, and raw 0 gives -1999.5 and so -1999.
    return int((raw - 8192) * 2000.0 / 8192.0 + 0.5);
}

// Covers from up to, but not including, to; an empty range gives 0.
int largestMagnitude(const qint16 *wave, int from, int to)
{
    int largest = 0;
    for (int i = from; i < to; ++i)
        largest = qMax(largest, std::abs(int(wave[i])));
    return largest;
}

bool isAllZero(const char *bytes, int size)
{
    return std::all_of(bytes, bytes + size, [](char byte) { return byte == 0; });
}

// A wave that the program repairs as bad: samples 0..50 all beyond 150.
bool startsSaturated(const qint16 *wave)
{
    // The end is one past sample 50. A single sample of magnitude 150 or less in this stretch is
    // enough for the wave not to count as saturated.
    return std::all_of(wave, wave + 51, [](qint16 sample) { return std::abs(int(sample)) > 150; });
}

} // namespace

// QTest runs the private slots as tests and takes the rows of a test from the slot of the same
// name ending in _data. The helper write stands outside the slots section so that it is not run as
// a test itself.
class TestTmuGen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sameSeedGivesSameBytes_data();
    void sameSeedGivesSameBytes();
    void kindsAreDetected_data();
    void kindsAreDetected();
    void pointsAreStoredDeepestFirst();
    void topDownFileHoldsTheUpwardRecordsReversed_data();
    void topDownFileHoldsTheUpwardRecordsReversed();
    void samplesStayInTheirScale_data();
    void samplesStayInTheirScale();
    void analysedWavesAreTheConvertedRawWaves();
    void burstStartsAtTheDesignedOnset_data();
    void burstStartsAtTheDesignedOnset();
    void flawZonesAreSlowerAndWeaker();
    void clippedWavesAreBadFromTheStart_data();
    void clippedWavesAreBadFromTheStart();
    void newerStorageHasPointsOutOfLine_data();
    void newerStorageHasPointsOutOfLine();
    void strengthRegionsCarryPointsAndRebounds_data();
    void strengthRegionsCarryPointsAndRebounds();
    void reservedNoiseTouchesOnlyReservedBytes();
    void invalidOptionsAreRefused_data();
    void invalidOptionsAreRefused();

private:
    QString write(const GeneratorOptions &options, const QString &name);
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestTmuGen::init()
{
    // QTest calls init before each row of a test, so file names can be used again. Resetting the
    // pointer also removes the directory of the row before.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// Returns the full path, or an empty string when the generator reports failure, which load and
// contents then turn into empty results.
QString TestTmuGen::write(const GeneratorOptions &options, const QString &name)
{
    const QString fileName = m_dir->filePath(name);
    return TmuGenerator(options).write(fileName) ? fileName : QString();
}

void TestTmuGen::sameSeedGivesSameBytes_data()
{
    QTest::addColumn<GeneratorOptions::Kind>("kind");
    QTest::addColumn<bool>("analysed");
    QTest::newRow("cross-hole raw") << GeneratorOptions::CrossHole << false;
    QTest::newRow("cross-hole analysed") << GeneratorOptions::CrossHole << true;
    QTest::newRow("single-hole analysed") << GeneratorOptions::SingleHole << true;
    QTest::newRow("strength analysed") << GeneratorOptions::Strength << true;
    QTest::newRow("crack depth") << GeneratorOptions::CrackDepth << false;
}

void TestTmuGen::sameSeedGivesSameBytes()
{
    QFETCH(GeneratorOptions::Kind, kind);
    QFETCH(bool, analysed);
    GeneratorOptions seven = options(kind, analysed);
    seven.seed = 7;
    // Noise in the reserved bytes is switched on so that it too has to be repeatable from the
    // seed.
    seven.reservedNoise = true;
    GeneratorOptions eight = seven;
    eight.seed = 8;

    const QByteArray first = contents(write(seven, QStringLiteral("a.tmu")));
    QVERIFY(!first.isEmpty());
    QCOMPARE(contents(write(seven, QStringLiteral("b.tmu"))), first);
    // The seed may change the contents but not the layout, so the size has to match while the
    // bytes differ.
    const QByteArray other = contents(write(eight, QStringLiteral("c.tmu")));
    QCOMPARE(other.size(), first.size());
    QVERIFY(other != first);
}

void TestTmuGen::kindsAreDetected_data()
{
    QTest::addColumn<GeneratorOptions::Kind>("kind");
    QTest::addColumn<bool>("analysed");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("singleHole");
    QTest::addColumn<bool>("newerStorage");
    QTest::addColumn<bool>("strength");
    QTest::addColumn<bool>("crackDepth");
    QTest::addColumn<bool>("original");

    const auto crossHole = GeneratorOptions::CrossHole;
    const auto singleHole = GeneratorOptions::SingleHole;
    const auto strength = GeneratorOptions::Strength;
    QTest::newRow("cross-hole raw") << crossHole << false << QString() << false << false << false << false << true;
    QTest::newRow("cross-hole analysed") << crossHole << true << QString() << false << false << false << false << false;
    // The version text decides here: analysed is off, yet the file counts as not original and has
    // to hold seven analysis records.
    QTest::newRow("cross-hole 2017") << crossHole << false << "ANA_2017" << false << false << false << false << false;
    QTest::newRow("single-hole raw") << singleHole << false << QString() << true << false << false << false << true;
    // The version text alone has to make this newer storage, as the test sets no other option for
    // it.
    QTest::newRow("single-hole newer")
        << singleHole << false << "ORG_SINGLE_20230821" << true << true << false << false << true;
    QTest::newRow("single-hole analysed")
        << singleHole << true << QString() << true << false << false << false << false;
    QTest::newRow("strength raw") << strength << false << QString() << false << false << true << false << true;
    QTest::newRow("strength analysed") << strength << true << QString() << false << false << true << false << false;
    // Neither analysed nor original: a crack depth file carries its analysis records even though
    // the option is off.
    QTest::newRow("crack depth")
        << GeneratorOptions::CrackDepth << false << QString() << false << false << false << true << false;
}

void TestTmuGen::kindsAreDetected()
{
    QFETCH(GeneratorOptions::Kind, kind);
    QFETCH(bool, analysed);
    QFETCH(QString, version);
    QFETCH(bool, singleHole);
    QFETCH(bool, newerStorage);
    QFETCH(bool, strength);
    QFETCH(bool, crackDepth);
    QFETCH(bool, original);
    GeneratorOptions generated = options(kind, analysed, 7);
    generated.version = version;

    const QString fileName = write(generated, QStringLiteral("kind.tmu"));
    QVERIFY(FileCheck::isFileCorrect(fileName));
    // The flag starts out as the wrong answer, so the comparison below passes only if
    // isSingleHoleFile sets it. For other kinds of file it is not looked at.
    bool newer = !newerStorage;
    QCOMPARE(FileCheck::isSingleHoleFile(fileName, &newer), singleHole);
    if (singleHole)
        QCOMPARE(newer, newerStorage);
    QCOMPARE(FileCheck::isStrengthFile(fileName), strength);
    QCOMPARE(FileCheck::isCrackDepthFile(fileName), crackDepth);
    const LoadedFile file = load(fileName);
    QCOMPARE(FileOperation::isOriginalFile(file.header), original);
    if (!version.isEmpty())
        QCOMPARE(file.header.version(), version);
    QCOMPARE(file.header.magicNumber(), TMU_MAGIC_NUMBER);
    QCOMPARE(file.header.waveCount(), 7);
    QCOMPARE(file.groups.size(), 7);
    // Seven points were asked for, so a file that is not original has one analysis record per
    // group, and an original one has none.
    QCOMPARE(file.infos.size(), original ? 0 : 7);
}

void TestTmuGen::pointsAreStoredDeepestFirst()
{
    GeneratorOptions generated = options(GeneratorOptions::CrossHole, false, 30);
    generated.spacingCode = 1; // 50 mm
    generated.topDepth = 2.0;

    const LoadedFile file = load(write(generated, QStringLiteral("depths.tmu")));
    QCOMPARE(file.groups.size(), 30);
    // Depths are in millimetres and fall from slot to slot: slot 0 lies at 2000 + 50 * 29 = 3450
    // and slot 29 at 2000. These two ends are the 3.45 and 2.0 metres expected in the header.
    for (int slot = 0; slot < 30; ++slot)
        QCOMPARE(file.groups.at(slot)->depth, 2000 + 50 * (29 - slot));
    QCOMPARE(file.header.detectDepth(), 3.45f);
    QCOMPARE(file.header.endDepth(), 2.0f);
}

void TestTmuGen::topDownFileHoldsTheUpwardRecordsReversed_data()
{
    QTest::addColumn<GeneratorOptions::Kind>("kind");
    QTest::addColumn<bool>("analysed");
    QTest::newRow("cross-hole raw") << GeneratorOptions::CrossHole << false;
    QTest::newRow("cross-hole analysed") << GeneratorOptions::CrossHole << true;
    QTest::newRow("single-hole analysed") << GeneratorOptions::SingleHole << true;
}

// Also the analysis records: their results are those of the same points,
// whichever way the file runs.
void TestTmuGen::topDownFileHoldsTheUpwardRecordsReversed()
{
    QFETCH(GeneratorOptions::Kind, kind);
    QFETCH(bool, analysed);
    GeneratorOptions upward = options(kind, analysed, 12);
    // Two saturated points make the waves differ by more than depth, so the test also sees whether
    // such a point keeps its place in the ground when the file is turned round.
    upward.clipped = 2;
    GeneratorOptions topDown = upward;
    topDown.topDown = true;

    const LoadedFile up = load(write(upward, QStringLiteral("upward.tmu")));
    const LoadedFile down = load(write(topDown, QStringLiteral("top-down.tmu")));
    // The headers are equal byte for byte, so the direction of a file can be told only from the
    // depths of its records.
    QCOMPARE(QByteArray(down.header.data(), FILE_HEAD_SIZE), QByteArray(up.header.data(), FILE_HEAD_SIZE));
    QCOMPARE(down.groups.size(), 12);
    QCOMPARE(down.infos.size(), analysed ? 12 : 0);
    for (int slot = 0; slot < 12; ++slot) {
        // Twelve points make slot 0 of one file the counterpart of slot 11 of the other.
        QVERIFY(std::memcmp(down.groups.at(slot).data(), up.groups.at(11 - slot).data(), WAVE_GROUP_SIZE) == 0);
        if (analysed)
            QVERIFY(std::memcmp(down.infos.at(slot).data(), up.infos.at(11 - slot).data(), WAVE_ANALYZE_INFO_SIZE)
                    == 0);
        // pointDesign counts slots in the order of the file, so for a top-down file slot 0 is the
        // shallowest point.
        QCOMPARE(TmuGenerator(topDown).pointDesign(slot).depth, down.groups.at(slot)->depth);
    }
    QVERIFY(down.groups.first()->depth < down.groups.last()->depth);
}

void TestTmuGen::samplesStayInTheirScale_data()
{
    QTest::addColumn<bool>("analysed");
    QTest::addColumn<int>("samples");
    // The header keeps the sample count as a code: 0 for 512, 1 for 1024 and 2 for 2048.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::newRow("raw 512") << false << 512 << 0 << 0 << 16383;
    QTest::newRow("raw 2048") << false << 2048 << 2 << 0 << 16383;
    QTest::newRow("analysed 1024") << true << 1024 << 1 << -2000 << 2000;
    QTest::newRow("analysed 2048") << true << 2048 << 2 << -2000 << 2000;
}

void TestTmuGen::samplesStayInTheirScale()
{
    QFETCH(bool, analysed);
    QFETCH(int, samples);
    QFETCH(int, code);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    GeneratorOptions generated = options(GeneratorOptions::CrossHole, analysed, 6, samples);
    generated.sections = 3;
    generated.clipped = 2; // saturated waves reach the ends of the scale

    const LoadedFile file = load(write(generated, QStringLiteral("scale.tmu")));
    QCOMPARE(file.header.samplePointsCode(), code);
    bool reachesAnEnd = false;
    for (int slot = 0; slot < file.groups.size(); ++slot) {
        const WaveGroup &group = *file.groups.at(slot);
        QCOMPARE(group.sampleCount, samples);
        for (int s = 0; s < MAX_SECTIONS; ++s) {
            const qint16 *wave = group.wave[s];
            const auto range = std::minmax_element(wave, wave + samples);
            QVERIFY(*range.first >= lowest && *range.second <= highest);
            // Only the upper end is looked for, and one wave reaching it is enough. Without this,
            // waves far too small for the scale would pass the range check.
            reachesAnEnd = reachesAnEnd || *range.second == highest;
            // The wave array has a fixed length, and what lies behind the samples in use must be
            // zero. If all of it is in use the range is empty and the check holds by itself.
            QVERIFY(std::all_of(wave + samples, wave + MAX_WAVE_SAMPLES, [](qint16 v) { return v == 0; }));
            if (analysed)
                QVERIFY(std::equal(wave, wave + MAX_WAVE_SAMPLES, file.infos.at(slot)->wave[s]));
        }
    }
    QVERIFY(reachesAnEnd);
}

void TestTmuGen::analysedWavesAreTheConvertedRawWaves()
{
    // Both files come from the same options apart from analysed, including the seed, so their
    // waves may differ by the conversion alone. That is what allows a sample-by-sample comparison.
    const LoadedFile raw = load(write(options(GeneratorOptions::SingleHole, false), QStringLiteral("raw.tmu")));
    const LoadedFile analysed = load(write(options(GeneratorOptions::SingleHole, true), QStringLiteral("ana.tmu")));
    QCOMPARE(analysed.groups.size(), raw.groups.size());
    for (int slot = 0; slot < raw.groups.size(); ++slot) {
        for (int s = 0; s < 2; ++s) {
            for (int i = 0; i < 512; ++i)
                QCOMPARE(int(analysed.infos.at(slot)->wave[s][i]), converted(raw.groups.at(slot)->wave[s][i]));
        }
    }
}

void TestTmuGen::burstStartsAtTheDesignedOnset_data()
{
    QTest::addColumn<GeneratorOptions::Kind>("kind");
    QTest::addColumn<int>("samples");
    QTest::newRow("cross-hole 512") << GeneratorOptions::CrossHole << 512;
    QTest::newRow("cross-hole 2048") << GeneratorOptions::CrossHole << 2048;
    QTest::newRow("single-hole") << GeneratorOptions::SingleHole << 1024;
    QTest::newRow("strength") << GeneratorOptions::Strength << 1024;
    QTest::newRow("crack depth") << GeneratorOptions::CrackDepth << 1024;
}

void TestTmuGen::burstStartsAtTheDesignedOnset()
{
    QFETCH(GeneratorOptions::Kind, kind);
    QFETCH(int, samples);
    // Analysed waves are asked for because QuietLimit and LoudLimit are in the converted scale.
    const TmuGenerator generator(options(kind, true, 12, samples));
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    generator.build(&header, &groups, &infos);

    int checked = 0;
    for (int slot = 0; slot < generator.pointCount(); ++slot) {
        const PointDesign &point = generator.pointDesign(slot);
        // build lists the records in reverse of the file order used by pointDesign: with 12
        // points, slot 0 is found at index 11.
        const WaveAnalyzeInfo &info = *infos.at(infos.size() - 1 - slot);
        for (int s = 0; s < MAX_SECTIONS; ++s) {
            // A section without a measurement has no burst and no onset to look for.
            if (!point.present[s])
                continue;
            const int onset = generator.designedOnset(slot, s);
            QVERIFY(onset > 0 && point.peak[s] > onset && point.peak[s] < samples);
            const qint16 *wave = info.wave[s];
            const auto loud = [](qint16 v) { return std::abs(v) >= QuietLimit; };
            // The search starts at sample 0, so noise reaching 20 ahead of the onset would be
            // found first and fail the test. For an onset at 100, the first loud sample may lie
            // from 100 to 105.
            const int firstLoud = int(std::find_if(wave, wave + samples, loud) - wave);
            QVERIFY(firstLoud >= onset && firstLoud <= onset + OnsetRise);
            QVERIFY(wave[point.peak[s]] > LoudLimit);
            // The analysis record has to name the designed positions exactly; the tolerance of
            // OnsetRise is for the wave alone.
            QCOMPARE(info.timePos[s], onset);
            QCOMPARE(info.ampPos[s], point.peak[s]);
            ++checked;
        }
    }
    // Guards against a test that passes because nearly every section was skipped: on average each
    // point must have contributed one.
    QVERIFY(checked >= generator.pointCount());
}

void TestTmuGen::flawZonesAreSlowerAndWeaker()
{
    GeneratorOptions generated = options(GeneratorOptions::CrossHole, false, 60, 1024);
    generated.topDepth = 1.0;
    generated.flaws = {{3.0, 4.0}};
    // write() makes a generator of its own. Equal options give an equal design, so this one
    // describes the records loaded from the file.
    const TmuGenerator generator(generated);
    const LoadedFile file = load(write(generated, QStringLiteral("flaw.tmu")));

    for (int s = 0; s < 6; ++s) {
        // Each side keeps its worst case: the latest onset and weakest peak of the sound points,
        // the earliest onset and strongest peak of the flaw. Comparing these extremes covers all
        // pairs of points at once, and the start values give way to the first point seen.
        int soundLatestOnset = 0;
        int soundWeakest = INT_MAX;
        int flawEarliestOnset = INT_MAX;
        int flawStrongest = 0;
        for (int slot = 0; slot < file.groups.size(); ++slot) {
            const WaveGroup &group = *file.groups.at(slot);
            // The flaw is given in metres and the depth in millimetres, and both ends of the zone
            // belong to it.
            QCOMPARE(generator.pointDesign(slot).inFlaw, group.depth >= 3000 && group.depth <= 4000);
            int onset = 0;
            int strongest = 0;
            for (int i = 0; i < 1024; ++i) {
                const int magnitude = std::abs(converted(group.wave[s][i]));
                // Zero stands for not found yet. A flaw wave that stays quiet throughout keeps it
                // and so fails the comparison of onsets below.
                if (onset == 0 && magnitude > QuietLimit)
                    onset = i;
                strongest = qMax(strongest, magnitude);
            }
            if (generator.pointDesign(slot).inFlaw) {
                flawEarliestOnset = qMin(flawEarliestOnset, onset);
                flawStrongest = qMax(flawStrongest, strongest);
            } else {
                soundLatestOnset = qMax(soundLatestOnset, onset);
                soundWeakest = qMin(soundWeakest, strongest);
            }
        }
        QVERIFY(flawEarliestOnset > soundLatestOnset);
        QVERIFY(flawStrongest < soundWeakest);
    }
}

void TestTmuGen::clippedWavesAreBadFromTheStart_data()
{
    QTest::addColumn<GeneratorOptions::Kind>("kind");
    QTest::newRow("cross-hole") << GeneratorOptions::CrossHole;
    QTest::newRow("strength") << GeneratorOptions::Strength;
}

void TestTmuGen::clippedWavesAreBadFromTheStart()
{
    QFETCH(GeneratorOptions::Kind, kind);
    GeneratorOptions generated = options(kind, true, 30);
    generated.clipped = 4;
    const TmuGenerator generator(generated);
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    generator.build(&header, &groups, &infos);

    int badPoints = 0;
    for (int slot = 0; slot < generator.pointCount(); ++slot) {
        const WaveAnalyzeInfo &info = *infos.at(infos.size() - 1 - slot);
        bool bad = false;
        for (int s = 0; s < MAX_SECTIONS; ++s) {
            // Checked both ways: a wave with a clip length must start saturated, and one without
            // must not.
            QCOMPARE(startsSaturated(info.wave[s]), generator.pointDesign(slot).clipLength[s] > 0);
            bad = bad || startsSaturated(info.wave[s]);
        }
        // Points are counted, not waves: several saturated sections of one point add 1, and the
        // clipped option is a number of points.
        badPoints += bad ? 1 : 0;
    }
    QCOMPARE(badPoints, 4);
}

void TestTmuGen::newerStorageHasPointsOutOfLine_data()
{
    QTest::addColumn<bool>("newerStorage");
    QTest::addColumn<bool>("topDown");
    QTest::addColumn<bool>("strayFirst");
    QTest::newRow("newer storage") << true << false << false;
    QTest::newRow("older storage") << false << false << false;
    QTest::newRow("newer storage, top-down") << true << true << false;
    QTest::newRow("newer storage, stray first record") << true << false << true;
    QTest::newRow("newer storage, top-down, stray first record") << true << true << true;
    QTest::newRow("older storage, top-down, stray first record") << false << true << true;
}

// Past a stray first record, the points out of line are those that a run
// keeping each point beyond the last one kept, in the file's direction,
// leaves out: no two of them follow each other, so that each is the one
// point to leave out. The points kept lie on the spacing grid.
void TestTmuGen::newerStorageHasPointsOutOfLine()
{
    QFETCH(bool, newerStorage);
    QFETCH(bool, topDown);
    QFETCH(bool, strayFirst);
    GeneratorOptions generated = options(GeneratorOptions::SingleHole, false, 200);
    generated.newerStorage = newerStorage;
    generated.topDepth = 3.0;
    generated.topDown = topDown;
    generated.strayFirst = strayFirst;
    const TmuGenerator generator(generated);

    const LoadedFile file = load(write(generated, QStringLiteral("single.tmu")));
    QCOMPARE(file.header.version().contains(QLatin1String("2023")), newerStorage);
    // A stray first record would spoil the run, since the records after it all lie on its wrong
    // side, so the walk starts behind it.
    const int first = strayFirst ? 1 : 0;
    QVector<qint32> kept;
    int outOfLine = 0;
    for (int slot = first; slot < file.groups.size(); ++slot) {
        const qint32 depth = file.groups.at(slot)->depth;
        // The comparison is with the last depth kept, not with the record before. Going upward,
        // 5000, 4900, 5100, 4800 keeps 5000, 4900 and 4800 and marks 5100 alone.
        const bool inLine = kept.isEmpty() || (topDown ? depth > kept.last() : depth < kept.last());
        if (inLine)
            kept.append(depth);
        outOfLine += inLine ? 0 : 1;
        QCOMPARE(generator.pointDesign(slot).outOfOrder, !inLine);
        // The first record looked at is always in line, as nothing is kept yet, so the slot before
        // it is not asked for and slot - 1 stays at 0 or above.
        QVERIFY(inLine || !generator.pointDesign(slot - 1).outOfOrder);
    }
    QCOMPARE(outOfLine > 0, newerStorage);
    // From here on the kept depths run from the deepest to the shallowest, so the checks below
    // serve both directions.
    if (topDown)
        std::reverse(kept.begin(), kept.end());
    for (int i = 1; i < kept.size(); ++i)
        QCOMPARE(kept.at(i - 1) - kept.at(i), 100);
    QCOMPARE(kept.last(), 3000);
    // The header gives the deepest point of the run in metres; a stray first record must not
    // change it.
    QCOMPARE(file.header.detectDepth() * 1000.0f, float(kept.first()));
    QCOMPARE(file.header.endDepth(), 3.0f);
    if (strayFirst) {
        QVERIFY(generator.pointDesign(0).outOfOrder);
        // The stray record lies beyond the end at which the run finishes: at 0 for an upward file,
        // one step below the deepest point for a top-down one. A reader that took it as the start
        // of the run would therefore leave out all the records after it.
        QCOMPARE(file.groups.first()->depth, topDown ? kept.first() + 100 : 0);
    }
}

void TestTmuGen::strengthRegionsCarryPointsAndRebounds_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("readings");
    QTest::newRow("CECS02-2005") << 0 << 16;
    QTest::newRow("CECS02-2020") << 1 << 10;
}

void TestTmuGen::strengthRegionsCarryPointsAndRebounds()
{
    QFETCH(int, standard);
    QFETCH(int, readings);
    GeneratorOptions generated = options(GeneratorOptions::Strength, true, 40);
    generated.standard = standard;

    const LoadedFile file = load(write(generated, QStringLiteral("strength.tmu")));
    QCOMPARE(file.header.checkStandard(), standard);
    QVERIFY(file.header.measureDistance() > 0.0f);
    int regionsMissingAPoint = 0;
    for (int region = 0; region < file.groups.size(); ++region) {
        const WaveGroup &group = *file.groups.at(region);
        const WaveAnalyzeInfo &info = *file.infos.at(region);
        int present = 0;
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(info.pointPresent(k), group.pointPresent(k));
            // A region has three points, any of which may be missing as long as one is left. A
            // missing one must have a quiet wave and NO_VALUE_F as its distance instead of the
            // header's.
            const bool measured = group.pointPresent(k) == 1;
            present += measured ? 1 : 0;
            QCOMPARE(largestMagnitude(group.wave[k], 0, 512) > LoudLimit, measured);
            QCOMPARE(info.measureDistance(k), measured ? file.header.measureDistance() : NO_VALUE_F);
        }
        QVERIFY(present >= 1);
        regionsMissingAPoint += present < 3 ? 1 : 0;
        QCOMPARE(info.reboundCount(), readings);
        for (int i = 0; i < 16; ++i) {
            // All 16 places are looked at: with 10 readings, the places 10 to 15 have to be marked
            // as not valid.
            QCOMPARE(info.reboundValid(i), i < readings ? 1 : 0);
            if (i < readings)
                QVERIFY(info.rebound(i) >= 20.0f && info.rebound(i) <= 60.0f);
        }
        QVERIFY(info.speed() > 0.0f && info.strength() > 0.0f);
    }
    // Without a region that lacks a point, the checks for missing points above would not have been
    // put to use. The seed makes the outcome the same in each run.
    QVERIFY(regionsMissingAPoint > 0);
}

void TestTmuGen::reservedNoiseTouchesOnlyReservedBytes()
{
    GeneratorOptions plain = options(GeneratorOptions::CrossHole, true, 5);
    GeneratorOptions noisy = plain;
    noisy.reservedNoise = true;
    const LoadedFile clean = load(write(plain, QStringLiteral("plain.tmu")));
    const LoadedFile noise = load(write(noisy, QStringLiteral("noisy.tmu")));

    // The reserved bytes of the header are 496 to 783 and 3678 to 4095. They are zero in the plain
    // file and must not be in the noisy one, which shows that the option had an effect.
    QVERIFY(isAllZero(clean.header.data() + 496, 288) && isAllZero(clean.header.data() + 3678, 418));
    QVERIFY(!isAllZero(noise.header.data() + 496, 288) && !isAllZero(noise.header.data() + 3678, 418));
    QCOMPARE(noise.header.version(), clean.header.version());
    QCOMPARE(noise.header.projectName(), clean.header.projectName());
    QCOMPARE(noise.header.sampleInterval(), clean.header.sampleInterval());
    QCOMPARE(noise.header.holeDistance(5), clean.header.holeDistance(5));
    QCOMPARE(noise.header.quantityStats(2, QuantitySpeed).mean, clean.header.quantityStats(2, QuantitySpeed).mean);
    constexpr int tail = offsetof(WaveAnalyzeInfo, reserved2);
    for (int slot = 0; slot < 5; ++slot) {
        // Wave groups are compared in full, as the option must not touch them.
        QCOMPARE(std::memcmp(noise.groups.at(slot).data(), clean.groups.at(slot).data(), WAVE_GROUP_SIZE), 0);
        const auto *noisyBytes = reinterpret_cast<const char *>(noise.infos.at(slot).data());
        const auto *cleanBytes = reinterpret_cast<const char *>(clean.infos.at(slot).data());
        // The analysis record is compared in two runs, from its start to reserved1 and from
        // holeDistanceAmend to reserved2, which leaves out the stretches where noise may stand.
        QCOMPARE(std::memcmp(noisyBytes, cleanBytes, offsetof(WaveAnalyzeInfo, reserved1)), 0);
        QCOMPARE(std::memcmp(noisyBytes + offsetof(WaveAnalyzeInfo, holeDistanceAmend),
                             cleanBytes + offsetof(WaveAnalyzeInfo, holeDistanceAmend),
                             tail - offsetof(WaveAnalyzeInfo, holeDistanceAmend)),
                 0);
        QVERIFY(isAllZero(cleanBytes + tail, WAVE_ANALYZE_INFO_SIZE - tail));
        QVERIFY(!isAllZero(noisyBytes + tail, WAVE_ANALYZE_INFO_SIZE - tail));
    }
}

void TestTmuGen::invalidOptionsAreRefused_data()
{
    QTest::addColumn<GeneratorOptions>("generated");
    QTest::addColumn<bool>("accepted");
    // Starts from options that are accepted and applies one change, so a refusal can be put down
    // to that change. The changes are lambdas without captures, which convert to the plain
    // function pointer.
    const auto with = [](void (*change)(GeneratorOptions *)) {
        GeneratorOptions generated = options(GeneratorOptions::CrossHole, false);
        change(&generated);
        return generated;
    };
    // These two rows fix the limit from both sides: 8000 points are the most that are accepted.
    QTest::newRow("8000 points") << with([](GeneratorOptions *o) { o->points = 8000; }) << true;
    QTest::newRow("8001 points") << with([](GeneratorOptions *o) { o->points = 8001; }) << false;
    QTest::newRow("negative points") << with([](GeneratorOptions *o) { o->points = -1; }) << false;
    QTest::newRow("3 sections") << with([](GeneratorOptions *o) { o->sections = 3; }) << true;
    QTest::newRow("4 sections") << with([](GeneratorOptions *o) { o->sections = 4; }) << false;
    QTest::newRow("700 samples") << with([](GeneratorOptions *o) { o->samples = 700; }) << false;
    // One more than the 20 points that options() sets by default.
    QTest::newRow("clipped beyond the points") << with([](GeneratorOptions *o) { o->clipped = 21; }) << false;
    QTest::newRow("reversed flaw") << with([](GeneratorOptions *o) { o->flaws = {{3.0, 2.0}}; }) << false;
    QTest::newRow("standard 2") << with([](GeneratorOptions *o) { o->standard = 2; }) << false;
    QTest::newRow("spacing code 8") << with([](GeneratorOptions *o) { o->spacingCode = 8; }) << false;
    // The interval is given in tenths of a microsecond, so 21 means 2.1.
    QTest::newRow("interval 2.1 us") << with([](GeneratorOptions *o) { o->sampleInterval = 21; }) << false;
    QTest::newRow("top-down, stray first record") << with([](GeneratorOptions *o) {
        o->topDown = true;
        o->strayFirst = true;
    }) << true;
    QTest::newRow("stray first record of one point") << with([](GeneratorOptions *o) {
        o->points = 1;
        o->strayFirst = true;
    }) << false;
    // The direction is what the strength kind cannot have; for cross-hole it is accepted above,
    // even with a stray first record.
    QTest::newRow("strength top-down") << with([](GeneratorOptions *o) {
        o->kind = GeneratorOptions::Strength;
        o->topDown = true;
    }) << false;
}

void TestTmuGen::invalidOptionsAreRefused()
{
    QFETCH(GeneratorOptions, generated);
    QFETCH(bool, accepted);
    // optionsError returns an empty text for options that can be used, so empty and accepted have
    // to agree.
    QCOMPARE(TmuGenerator::optionsError(generated).isEmpty(), accepted);
}

// Nothing here needs a window system, so the guiless main with a core application is enough.
QTEST_GUILESS_MAIN(TestTmuGen)
#include "tst_tmugen.moc"
