/*
 * Designs a complete measurement file from options and a seed, then renders it as a header, wave
 * groups and analysis records. The constructor fixes the whole truth in m_header and m_points, and
 * its steps run in order because each reads what earlier ones stored: depths feed speeds, speeds
 * feed travel times, and the latest arrival sets the sample interval. build() is const and starts
 * its random streams afresh from the seed, so repeated calls give the same result. Raw versions
 * stop at the synthesized waves; others also have their groups converted and analysed. Points are
 * indexed by design order, deepest first where there are depths, and designIndexOf translates
 * between that order and the file's.
 */
#include "tmugenerator.h"

#include "concreteprofile.h"
#include "crossholeanalysis.h"
#include "fileoperation.h"
#include "projecttexts.h"
#include "randomsource.h"
#include "reservedbytes.h"
#include "sectionrules.h"
#include "strengthanalysis.h"
#include "versiontext.h"
#include "wavesynthesizer.h"

#include <QtMath>

#include <algorithm>
#include <iterator>
#include <limits>
#include <numeric>

namespace {

// Independent random streams of one seed.
enum StreamId : quint64 {
    // The values enter the seed of each stream, so renumbering one changes what existing seeds
    // generate.
    DesignStream = 1,
    TextStream,
    ReservedHeaderStream,
    ReservedTailStream,
    ReboundStream,
    NoiseStreams = 1000 // one per designed point and section from here on
};

constexpr int SpacingMm[] = {20, 50, 100, 150, 200, 250, 500, 1000};
constexpr int SpacingCodes = int(std::size(SpacingMm));
constexpr int MaxSampleInterval = 20; // 0.1 us
constexpr double MaxTopDepth = 1000.0; // m
constexpr double TenthMicrosecond = 0.1;
// The latest onset of a file lies at this share of the record, so that
// every burst has room before and after it.
constexpr double LatestOnsetShare = 0.55;
constexpr int ArrivalThreshold = 300;
constexpr double OutOfOrderShare = 0.08;
// The spreads are relative deviations applied to boundedNormal, which stops at three: a region's
// speed varies by at most 9 percent, a point's by 1.05, the amplitude by 24 and the frequency by
// 4.5.
constexpr double RegionSpeedSpread = 0.03;
constexpr double PointSpeedSpread = 0.0035;
constexpr double AmplitudeSpread = 0.08;
constexpr double FrequencySpread = 0.015;
constexpr double MissingPointShare = 0.2;
constexpr int CrackFirstDistance = 100; // mm
constexpr int CrackDistanceStep = 50;
constexpr int CrackDistanceSteps = 8;
constexpr int ClipMinimum = 56; // samples; the program calls a wave bad from 51 on
constexpr int ClipMaximum = 90;

int defaultPointCount(GeneratorOptions::Kind kind)
{
    switch (kind) {
    case GeneratorOptions::Strength:
        return 10;
    case GeneratorOptions::CrackDepth:
        return 6;
    default:
        return 200;
    }
}

// Zero points in the options mean the usual count of the kind. Checks and allocation both go
// through here, so that they agree on the real count.
int pointCountOf(const GeneratorOptions &options)
{
    return options.points > 0 ? options.points : defaultPointCount(options.kind);
}

// The sections option counts for cross-hole files only; the other kinds have a fixed number.
int sectionCountOf(const GeneratorOptions &options)
{
    switch (options.kind) {
    case GeneratorOptions::SingleHole:
        return 2;
    case GeneratorOptions::Strength:
        return WaveAnalyzeInfo::StrengthPoints;
    case GeneratorOptions::CrackDepth:
        return 1;
    default:
        return options.sections;
    }
}

// 0, 1, 2 for 512, 1024, 2048 samples; -1 for any other count.
int samplePointsCode(int samples)
{
    for (int code = 0; code < 3; ++code) {
        if (samples == MIN_WAVE_SAMPLES << code)
            return code;
    }
    return -1;
}

} // namespace

TmuGenerator::TmuGenerator(const GeneratorOptions &options)
    : m_options(options)
    , m_version(options.version.isEmpty() ? defaultVersion(options) : options.version)
    , m_sectionCount(sectionCountOf(options))
    , m_points(pointCountOf(options))
{
    // The later steps rely on this check: the spacing code indexes a table, the samples code must
    // exist, and no more points can be clipped than there are.
    Q_ASSERT(optionsError(options).isEmpty());
    RandomSource random = RandomSource::stream(options.seed, DesignStream);
    designHeader(&random);
    designDepths(&random);
    designPoints(&random);
    designTiming();
    designClipping(&random);
    finishHeader();
}

