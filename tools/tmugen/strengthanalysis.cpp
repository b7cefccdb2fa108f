/*
 * Builds the analysis record of a strength region from its converted waves and its design, then
 * evaluates all regions together. record() copies the measured points, averages their speeds and
 * draws the rebound readings. finish() needs those records: it combines rebound and speed into a
 * strength per region and writes the member statistics to the header. The check standard in the
 * header decides the number of readings, the coefficients and the kind of amendment in both steps.
 */
#include "strengthanalysis.h"

#include "fileheader.h"
#include "pointdesign.h"
#include "designedresults.h"
#include "randomsource.h"
#include "valuestatistics.h"
#include "wavegroup.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr float TenthMicrosecond = 0.1f;
constexpr float StrengthAmend = 1.0f; // what the program sets when it opens an instrument file
constexpr double EstimateFactor = 1.645;
constexpr int EstimateMinimumRegions = 10;
constexpr double EstimateMinimumStrength = 10.0; // MPa

struct Coefficients
{
    float a;
    float b;
    float c;
};

// f = a * v^b * R^c by standard and aggregate.
Coefficients coefficients(bool standard2020, bool crushedStone)
{
    // The 2020 standard has one set of coefficients, so the aggregate matters only for the older
    // one.
    if (standard2020)
        return {0.0286f, 1.999f, 1.155f};
    return crushedStone ? Coefficients{0.0162f, 1.656f, 1.41f} : Coefficients{0.0056f, 1.439f, 1.769f};
}

} // namespace

// Keeps a reference, so the header must outlive this object.
StrengthAnalysis::StrengthAnalysis(const FileHeader &header)
    : m_header(header)
{
}

WaveAnalyzeInfoPtr StrengthAnalysis::record(const WaveGroup &group, const PointDesign &design,
                                            RandomSource *random) const
{
    // The waves in group must already be converted to analysis units, since fillPoint copies them
    // unchanged. The rebound readings come from a source shared by the regions, so the order of
    // the calls decides which region gets which readings.
    auto info = WaveAnalyzeInfoPtr::create(WaveAnalyzeInfo::StrengthRecord);
    info->depth = group.depth;
    info->sectionCount = group.sectionCount;
    info->sampleCount = group.sampleCount;
    info->sampleInterval = m_header.sampleInterval() * TenthMicrosecond;
    info->setTestAngle(m_header.testAngle());
    info->setTestMethod(m_header.testMethod());
    info->setTestSide(m_header.testSide());
    for (int point = 0; point < WaveAnalyzeInfo::StrengthPoints; ++point)
        fillPoint(group, design, point, info.data());
    // Reads the times and distances that fillPoint has just stored, so it must follow the loop.
    fillRegionSpeed(info.data());
    fillRebounds(random, info.data());
    return info;
}

void StrengthAnalysis::fillPoint(const WaveGroup &group, const PointDesign &design, int point,
                                 WaveAnalyzeInfo *info) const
{
    info->setPointPresent(point, group.pointPresent(point));
    // The presence flag is stored even for a missing point, whose other fields keep their initial
    // values; fillRegionSpeed then passes over it.
    if (group.pointPresent(point) != 1)
        return;
    info->calibZero[point] = float(m_header.calibZero(point));
    info->sectionExtra3[point] = group.sectionExtra3[point];
    info->setMeasureDistance(point, m_header.measureDistance());
    std::memcpy(info->wave[point], group.wave[point], sizeof group.wave[point]);
    DesignedResults::fill(design, point, info->sampleInterval, info->calibZero[point], info);
}

// Region speed in km/s: the mean over the measured points, as the program
// evaluates it.
void StrengthAnalysis::fillRegionSpeed(WaveAnalyzeInfo *info)
{
    double sum = 0.0;
    int measured = 0;
    for (int point = 0; point < WaveAnalyzeInfo::StrengthPoints; ++point) {
        const float time = info->sectionResult[point][QuantityTime];
        // The time check also prevents a division by zero.
        if (info->pointPresent(point) == 1 && time > 0.0f) {
            // Millimetres per microsecond are km/s: 300 mm in 75 us give 4.0. The speeds of the
            // points are averaged, not their times.
            sum += info->measureDistance(point) / time;
            ++measured;
        }
    }
    // A region without a usable point gets NO_VALUE_F instead of a mean.
    info->setSpeed(measured > 0 ? float(sum / measured) : NO_VALUE_F);
    info->setSpeedAmended(info->speed());
}

