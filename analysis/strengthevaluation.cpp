/*
 * Turns the measured travel times and rebound readings of concrete test regions into strengths per
 * region and into the mean, deviation and estimate of the whole member. Each region is first
 * reduced to a corrected speed and a corrected rebound, which are stored in its record. The
 * strength pass then reads these back, so it must run after both, as evaluateStrengthRegions
 * arranges. Missing values travel through the records as NO_VALUE_F. The standard in the header
 * selects the number of readings, the trimming rule and the form of the strength correction. The
 * shown... functions read stored results and withhold those that rest on missing inputs.
 */
#include "strengthevaluation.h"

#include "fileheader.h"
#include "nametables.h"
#include "strengthtables.h"

#include <QtDebug>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>

namespace {

constexpr int Cecs2020Readings = 10;
constexpr int Cecs2005Readings = 16;
constexpr int MaxReadings = Cecs2005Readings;

constexpr int EstimateMinimumRegions = 10;
constexpr float EstimateMinimumStrength = 10.0f; // MPa
constexpr double EstimateDeviationFactor = 1.645;
constexpr float MinimumSearchStart = 2147483648.0f; // above any strength

struct StrengthCoeffs
{
    float a;
    float b;
    float c;
};

// Used as strength = a * speed^b * rebound^c. With the crushed stone set, speed 4.5 and rebound 40
// give 0.0162 * 12.07 * 181.5, about 35.5 MPa.
constexpr StrengthCoeffs Cecs2020Coeffs = {0.0286f, 1.999f, 1.155f};
constexpr StrengthCoeffs CrushedStoneCoeffs = {0.0162f, 1.656f, 1.41f};
constexpr StrengthCoeffs PebbleCoeffs = {0.0056f, 1.439f, 1.769f};

// A result that a float cannot hold (not a number, beyond its range) is
// stored as fallback.
float storableOr(double value, float fallback)
{
    // The comparison is false for a NaN too, so one test catches both cases before the narrowing
    // cast.
    return std::fabs(value) <= double(FLT_MAX) ? float(value) : fallback;
}

// Both thresholds leave at least one reading to average: 3 valid readings less 1 at each end leave
// 1, and 7 less 3 at each end leave 1. The result must not exceed DroppedReadingSlots, as
// calcReboundAverage writes one slot per dropped reading.
int droppedAtEachEnd(int standard, int validCount)
{
    if (usesCecs2020Rules(standard))
        return validCount > 2 ? 1 : 0;
    return validCount > 6 ? 3 : 0;
}

// Slots are filled from the front and the rest hold -1, so the position of the first negative
// entry is the number in use.
int usedSlotCount(const qint32 (&dropped)[DroppedReadingSlots])
{
    return int(std::find_if(std::begin(dropped), std::end(dropped), [](qint32 index) { return index < 0; })
               - std::begin(dropped));
}

bool isMeasuredPoint(float distance, float time)
{
    return distance > 0.0f && time > 0.0f && std::isfinite(distance) && std::isfinite(time);
}

// The planar coefficient applies to the planar method alone, while the site coefficient applies to
// every method and is 1 where no correction is due.
float correctedSpeed(float speed, int method, int face, float planarSpeedCoeff)
{
    const float planarSpeed = method == PlanarMethod ? speed * planarSpeedCoeff : speed;
    return planarSpeed * getSiteCoeff(method, face);
}

// A missing input (the no-value mark) or a bad one (a corrected speed or
// rebound at or below 0) leaves the region without strength: a negative base
// has no real fractional power.
bool hasStrengthInputs(float speed, float rebound)
{
    return speed > 0.0f && rebound > 0.0f;
}

float regionStrength(float speed, float rebound, const StrengthCoeffs &coeffs)
{
    if (!hasStrengthInputs(speed, rebound))
        return 0.0f;
    const double strength = std::pow(double(rebound), double(coeffs.c))
                            * (std::pow(double(speed), double(coeffs.b)) * double(coeffs.a));
    return storableOr(strength, 0.0f);
}

float amendedStrength(float strength, float eta, int standard)
{
    const float amended = usesCecs2020Rules(standard) ? strength + eta : strength * eta;
    return std::isfinite(amended) ? amended : 0.0f;
}

} // namespace

