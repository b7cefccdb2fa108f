#ifndef TOOLOUTPUT_H
#define TOOLOUTPUT_H

#include <QString>
#include <QStringList>

// Runs a command-line tool (soffice, pdftotext, ...) and returns what it wrote
// to standard output; a tool still running after timeoutMs is killed.
QString toolOutput(const QString &program, const QStringList &arguments, int timeoutMs = 30000);

#endif // TOOLOUTPUT_H
