#ifndef WRITEFAILURE_H
#define WRITEFAILURE_H

#include <QCoreApplication>
#include <QString>

class QFileDevice;
class QIODevice;

// Why a write failed, in words a user understands. The system's text of an
// error (what QFileDevice::errorString() holds after a failed open, write,
// flush or rename) is recognised for a full disk, a file beyond the size the
// system allows, a missing permission, a read-only disk, a missing file or
// folder, a path through something that is no folder, a folder in place of a
// file and a file that exists; any other text is the reason as it stands.
// Every road that writes a file says its reason through here, so that one
// cause reads the same on every road, in the language installed when the
// words are asked for.
class WriteFailure
{
    Q_DECLARE_TR_FUNCTIONS(WriteFailure)

public:
    // The reason in the user's words; empty when the text is empty.
    static QString reason(const QString &systemError);
    // message, followed on a line of its own by the reason when there is one.
    static QString withReason(const QString &message, const QString &systemError);
    // The same with a reason already in the user's words (notRegularFile()).
    static QString withWords(const QString &message, const QString &words);

    // The system's text of an error number, as a failed file operation gives it.
    static QString systemText(int errorNumber);
    // The refusal of a target that exists and is not a regular file (a
    // folder, a pipe, a device), in the user's words.
    static QString notRegularFile();
    // The system's text of what keeps a new file from being made in folder,
    // where a probe finds it; empty when nothing does. Of a folder that does
    // not exist, what keeps it from being made: the nearest folder on its way
    // that does exist is probed (a permission, a read-only disk), or it is
    // no folder at all.
    static QString newFileProblem(const QString &folder);
    // The system's text of what keeps path from being replaced by a new file
    // written beside it: the file, where it exists, must be writable, and its
    // folder must take a new file; else a full disk or the size limit of this
    // process (probableCause). Empty when none of them is found.
    static QString replacementProblem(const QString &path);
    // Why a file written beside path could not replace it, where the device
    // that failed said deviceError: a target that is no regular file, or what
    // replacementProblem finds in a folder that exists; else deviceError.
    // Some refusals a device words in texts of its own that name no cause
    // (QSaveFile: an existing file it may not write).
    static QString replacementFailure(const QString &path, const QString &deviceError);

    // Writes all size bytes, going on after a short write. False when not all
    // were written; *error then holds the system's text of the call that
    // failed (a buffered device that cannot flush does not say it itself).
    static bool writeWhole(QIODevice *device, const char *bytes, qint64 size, QString *error);
    // The same for a flush of what a file buffers.
    static bool flush(QFileDevice *file, QString *error);

    // What an output that another writer cut short met, as the system would
    // have said it: a full disk where path lies, or a file that reached the
    // size limit of this process. Empty when neither is the case.
    static QString probableCause(const QString &path);
};

#endif // WRITEFAILURE_H
