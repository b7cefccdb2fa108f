/*
 * Runs the main window's menu commands on a real window whose dialogs, prompts and Word job are
 * scripted, and checks what they pass on. A test opens a window, on a generated file or on none,
 * puts its recorders in place, calls a command slot and compares what was recorded: dialogs run,
 * files asked for, printer log lines, noted rows or undo counts. The log recorder is global state
 * shared with openWindow, and the scripted job runs against semaphores that the test releases.
 * cleanup undoes this in a fixed order: gate, window, script, message handler.
 */
#include "appresources.h"
#include "datafolder.h"
#include "datatablewidget.h"
#include "focusindex.h"
#include "mainwindow.h"
#include "printeroperation.h"
#include "printerpreviewdialog.h"
#include "progressdialog.h"
#include "recordingprompts.h"
#include "scratchfolder.h"
#include "scriptedwindow.h"
#include "scriptedwordjob.h"
#include "settings.h"
#include "showcqwavedatawidget.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

QStringList g_logLines;
// The handler that openWindow found in place, to which recordMessage passes messages on. If
// recordMessage were itself still installed at that moment, it would be stored here and call
// itself without end, so cleanup uninstalls it before the next window opens.
QtMessageHandler g_windowHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_logLines.append(message);
    if (g_windowHandler)
        g_windowHandler(type, context, message);
}

// Matches the text anywhere in a line, so a prefix put before the class name does not hide a
// printer message.
QStringList printerLines()
{
    return g_logLines.filter(QStringLiteral("PrinterOperation::"));
}

// Counts what it was asked to do, so that undo and redo can be seen.
class CountingCommand : public QUndoCommand
{
public:
    // The counters belong to the caller. They are touched in undo and redo but not on destruction,
    // so the stack may delete the command after the test's local counters have gone.
    CountingCommand(int *undos, int *redos)
        : m_undos(undos)
        , m_redos(redos)
    {
    }
    void undo() override { ++*m_undos; }
    void redo() override { ++*m_redos; }

private:
    int *m_undos;
    int *m_redos;
};

} // namespace

// The copy commands note rows of the open file; the other commands of this
// group hand their work to the print controller, the undo stack or a dialog.
class TestForwardedCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, and init and cleanup around each data row, not just around
    // each test function. A row therefore starts with no window and no script.
    void initTestCase();
    void init();
    void cleanup();

    void reportCommandsReachThePrinter_data();
    void reportCommandsReachThePrinter();
    void closingWaitsForTheReportBeingWritten_data();
    void closingWaitsForTheReportBeingWritten();
    void dialogsAreRun_data();
    void dialogsAreRun();
    void openToolDialogIsNotShownAgain_data();
    void openToolDialogIsNotShownAgain();
    void curveAdjustEnablesSaveWhenAccepted_data();
    void curveAdjustEnablesSaveWhenAccepted();
    void curveLimitsOnlyForTheCrossHoleFileShown_data();
    void curveLimitsOnlyForTheCrossHoleFileShown();
    void copyNotesRowsOfTheFocusedSection();
    void copyWithoutRowsNotesNothing();
    void undoAndRedoReachTheStack();

private:
    QString generate(const QString &name, GeneratorOptions::Kind kind, int standard = 0) const;
    void openWindow(const QString &fileName);

    QTemporaryDir m_scratch;
    // Members are destroyed in reverse order of declaration, which would take the script before
    // the window. That is why cleanup resets both by hand, window first.
    std::unique_ptr<MainWindow> m_window;
    ScriptedDialogs *m_dialogs = nullptr; // owned by m_window
    // What the scripted report jobs of a test do; outlives the window.
    std::unique_ptr<JobScript> m_script;
};

void TestForwardedCommands::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    // Reached once the folder is known to be valid: a failed QVERIFY leaves initTestCase, and Qt
    // Test then skips the test functions.
    useScratchFolder(m_scratch);
}

void TestForwardedCommands::init()
{
    g_logLines.clear();
}

