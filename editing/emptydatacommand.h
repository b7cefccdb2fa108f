#ifndef EMPTYDATACOMMAND_H
#define EMPTYDATACOMMAND_H

#include "modifieddatacommand.h"

// Undo of clearing the waves of points.
class EmptyDataCommand : public ModifiedDataCommand
{
public:
    EmptyDataCommand(const ModifiedDataRecordPtr &record, UndocmdHelper *helper, QUndoCommand *parent = nullptr);
    ~EmptyDataCommand() override;
};

#endif // EMPTYDATACOMMAND_H