// Returns the text of the first problem found, or an empty string when the options can be used.
// Call it before constructing a generator, which only asserts the result.
QString TmuGenerator::optionsError(const GeneratorOptions &options)
{
    if (options.points < 0 || options.points > MaxPoints)
        return QStringLiteral("points must be 1 to %1 (0: the usual count of the kind)").arg(MaxPoints);
    if (options.kind == GeneratorOptions::CrossHole && options.sections != 1 && options.sections != 3
        && options.sections != 6)
        return QStringLiteral("cross-hole files have 1, 3 or 6 sections");
    if (samplePointsCode(options.samples) < 0)
        return QStringLiteral("samples must be 512, 1024 or 2048");
    if (options.clipped < 0 || options.clipped > pointCountOf(options))
        return QStringLiteral("clipped points must be 0 to the point count");
    for (const auto &flaw : options.flaws) {
        // Written as a negation so that NaN, which fails every comparison, is refused as well; the
        // top depth is tested the same way.
        if (!(flaw.first >= 0.0 && flaw.first <= flaw.second))
            return QStringLiteral("a flaw runs from a depth to a greater depth, both at least 0");
    }
    if ((options.standard != 0 && options.standard != 1) || (options.aggregate != 0 && options.aggregate != 1))
        return QStringLiteral("standard and aggregate are 0 or 1");
    if (options.spacingCode < 0 || options.spacingCode >= SpacingCodes)
        return QStringLiteral("the spacing code is 0 to %1").arg(SpacingCodes - 1);
    if (!(options.topDepth >= 0.0 && options.topDepth <= MaxTopDepth))
        return QStringLiteral("the top depth is 0 to %1 m").arg(MaxTopDepth);
    // Limits the request only; designTiming may still choose a longer interval when the arrivals
    // need it.
    if (options.sampleInterval < 0 || options.sampleInterval > MaxSampleInterval)
        return QStringLiteral("the sample interval is 0 to %1 tenths of a microsecond").arg(MaxSampleInterval);
    const bool depths = options.kind == GeneratorOptions::CrossHole || options.kind == GeneratorOptions::SingleHole;
    if ((options.topDown || options.strayFirst) && !depths)
        return QStringLiteral("only cross-hole and single-hole files have depths to run top-down or out of line");
    // One of the points becomes the stray record, and at least one must remain to give the header
    // its depths.
    if (options.strayFirst && pointCountOf(options) < 2)
        return QStringLiteral("a stray first record needs at least two points");
    return QString();
}

QString TmuGenerator::defaultVersion(const GeneratorOptions &options)
{
    // The crack-depth text does not depend on the analysed option.
    const QString state = options.analysed ? QStringLiteral("ANA") : QStringLiteral("ORG");
    switch (options.kind) {
    case GeneratorOptions::SingleHole:
        return state + (options.newerStorage ? QStringLiteral("_SINGLE_20230821") : QStringLiteral("_SINGLE"));
    case GeneratorOptions::Strength:
        return state + QStringLiteral("_STRENGTH");
    case GeneratorOptions::CrackDepth:
        return QStringLiteral("GAPDEEP");
    default:
        return options.analysed ? QStringLiteral("ANA_2018") : state;
    }
}

bool TmuGenerator::isRaw() const
{
    // The version text decides, not the analysed option, so a version given explicitly overrides
    // that option.
    return VersionText::isRaw(m_version);
}

double TmuGenerator::sampleInterval() const
{
    return m_header.sampleInterval() * TenthMicrosecond;
}

void TmuGenerator::build(FileHeader *header, QList<WaveGroupPtr> *groups, QList<WaveAnalyzeInfoPtr> *infos) const
{
    *header = m_header;
    groups->clear();
    infos->clear();
    // Prepending puts the record of the last file slot first in the list, an order that
    // buildAnalysis takes into account when it looks up a group.
    for (int slot = 0; slot < pointCount(); ++slot)
        groups->prepend(rawGroup(designIndexOf(slot)));
    if (!isRaw())
        buildAnalysis(*groups, infos, header);
}