// Also runs after a failed check, so it cannot assume how far the test came. Releasing the gate
// once more after the job has passed it merely leaves an unused permit.
void TestForwardedCommands::cleanup()
{
    // A job still waiting for its script ends before the window goes.
    if (m_script)
        m_script->proceed.release();
    // The window goes before the script, because the Word engine factory set on its preview dialog
    // holds a reference to the script. The recorder is still installed here, so messages logged
    // while the window closes have a handler.
    m_window.reset();
    m_script.reset();
    // Null brings back Qt's default handler, not the one kept in g_windowHandler, which may have
    // belonged to the window just destroyed.
    qInstallMessageHandler(nullptr);
    g_windowHandler = nullptr;
}

// Writes an analysed file into the scratch folder and returns its path, or an empty string when
// writing failed. A name used before refers to the same path, so tests that need several files at
// once must give different names.
QString TestForwardedCommands::generate(const QString &name, GeneratorOptions::Kind kind, int standard) const
{
    GeneratorOptions options;
    options.kind = kind;
    options.analysed = true;
    options.points = 8;
    options.standard = standard;
    const QString path = m_scratch.filePath(name);
    return TmuGenerator(options).write(path) ? path : QString();
}

void TestForwardedCommands::openWindow(const QString &fileName)
{
    m_window = openScriptedWindow(fileName, &m_dialogs);
    // Installed after the window has opened, so that recordMessage sits in front of any handler
    // set during opening and start-up messages are not recorded.
    g_windowHandler = qInstallMessageHandler(recordMessage);
    g_logLines.clear();
}

// Slot, the file open (none, or a generated file of a kind and standard)
// and what the print controller asked: a window it ran, the print dialog, the
// output file it proposed, or a log line; an empty request: nothing at all.
void TestForwardedCommands::reportCommandsReachThePrinter_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("kind"); // -1: no file
    QTest::addColumn<int>("standard");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("templateName");

    QTest::newRow("print setup") << QByteArray("on_actionFilePrintSetup_triggered") << -1 << 0
                                 << "window PrinterSetupDialog" << QString();
    QTest::newRow("preview") << QByteArray("on_actionFilePrintPreview_triggered") << -1 << 0
                             << "window QPrintPreviewDialog" << QString();
    QTest::newRow("print") << QByteArray("on_actionFilePrint_triggered") << -1 << 0 << "print dialog" << QString();
    QTest::newRow("image") << QByteArray("on_actionFileExportToImage_triggered") << int(GeneratorOptions::CrossHole)
                           << 0 << "save report0.png" << QString();
    QTest::newRow("word, cross-hole") << QByteArray("on_actionFileExportToWord_triggered")
                                      << int(GeneratorOptions::CrossHole) << 0 << "save report0.docx" << QString();
    QTest::newRow("word, CECS02-2005") << QByteArray("on_actionFileExportToWord_triggered")
                                       << int(GeneratorOptions::Strength) << 0 << "save report0.docx"
                                       << "hvr_strength_CECS2005.dot";
    // The proposed name follows the open file: standard 1 generates report1.tmu, hence
    // report1.docx. The same number selects the 2020 template, where 0 selects the 2005 one.
    QTest::newRow("word, CECS02-2020") << QByteArray("on_actionFileExportToWord_triggered")
                                       << int(GeneratorOptions::Strength) << 1 << "save report1.docx"
                                       << "hvr_strength_CECS2020.dot";
    QTest::newRow("excel, single-hole") << QByteArray("on_actionFileExportToExcel_triggered")
                                        << int(GeneratorOptions::SingleHole) << 0 << "save report0.xlsx" << QString();
    QTest::newRow("excel, strength") << QByteArray("on_actionFileExportToExcel_triggered")
                                     << int(GeneratorOptions::Strength) << 0 << "save report0.xlsx" << QString();
    // The empty request means that the command must leave no trace: no prompt and no printer log
    // line.
    QTest::newRow("excel, cross-hole") << QByteArray("on_actionFileExportToExcel_triggered")
                                       << int(GeneratorOptions::CrossHole) << 0 << QString() << QString();
}

