#ifndef ORIGINALCOPY_H
#define ORIGINALCOPY_H

#include <QString>

class FileStamp;

enum class OriginalCopyResult {
    Written, // an analysed file written back in the raw format
    CopiedUnchanged, // a raw file copied as it is
    SourceIncomplete,
    SourceOpenFailed,
    SourceHeaderShort,
    SourceReplaced, // not the file of the read stamp
    SameFile,
    DestinationOpenFailed,
    Failed, // the copy could not read or write all of its bytes
};

// Writes a raw-format copy of a cross-hole or single-hole file as it is stored
// on disk. A raw source is copied unchanged. An analysed source loses its
// analysis records, its version text says "ORG" and "2017" again, and its
// samples go back to the instrument scale. The copy goes through a temporary
// file beside the destination: an existing destination is replaced only once
// the whole copy is written, a link keeps pointing at the file it names, which
// is replaced; the source itself is refused. A source that is no longer as
// readStamp says (changed or put in its place since it was read) is refused;
// a stamp not found takes the source as it is. *error receives the system's
// text of a failed open, read or write (see writefailure.h).
OriginalCopyResult writeOriginalCopy(const QString &source, const FileStamp &readStamp, const QString &destination,
                                     QString *error = nullptr);

#endif // ORIGINALCOPY_H