// Converts the groups as the program does when it opens an instrument file
// and adds the analysis records it stores after the evaluation, which goes
// down the pile from its top.
void TmuGenerator::buildAnalysis(const QList<WaveGroupPtr> &groups, QList<WaveAnalyzeInfoPtr> *infos,
                                 FileHeader *header) const
{
    const bool strength = m_options.kind == GeneratorOptions::Strength;
    const CrossHoleAnalysis crossHole(m_header, m_options.kind == GeneratorOptions::SingleHole);
    const StrengthAnalysis strengthAnalysis(m_header);
    // Rebounds and tail noise have separate streams, so switching the reserved noise on or off
    // leaves the readings alone.
    RandomSource rebounds = RandomSource::stream(m_options.seed, ReboundStream);
    RandomSource tails = RandomSource::stream(m_options.seed, ReservedTailStream);
    QList<WaveAnalyzeInfoPtr> pageOrder;
    for (int index = 0; index < pointCount(); ++index) {
        // A group's list position counts back from the last file slot. The lookup finds the group
        // of this design index because designIndexOf serves in both directions; changing that
        // mapping would pair waves with the wrong design.
        WaveGroup *group = groups.at(pointCount() - 1 - designIndexOf(index)).data();
        // Must come before record(), which takes its samples and picks from the converted group.
        // The conversion works in place, so it may run only once per group.
        convertGroup(index, group);
        const PointDesign &point = m_points.at(index);
        const WaveAnalyzeInfoPtr info = strength ? strengthAnalysis.record(*group, point, &rebounds)
                                                 : crossHole.record(*group, point);
        if (m_options.reservedNoise)
            ReservedBytes::fillAnalysisTail(strength, &tails, info.data());
        // The design runs upward from the deepest point, so prepending leaves the top of the pile
        // first.
        pageOrder.prepend(info);
    }
    // Runs before the list is turned round, so the statistics see the same order whichever way the
    // file runs. Results go to the caller's header and leave m_header as designed.
    if (strength)
        strengthAnalysis.finish(pageOrder, header);
    else
        crossHole.finish(pageOrder, header);
    *infos = pageOrder;
    if (m_options.topDown)
        std::reverse(infos->begin(), infos->end());
}

bool TmuGenerator::write(const QString &fileName) const
{
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    build(&header, &groups, &infos);
    return FileOperation::writeWholeFile(fileName, header, groups, infos);
}

bool TmuGenerator::hasDepths() const
{
    return m_options.kind == GeneratorOptions::CrossHole || m_options.kind == GeneratorOptions::SingleHole;
}

void TmuGenerator::designHeader(RandomSource *random)
{
    m_header.setMagicNumber(TMU_MAGIC_NUMBER);
    m_header.setVersion(m_version);
    m_header.setWaveCount(pointCount());
    m_header.setSectionCount(m_sectionCount);
    m_header.setSamplePointsCode(samplePointsCode(sampleCount()));
    // Stores the code of the spacing, not millimetres; designDepths looks the distance up in
    // SpacingMm.
    m_header.setSampleStep(m_options.spacingCode);
    // The texts draw from their own stream, so a change to the tables or to the number of texts
    // does not move the design.
    RandomSource texts = RandomSource::stream(m_options.seed, TextStream);
    ProjectTexts::fill(m_options.kind, &texts, &m_header);
    designInstrument(random);
    if (!isRaw())
        designAnalysedHeader();
    switch (m_options.kind) {
    case GeneratorOptions::CrossHole:
        designCrossHoleHeader(random);
        break;
    case GeneratorOptions::SingleHole:
        designSingleHoleHeader(random);
        break;
    case GeneratorOptions::Strength:
        designStrengthHeader(random);
        break;
    case GeneratorOptions::CrackDepth:
        break;
    }
}

void TmuGenerator::designInstrument(RandomSource *random)
{
    m_header.setEmitVoltage(1);
    m_header.setEmitPulseWidth(hasDepths() ? 10 : 2);
    for (int s = 0; s < m_sectionCount; ++s) {
        m_header.setCalibZero(s, random->uniformInt(3, 15));
        // The delay counts tenths of a microsecond, at most 4 us here, while the zero calibration
        // is in whole microseconds; recordTimeOf brings the two together.
        m_header.setDelay(s, random->uniformInt(0, 40));
        m_header.setGain(s, random->uniformInt(4, 8));
    }
}