void TestForwardedCommands::reportCommandsReachThePrinter()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, kind);
    QFETCH(int, standard);
    QFETCH(QString, request);
    QFETCH(QString, templateName);

    const QString file = kind < 0 ? QString()
                                  : generate(QStringLiteral("report%1.tmu").arg(standard),
                                             GeneratorOptions::Kind(kind), standard);
    openWindow(file);
    PrinterOperation *printer = m_window->printController();
    QVERIFY(printer);
    // A page chosen in the print setup, as opening a new file chooses one.
    if (const FileHeaderPtr header = printer->fileHeader())
        header->setPrintCurve(1);
    // The printer takes ownership of the prompts; the plain pointer is kept to script and read
    // them, and is good while the printer holds them.
    auto owned = std::make_unique<RecordingPrompts>();
    RecordingPrompts *prompts = owned.get();
    printer->setPrompts(std::move(owned));
    // The strength Word report goes on to its job, so that its template is known.
    if (!templateName.isEmpty())
        prompts->filesToSave = QStringList{m_scratch.filePath(QStringLiteral("strength.docx"))};
    // Called by name so that one test body serves the whole table. The result is false if no such
    // slot exists, and the call is direct within one thread, so the requests are complete when it
    // returns.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot.constData()));

    QStringList seen;
    // Keeps the first three colon-separated fields: a line such as "PrinterOperation::print: text"
    // splits into "PrinterOperation", "", "print" and " text", and becomes "log
    // PrinterOperation::print". No row expects a log entry, so a line logged by the printer fails
    // the comparison and shows where it came from.
    for (const QString &line : printerLines())
        seen.append("log " + line.section(':', 0, 2));
    seen += prompts->requests();
    // An empty request must become an empty list; a list holding one empty string would not equal
    // it.
    const QStringList expected = request.isEmpty() ? QStringList() : QStringList{request};
    QCOMPARE(seen, expected);
    if (!templateName.isEmpty())
        QCOMPARE(printer->previewDialog()->templateFile(), QCoreApplication::applicationDirPath() + '/' + templateName);
    // The single-hole kind appears in the table with the Excel command alone, so the kind is
    // enough here. Strength files are also exported to Word, which is why the next check looks at
    // the slot as well.
    if (kind == GeneratorOptions::SingleHole)
        QCOMPARE(printer->excelHeaderLabels(), m_window->findChild<ShowDkWaveDataWidget *>()->tableHeaderLabels());
    if (kind == GeneratorOptions::Strength && slot.contains("Excel"))
        QCOMPARE(printer->excelHeaderLabels(), m_window->findChild<ShowCqWaveDataWidget *>()->exportTableData());
}

void TestForwardedCommands::closingWaitsForTheReportBeingWritten_data()
{
    QTest::addColumn<bool>("exitCommand"); // File > Exit, or the window's close button
    QTest::addColumn<bool>("callOff");

    QTest::newRow("close button, waits") << false << false;
    QTest::newRow("close button, called off") << false << true;
    QTest::newRow("exit, waits") << true << false;
    QTest::newRow("exit, called off") << true << true;
}

