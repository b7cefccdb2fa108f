/*
 * Linear search in list order; null entries are passed over, not counted as modified.
 */
#include "pointlists.h"

int firstModifiedIndex(const QList<WaveAnalyzeInfoPtr> &points)
{
    for (int i = 0; i < points.size(); ++i) {
        if (points.at(i) && points.at(i)->modified != 0)
            return i;
    }
    return -1;
}