// What the program sets when it first opens an instrument file.
void TmuGenerator::designAnalysedHeader()
{
    m_header.setFirstArrivalThreshold(ArrivalThreshold);
    m_header.setFilterHighPass(60000);
    m_header.setFilterLowPass(20000);
    m_header.setFilterOrder(10);
    const quint8 viewFlags[] = {0, 0, 1, 1, 1};
    for (int i = 0; i < int(sizeof viewFlags); ++i)
        m_header.setViewFlags(i, viewFlags[i]);
}

// Two tubes across a small pile, three on a triangle or four on a square
// inside the pile's reinforcement cage; the tube distances scatter a little
// around the shape.
void TmuGenerator::designCrossHoleHeader(RandomSource *random)
{
    const int tubes = tubeCountOf(m_sectionCount);
    const double side = tubes == 4   ? random->uniform(650.0, 800.0)
                        : tubes == 3 ? random->uniform(650.0, 1100.0)
                                     : random->uniform(400.0, 550.0);
    for (int s = 0; s < m_sectionCount; ++s) {
        const bool diagonal = tubes == 4 && (s == 1 || s == 4); // 1-3 and 2-4 cross the square
        // A side of 700 mm gives diagonals of about 990 mm, and the scatter adds or removes at
        // most 45 mm.
        m_header.setHoleDistance(s, qRound((diagonal ? side * M_SQRT2 : side) + 15.0 * random->boundedNormal()));
    }
    // Diameter of the circle through the tube centres. The pile adds 250 mm and is rounded to
    // whole 100 mm: a square with 700 mm sides gives 990 + 250 = 1240, stored as 1200.
    const double tubeCircle = tubes == 4 ? side * M_SQRT2 : tubes == 3 ? side * 2.0 / std::sqrt(3.0) : side;
    m_header.setPileSize(100 * qRound((tubeCircle + 250.0) / 100.0));
    // The field holds the number of tubes less two.
    m_header.setSoundPipeCount(tubes - 2);
    m_header.setPipeNameStyle(quint8(random->uniformInt(0, 2)));
    m_header.setHoleDiameter(57);
    m_header.setHoleInDiameter(50);
    m_header.setProbeDiameter(30);
    m_header.setMaterialSpeed(5940);
    m_header.setWaterSpeed(1480);
    m_header.setStrengthGrade(random->uniformInt(4, 7)); // C30 .. C45
}

// One transmitter and two receivers in a water-filled hole: CH1 measures
// "1-2", CH2 the farther receiver "1-3".
void TmuGenerator::designSingleHoleHeader(RandomSource *random)
{
    const int nearDistance = random->uniformInt(400, 600);
    m_header.setHoleDistance(0, nearDistance);
    m_header.setHoleDistance(1, nearDistance + random->uniformInt(200, 400));
    m_header.setChannelSection(0, 0);
    m_header.setChannelSection(1, 1);
    m_header.setPileSize(random->uniformInt(75, 110)); // hole diameter
    // Narrower than the smallest hole drawn above, so the water gap in travelTimeOf stays between
    // 35 and 70 mm.
    m_header.setProbeDiameter(40);
    m_header.setWaterSpeed(1480);
    m_header.setLowerProbeRole(0);
    m_header.setEncoderSpacing(10.0f);
}

void TmuGenerator::designStrengthHeader(RandomSource *random)
{
    // From 200 to 500 mm in steps of 10, shared by all regions of the file.
    m_header.setMeasureDistance(float(10 * random->uniformInt(20, 50)));
    // These three settings belong to the uncorrected case that StrengthAnalysis assumes when it
    // stores zero rebound corrections; change them only together with it.
    m_header.setTestMethod(0);
    m_header.setTestSide(2);
    m_header.setTestAngle(4);
    m_header.setCheckStandard(m_options.standard);
    m_header.setAggregateType(m_options.aggregate);
    m_header.setInstrumentThreshold(ArrivalThreshold);
}