// Whole readings around a region mean; the mean rebound leaves out the three
// lowest and highest readings (CECS02-2005) or the lowest and the highest
// (CECS02-2020).
void StrengthAnalysis::fillRebounds(RandomSource *random, WaveAnalyzeInfo *info) const
{
    // Ten readings less one at each end leave eight for the mean; sixteen less three at each end
    // leave ten.
    const int count = isStandard2020() ? 10 : 16;
    const int dropped = isStandard2020() ? 1 : 3;
    const double regionMean = 38.0 + 3.0 * random->boundedNormal();
    QVector<int> order(count);
    for (int i = 0; i < count; ++i) {
        info->setRebound(i, float(std::round(regionMean + 1.5 * random->boundedNormal())));
        info->setReboundValid(i, 1);
        order[i] = i;
    }
    // Sorts indices rather than readings, because the record stores which readings were dropped.
    // Equal readings are common after rounding, and the stable sort keeps them in index order.
    std::stable_sort(order.begin(), order.end(), [info](int a, int b) { return info->rebound(a) < info->rebound(b); });
    double sum = 0.0;
    for (int rank = dropped; rank < count - dropped; ++rank)
        sum += info->rebound(order.at(rank));
    for (int slot = 0; slot < dropped; ++slot) {
        info->setLowDropped(slot, order.at(slot));
        // With sixteen readings these are ranks 13 to 15.
        info->setHighDropped(slot, order.at(count - dropped + slot));
    }
    const float average = float(sum / (count - 2 * dropped));
    info->setReboundCount(count);
    info->setLowDroppedCount(dropped);
    info->setHighDroppedCount(dropped);
    info->setReboundAvg(average);
    // No correction applies to the test setup in these files, so the amended rebound equals the
    // average.
    info->setReboundAngleAmend(0.0f);
    info->setReboundSideAmend(0.0f);
    info->setReboundAmended(average);
}

void StrengthAnalysis::finish(const QList<WaveAnalyzeInfoPtr> &regions, FileHeader *header) const
{
    const Coefficients k = coefficients(isStandard2020(), m_header.aggregateType() != 0);
    QVector<double> amended;
    for (const WaveAnalyzeInfoPtr &info : regions) {
        // With the 2020 coefficients, a speed of 4.5 km/s and a rebound of 38 give about 38.6 MPa.
        const float strength = float(std::pow(double(info->reboundAmended()), double(k.c))
                                     * (std::pow(double(info->speedAmended()), double(k.b)) * k.a));
        info->setStrength(strength);
        // The amendment is added under the 2020 standard and multiplied under the older one, so
        // the value 1 raises the first by 1 MPa and leaves the second unchanged.
        info->setStrengthAmended(isStandard2020() ? strength + StrengthAmend : strength * StrengthAmend);
        amended.append(info->strengthAmended());
    }
    const ValueStatistics stats(amended);
    // With few regions or one very weak region the estimate is the lowest amended strength.
    // Otherwise a mean of 40 and a deviation of 2 give 40 - 1.645 * 2 = 36.71 MPa.
    const bool fromMinimum = amended.size() < EstimateMinimumRegions || stats.minimum() < EstimateMinimumStrength;
    header->setStrengthCoeffA(k.a);
    header->setStrengthCoeffB(k.b);
    header->setStrengthCoeffC(k.c);
    header->setSiteCoeff(1.0f);
    header->setSonicSpeedCoeff(1.0f);
    header->setStrengthAmendCoeff(StrengthAmend);
    header->setStrengthAvg(float(stats.mean()));
    header->setStrengthStd(float(stats.deviation()));
    header->setStrengthGuess(float(fromMinimum ? stats.minimum() : stats.mean() - EstimateFactor * stats.deviation()));
}

bool StrengthAnalysis::isStandard2020() const
{
    // Any value other than 0 selects the 2020 rules.
    return m_header.checkStandard() != 0;
}
