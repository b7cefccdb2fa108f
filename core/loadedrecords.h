#ifndef LOADEDRECORDS_H
#define LOADEDRECORDS_H

#include "fileheader.h"
#include "filekind.h"
#include "filesaver.h"
#include "valuerules.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QList>
#include <QVector>

class FileOperation;

// The records of one opened file as a page holds them: groups[i] is the
// recorded point of points[i].
struct LoadedRecords
{
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> points;
    // How the lists hold the file's slots, which a save keeps.
    FileSaver::SlotOrder order = FileSaver::SlotOrder::ReverseFileOrder;
    // The depths, in file order, of the recorded points the lists leave out.
    QVector<qint32> leftOut;
    // Largest sample count of the recorded points read, 0 without any.
    int largestSampleCount = 0;
};

// The records of an opened file as it stores them, in file order: every
// group, and the analysis records of an analysed file.
struct StoredRecords
{
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    // Every record the file holds was read (FileOperation::readAllRecords).
    bool whole = true;

    // The first value of a file of this kind with this header that no
    // instrument, dialog or save writes (valuerules.h).
    ValueDamage firstImplausibleValue(const FileHeader &header, FileKind kind, bool raw) const;
};

// Largest sample count of the groups, 0 without any.
int largestSampleCountOf(const QList<WaveGroupPtr> &groups);

// Reads the rest of an opened file.
StoredRecords readStoredRecords(FileOperation *file);

// The stored records of a cross-hole or single-hole file in page order:
// increasing depth, whichever way the file runs (depthorder.h), each point
// handled as if the file were recorded upward. Raw points are converted with
// the header; a raw file of the single-hole newer storage leaves out the
// fewest points that put the rest in the file's order. Analysed points keep
// their stored picks and results. Every point comes with its change mark
// cleared.
LoadedRecords pointRecords(const StoredRecords &stored, const FileHeader &header, bool singleHole,
                           bool newerStorage);
LoadedRecords readPointRecords(FileOperation *file, const FileHeader &header, bool singleHole, bool newerStorage);

// The stored records of a strength file in file order, raw regions
// converted with the header.
LoadedRecords strengthRecords(const StoredRecords &stored, const FileHeader &header);
LoadedRecords readStrengthRecords(FileOperation *file, const FileHeader &header);

#endif // LOADEDRECORDS_H
