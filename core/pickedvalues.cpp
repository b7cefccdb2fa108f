/*
 * Copies one section's values out of a point and back into it. applyTo writes in place and leaves
 * the point's modified mark alone, so setting the mark and detaching a held record are up to the
 * caller.
 */
#include "pickedvalues.h"

#include <algorithm>

PickedValues PickedValues::of(const WaveAnalyzeInfo &point, int section)
{
    PickedValues values;
    values.timePos = point.timePos[section];
    values.ampPos = point.ampPos[section];
    values.manualAmp = point.manualAmp[section];
    std::copy(std::begin(point.sectionResult[section]), std::end(point.sectionResult[section]),
              std::begin(values.results));
    return values;
}

void PickedValues::applyTo(WaveAnalyzeInfo *point, int section) const
{
    point->timePos[section] = timePos;
    point->ampPos[section] = ampPos;
    point->manualAmp[section] = manualAmp;
    std::copy(std::begin(results), std::end(results), std::begin(point->sectionResult[section]));
}
