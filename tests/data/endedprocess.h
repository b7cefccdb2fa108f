#ifndef ENDEDPROCESS_H
#define ENDEDPROCESS_H

#include <QProcess>
#include <QString>
#include <QStringList>

// The id of a process that has ended.
inline qint64 endedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    if (!process.waitForStarted())
        return 0;
    const qint64 id = process.processId();
    process.waitForFinished();
    return id;
}

#endif // ENDEDPROCESS_H
