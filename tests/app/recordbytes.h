#ifndef RECORDBYTES_H
#define RECORDBYTES_H

#include "waveanalyzeinfo.h"

#include <QByteArray>
#include <QList>

// Every record as bytes, without the change mark: what a page shows and a
// save writes.
inline QByteArray recordBytes(const QList<WaveAnalyzeInfoPtr> &points)
{
    QByteArray bytes;
    for (const WaveAnalyzeInfoPtr &point : points) {
        WaveAnalyzeInfo copy = *point;
        copy.modified = 0;
        bytes.append(reinterpret_cast<const char *>(&copy), int(sizeof(copy)));
    }
    return bytes;
}

#endif // RECORDBYTES_H
