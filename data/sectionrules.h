#ifndef SECTIONRULES_H
#define SECTIONRULES_H

#include "tmuformat.h"

#include <QtGlobal>

// What a section count read from a file means. Records and headers keep the
// count as the file has it, so that a save writes it back unchanged; every
// use of it goes through these rules.
//
// A file's profiles are its first sections in the order 1-2, 1-3, 2-3, 1-4,
// 2-4, 3-4, as many as its count names: one for a pile of two tubes, three
// for three tubes, six for four. Only these are evaluated, checked, shown
// and reported; the other section slots keep the bytes they hold.

// The profiles the count names: the count bounded to 0..6. Inline, so
// that loops over the slots are seen to stay inside them.
inline int usableSectionCount(qint32 count)
{
    return qBound(0, count, MAX_SECTIONS);
}

// The last profile of a file, -1 when it has none.
int lastSectionOf(qint32 count);

// The tubes the profiles join: 2 for one profile (1-2), 3 for two or three,
// 4 for four to six, none without a profile.
int tubeCountOf(qint32 count);

// The profiles between tubes: 1-2 for two, up to 2-3 for three, all six for
// four.
int sectionCountOfTubes(int tubes);

#endif // SECTIONRULES_H
