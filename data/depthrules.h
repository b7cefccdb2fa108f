#ifndef DEPTHRULES_H
#define DEPTHRULES_H

#include <QList>
#include <QSharedPointer>
#include <QtGlobal>

// What a point depth read from a file may be. Cross-hole and single-hole
// logging place their points by depth (mm) along a pile or a borehole, none
// of which is 1000 m deep; points inserted above the first one may lie
// above its top, never that far. A depth beyond these bounds is damage, not
// a measurement: the views, the evaluation and the reports would take it as
// the extent of the hole. Records keep the depth as the file stores it.

constexpr qint32 DeepestPlausibleDepthMm = 1000 * 1000;

inline bool isPlausibleDepth(qint32 depthMm)
{
    return depthMm >= -DeepestPlausibleDepthMm && depthMm <= DeepestPlausibleDepthMm;
}

// The index of the first record whose depth is not plausible; -1 when every
// depth is. A missing record counts as plausible.
template <typename Record>
int firstImplausibleDepth(const QList<QSharedPointer<Record>> &records)
{
    for (int index = 0; index < records.size(); ++index) {
        const QSharedPointer<Record> &record = records.at(index);
        if (record && !isPlausibleDepth(record->depth))
            return index;
    }
    return -1;
}

#endif // DEPTHRULES_H