int getReboundCount(int standard)
{
    return isCecs2020(standard) ? Cecs2020Readings : Cecs2005Readings;
}

// Trimmed mean of the readings marked valid with 1. The dropped slots receive positions in the
// readings array, not ranks. Ten valid readings under the CECS 2020 rules average the middle 8;
// sixteen under the other rules average the middle 10. Without a usable reading the result is
// NO_VALUE_F and all slots are -1.
float calcReboundAverage(const float *readings, int count, const qint32 *valid,
                         qint32 (&lowDropped)[DroppedReadingSlots], qint32 (&highDropped)[DroppedReadingSlots],
                         int standard)
{
    std::fill(std::begin(lowDropped), std::end(lowDropped), -1);
    std::fill(std::begin(highDropped), std::end(highDropped), -1);

    // Each value keeps its original index through the sort, as the dropped slots must name the
    // reading itself.
    QVector<IndexedValue> sorted;
    for (int i = 0; i < count; ++i) {
        if (valid[i] == 1 && std::isfinite(readings[i]))
            sorted.append(IndexedValue(i, readings[i]));
    }
    if (sorted.isEmpty())
        return NO_VALUE_F;
    std::sort(sorted.begin(), sorted.end(), compareIndexedValue);

    const int dropped = droppedAtEachEnd(standard, sorted.size());
    const int highStart = sorted.size() - dropped;
    for (int slot = 0; slot < dropped; ++slot) {
        lowDropped[slot] = sorted.at(slot).first;
        highDropped[slot] = sorted.at(highStart + slot).first;
    }
    double sum = 0.0;
    for (int i = dropped; i < highStart; ++i)
        sum += sorted.at(i).second;
    return float(sum / (highStart - dropped));
}

// The order of the tests matters: the corner method and side faces get 1 before the opposite
// method is looked at, so 1.034 applies only to faces other than the side.
float getSiteCoeff(int method, int face)
{
    if (method == CornerMethod || face == SideFace)
        return 1.0f;
    if (method == OppositeMethod)
        return 1.034f;
    return face == TopFace ? 1.05f : 0.95f;
}

// Averages the speeds of the points, not total distance over total time: 400/100 and 400/80 give
// (4 + 5) / 2 = 4.5, where the totals would give 4.44. A planar test on the top face with planar
// coefficient 1 then amends 4.5 to 4.725. Both outputs stay NO_VALUE_F when no point is measured.
void calcRegionSpeed(const QVector<float> &distances, const QVector<float> &times, int method, int face,
                     float planarSpeedCoeff, float *speed, float *speedAmended)
{
    *speed = NO_VALUE_F;
    *speedAmended = NO_VALUE_F;
    if (distances.isEmpty() || times.isEmpty()) {
        qDebug("输入参数有误 ... %d, %d\r\n", distances.size(), times.size());
        return;
    }
    double sum = 0.0;
    int measured = 0;
    const int points = std::min(distances.size(), times.size());
    for (int i = 0; i < points; ++i) {
        qDebug("vec_dis[%02d] ... %f", i, double(distances.at(i)));
        qDebug("vec_t[%02d] ... %f", i, double(times.at(i)));
        if (isMeasuredPoint(distances.at(i), times.at(i))) {
            sum += double(distances.at(i)) / double(times.at(i));
            ++measured;
        }
    }
    qDebug("\r\n");
    // The zero count is tested first, which keeps the division from running without a measured
    // point.
    if (measured == 0 || sum / measured > double(FLT_MAX))
        return;
    *speed = float(sum / measured);
    const float amended = correctedSpeed(*speed, method, face, planarSpeedCoeff);
    *speedAmended = std::isfinite(amended) ? amended : NO_VALUE_F;
}

// The aggregate type counts only outside CECS 2020, where any nonzero value selects the crushed
// stone set.
void getStrengthCoeffs(int standard, int aggregateType, float *a, float *b, float *c)
{
    const StrengthCoeffs &coeffs =
        isCecs2020(standard) ? Cecs2020Coeffs : (aggregateType != 0 ? CrushedStoneCoeffs : PebbleCoeffs);
    *a = coeffs.a;
    *b = coeffs.b;
    *c = coeffs.c;
}

