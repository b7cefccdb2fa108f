/*
 * Labels the shared data command as a clearing of waveforms, adding no behaviour of its own.
 */
#include "emptydatacommand.h"

#include <QObject>

EmptyDataCommand::EmptyDataCommand(const ModifiedDataRecordPtr &record, UndocmdHelper *helper, QUndoCommand *parent)
    : ModifiedDataCommand(QObject::tr("清空数据波形"), UNDO_EMPTY, record, helper, parent)
{
}

EmptyDataCommand::~EmptyDataCommand() = default;
