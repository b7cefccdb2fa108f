/*
 * Gives the generic move command its label, its change code and a writable reference to the
 * timePos entry.
 */
#include "timeposmovecommand.h"

#include "waveanalyzeinfo.h"

#include <QObject>

TimePosMoveCommand::TimePosMoveCommand(const MovePositionRecordPtr &record, UndocmdHelper *helper)
    : GenericMoveCommand(QObject::tr("调整声时"), UNDO_TIME_POS_MOVE, record, helper)
{
}

qint32 &TimePosMoveCommand::marker(WaveAnalyzeInfo *point, int section) const
{
    return point->timePos[section];
}