// A Word report being written when the program is asked to close: the
// progress window shows the wait, and the program closes once the document
// is written, or stays when the user calls the closing off.
void TestForwardedCommands::closingWaitsForTheReportBeingWritten()
{
    QFETCH(bool, exitCommand);
    QFETCH(bool, callOff);
    constexpr int jobTimeoutMs = 20000;
    // Any value but 0 would do: exec() returning 0 is read as the program having quit.
    constexpr int notQuit = 7;

    openWindow(QString());
    PrinterOperation *printer = m_window->printController();
    m_script = std::make_unique<JobScript>();
    JobScript &script = *m_script;
    // Holds the job at its gate until proceed is released, so the report is certain to be
    // unfinished when closing is asked for.
    script.gated = true;
    printer->previewDialog()->setWordEngineFactory([&script] { return new ScriptedWordJob(&script); });
    auto owned = std::make_unique<RecordingPrompts>();
    RecordingPrompts *prompts = owned.get();
    printer->setPrompts(std::move(owned));
    // The flags become digits, for example closing01.docx for the close button called off. With a
    // path per row, a document from an earlier row cannot satisfy the existence check.
    const QString path = m_scratch.filePath(QStringLiteral("closing%1%2.docx").arg(exitCommand).arg(callOff));
    prompts->filesToSave = QStringList{path};
    m_window->on_actionFileExportToWord_triggered();
    // Waits until the job has begun; a close request sent earlier might find no report in
    // progress.
    QVERIFY(script.started.tryAcquire(1, jobTimeoutMs));
    // Plays the user once the progress window is run: either rejects it, or lets the job finish
    // and waits for the window to end by itself.
    prompts->onDialog = [&script, callOff](QDialog *dialog) {
        if (callOff) {
            dialog->reject();
            return;
        }
        // The spy is set up before the gate opens, so the finished signal cannot slip by. Its wait
        // runs an event loop, in which the end of the job can be handled. A failed QVERIFY here
        // leaves the lambda, not the test.
        QSignalSpy ended(dialog, &QDialog::finished);
        script.proceed.release();
        QVERIFY(ended.wait(jobTimeoutMs));
    };

    bool closed = false;
    if (exitCommand) {
        // Ends the event loop when Exit did not.
        QTimer notQuitting;
        notQuitting.setSingleShot(true);
        connect(&notQuitting, &QTimer::timeout, [] { QCoreApplication::exit(notQuit); });
        // Without this, closing the last window could end the loop with 0 and pass for a quit by
        // the Exit command.
        QApplication::setQuitOnLastWindowClosed(false);
        // Runs once exec() has started, since quitting has no effect before that. The fallback
        // timer starts after Exit returns, so time spent in the progress window does not count: a
        // real quit gives 0, otherwise 7 comes 100 ms later.
        QTimer::singleShot(0, m_window.get(), [this, &notQuitting] {
            m_window->on_actionFileExit_triggered();
            notQuitting.start(100);
        });
        closed = QCoreApplication::exec() == 0;
        notQuitting.stop();
    } else {
        // A close event starts out accepted, and a window that wants to stay open ignores it.
        // Sending it directly gives the answer at once, without an event loop.
        QCloseEvent event;
        QCoreApplication::sendEvent(m_window.get(), &event);
        closed = event.isAccepted();
    }

    QCOMPARE(prompts->dialogs, QStringList{QStringLiteral("ProgressDialog")});
    QCOMPARE(closed, !callOff);
    // After a call-off the job is still held at its gate, so there is no document yet and the
    // progress window stays visible. cleanup then lets the job end.
    QCOMPARE(QFile::exists(path), !callOff);
    QCOMPARE(printer->progressDialog()->isVisible(), callOff);
}

void TestForwardedCommands::dialogsAreRun_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("dialogClass");

    QTest::newRow("about") << QByteArray("on_actionAbout_triggered") << QByteArray("ShowAboutDialog");
    QTest::newRow("depth correction") << QByteArray("on_actionToolDepthAmend_triggered")
                                      << QByteArray("HvrDepthAmendDlg");
    QTest::newRow("repair") << QByteArray("on_activeToolRepair_triggered") << QByteArray("HvrFileRepairDlg");
    QTest::newRow("split") << QByteArray("on_activeToolFileSplit_triggered") << QByteArray("HvrFileSplitDlg");
}

void TestForwardedCommands::dialogsAreRun()
{
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, dialogClass);

    openWindow(QString());
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot.constData()));
    // Compares the whole list, so a second dialog would fail as well as a wrong one.
    QCOMPARE(m_dialogs->shown, QStringList{QString::fromLatin1(dialogClass)});
}

void TestForwardedCommands::openToolDialogIsNotShownAgain_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("dialogClass");

    QTest::newRow("repair") << QByteArray("on_activeToolRepair_triggered") << QByteArray("HvrFileRepairDlg");
    QTest::newRow("split") << QByteArray("on_activeToolFileSplit_triggered") << QByteArray("HvrFileSplitDlg");
}

void TestForwardedCommands::openToolDialogIsNotShownAgain()
{
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, dialogClass);

    openWindow(QString());
    QDialog *open = nullptr;
    for (QDialog *dialog : m_window->toolDialogs()) {
        // The QByteArray operand makes this a comparison of text, not of pointers.
        if (dialog->metaObject()->className() == dialogClass)
            open = dialog;
    }
    QVERIFY(open);
    open->show();
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot.constData()));
    // The dialog was shown directly by the test, not through the scripted dialogs, so an entry
    // here could come from the command alone.
    QVERIFY(m_dialogs->shown.isEmpty());
    QVERIFY(open->isVisible());
    open->hide();
}

