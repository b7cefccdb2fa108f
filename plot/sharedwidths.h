#ifndef SHAREDWIDTHS_H
#define SHAREDWIDTHS_H

#include <QVector>

// Widths of boxes side by side (readout values, table columns) that share
// width after their shares, none below its need: a box whose share is
// narrower than its need keeps its need, and the others share what is left.
// When the needs together are wider than width, every box gets its need and
// the widths add up to more than width.
QVector<int> sharedWidths(const QVector<int> &shares, const QVector<int> &needs, int width);

#endif // SHAREDWIDTHS_H
