/*
 * Waits for the tool up to the timeout, kills it after that, and decodes its output as UTF-8.
 */
#include "tooloutput.h"

#include <QProcess>

QString toolOutput(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}
