#include "appresources.h"
#include "datafolder.h"
#include "mainwindow.h"
#include "singleinstanceguard.h"
#include "startup.h"

#include <QApplication>

namespace {

constexpr char instanceKey[] = "AOT_MWOFV_RI_QT_IMC_BG";

} // namespace

int main(int argc, char *argv[])
{
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    initAppResources();
    const QString startupFile = startupFilePath(QApplication::arguments());

    applySavedLanguage();
    useUtf8LocaleCodec();

    SingleInstanceGuard guard(QString::fromLatin1(instanceKey));
    if (!guard.tryAcquire()) {
        showAlreadyRunningWarning();
        return 0;
    }

    createDataFolders();
    setApplicationFont();

    MainWindow window(startupFile);
    window.show();
    return QApplication::exec();
}
