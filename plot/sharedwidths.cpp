#include "sharedwidths.h"

#include <QtGlobal>

// Each pass fixes the boxes whose share falls below their need; the space
// left for the others only shrinks, so a fixed box never gets wider again.
QVector<int> sharedWidths(const QVector<int> &shares, const QVector<int> &needs, int width)
{
    const int count = qMin(shares.size(), needs.size());
    QVector<bool> atNeed(count, false);
    QVector<int> widths(count, 0);
    for (bool changed = true; changed;) {
        changed = false;
        qint64 left = width;
        qint64 shareSum = 0;
        for (int i = 0; i < count; ++i) {
            if (atNeed[i])
                left -= needs[i];
            else
                shareSum += qMax(shares[i], 0);
        }
        for (int i = 0; i < count; ++i) {
            if (atNeed[i]) {
                widths[i] = needs[i];
                continue;
            }
            widths[i] = shareSum > 0 && left > 0 ? int(left * qMax(shares[i], 0) / shareSum) : 0;
            if (widths[i] < needs[i]) {
                atNeed[i] = true;
                changed = true;
            }
        }
    }
    return widths;
}
