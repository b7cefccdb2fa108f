/*
 * Moves one position marker of a point back and forth for the undo stack. Undo and redo differ
 * only in which position of the shared record they hand to setPosition(), which writes it, focuses
 * the point and signals the refresh.
 */
#include "genericmovecommand.h"

#include "datapagewidget.h"
#include "focusindex.h"
#include "undocmdhelper.h"

GenericMoveCommand::GenericMoveCommand(const QString &text, UndoCommandType type,
                                       const MovePositionRecordPtr &record, UndocmdHelper *helper)
    : QUndoCommand(text)
    , m_record(record)
    , m_pHelper(helper)
    , m_type(type)
{
}

GenericMoveCommand::~GenericMoveCommand() = default;

void GenericMoveCommand::undo()
{
    setPosition(m_record->oldPosition);
}

// QUndoStack::push() calls redo() at once, so pushing the command is what first applies the move.
void GenericMoveCommand::redo()
{
    setPosition(m_record->newPosition);
}

// A point that is no longer in the list is left alone.
void GenericMoveCommand::setPosition(int position)
{
    const MovePositionRecord &record = *m_record;
    // A missing page yields a null point, so one check below covers both.
    const WaveAnalyzeInfoPtr point = record.page ? record.page->waveDataAt(record.pointIndex) : WaveAnalyzeInfoPtr();
    if (!point || record.section < 0 || record.section >= MAX_SECTIONS) {
        qDebug("撤销位置超出范围 index, section ... %d, %d", record.pointIndex, record.section);
        return;
    }
    marker(point.data(), record.section) = position;
    record.page->setFocusWaveIndex(focusIndexOf(record.section, record.pointIndex));
    emit m_pHelper->sigUpdateWiget(m_type, false);
}