// Deepest first with the point spacing. In the newer single-hole storage a
// few points stand out of the file's line: not shallower than the point kept
// before them in an upward file, not deeper in a top-down one. Each lies
// between two points kept, so that it is the one to leave out. The kept
// points still lie on the spacing grid from the top depth down.
void TmuGenerator::designDepths(RandomSource *random)
{
    if (!hasDepths())
        return;
    // Design index of the file's first record, which is marked before the others so that no
    // neighbour of it is chosen as well.
    const int stray = m_options.strayFirst ? designIndexOf(0) : -1;
    int kept = pointCount();
    if (stray >= 0) {
        m_points[stray].outOfOrder = true;
        --kept;
    }
    if (m_options.kind == GeneratorOptions::SingleHole && VersionText::isNewerStorage(m_version)) {
        // The first and last points are left out because they lack a neighbour on one side.
        for (int index = 1; index < pointCount() - 1; ++index) {
            const bool between = !m_points.at(index - 1).outOfOrder && index + 1 != stray;
            // The chance is drawn before the neighbours are considered, so each point uses one
            // number whatever the outcome.
            if (random->chance(OutOfOrderShare) && between) {
                m_points[index].outOfOrder = true;
                --kept;
            }
        }
    }
    const int spacing = SpacingMm[m_options.spacingCode];
    const qint32 top = qRound(m_options.topDepth * 1000.0);
    // With three kept points, a spacing of 250 mm and a top depth of 0 this starts at 750, and the
    // kept points get 500, 250 and 0.
    qint32 lastKept = top + kept * spacing; // one spacing below the deepest point
    for (int index = 0; index < pointCount(); ++index) {
        PointDesign &point = m_points[index];
        if (index == stray)
            continue;
        if (point.outOfOrder) {
            // Nothing, half a spacing or a whole one.
            const qint32 shift = spacing / 2 * random->uniformInt(0, 2);
            // In a top-down file the kept point before this one is the next in design order, one
            // spacing above lastKept, so the depth must not exceed that. Upward, the point before
            // it is lastKept itself. The lower bound keeps the depth from going negative near the
            // surface.
            point.depth = m_options.topDown ? std::max(0, lastKept - spacing - shift) : lastKept + shift;
        } else {
            lastKept -= spacing;
            point.depth = lastKept;
        }
    }
    // One spacing below the deepest kept point in a top-down file, or at the surface in an upward
    // one, so the records after it seem to run back.
    if (stray >= 0)
        m_points[stray].depth = m_options.topDown ? top + kept * spacing : 0;
}

void TmuGenerator::designPoints(RandomSource *random)
{
    // Kinds without depths get no flaws, since their points all keep depth 0 and a flaw starting
    // there would cover every one.
    const ConcreteProfile profile(hasDepths() ? m_options.flaws : QVector<QPair<double, double>>(), random);
    // Drawn for every kind, though only travelTimeOf for crack-depth files uses it; this keeps the
    // sequence of draws alike.
    m_crackDepth = random->uniform(40.0, 150.0);
    // Each section has its own probes, so its own strength and frequency.
    double sectionAmplitude[MAX_SECTIONS];
    double sectionFrequency[MAX_SECTIONS];
    // Covers all possible sections, so these draws do not depend on how many the file has.
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        sectionAmplitude[s] = random->uniform(1500.0, 2200.0);
        sectionFrequency[s] = random->uniform(36000.0, 46000.0);
    }
    for (int slot = 0; slot < pointCount(); ++slot) {
        PointDesign &point = m_points[slot];
        point.inFlaw = profile.inFlaw(point.depth);
        designPresence(&point, random);
        // One speed per region, from which its measuring points deviate only slightly.
        const double regionSpeed = m_options.kind == GeneratorOptions::Strength
                                       ? profile.baseSpeed() * (1.0 + RegionSpeedSpread * random->boundedNormal())
                                       : 0.0;
        for (int s = 0; s < MAX_SECTIONS; ++s) {
            if (!point.present[s])
                continue;
            // Distance, speed and travel time build on each other and must be set in this order.
            point.distance[s] = distanceOf(slot, s);
            point.speed[s] = speedOf(point, s, profile, regionSpeed, random);
            point.travelTime[s] = travelTimeOf(point, s);
            point.pointDelay[s] = float(m_header.delay(s));
            point.amplitude[s] = sectionAmplitude[s] * (1.0 + AmplitudeSpread * random->boundedNormal())
                                 * profile.amplitudeFactor(point.depth);
            point.frequency[s] = sectionFrequency[s] * (1.0 + FrequencySpread * random->boundedNormal())
                                 * profile.frequencyFactor(point.depth);
        }
    }
}

