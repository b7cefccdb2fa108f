#ifndef POINTDEPTHS_H
#define POINTDEPTHS_H

#include "waveanalyzeinfo.h"

#include <QList>

// The depths of the points in list order.
inline QList<qint32> depthsOf(const QList<WaveAnalyzeInfoPtr> &points)
{
    QList<qint32> depths;
    for (const WaveAnalyzeInfoPtr &point : points)
        depths << point->depth;
    return depths;
}

#endif // POINTDEPTHS_H
