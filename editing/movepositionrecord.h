#ifndef MOVEPOSITIONRECORD_H
#define MOVEPOSITIONRECORD_H

#include "pickedvalues.h"
#include "sectionstatistics.h"

#include "openfile.h"

#include <QPointer>
#include <QSharedPointer>

// One marker moved by hand: the point by its index in the open file's list
// and its section, the sample index it was moved to and the one it had, and
// what the pick changed in that section of the point and in the header's
// statistics. The point is looked up in the file's list whenever the move is
// applied, since a later list edit or its undo hands the file other record
// objects.
struct MovePositionRecord
{
    qint32 pointIndex;
    qint32 section;
    qint32 newPosition;
    qint32 oldPosition;
    QPointer<OpenFile> file;
    FileHeaderPtr header;
    PickedValues valuesBefore;
    PickedValues valuesAfter;
    SectionStatistics statisticsBefore;
    SectionStatistics statisticsAfter;
};

using MovePositionRecordPtr = QSharedPointer<MovePositionRecord>;

#endif // MOVEPOSITIONRECORD_H
