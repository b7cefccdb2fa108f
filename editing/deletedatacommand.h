#ifndef DELETEDATACOMMAND_H
#define DELETEDATACOMMAND_H

#include "modifieddatacommand.h"

// Undo of deleted points; direction as the delete's (MoveUp, MoveDown).
class DeleteDataCommand : public ModifiedDataCommand
{
public:
    DeleteDataCommand(int direction, const ModifiedDataRecordPtr &record, UndocmdHelper *helper, QUndoCommand *parent = nullptr);
    ~DeleteDataCommand() override;

protected:
    bool isUp() const override;

private:
    qint32 m_direction;
};

#endif // DELETEDATACOMMAND_H
