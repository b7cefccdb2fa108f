#ifndef DEPTHRULES_H
#define DEPTHRULES_H

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QtGlobal>

// What a point depth read from a file may be. Cross-hole and single-hole
// logging place their points by depth (mm) along a pile or a borehole, none
// of which is 1000 m deep; points inserted above the first one may lie
// above its top, never that far. A depth beyond these bounds is damage, not
// a measurement: the views, the evaluation and the reports would take it as
// the extent of the hole. Records keep the depth as the file stores it.
//
// A point's depth is stored twice in an analysed file, in its wave record and
// in its analysis record, and each copy has its readers (the analysis record
// places the point, the wave record gives the header its depths): a file
// with either copy out of bounds is damaged as a whole.

constexpr qint32 DeepestPlausibleDepthMm = 1000 * 1000;

inline bool isPlausibleDepth(qint32 depthMm)
{
    return depthMm >= -DeepestPlausibleDepthMm && depthMm <= DeepestPlausibleDepthMm;
}

// The first record of a list in file order whose depth is not plausible.
struct DepthDamage
{
    int slot = -1; // -1: every depth is plausible
    qint32 depth = 0;

    bool found() const { return slot >= 0; }
    // The point (counted from 1), its depth and the bounds, for the user.
    QString text() const;
};

// A missing record counts as plausible.
template <typename Record>
DepthDamage firstImplausibleDepth(const QList<QSharedPointer<Record>> &records)
{
    for (int index = 0; index < records.size(); ++index) {
        const QSharedPointer<Record> &record = records.at(index);
        if (record && !isPlausibleDepth(record->depth))
            return DepthDamage{index, record->depth};
    }
    return DepthDamage();
}

#endif // DEPTHRULES_H
