#include "sectionrules.h"

#include "tmuformat.h"

namespace {
constexpr int ThreeTubeLastSection = 2;
constexpr int ThreeTubes = 3;
constexpr int FourTubes = 4;
} // namespace

int lastSectionOf(qint32 count)
{
    return count == MAX_SECTIONS ? MAX_SECTIONS - 1 : ThreeTubeLastSection;
}

int tubeCountOf(qint32 count)
{
    return count == MAX_SECTIONS ? FourTubes : ThreeTubes;
}
