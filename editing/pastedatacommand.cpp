/*
 * Supplies the undo text and change code of a paste; the base class swaps the lists.
 */
#include "pastedatacommand.h"

#include <QObject>

PasteDataCommand::PasteDataCommand(const ModifiedDataRecordPtr &record, UndocmdHelper *helper, QUndoCommand *parent)
    : ModifiedDataCommand(QObject::tr("粘贴数据"), UNDO_PASTE, record, helper, parent)
{
}

PasteDataCommand::~PasteDataCommand() = default;
