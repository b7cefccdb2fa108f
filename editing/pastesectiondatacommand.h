#ifndef PASTESECTIONDATACOMMAND_H
#define PASTESECTIONDATACOMMAND_H

#include "fileheader.h"
#include "modifieddatacommand.h"

// Undo of a whole-section paste. The paste also changed the section's
// sampling settings in the header, so undo and redo put back those of
// headerBefore or headerAfter as well.
class PasteSectionDataCommand : public ModifiedDataCommand
{
public:
    PasteSectionDataCommand(const ModifiedDataRecordPtr &record, UndocmdHelper *helper, const FileHeaderPtr &header,
                            const FileHeader &headerBefore, const FileHeader &headerAfter,
                            QUndoCommand *parent = nullptr);
    ~PasteSectionDataCommand() override;

    void undo() override;
    void redo() override;

private:
    FileHeaderPtr m_header;
    FileHeader m_headerBefore;
    FileHeader m_headerAfter;
};

#endif // PASTESECTIONDATACOMMAND_H
