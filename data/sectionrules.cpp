#include "sectionrules.h"

#include "tmuformat.h"

namespace {

// By the number of profiles: the highest tube of the last profile, counted from 1.
constexpr int TubesOfProfiles[MAX_SECTIONS + 1] = {0, 2, 3, 3, 4, 4, 4};
constexpr int MostTubes = 4;

} // namespace

int lastSectionOf(qint32 count)
{
    return usableSectionCount(count) - 1;
}

int tubeCountOf(qint32 count)
{
    return TubesOfProfiles[usableSectionCount(count)];
}

int sectionCountOfTubes(int tubes)
{
    const int bounded = qBound(0, tubes, MostTubes);
    return bounded * (bounded - 1) / 2;
}
