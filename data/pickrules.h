#ifndef PICKRULES_H
#define PICKRULES_H

#include <QtGlobal>

// A first-arrival or amplitude marker of a point holds a sample index, or
// NO_VALUE while the point has not been picked (a raw point before its
// evaluation, or an argument that leaves a marker where it is).

bool isPickSet(qint32 pick);

// The sample a stored marker reads: an unset marker reads the first sample,
// and a marker beyond the wave its last sample.
int pickedSample(qint32 pick);

#endif // PICKRULES_H
