/*
 * Turns what a RecordFileWriter reports into the outcome of a tool run, with the file concerned
 * and, for system failures, the writer's error text. A run passes through open() before it writes
 * and through commit() at its end; both leave the written data in the writer's hands.
 */
#include "filetoolresult.h"

#include "depthrules.h"
#include "recordfilewriter.h"

#include <QFileInfo>
#include <QtDebug>

// Asked once the target passed every refusal, so that no question comes
// before a refusal; the file written so far is thrown away when it is kept.
FileToolResult FileToolResult::open(RecordFileWriter *writer, const QStringList &sources, const FileToolGuard &guard)
{
    int protectedIndex = 0;
    // The open file is appended last, so the index tells which kind of file was hit: with two
    // sources, 0 and 1 are sources and 2 is the open file.
    switch (writer->open(QStringList(sources) << guard.openFile, &protectedIndex)) {
    case RecordFileWriter::Opened:
        if (QFileInfo::exists(writer->fileName()) && !(guard.mayReplace && guard.mayReplace(writer->fileName()))) {
            qDebug("%s :目标文件已存在，保留原文件，不写入", qPrintable(writer->fileName()));
            // The writer is already open here, so it has to be cancelled before Kept is returned.
            writer->cancel();
            return failed(Kept, writer->fileName());
        }
        return FileToolResult{Written, writer->fileName(), QString()};
    case RecordFileWriter::TargetIsProtected:
        if (protectedIndex < sources.size())
            return failed(TargetIsSource, sources.at(protectedIndex));
        return failed(TargetIsOpenFile, guard.openFile);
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
