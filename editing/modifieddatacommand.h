#ifndef MODIFIEDDATACOMMAND_H
#define MODIFIEDDATACOMMAND_H

#include "modifieddatarecord.h"
#include "undocommandtype.h"

#include <QUndoCommand>

class UndocmdHelper;

// Undo of an edit of an open file's point lists: redo hands the file the
// lists after the edit, undo the lists before it; both then report the change code
// through the helper.
class ModifiedDataCommand : public QUndoCommand
{
public:
    ModifiedDataCommand(const QString &text, UndoCommandType cmdType, const ModifiedDataRecordPtr &record,
                        UndocmdHelper *helper, QUndoCommand *parent = nullptr);
    ~ModifiedDataCommand() override;

    void undo() override;
    void redo() override;

protected:
    // Whether the notification says that points moved up.
    virtual bool isUp() const { return false; }

private:
    void notify();

    ModifiedDataRecordPtr m_record;
    qint32 m_cmdType;
    UndocmdHelper *m_pHelper;
};

#endif // MODIFIEDDATACOMMAND_H
