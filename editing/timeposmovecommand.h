#ifndef TIMEPOSMOVECOMMAND_H
#define TIMEPOSMOVECOMMAND_H

#include "genericmovecommand.h"

// The first-arrival marker of one point moved by hand.
class TimePosMoveCommand : public GenericMoveCommand
{
public:
    TimePosMoveCommand(const MovePositionRecordPtr &record, UndocmdHelper *helper);

private:
    qint32 &marker(WaveAnalyzeInfo *point, int section) const override;
};

#endif // TIMEPOSMOVECOMMAND_H