// Every section is recorded; a strength region misses a measuring point now and then.
void TmuGenerator::designPresence(PointDesign *point, RandomSource *random) const
{
    for (int s = 0; s < m_sectionCount; ++s)
        point->present[s] = true;
    if (m_options.kind != GeneratorOptions::Strength || !random->chance(MissingPointShare))
        return;
    // Fewer draws than there are points, so at least one stays present, which designClipping
    // needs. The same point may be drawn twice, in which case fewer go missing.
    const int missing = random->uniformInt(1, m_sectionCount - 1);
    for (int i = 0; i < missing; ++i)
        point->present[random->uniformInt(0, m_sectionCount - 1)] = false;
}

qint32 TmuGenerator::distanceOf(int slot, int section) const
{
    switch (m_options.kind) {
    case GeneratorOptions::Strength:
        return qRound(m_header.measureDistance());
    case GeneratorOptions::CrackDepth:
        // Runs from 100 to 450 mm in steps of 50 and starts again at the ninth point.
        return CrackFirstDistance + CrackDistanceStep * (slot % CrackDistanceSteps);
    default:
        return m_header.holeDistance(section);
    }
}

double TmuGenerator::speedOf(const PointDesign &point, int section, const ConcreteProfile &profile,
                             double regionSpeed, RandomSource *random) const
{
    // Crack-depth files keep this base speed; kinds with depths replace it by the profile's value
    // at that depth and section, and strength files by the region's speed.
    double speed = profile.baseSpeed();
    if (hasDepths())
        speed = profile.speed(point.depth, section);
    else if (m_options.kind == GeneratorOptions::Strength)
        speed = regionSpeed;
    return speed * (1.0 + PointSpeedSpread * random->boundedNormal());
}

// mm and m/s give us.
double TmuGenerator::travelTimeOf(const PointDesign &point, int section) const
{
    const double distance = point.distance[section];
    const double speed = point.speed[section];
    switch (m_options.kind) {
    case GeneratorOptions::SingleHole: {
        // Through the water gap to the wall and back to the receiver.
        const double gap = m_header.pileSize() - m_header.probeDiameter();
        // 500 mm at 4000 m/s take 125 us; a 90 mm hole with the 40 mm probe adds 50 mm of water at
        // 1480 m/s, about 34 us.
        return distance * 1000.0 / speed + gap * 1000.0 / m_header.waterSpeed();
    }
    case GeneratorOptions::CrackDepth:
        // Around the tip of the crack halfway between the probes.
        return 2.0 * std::hypot(distance / 2.0, m_crackDepth) * 1000.0 / speed;
    default:
        return distance * 1000.0 / speed;
    }
}

// The time from the start of the record to the arrival: the travel time plus
// the zero calibration, less the delay with which the record starts.
double TmuGenerator::recordTimeOf(const PointDesign &point, int section) const
{
    // A travel time of 200 us with a calibration of 10 and a delay of 40 gives 200 + 10 - 4 = 206
    // us.
    return point.travelTime[section] + m_header.calibZero(section) - point.pointDelay[section] * TenthMicrosecond;
}

void TmuGenerator::designTiming()
{
    // A requested interval can only lengthen the fitting one, so no arrival moves past its share
    // of the record. It must be stored before sampleInterval() is used below, because that reads
    // the header.
    m_header.setSampleInterval(qMax(m_options.sampleInterval, fittingInterval()));
    const WaveSynthesizer synthesizer(sampleCount(), sampleInterval());
    for (PointDesign &point : m_points) {
        for (int s = 0; s < MAX_SECTIONS; ++s) {
            if (!point.present[s])
                continue;
            // These samples are the truth twice over: the waves are synthesized from the design,
            // and convertGroup later stores the same values as picks.
            point.onset[s] = qRound(recordTimeOf(point, s) / sampleInterval());
            point.peak[s] = point.onset[s] + synthesizer.firstPeakOffset(point.frequency[s]);
        }
    }
}

