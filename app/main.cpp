#include "appresources.h"
#include "datafolder.h"
#include "mainwindow.h"
#include "singleinstanceguard.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    nameApplication();
    initAppResources();
    const QString startupFile = startupFilePath(QApplication::arguments());

    applySavedLanguage();
    useUtf8LocaleCodec();

    SingleInstanceGuard guard(QString::fromLatin1(programInstanceKey));
    if (!guard.tryAcquire()) {
        showAlreadyRunningWarning();
        return 0;
    }

    createDataFolders();
    setApplicationFont();

    MainWindow window(startupFile);
    // After the window opened the log, which notes every folder removed.
    removeAbandonedJobFolders();
    window.show();
    return QApplication::exec();
}
