// programdriver <file> <output.docx> [language]
//
// Starts as the program does, from wherever it is copied to, and prints the
// settings it found ("language=..." and "folder=..." lines). It then opens
// the main window on the file, switches to the language when one is given,
// and writes the strength Word report to the output through the print
// controller. Exit codes: 0 report written, 1 report failed, 2 usage.
#include "appresources.h"
#include "datafolder.h"
#include "mainwindow.h"
#include "printeroperation.h"
#include "printerpreviewdialog.h"
#include "recordingprompts.h"
#include "scripteddialogs.h"
#include "scriptedprompts.h"
#include "settings.h"
#include "startup.h"

#include <QApplication>
#include <QFileInfo>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

constexpr int reportTimeoutMs = 60000;

bool writeStrengthReport(MainWindow *window, const QString &output)
{
    PrinterOperation *printer = window->printController();
    auto prompts = std::make_unique<RecordingPrompts>();
    prompts->filesToSave = QStringList{output};
    printer->setPrompts(std::move(prompts));
    int result = -1;
    QObject::connect(printer->previewDialog(), &PrinterPreviewDialog::progressPrompt, window, [&result](int code) {
        if (code <= 1)
            result = code;
    });
    QMetaObject::invokeMethod(window, "on_actionFileExportToWord_triggered");
    return QTest::qWaitFor([&result] { return result >= 0; }, reportTimeoutMs) && result == 1
            && QFileInfo(output).isFile();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3 && arguments.size() != 4)
        return 2;
    nameApplication();
    initAppResources();
    applySavedLanguage();
    useUtf8LocaleCodec();
    createDataFolders();
    std::printf("language=%s\nfolder=%s\n", qPrintable(getLanguage()), qPrintable(getLastOpenFilePath()));
    std::fflush(stdout);

    MainWindow window(arguments.at(1), std::make_unique<ScriptedPrompts>(), std::make_unique<ScriptedDialogs>());
    if (arguments.size() == 4)
        window.switchLanguage(arguments.at(3));
    return writeStrengthReport(&window, arguments.at(2)) ? 0 : 1;
}
