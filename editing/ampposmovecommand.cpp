/*
 * Names the section's ampPos as the value the base class overwrites on undo and redo, through a
 * reference into the point.
 */
#include "ampposmovecommand.h"

#include "waveanalyzeinfo.h"

#include <QObject>

AmpPosMoveCommand::AmpPosMoveCommand(const MovePositionRecordPtr &record, UndocmdHelper *helper)
    : GenericMoveCommand(QObject::tr("调整波幅"), UNDO_AMP_POS_MOVE, record, helper)
{
}

qint32 &AmpPosMoveCommand::marker(WaveAnalyzeInfo *point, int section) const
{
    return point->ampPos[section];
}
