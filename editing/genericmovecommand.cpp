/*
 * Undoes and redoes a hand-moved marker from the values kept in its record. Each way first
 * restores the picked values and statistics, then writes the position, requests focus and signals
 * the change. The derived class decides through marker() which field is written.
 */
#include "genericmovecommand.h"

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
    // The position goes last: it overrides whatever restore left in the marker, and its signal
    // goes out once the values are back.
    restore(m_record->valuesBefore, m_record->statisticsBefore);
    setPosition(m_record->oldPosition);
}

void GenericMoveCommand::redo()
{
    // QUndoStack calls redo on push, so this also runs when the command is first pushed.
    restore(m_record->valuesAfter, m_record->statisticsAfter);
    setPosition(m_record->newPosition);
}

// The record is made the file's own first: another command's state may hold it.
WaveAnalyzeInfoPtr GenericMoveCommand::movedPoint() const
{
    const MovePositionRecord &record = *m_record;
    if (!record.file || record.section < 0 || record.section >= MAX_SECTIONS)
        return {};
    record.file->detachHeldRecords(record.pointIndex, record.pointIndex);
    return record.file->pointAt(record.pointIndex);
}

void GenericMoveCommand::restore(const PickedValues &values, const SectionStatistics &statistics) const
{
    const WaveAnalyzeInfoPtr point = movedPoint();
    if (!point)
        return;
    // The point is restored even without a header; only the statistics are skipped then.
    values.applyTo(point.data(), m_record->section);
    if (m_record->header)
        statistics.applyTo(m_record->header.data());
}

// A point that is no longer in the list is left alone.
void GenericMoveCommand::setPosition(int position)
{
    const MovePositionRecord &record = *m_record;
    const WaveAnalyzeInfoPtr point = movedPoint();
    if (!point) {
        qDebug("撤销位置超出范围 index, section ... %d, %d", record.pointIndex, record.section);
        return;
    }
    marker(point.data(), record.section) = position;
    record.file->requestFocus(focusIndexOf(record.section, record.pointIndex));
    emit m_pHelper->sigUpdateWiget(m_type, false);
}
