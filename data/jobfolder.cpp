/*
 * Names a job's temporary folder after the program and its process id, and later uses that name to
 * find folders whose process has ended. The constructor and the clean-up share folderPrefix(), so
 * both must run under the same application name.
 */
#include "jobfolder.h"

#include "liveprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtDebug>

#include <unistd.h>

namespace {

QString folderPrefix()
{
    return QCoreApplication::applicationName() + QLatin1Char('-');
}

// QTemporaryDir replaces the six X by letters and digits.
QRegularExpression jobFolderName()
{
    // The prefix is escaped so that its characters match literally; group 1 captures the process
    // id, 4711 in "tool-4711-aB3xY9".
    return QRegularExpression(QStringLiteral("^%1(\\d+)-[A-Za-z0-9]{6}$")
                                  .arg(QRegularExpression::escape(folderPrefix())));
}

bool isOwnedFolder(const QFileInfo &entry)
{
    // isDir() is also true for a link to a folder, hence the separate link test.
    return entry.isDir() && !entry.isSymLink() && entry.ownerId() == ::getuid();
}

} // namespace

JobFolder::JobFolder()
    : m_folder(QDir::tempPath() + QLatin1Char('/') + folderPrefix()
               + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX"))
{
}

int JobFolder::removeAbandoned(const QString &tempFolder)
{
    const QRegularExpression name = jobFolderName();
    const QFileInfoList entries =
        QDir(tempFolder).entryInfoList({folderPrefix() + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::System);
    int removed = 0;
    for (const QFileInfo &entry : entries) {
        const QRegularExpressionMatch match = name.match(entry.fileName());
        // A process id reused by another running process keeps the old folder until a later call.
        if (!match.hasMatch() || !isOwnedFolder(entry) || isProcessRunning(match.captured(1).toLongLong()))
            continue;
        if (QDir(entry.filePath()).removeRecursively()) {
            qDebug("已删除中断任务的临时文件夹 ... %s", qPrintable(entry.filePath()));
            ++removed;
        } else {
            qDebug("无法删除中断任务的临时文件夹 ... %s", qPrintable(entry.filePath()));
        }
    }
    return removed;
}