// Returns -1 and leaves the outputs untouched when there are no regions, otherwise 0. Mean,
// deviation and estimate are taken from the amended strengths. A rebound list shorter than the
// speeds is padded with NO_VALUE_F.
int calcStrengthStats(const QVector<float> &speeds, const QVector<float> &rebounds, float a, float b, float c,
                      float eta, QVector<float> *strengths, QVector<float> *amendedStrengths, float *mean,
                      float *deviation, float *estimate, int standard)
{
    const int regions = speeds.size();
    if (regions == 0)
        return -1;
    strengths->resize(regions);
    amendedStrengths->resize(regions);
    double sum = 0.0;
    double sumOfSquares = 0.0;
    float minimum = MinimumSearchStart;
    for (int i = 0; i < regions; ++i) {
        const float strength = regionStrength(speeds.at(i), rebounds.value(i, NO_VALUE_F), {a, b, c});
        const float amended = amendedStrength(strength, eta, standard);
        (*strengths)[i] = strength;
        (*amendedStrengths)[i] = amended;
        sum += amended;
        sumOfSquares += double(amended) * double(amended);
        minimum = std::min(minimum, amended);
    }
    *mean = storableOr(sum / regions, 0.0f);
    // A single region has no spread, and the divisor regions - 1 below would be 0.
    if (regions == 1) {
        *deviation = 0.0f;
        *estimate = minimum;
        return 0;
    }
    // Rounding can take the difference of equal strengths a little below 0.
    const double variance = std::max(0.0, (sumOfSquares - regions * double(*mean) * double(*mean)) / (regions - 1));
    *deviation = storableOr(std::sqrt(variance), 0.0f);
    // Few regions or one weak region make the minimum the estimate. Twelve regions with mean 35,
    // deviation 3 and minimum 31 give 35 - 1.645 * 3 = 30.07; nine such regions give 31.
    const bool fromMinimum = regions < EstimateMinimumRegions || minimum < EstimateMinimumStrength;
    *estimate = fromMinimum ? minimum : storableOr(*mean - EstimateDeviationFactor * *deviation, 0.0f);
    return 0;
}

void evaluateRegionRebound(const FileHeader &header, WaveAnalyzeInfo *region)
{
    const int standard = header.checkStandard();
    const int count = usesCecs2020Rules(standard) ? Cecs2020Readings : Cecs2005Readings;
    float readings[MaxReadings];
    qint32 valid[MaxReadings];
    for (int i = 0; i < count; ++i) {
        readings[i] = region->rebound(i);
        valid[i] = region->reboundValid(i);
    }
    qint32 lowDropped[DroppedReadingSlots];
    qint32 highDropped[DroppedReadingSlots];
    const float rm = calcReboundAverage(readings, count, valid, lowDropped, highDropped, standard);
    for (int slot = 0; slot < DroppedReadingSlots; ++slot) {
        region->setLowDropped(slot, lowDropped[slot]);
        region->setHighDropped(slot, highDropped[slot]);
    }
    // Both corrections are looked up from the uncorrected average and then added to it: 40 with -2
    // for the angle and +1 for the face gives 39.
    const double angleAmend = reboundAngleAmend(standard, rm, region->testAngle());
    const double faceAmend = reboundFaceAmend(standard, rm, region->testSide());
    region->setReboundCount(count);
    region->setLowDroppedCount(usedSlotCount(lowDropped));
    region->setHighDroppedCount(usedSlotCount(highDropped));
    region->setReboundAvg(rm);
    region->setReboundAngleAmend(float(angleAmend));
    region->setReboundSideAmend(float(faceAmend));
    // Adding corrections to the no-value mark would yield a number that no longer compares equal
    // to it, so the mark is passed on as it is.
    region->setReboundAmended(rm == NO_VALUE_F ? NO_VALUE_F : float(faceAmend + (rm + angleAmend)));
    region->modified = 1;
}

