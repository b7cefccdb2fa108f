/*
 * Adapts the list-swapping base command to inserted points: the direction picks the change code at
 * construction and later the flag sent through isUp.
 */
#include "insertdatacommand.h"

#include "pointlistedit.h"

#include <QObject>

InsertDataCommand::InsertDataCommand(int direction, const ModifiedDataRecordPtr &record, UndocmdHelper *helper, QUndoCommand *parent)
    : ModifiedDataCommand(QObject::tr("插入数据"), direction == MoveDown ? UNDO_INSERT_DOWN : UNDO_INSERT_UP, record, helper, parent)
    , m_direction(direction)
{
}

InsertDataCommand::~InsertDataCommand() = default;

bool InsertDataCommand::isUp() const
{
    // Any value but MoveDown counts as up, matching the constructor's choice of code.
    return m_direction != MoveDown;
}
