#ifndef AMPPOSMOVECOMMAND_H
#define AMPPOSMOVECOMMAND_H

#include "genericmovecommand.h"

// The amplitude marker of one point moved by hand.
class AmpPosMoveCommand : public GenericMoveCommand
{
public:
    AmpPosMoveCommand(const MovePositionRecordPtr &record, UndocmdHelper *helper);

private:
    qint32 &marker(WaveAnalyzeInfo *point, int section) const override;
};

#endif // AMPPOSMOVECOMMAND_H