// The shortest sample interval, in 0.1 us, at which the latest arrival of
// the file lies at LatestOnsetShare of the record.
int TmuGenerator::fittingInterval() const
{
    double latest = 0.0;
    for (const PointDesign &point : m_points) {
        for (int s = 0; s < MAX_SECTIONS; ++s) {
            if (point.present[s])
                latest = qMax(latest, recordTimeOf(point, s));
        }
    }
    // For a latest arrival at 206 us and 1024 samples, 206 / 563.2 is 0.366 us, rounded up to 4
    // tenths; the onset then falls on sample 515, before the limit of 563.
    return qMax(1, int(std::ceil(latest / (LatestOnsetShare * sampleCount()) / TenthMicrosecond)));
}

// The requested number of points, each with one section saturated from its
// first sample.
void TmuGenerator::designClipping(RandomSource *random)
{
    QVector<int> candidates(pointCount());
    std::iota(candidates.begin(), candidates.end(), 0);
    for (int i = 0; i < m_options.clipped; ++i) {
        // A partial shuffle: each step draws from the entries not yet fixed, so the chosen points
        // are all different.
        std::swap(candidates[i], candidates[random->uniformInt(i, pointCount() - 1)]);
        PointDesign &point = m_points[candidates.at(i)];
        QVector<int> present;
        for (int s = 0; s < MAX_SECTIONS; ++s) {
            if (point.present[s])
                present.append(s);
        }
        point.clipLength[present.at(random->uniformInt(0, present.size() - 1))] =
            random->uniformInt(ClipMinimum, ClipMaximum);
    }
}

void TmuGenerator::finishHeader()
{
    if (hasDepths()) {
        // At least one point is always in line, so these starting values never reach the header.
        qint32 deepest = std::numeric_limits<qint32>::min();
        qint32 shallowest = std::numeric_limits<qint32>::max();
        for (const PointDesign &point : qAsConst(m_points)) {
            // Points out of line would otherwise shift the depth range that the kept points
            // define.
            if (!point.outOfOrder) {
                deepest = std::max(deepest, point.depth);
                shallowest = std::min(shallowest, point.depth);
            }
        }
        m_header.setDetectDepth(deepest / 1000.0f);
        m_header.setEndDepth(shallowest / 1000.0f);
        m_header.setPileLength(deepest / 1000.0f);
    }
    if (m_options.reservedNoise) {
        // A separate stream keeps the design the same with and without reserved noise.
        RandomSource noise = RandomSource::stream(m_options.seed, ReservedHeaderStream);
        ReservedBytes::fillHeader(m_options.kind == GeneratorOptions::Strength, &noise, &m_header);
    }
}

// The noise follows the design, so that the waves of a point do not depend
// on the way the file runs.
WaveGroupPtr TmuGenerator::rawGroup(int index) const
{
    const PointDesign &point = m_points.at(index);
    auto group = WaveGroupPtr::create();
    group->depth = point.depth;
    group->sectionCount = m_sectionCount;
    group->sampleCount = sampleCount();
    const WaveSynthesizer synthesizer(sampleCount(), sampleInterval());
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        // Absent sections are skipped and keep what a new group holds.
        if (!point.present[s])
            continue;
        // Strength groups mark which points were measured, while the other kinds store a distance
        // per section; strength distances come from the header instead.
        if (m_options.kind == GeneratorOptions::Strength)
            group->setPointPresent(s, 1);
        else
            group->holeDistance[s] = point.distance[s];
        group->pointDelay[s] = point.pointDelay[s];
        group->sectionExtra3[s] = m_header.gain(s);
        // Spaced by MAX_SECTIONS rather than by the file's own count, so no two waves share a
        // stream and a section keeps its noise when the file has more or fewer sections.
        const quint64 stream = NoiseStreams + quint64(index) * MAX_SECTIONS + quint64(s);
        RandomSource noise = RandomSource::stream(m_options.seed, stream);
        synthesizer.synthesize(point, s, &noise, group->wave[s]);
    }
    return group;
}

// The group as the program writes it back: converted samples and its picks.
void TmuGenerator::convertGroup(int index, WaveGroup *group) const
{
    const PointDesign &point = m_points.at(index);
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        if (!point.present[s])
            continue;
        for (int i = 0; i < sampleCount(); ++i)
            group->wave[s][i] = WaveSynthesizer::toAnalysis(group->wave[s][i]);
        // The picks come straight from the design, not from a search in the noisy wave, so they
        // stay exact even where the start of the wave is saturated.
        group->timePos[s] = point.onset[s];
        group->ampPos[s] = point.peak[s];
    }
}
