#ifndef LOADEDRECORDS_H
#define LOADEDRECORDS_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QList>

class FileOperation;

// The records of one opened file as a page holds them: groups[i] is the
// recorded point of points[i].
struct LoadedRecords
{
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> points;
    // Largest sample count of the recorded points read, 0 without any.
    int largestSampleCount = 0;
};

// Reads the rest of an opened cross-hole or single-hole file in page order
// (reverse file order). Raw points are converted with the header; the
// single-hole newer storage keeps only points shallower than every point kept
// before them. Analysed points keep their stored picks and results. Every
// point comes with its change mark cleared.
LoadedRecords readPointRecords(FileOperation *file, const FileHeader &header, bool singleHole, bool newerStorage);

// Reads the rest of an opened strength file in file order, raw regions
// converted with the header.
LoadedRecords readStrengthRecords(FileOperation *file, const FileHeader &header);

#endif // LOADEDRECORDS_H
