#ifndef SINGLEHOLESPLIT_H
#define SINGLEHOLESPLIT_H

#include "filetoolresult.h"
#include "fileheader.h"
#include "wavegroup.h"

#include <QList>
#include <QString>

// Writes the records of a stored single-hole file that lie between two
// depths into a new file beside it. Depths are compared in whole mm, so that
// a typed bound keeps the records that lie exactly at it.
class SingleHoleSplit
{
public:
    // A typed depth in m as whole mm, rounded half away from zero; a text
    // that is not a finite number reads as 0, and huge values are limited so
    // that every later conversion stays exact.
    static qint64 depthMm(const QString &text);
    // The depths at the ends of a file's records as it runs (depthorder.h):
    // the first and last record, the shallowest end first; 0 without records.
    struct Ends
    {
        qint32 shallowest = 0;
        qint32 deepest = 0;
    };
    static Ends endsOf(const QList<WaveGroupPtr> &groups);
    // "<folder>/<name>_<begin>-<end>.<suffix>", the name being the source's up
    // to its extension, begin and end in whole metres rounded half away from
    // zero.
    static QString outputName(const QString &source, qint64 beginMm, qint64 endMm);
    // Every record, in list order, whose depth (unsigned mm) lies from
    // beginMm to endMm, both included, after the header with the count of
    // these records as its point count.
    static FileToolResult write(const QString &source, const FileHeader &header, const QList<WaveGroupPtr> &groups,
                                qint64 beginMm, qint64 endMm, const FileToolGuard &guard);
};

#endif // SINGLEHOLESPLIT_H
