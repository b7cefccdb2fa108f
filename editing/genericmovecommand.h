#ifndef GENERICMOVECOMMAND_H
#define GENERICMOVECOMMAND_H

#include "movepositionrecord.h"
#include "undocommandtype.h"

#include <QUndoCommand>

#include "waveanalyzeinfo.h"

class UndocmdHelper;

// Undo and redo of a marker moved by hand: puts the point's section and the
// header's statistics back as they were before or after the pick, writes the
// old or the new position, asks the views to focus that point and reports the
// change code, so that the point and its section are computed again.
class GenericMoveCommand : public QUndoCommand
{
public:
    ~GenericMoveCommand() override;
    void undo() override;
    void redo() override;
    virtual void setPosition(int position);

protected:
    GenericMoveCommand(const QString &text, UndoCommandType type, const MovePositionRecordPtr &record,
                       UndocmdHelper *helper);

private:
    // The moved point in the file's current list; null when it is gone.
    WaveAnalyzeInfoPtr movedPoint() const;
    void restore(const PickedValues &values, const SectionStatistics &statistics) const;
    // The marker of the point this command moves.
    virtual qint32 &marker(WaveAnalyzeInfo *point, int section) const = 0;

    MovePositionRecordPtr m_record;
    UndocmdHelper *m_pHelper;
    UndoCommandType m_type;
};

#endif // GENERICMOVECOMMAND_H
