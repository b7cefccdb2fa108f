#ifndef PASTEDATACOMMAND_H
#define PASTEDATACOMMAND_H

#include "modifieddatacommand.h"

// Undo of a paste of rows or channels.
class PasteDataCommand : public ModifiedDataCommand
{
public:
    PasteDataCommand(const ModifiedDataRecordPtr &record, UndocmdHelper *helper, QUndoCommand *parent = nullptr);
    ~PasteDataCommand() override;
};

#endif // PASTEDATACOMMAND_H
