#ifndef FOCUSINDEX_H
#define FOCUSINDEX_H

#include "nametables.h"

#include <QtGlobal>

// The focused point of a page as one value: section (or channel) in bits
// 16..31, point index in bits 0..15; -1 means that nothing is focused.

constexpr qint64 NoFocus = -1;

// Sign-extended from 32 bits, as the views compare it.
constexpr qint64 focusIndexOf(int section, int point)
{
    return qint64(qint32((quint32(section) << 16) | (quint32(point) & 0xFFFFu)));
}

// The point moved within the focused section; section 0 when nothing was focused.
inline qint64 withFocusPoint(qint64 focusIndex, int point)
{
    return focusIndexOf(focusIndex == NoFocus ? 0 : focusSection(focusIndex), point);
}

#endif // FOCUSINDEX_H
