#ifndef LOGFILE_H
#define LOGFILE_H

#include <QString>
#include <QtGlobal>

// The program's log: every message becomes one time-stamped line, written and
// flushed at once, from whichever thread emits it.

// Opens the log for appending; a log larger than 52428799 bytes is emptied
// first. Until a successful open, messages are dropped.
bool openLogFile(const QString &path);
// To be installed with qInstallMessageHandler().
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
void closeLogFile();

#endif // LOGFILE_H
