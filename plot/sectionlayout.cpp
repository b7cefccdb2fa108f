/*
 * Maps a section number to the two tubes it joins and places the tubes on screen. The centres are
 * indexed by the numbers sectionTubes returns, so their order must follow the pair table.
 * sectionTubes does not know the pile's tube count, so isSectionOfCount must confirm a section
 * before its pair is used as indexes.
 */
#include "sectionlayout.h"

#include "sectionrules.h"

#include <cmath>

namespace {

// Ordered by the higher tube of each pair, so the first pair serves two tubes, the first three
// serve three and all six serve four.
constexpr int SECTION_TUBES[][2] = { { 0, 1 }, { 0, 2 }, { 1, 2 }, { 0, 3 }, { 1, 3 }, { 2, 3 } };
constexpr int SECTION_PAIRS = int(sizeof(SECTION_TUBES) / sizeof(SECTION_TUBES[0]));

QPoint truncatedPoint(double x, double y)
{
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

} // namespace

QPair<int, int> sectionTubes(int section)
{
    if (section < 0 || section >= SECTION_PAIRS)
        return qMakePair(-1, -1);
    return qMakePair(SECTION_TUBES[section][0], SECTION_TUBES[section][1]);
}

bool isSectionOfCount(int section, int sectionCount)
{
    return section >= 0 && section < usableSectionCount(sectionCount);
}

QVector<QPoint> sectionTubeCentres(int shape, int sectionCount, const QPoint &centre,
                                   double across, double down)
{
    const double x = centre.x();
    const double y = centre.y();
    // Half the side of the equilateral triangle the three tubes stand on.
    const double p = across * std::sqrt(3.0) / 2.0;
    const bool slotWall = shape == SHAPE_SLOT_WALL;

    switch (tubeCountOf(sectionCount)) {
    case 2:
        return { truncatedPoint(x, y - down), truncatedPoint(x, y + down) };
    case 3:
        if (slotWall)
            return { truncatedPoint(x - p, y + down / 2), truncatedPoint(x, y - down),
                     truncatedPoint(x + p, y + down / 2) };
        return { truncatedPoint(x, y - down), truncatedPoint(x + p, y + down / 2),
                 truncatedPoint(x - p, y + down / 2) };
    case 4:
        // The slot wall's tubes zigzag between a lower and an upper row: around (200, 200) with
        // both reaches 100 they stand at (113, 250), (200, 100), (213, 250) and (286, 100).
        if (slotWall)
            return { truncatedPoint(x - p, y + down / 2), truncatedPoint(x, y - down),
                     truncatedPoint(x + across - p, y + down / 2),
                     truncatedPoint(x + p, y - down) };
        return { truncatedPoint(x, y - down), truncatedPoint(x + across, y),
                 truncatedPoint(x, y + down), truncatedPoint(x - across, y) };
    default:
        return {};
    }
}