void TestForwardedCommands::curveAdjustEnablesSaveWhenAccepted_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("saveEnabled");

    QTest::newRow("accepted") << true << true << true << true;
    QTest::newRow("cancelled") << true << false << true << false;
    // The answer queued in this row stays unused, because without a file the command must not get
    // as far as a dialog.
    QTest::newRow("no file: not shown") << false << true << false << false;
}

void TestForwardedCommands::curveAdjustEnablesSaveWhenAccepted()
{
    QFETCH(bool, withFile);
    QFETCH(bool, accept);
    QFETCH(bool, shown);
    QFETCH(bool, saveEnabled);

    openWindow(withFile ? generate(QStringLiteral("curves.tmu"), GeneratorOptions::CrossHole) : QString());
    QAction *save = m_window->findChild<QAction *>(QStringLiteral("actionFileSave"), Qt::FindDirectChildrenOnly);
    // Save has to start disabled, or the final check could not tell whether accepting the dialog
    // enabled it.
    QVERIFY(!save->isEnabled());

    // Accepted as the user does, by OK, which marks the header.
    if (accept)
        m_dialogs->answers << [](QDialog *dialog) {
            dialog->findChild<QPushButton *>(QStringLiteral("btnConfirm"))->click();
        };
    else
        m_dialogs->reject();
    m_window->on_activeToolCurveAdjust_triggered();
    QCOMPARE(m_dialogs->shown.size(), shown ? 1 : 0);
    QCOMPARE(save->isEnabled(), saveEnabled);
}

// The last kind decides, as that file is the one shown: cross-hole, strength, cross-hole gives
// enabled, while cross-hole followed by strength does not, although a cross-hole file was opened
// before.
void TestForwardedCommands::curveLimitsOnlyForTheCrossHoleFileShown_data()
{
    QTest::addColumn<QVector<int>>("kinds"); // of the files opened, in order
    QTest::addColumn<bool>("enabled");

    const int crossHole = GeneratorOptions::CrossHole;
    const int singleHole = GeneratorOptions::SingleHole;
    const int strength = GeneratorOptions::Strength;
    QTest::newRow("cross-hole") << QVector<int>{crossHole} << true;
    QTest::newRow("single-hole after cross-hole") << QVector<int>{crossHole, singleHole} << false;
    QTest::newRow("strength after cross-hole") << QVector<int>{crossHole, strength} << false;
    QTest::newRow("single-hole alone") << QVector<int>{singleHole} << false;
    QTest::newRow("cross-hole again") << QVector<int>{crossHole, strength, crossHole} << true;
}

// Only cross-hole files have curve limits: with another kind of file shown
// the command is greyed and changes nothing, neither the file shown nor the
// hidden cross-hole page's.
void TestForwardedCommands::curveLimitsOnlyForTheCrossHoleFileShown()
{
    QFETCH(QVector<int>, kinds);
    QFETCH(bool, enabled);

    ScriptedPrompts *prompts = nullptr;
    QStringList files;
    // The index keeps files of the same kind apart: in the row that opens cross-hole twice, the
    // names differ in 0 and 2.
    for (int i = 0; i < kinds.size(); ++i)
        files << generate(QStringLiteral("kind-%1-%2.tmu").arg(i).arg(kinds.at(i)), GeneratorOptions::Kind(kinds.at(i)));
    // Opened without openWindow, because the prompts are needed to name the later files. takeFirst
    // removes the first file from the list, leaving the loop those still to open.
    m_window = openScriptedWindow(files.takeFirst(), &m_dialogs, &prompts);
    for (const QString &file : qAsConst(files)) {
        prompts->filesToOpen << file;
        m_window->on_actionFileOpen_triggered();
    }
    QAction *curves = m_window->findChild<QAction *>(QStringLiteral("activeToolCurveAdjust"), Qt::FindDirectChildrenOnly);
    QAction *save = m_window->findChild<QAction *>(QStringLiteral("actionFileSave"), Qt::FindDirectChildrenOnly);
    QCOMPARE(curves->isEnabled(), enabled);
    QVERIFY(!save->isEnabled());

    // One answer for each of the two calls below. The command is tried through its action and then
    // by calling the slot, which bypasses the greyed state, so the slot itself must refuse when
    // another kind is shown.
    for (int run = 0; run < 2; ++run) {
        m_dialogs->answers << [](QDialog *dialog) {
            dialog->findChild<QPushButton *>(QStringLiteral("btnConfirm"))->click();
        };
    }
    curves->trigger();
    m_window->on_activeToolCurveAdjust_triggered();
    QCOMPARE(m_dialogs->shown.size(), enabled ? 2 : 0);
    QCOMPARE(save->isEnabled(), enabled);
}

