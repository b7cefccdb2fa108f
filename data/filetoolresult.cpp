#include "filetoolresult.h"

#include "recordfilewriter.h"

FileToolResult FileToolResult::open(RecordFileWriter *writer, const QStringList &sources, const QString &openFile)
{
    int protectedIndex = 0;
    switch (writer->open(QStringList(sources) << openFile, &protectedIndex)) {
    case RecordFileWriter::Opened:
        return FileToolResult{Written, writer->fileName()};
    case RecordFileWriter::TargetIsProtected:
        if (protectedIndex < sources.size())
            return failed(TargetIsSource, sources.at(protectedIndex));
        return failed(TargetIsOpenFile, openFile);
    case RecordFileWriter::TargetNotRegular:
        return failed(TargetNotRegular, writer->fileName());
    case RecordFileWriter::CannotCreate:
        break;
    }
    return failed(CannotCreate, writer->fileName());
}

FileToolResult FileToolResult::commit(RecordFileWriter *writer)
{
    return FileToolResult{writer->commit() ? Written : WriteFailed, writer->fileName()};
}
