#ifndef SECTIONRULES_H
#define SECTIONRULES_H

#include "tmuformat.h"

#include <QtGlobal>

// What a section count read from a file means. Records and headers keep the
// count as the file has it, so that a save writes it back unchanged; every
// use of it goes through these rules.

// The section slots the count names: the count bounded to 0..6. Inline, so
// that loops over the slots are seen to stay inside them.
inline int usableSectionCount(qint32 count)
{
    return qBound(0, count, MAX_SECTIONS);
}

// The last section of a file: 5 when it has six sections (four tubes), 2 for
// any other count (three tubes).
int lastSectionOf(qint32 count);

// Tubes of a file: 4 when it has six sections, 3 for any other count.
int tubeCountOf(qint32 count);

#endif // SECTIONRULES_H
