#ifndef STARTUP_H
#define STARTUP_H

#include <QString>
#include <QStringList>

class MainWindow;
class SingleInstanceGuard;

// Steps of the program start around the main window.

// Names the application after the program, whatever its executable is called:
// the user's settings folder carries this name.
void nameApplication();

// The file to open at start: the argument when it is the only one, else empty.
QString startupFilePath(const QStringList &arguments);

// Installs the translation of the language saved in the settings file.
void applySavedLanguage();

// A write beyond the process's file-size limit fails with an error the save
// and file-tool roads report, instead of ending the program with its unsaved
// edits (the default action of SIGXFSZ).
void ignoreFileSizeSignal();

// Texts of the application are UTF-8 wherever the locale codec is asked.
void useUtf8LocaleCodec();

// Removes the temporary folders that export jobs of a killed run of the
// program left behind (jobfolder.h), and the staged files of its prints to
// a file (stagedfile.h).
void removeAbandonedJobFiles();

// Tells the user that another instance runs (modal).
void showAlreadyRunningWarning();

// Logs why the guard could not be kept, and has the window say it once it is
// shown. The guard outlives the window.
void sayGuardUnavailable(const SingleInstanceGuard &guard, MainWindow *window);

// "微软雅黑" at 13 px; where that family is missing, an installed CJK font
// stands in for it and for its Latin name.
void setApplicationFont();

#endif // STARTUP_H
