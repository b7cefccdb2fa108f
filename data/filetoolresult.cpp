#include "filetoolresult.h"

#include "depthrules.h"
#include "recordfilewriter.h"

FileToolResult FileToolResult::open(RecordFileWriter *writer, const QStringList &sources, const QString &openFile)
{
    int protectedIndex = 0;
    switch (writer->open(QStringList(sources) << openFile, &protectedIndex)) {
    case RecordFileWriter::Opened:
        return FileToolResult{Written, writer->fileName(), QString()};
    case RecordFileWriter::TargetIsProtected:
        if (protectedIndex < sources.size())
            return failed(TargetIsSource, sources.at(protectedIndex));
        return failed(TargetIsOpenFile, openFile);
    case RecordFileWriter::TargetNotRegular:
        return failed(TargetNotRegular, writer->fileName());
    case RecordFileWriter::CannotCreate:
        break;
    }
    return failed(CannotCreate, writer->fileName(), writer->errorString());
}

FileToolResult FileToolResult::commit(RecordFileWriter *writer)
{
    if (writer->commit())
        return FileToolResult{Written, writer->fileName(), QString()};
    return failed(WriteFailed, writer->fileName(), writer->errorString());
}

FileToolResult FileToolResult::implausibleDepth(const QString &file, const DepthDamage &damage)
{
    return failed(ImplausibleDepth, file, damage.text());
}
