#include "logfile.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTextStream>

namespace {

// The log grows across runs up to this size.
constexpr qint64 maxAppendedLogSize = 52428799;

struct Log
{
    QMutex mutex;
    QFile file;
    bool open = false;
};

// A global static, so that a message emitted while the program's statics are
// torn down finds the log gone instead of writing into a destroyed file.
Q_GLOBAL_STATIC(Log, theLog)

QString logLine(const QString &message)
{
    return QStringLiteral("(") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss "))
            + QStringLiteral(") ") + message + QStringLiteral("\r\n");
}

void closeLocked(Log &log)
{
    if (!log.open)
        return;
    log.file.flush();
    log.file.close();
    log.open = false;
}

} // namespace

bool openLogFile(const QString &path)
{
    Log &log = *theLog;
    QMutexLocker locker(&log.mutex);
    closeLocked(log);
    log.file.setFileName(path);
    const QIODevice::OpenMode mode = log.file.size() <= maxAppendedLogSize
            ? QIODevice::WriteOnly | QIODevice::Append
            : QIODevice::WriteOnly | QIODevice::Truncate;
    log.open = log.file.open(mode);
    return log.open;
}

void logMessageHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (theLog.isDestroyed())
        return;
    Log &log = *theLog;
    QMutexLocker locker(&log.mutex);
    if (!log.open)
        return;
    // The stream picks up the locale codec, which start-up sets to UTF-8.
    QTextStream stream(&log.file);
    stream << logLine(message);
    stream.flush();
    log.file.flush();
}

void closeLogFile()
{
    Log &log = *theLog;
    QMutexLocker locker(&log.mutex);
    closeLocked(log);
}
