#ifndef FILECHECK_H
#define FILECHECK_H

#include "fileheader.h"

#include <QString>

// Checks run on a file before it is loaded: the validity check of the
// container and the kind tests by the version text. Each writes its findings
// to the log. Given a file name, each reads the header itself; the opening
// road reads it once (readHead) and runs every check on that.
class FileCheck
{
public:
    // A file's header and size; read is false when the header could not be read.
    struct Head
    {
        bool read = false;
        FileHeader header;
        qint64 fileSize = 0;
        // Why the file could not be opened or read, as the system said it
        // (see writefailure.h); empty when it said nothing (no regular file,
        // shorter than a header).
        QString error;
    };
    static Head readHead(const QString &fileName);

    // A path that is no regular file (a pipe, a device, a folder) is refused
    // before anything opens it: opening a pipe waits for a writer. Logged.
    static bool isRegularFile(const QString &fileName);

    // Magic number, and a whole number of point records besides the header
    // and the analysis part.
    static bool isFileCorrect(const QString &fileName);
    static bool isFileCorrect(const Head &head);

    // Single-hole file; *newerStorage tells whether it uses the newer storage.
    // newerStorage is left alone when the file is not single-hole.
    static bool isSingleHoleFile(const QString &fileName, bool *newerStorage);
    static bool isSingleHoleFile(const Head &head, bool *newerStorage);
    static bool isStrengthFile(const QString &fileName);
    static bool isStrengthFile(const Head &head);
    static bool isCrackDepthFile(const QString &fileName);
    static bool isCrackDepthFile(const Head &head);

private:
    // The version text of a file with a valid magic number, else a null string.
    static QString kindVersion(const Head &head);
};

#endif // FILECHECK_H
