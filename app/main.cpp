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

    // Only a live copy of the same user keeps the program from starting.
    SingleInstanceGuard guard;
    const SingleInstanceGuard::Outcome instance = guard.tryAcquire();
    if (instance == SingleInstanceGuard::Outcome::HeldByAnotherCopy) {
        showAlreadyRunningWarning();
        return 0;
    }

    createDataFolders();
    setApplicationFont();

    MainWindow window(startupFile);
    if (instance == SingleInstanceGuard::Outcome::Unavailable)
        sayGuardUnavailable(guard, &window);
    // After the window opened the log, which notes every file removed.
    removeAbandonedJobFiles();
    window.show();
    return QApplication::exec();
}
