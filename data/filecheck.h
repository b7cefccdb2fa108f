#ifndef FILECHECK_H
#define FILECHECK_H

#include <QString>

// Checks run on a file name before a file is loaded: the validity check of
// the container and the kind tests by the version text. Each reads the header
// itself and writes its findings to the log.
class FileCheck
{
public:
    // Magic number, and a whole number of point records besides the header
    // and the analysis part.
    static bool isFileCorrect(const QString &fileName);

    // Single-hole file; *newerStorage tells whether it uses the newer storage.
    // newerStorage is left alone when the file is not single-hole.
    static bool isSingleHoleFile(const QString &fileName, bool *newerStorage);
    static bool isStrengthFile(const QString &fileName);
    static bool isCrackDepthFile(const QString &fileName);

private:
    // The version text of a file with a valid magic number, else a null string.
    static QString kindVersion(const QString &fileName);
};

#endif // FILECHECK_H
