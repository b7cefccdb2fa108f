#ifndef INTERPRETATIONCOMMAND_H
#define INTERPRETATIONCOMMAND_H

#include "interpretationrecord.h"

#include <QUndoCommand>

class UndocmdHelper;

// Undo and redo of an automatic first-arrival interpretation: hands the open
// file the header and the point list of before or after the run and reports
// the change code.
class InterpretationCommand : public QUndoCommand
{
public:
    InterpretationCommand(const InterpretationRecordPtr &record, UndocmdHelper *helper);
    ~InterpretationCommand() override;
    void undo() override;
    void redo() override;

private:
    void applyState(const InterpretationState &state);

    InterpretationRecordPtr m_record;
    UndocmdHelper *m_pHelper;
};

#endif // INTERPRETATIONCOMMAND_H