void TestForwardedCommands::copyNotesRowsOfTheFocusedSection()
{
    openWindow(generate(QStringLiteral("copy.tmu"), GeneratorOptions::CrossHole));
    auto *page = m_window->findChild<ShowHvrWaveDataWidget *>();
    auto *table = page->findChild<DataTableWidget *>();
    QVERIFY(table->rowCount() > 5);
    page->setFocusWaveIndex(focusIndexOf(2, 0));
    // setRangeSelected adds to the selection, so what opening or focusing selected has to go
    // first. Rows 2 to 4 then form one block, which the row count check above guarantees to exist.
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(2, 0, 4, table->columnCount() - 1), true);

    m_window->on_actionEditCopy_triggered();
    ClipboardInfo copied = m_window->clipboardInfo();
    QCOMPARE(copied.sectionIndex, 2);
    QCOMPARE(copied.topRow, 2);
    QCOMPARE(copied.bottomRow, 4);
    QVERIFY(!copied.isWholeSection);
    // Copying moves on to the last copied row: 4 becomes current, and if a selection remains, its
    // first range begins there.
    QVERIFY(table->selectedRanges().isEmpty() || table->selectedRanges().first().topRow() == 4);
    QCOMPARE(table->currentRow(), 4);

    m_window->on_actionEditSectionCopy_triggered();
    copied = m_window->clipboardInfo();
    QCOMPARE(copied.sectionIndex, 2);
    // A whole-section copy carries no row range; the flag and the section index say what was
    // copied.
    QCOMPARE(copied.topRow, NO_VALUE);
    QCOMPARE(copied.bottomRow, NO_VALUE);
    QVERIFY(copied.isWholeSection);

    m_window->on_actionEditCopy_triggered();
    copied = m_window->clipboardInfo();
    // With row 4 left as the current one, a plain copy now notes 4 to 4 and clears the
    // whole-section flag set before.
    QCOMPARE(copied.topRow, 4);
    QCOMPARE(copied.bottomRow, 4);
    QVERIFY(!copied.isWholeSection);
}

void TestForwardedCommands::copyWithoutRowsNotesNothing()
{
    openWindow(QString());
    m_window->on_actionEditCopy_triggered();
    const ClipboardInfo copied = m_window->clipboardInfo();
    QCOMPARE(copied.sectionIndex, NO_VALUE);
    QCOMPARE(copied.topRow, NO_VALUE);
    QCOMPARE(copied.bottomRow, NO_VALUE);
}

void TestForwardedCommands::undoAndRedoReachTheStack()
{
    openWindow(QString());
    int undos = 0;
    int redos = 0;
    // The stack takes ownership of the command and runs its redo at once on push. The redo count
    // is therefore 1 before any command slot is called, and 2 after undo and redo.
    m_window->findChild<QUndoStack *>()->push(new CountingCommand(&undos, &redos));
    QCOMPARE(redos, 1);
    m_window->on_actionEditUndo_triggered();
    QCOMPARE(undos, 1);
    m_window->on_actionEditRedo_triggered();
    QCOMPARE(redos, 2);
}

// The test class is defined in a source file and uses Q_OBJECT, so its moc output has to be
// included below, after the class is complete.
QTEST_MAIN(TestForwardedCommands)
#include "tst_forwardedcommands.moc"
