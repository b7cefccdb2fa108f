/*
 * Puts a file back to its state before or after an interpretation run; both directions go through
 * applyState.
 */
#include "interpretationcommand.h"

#include "openfile.h"
#include "undocmdhelper.h"

#include <QObject>

InterpretationCommand::InterpretationCommand(const InterpretationRecordPtr &record, UndocmdHelper *helper)
    : QUndoCommand(QObject::tr("剖面首波判读"))
    , m_record(record)
    , m_pHelper(helper)
{
}

InterpretationCommand::~InterpretationCommand() = default;

void InterpretationCommand::undo()
{
    applyState(*m_record->before);
}

void InterpretationCommand::redo()
{
    applyState(*m_record->after);
}

void InterpretationCommand::applyState(const InterpretationState &state)
{
    // The statistics go in first, so the file receives a header that already agrees with its
    // points.
    state.statistics.applyTo(state.header.data());
    if (OpenFile *file = m_record->file) {
        file->setHeader(state.header);
        file->setPoints(state.points.records());
    }
    // Sent even if the file is gone and its QPointer null.
    emit m_pHelper->sigUpdateWiget(UNDO_INTERPRETATION, false);
}
