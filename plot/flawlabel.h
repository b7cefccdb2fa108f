#ifndef FLAWLABEL_H
#define FLAWLABEL_H

#include <QString>

// The words of a flaw marked at a point, as the depth curves on screen and
// in the reports label it: the flaw type (-1 .. 6 as stored in a point,
// 0 .. 6 being those of the flaw dialog) and, for the begin (1) or the end (2)
// of the flawed stretch, that word after it ("离析起点", "Segregation Start").
// Empty for a type outside the list; a mark outside 1 .. 2 adds nothing.
QString flawLabel(int type, int mark);

#endif // FLAWLABEL_H
