#ifndef FILETOOLGUARD_H
#define FILETOOLGUARD_H

#include <QString>

#include <functional>

// What an output of the file tools may replace: never the file open in the
// program, and a file that exists at the output's name only when
// mayReplace, asked with that name before anything is written, says so. An
// unset question keeps every existing file.
struct FileToolGuard
{
    QString openFile;
    std::function<bool(const QString &fileName)> mayReplace;
};

#endif // FILETOOLGUARD_H
