/*
 * Builds the paths under one root, fixed on Windows and below the user's generic data location
 * elsewhere. Names are simply appended, so the root and the sub-folder names must keep their
 * closing slash.
 */
#include "datafolder.h"

#include <QDir>
#include <QStandardPaths>

QString dataFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C://QUARVELD/HVR_ANALYSIS/");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/QUARVELD/HVR_ANALYSIS/");
#endif
}

QString logFilePath()
{
    return dataFolder() + QLatin1String(localDataDirName) + QStringLiteral("log.txt");
}

void createDataFolders()
{
    const QString root = dataFolder();
    QDir dir;
    for (const char *name : {localDataDirName, sDataDirName, uDataDirName})
        dir.mkpath(root + QLatin1String(name));
}
