/*
 * Gives the shared data command the text, undo type and direction of a deletion.
 */
#include "deletedatacommand.h"

#include "pointlistedit.h"

#include <QObject>

DeleteDataCommand::DeleteDataCommand(int direction, const ModifiedDataRecordPtr &record, UndocmdHelper *helper, QUndoCommand *parent)
    : ModifiedDataCommand(QObject::tr("删除数据"), direction == MoveDown ? UNDO_DELETE_DOWN : UNDO_DELETE_UP, record, helper, parent)
    , m_direction(direction)
{
}

DeleteDataCommand::~DeleteDataCommand() = default;

bool DeleteDataCommand::isUp() const
{
    // Any value but MoveDown counts as up, as in the constructor's choice of type.
    return m_direction != MoveDown;
}