void evaluateRegionSpeed(const FileHeader &header, WaveAnalyzeInfo *region)
{
    QVector<float> distances;
    QVector<float> times;
    for (int point = 0; point < WaveAnalyzeInfo::StrengthPoints; ++point) {
        // An absent point is entered as 0, which isMeasuredPoint rejects; both lists thus keep one
        // entry per point.
        const bool present = region->pointPresent(point) == 1;
        distances.append(present ? region->measureDistance(point) : 0.0f);
        times.append(present ? region->sectionResult[point][QuantityTime] : 0.0f);
    }
    float speed = NO_VALUE_F;
    float speedAmended = NO_VALUE_F;
    calcRegionSpeed(distances, times, region->testMethod(), region->testSide(), header.sonicSpeedCoeff(), &speed,
                    &speedAmended);
    region->setSpeed(speed);
    region->setSpeedAmended(speedAmended);
    region->modified = 1;
}

// Needs the amended speed and rebound already stored in every region. With an empty list neither
// the header nor its change mark is touched.
void evaluateStrengthResults(FileHeader *header, const QList<WaveAnalyzeInfoPtr> &regions)
{
    QVector<float> speeds;
    QVector<float> rebounds;
    for (const WaveAnalyzeInfoPtr &region : regions) {
        speeds.append(region->speedAmended());
        rebounds.append(region->reboundAmended());
    }
    QVector<float> strengths;
    QVector<float> amendedStrengths;
    float mean = 0.0f;
    float deviation = 0.0f;
    float estimate = 0.0f;
    if (calcStrengthStats(speeds, rebounds, header->strengthCoeffA(), header->strengthCoeffB(),
                          header->strengthCoeffC(), header->strengthAmendCoeff(), &strengths, &amendedStrengths,
                          &mean, &deviation, &estimate, header->checkStandard())
        != 0)
        return;
    for (int i = 0; i < regions.size(); ++i) {
        regions.at(i)->setStrength(strengths.at(i));
        regions.at(i)->setStrengthAmended(amendedStrengths.at(i));
        regions.at(i)->modified = 1;
    }
    header->setStrengthAvg(mean);
    header->setStrengthStd(deviation);
    header->setStrengthGuess(estimate);
    header->setStrengthHeaderChanged(1);
}

ShownRegionResults shownRegionResults(const WaveAnalyzeInfo &region)
{
    ShownRegionResults shown;
    shown.speed = region.speed();
    shown.speedAmended = region.speedAmended();
    if (region.reboundAvg() != NO_VALUE_F) {
        shown.reboundAvg = region.reboundAvg();
        shown.reboundAngleAmend = region.reboundAngleAmend();
        shown.reboundSideAmend = region.reboundSideAmend();
        shown.reboundAmended = region.reboundAmended();
    }
    // The inputs decide, not the stored strength, because a region without them still has a number
    // stored.
    if (hasStrengthInputs(region.speedAmended(), region.reboundAmended())) {
        shown.strength = region.strength();
        shown.strengthAmended = region.strengthAmended();
    }
    return shown;
}

// The stored statistics also count regions without strength, so a single such region withholds all
// three values.
ShownMemberResults shownMemberResults(const FileHeader &header, const QList<WaveAnalyzeInfoPtr> &regions)
{
    if (!everyRegionHasStrength(regions))
        return ShownMemberResults();
    return ShownMemberResults{header.strengthAvg(), header.strengthStd(), header.strengthGuess()};
}

// True for an empty list, as std::all_of is.
bool everyRegionHasStrength(const QList<WaveAnalyzeInfoPtr> &regions)
{
    return std::all_of(regions.cbegin(), regions.cend(), [](const WaveAnalyzeInfoPtr &region) {
        return hasStrengthInputs(region->speedAmended(), region->reboundAmended());
    });
}

void evaluateStrengthRegions(FileHeader *header, const QList<WaveAnalyzeInfoPtr> &regions)
{
    for (const WaveAnalyzeInfoPtr &region : regions) {
        evaluateRegionSpeed(*header, region.data());
        evaluateRegionRebound(*header, region.data());
    }
    evaluateStrengthResults(header, regions);
}
