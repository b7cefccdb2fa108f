#ifndef INSERTDATACOMMAND_H
#define INSERTDATACOMMAND_H

#include "modifieddatacommand.h"

// Undo of inserted points; direction as the insert's (MoveUp, MoveDown).
class InsertDataCommand : public ModifiedDataCommand
{
public:
    InsertDataCommand(int direction, const ModifiedDataRecordPtr &record, UndocmdHelper *helper, QUndoCommand *parent = nullptr);
    ~InsertDataCommand() override;

protected:
    bool isUp() const override;

private:
    qint32 m_direction;
};

#endif // INSERTDATACOMMAND_H
