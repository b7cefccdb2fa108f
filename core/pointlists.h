#ifndef POINTLISTS_H
#define POINTLISTS_H

#include "waveanalyzeinfo.h"

#include <QList>
#include <QSharedPointer>

// Queries over the shared point lists of the open files and their views.

// Index of the first point whose modified mark is set, -1 when there is none.
int firstModifiedIndex(const QList<WaveAnalyzeInfoPtr> &points);

// Element index of the list, or a null pointer when index is out of range.
template <typename T>
const QSharedPointer<T> &sharedAt(const QList<QSharedPointer<T>> &list, int index)
{
    static const QSharedPointer<T> none;
    return index >= 0 && index < list.size() ? list.at(index) : none;
}

#endif // POINTLISTS_H
