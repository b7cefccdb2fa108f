/*
 * Switches a file between two recorded states and then notifies; since QUndoStack::push calls
 * redo, the state after the edit is applied as soon as the command is pushed.
 */
#include "modifieddatacommand.h"

#include "undocmdhelper.h"

ModifiedDataCommand::ModifiedDataCommand(const QString &text, UndoCommandType cmdType,
                                         const ModifiedDataRecordPtr &record, UndocmdHelper *helper,
                                         QUndoCommand *parent)
    : QUndoCommand(text, parent)
    , m_record(record)
    , m_cmdType(cmdType)
    , m_pHelper(helper)
{
}

ModifiedDataCommand::~ModifiedDataCommand() = default;

void ModifiedDataCommand::undo()
{
    m_record->applyBefore();
    notify();
}

void ModifiedDataCommand::redo()
{
    m_record->applyAfter();
    notify();
}

void ModifiedDataCommand::notify()
{
    // Sent after the lists are in place; subclasses override isUp to set the flag.
    emit m_pHelper->sigUpdateWiget(UndoCommandType(m_cmdType), isUp());
}
