#ifndef TUBEINCLINATION_H
#define TUBEINCLINATION_H

#include "waveanalyzeinfo.h"

#include <QList>

// Correction of inclined tubes in one section: the speed measured over the
// marked points begin..end (list indexes, either order) is taken to drift
// linearly with depth because the tubes are not parallel. Every point below
// the first mark gets a tube-distance correction that removes the drift, the
// trend carried on past the last mark to the end of the list; the first mark
// and the points before it keep theirs. Then the speeds of the section are
// computed again for every point. Applying it twice changes nothing more.
//
// Returns false, changing nothing, when the marks are equal, lie outside the
// list or mark points at the same depth.
bool correctTubeInclination(const QList<WaveAnalyzeInfoPtr> &points, int section, int begin, int end);

#endif // TUBEINCLINATION_H
