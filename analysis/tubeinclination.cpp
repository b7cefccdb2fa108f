/*
 * Fits a straight line of speed over depth through two marked points and turns its slope into new
 * tube-distance corrections for the points after the first mark. The speeds are then refreshed
 * through updatePointSpeed.
 */
#include "tubeinclination.h"

#include "pointresults.h"
#include "saturatedint.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MillimetresPerMetre = 1000.0;
constexpr double MetresPerKilometre = 1000.0;

double depthOf(const WaveAnalyzeInfo &point)
{
    return point.depth / MillimetresPerMetre;
}

// km/s, which is mm/us.
double speedOf(const WaveAnalyzeInfo &point, int section)
{
    return point.sectionResult[section][QuantitySpeed] / MetresPerKilometre;
}

} // namespace

bool correctTubeInclination(const QList<WaveAnalyzeInfoPtr> &points, int section, int begin, int end)
{
    const int lo = std::min(begin, end);
    const int hi = std::max(begin, end);
    if (lo == hi || lo < 0 || hi >= points.size() || section < 0 || section >= MAX_SECTIONS)
        return false;
    const WaveAnalyzeInfo &first = *points.at(lo);
    const WaveAnalyzeInfo &last = *points.at(hi);
    const double depthSpan = depthOf(last) - depthOf(first);
    // Marks at one depth define no slope and would divide by zero.
    if (depthSpan == 0.0)
        return false;
    const double slope = (speedOf(last, section) - speedOf(first, section)) / depthSpan;

    for (int i = lo + 1; i < points.size(); ++i) {
        WaveAnalyzeInfo &point = *points.at(i);
        const double trendFree = speedOf(point, section) - (depthOf(point) - depthOf(first)) * slope;
        // Chosen so that distance less correction, divided by time, is the trend-free speed. With
        // a slope of 0.02 km/s per metre, a point 10 m below the first mark at 4.5 km/s has 4.3
        // left; at 450 mm and 100 us the correction is 450 - 430 = 20 mm.
        point.holeDistanceAmend[section] = saturatedInt(
            point.holeDistance[section] - trendFree * point.sectionResult[section][QuantityTime]);
        point.modified = 1;
    }
    for (const WaveAnalyzeInfoPtr &point : points)
        updatePointSpeed(point.data(), section);
    return true;
}
