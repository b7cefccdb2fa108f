#ifndef SCRATCHFOLDER_H
#define SCRATCHFOLDER_H

#include "appresources.h"
#include "datafolder.h"
#include "settings.h"

#include <QFile>
#include <QTemporaryDir>

// Points the program's settings file and data folder into the test's
// temporary folder and loads the program's resources.
inline void useScratchFolder(const QTemporaryDir &scratch)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("data"))));
    setConfigFileName(scratch.filePath(QStringLiteral("config.ini")));
    initAppResources();
    createDataFolders();
}

#endif // SCRATCHFOLDER_H
