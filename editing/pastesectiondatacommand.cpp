/*
 * Extends the base command's list swap with the header's section settings, copied from one of two
 * header snapshots held by value.
 */
#include "pastesectiondatacommand.h"

#include "sectionsettings.h"

#include <QObject>

PasteSectionDataCommand::PasteSectionDataCommand(const ModifiedDataRecordPtr &record, UndocmdHelper *helper,
                                                 const FileHeaderPtr &header, const FileHeader &headerBefore,
                                                 const FileHeader &headerAfter, QUndoCommand *parent)
    : ModifiedDataCommand(QObject::tr("粘贴剖面数据"), UNDO_SECTION_PASTE, record, helper, parent)
    , m_header(header)
    , m_headerBefore(headerBefore)
    , m_headerAfter(headerAfter)
{
}

PasteSectionDataCommand::~PasteSectionDataCommand() = default;

void PasteSectionDataCommand::undo()
{
    // The settings must be in place before the base call, which ends by notifying listeners.
    copyAllSectionSettings(m_headerBefore, m_header.data());
    // Undo changes the header too, so it is marked here as in redo.
    m_header->setHeaderChanged(1);
    ModifiedDataCommand::undo();
}

void PasteSectionDataCommand::redo()
{
    copyAllSectionSettings(m_headerAfter, m_header.data());
    m_header->setHeaderChanged(1);
    ModifiedDataCommand::redo();
}
