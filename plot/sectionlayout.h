#ifndef SECTIONLAYOUT_H
#define SECTIONLAYOUT_H

#include <QPair>
#include <QPoint>
#include <QVector>

// Where the access tubes of a pile section stand and which tubes each
// section joins. Tubes are numbered from 0.

constexpr int SHAPE_SLOT_WALL = 4;

// Sections 0..5 join tubes 1-2, 1-3, 2-3, 1-4, 2-4, 3-4 (counting from 1).
QPair<int, int> sectionTubes(int section);

// Whether section is one of the profiles of a pile with sectionCount
// sections (sectionrules.h).
bool isSectionOfCount(int section, int sectionCount);

// Tube centres around centre, reaching across horizontally and down
// vertically, in screen coordinates (y downward) truncated to whole pixels:
// the two, three or four tubes that the profiles of sectionCount join, none
// without a profile.
QVector<QPoint> sectionTubeCentres(int shape, int sectionCount, const QPoint &centre,
                                   double across, double down);

#endif // SECTIONLAYOUT_H
