#ifndef CLIPBOARDINFO_H
#define CLIPBOARDINFO_H

#include "tmuformat.h"

// Rows of the open file's point list that a copy command noted; a paste reads
// them from the list at paste time. Empty: all indices NO_VALUE.
struct ClipboardInfo
{
    int sectionIndex = NO_VALUE;
    int topRow = NO_VALUE;
    int bottomRow = NO_VALUE;
    bool isWholeSection = false;
};

#endif // CLIPBOARDINFO_H
