#ifndef FILETOOLRESULT_H
#define FILETOOLRESULT_H

#include "filetoolguard.h"

#include <QString>
#include <QStringList>

class RecordFileWriter;
struct DepthDamage;

// How a run of one of the file tools (split, merge, section remapping) ended.
// file names the file the outcome is about, where there is one; reason is the
// system's word on a target that could not be created or written, or the
// damaged record of a source.
struct FileToolResult
{
    enum Code {
        Written,
        SourceMissing,
        SourceUnreadable,  // cannot be opened, or its header or a record cannot be read whole
        SourceIncomplete,  // its size does not fit its kind and point count
        ImplausibleDepth,  // a record's depth no hole has (depthrules.h)
        InvalidSections,   // section count or section map out of range
        TargetIsSource,
        TargetIsOpenFile,  // the output would replace the file open in the program
        TargetNotRegular,
        Kept,              // the output's name holds a file the user chose to keep: nothing written
        CannotCreate,
        WriteFailed
    };

    Code code = Written;
    QString file;
    QString reason;

    bool ok() const { return code == Written; }

    // Opens the writer's target unless it is one of the sources or the file
    // open in the program, or a file the guard keeps; Written when it is
    // open for writing.
    static FileToolResult open(RecordFileWriter *writer, const QStringList &sources, const FileToolGuard &guard);
    // Commits the writer's target; Written only when the whole file is in place.
    static FileToolResult commit(RecordFileWriter *writer);
    static FileToolResult failed(Code code, const QString &file, const QString &reason = QString())
    {
        return FileToolResult{code, file, reason};
    }
    static FileToolResult implausibleDepth(const QString &file, const DepthDamage &damage);
};

#endif // FILETOOLRESULT_H
