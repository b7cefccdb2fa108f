/*
 * Runs PrinterOperation through its exports, printing, preview, print setup and closing, with no
 * user at the dialogs. RecordingPrompts answers in the user's place and records what was asked,
 * and JobScript steers the scripted Word jobs: it can hold them at a gate, slow them or make them
 * fail. A typical test builds a controller with newPrinter(), feeds it a file, lines up the
 * answers, invokes a slot and waits for the progress prompt before it compares what was asked,
 * written and opened. The answers have to be lined up before the slot is invoked, because the
 * controller asks from there.
 */
#include "filesizelimit.h"
#include "officepackage.h"
#include "openfile.h"
#include "printeroperation.h"
#include "printerpreviewdialog.h"
#include "printersetupdialog.h"
#include "progressdialog.h"
#include "recordingprompts.h"
#include "scriptedwordjob.h"
#include "settings.h"
#include "smalldisk.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QDir>
#include <QScopeGuard>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int JobTimeoutMs = 20000;

// What the progress dialog shows.
struct ProgressView
{
    int bar;
    QString percent;
    // Empty while an export runs; at its end it holds the success or failure text, and while the
    // program waits to close, the waiting text.
    QString prompt;
    bool visible;
};

// Reads the widgets and not the state of the controller, so the tests see what a user would. The
// bar is found by type and the labels by object name; a renamed label makes findChild() return
// null and the read crash.
ProgressView progressView(const PrinterOperation &printer)
{
    const ProgressDialog *dialog = printer.progressDialog();
    return {dialog->findChild<QProgressBar *>()->value(), dialog->findChild<QLabel *>("labelProgress")->text(),
            dialog->findChild<QLabel *>("labelPrompt")->text(), dialog->isVisible()};
}

// True after success and after failure alike, so callers compare the prompt next. It does not
// wait: the caller has to poll it with a QTRY macro, whose event loop lets the end of the job
// reach the window.
bool jobEnded(const PrinterOperation &printer)
{
    return !progressView(printer).prompt.isEmpty();
}

// slot is a normalized signature; the strength Word report takes a template.
bool invokeExport(PrinterOperation *printer, const QByteArray &slot)
{
    // indexOfSlot() wants the full signature, such as "onOutputWordCilcked()". For an unknown one
    // it gives -1, method() then an invalid method, and invoke() returns false, which the callers'
    // QVERIFY catches.
    const QMetaMethod method = printer->metaObject()->method(printer->metaObject()->indexOfSlot(slot.constData()));
    return slot.contains("QString") ? method.invoke(printer, Q_ARG(QString, QStringLiteral("/t/strength.dot")))
                                    : method.invoke(printer);
}

// Gives an empty array for a missing or unreadable file as well as for an empty one, so compare it
// with known content to prove that a file is there.
QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// One object serves all tests, so its members live across them; init() renews the script and the
// global switches before each row. A slot ending in _data fills the rows for the test of the same
// name.
class TestPrinterOperation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pointsKeepThePageOrder();
    void reportsFollowTheOpenFile();
    void exportProposesTheDataFileName_data();
    void exportProposesTheDataFileName();
    void exportWithoutFileStartsInTheLastUsedFolder();
    void progressDialogFollowsTheCodes_data();
    void progressDialogFollowsTheCodes();
    void finishedDocumentsAreOpened_data();
    void finishedDocumentsAreOpened();
    void reportJobsWriteTheirOutputs_data();
    void reportJobsWriteTheirOutputs();
    void existingPageImagesAreAskedAbout_data();
    void existingPageImagesAreAskedAbout();
    void documentOfTheCompletedNameIsAskedAbout_data();
    void documentOfTheCompletedNameIsAskedAbout();
    void failedJobStaysUntilTheNextExport();
    void failedExportNamesTheCause_data();
    void failedExportNamesTheCause();
    void exportsStartedBackToBackOpenTheirOwnOutputs();
    void jobWorksOnWhatItWasStartedWith_data();
    void jobWorksOnWhatItWasStartedWith();
    void closingLetsTheRunningJobFinishItsDocument();
    void progressWindowStaysBelowLaterBoxes();
    void closingWaitsForTheRunningExport_data();
    void closingWaitsForTheRunningExport();
    void setupDialogRequestsReachTheController_data();
    void setupDialogRequestsReachTheController();
    void withoutAChosenPageNothingIsWritten_data();
    void withoutAChosenPageNothingIsWritten();

private:
    // A controller that asks prompts and whose Word and image jobs run on
    // scripted engines, or on the report engines of the program.
    std::unique_ptr<PrinterOperation> newPrinter(bool scriptedJobs = true);
    void feedSingleHoleFile(PrinterOperation *printer, int points);

    // Shared by all tests and rows, so files of earlier rows are still in it. Tests that need a
    // name to be free use a QTemporaryDir of their own or remove the file first.
    QTemporaryDir m_dir;
    // Not owned: it points into the controller newPrinter() made last and is valid only as long as
    // that controller lives.
    RecordingPrompts *m_prompts = nullptr;
    // Owned here and handed to the scripted jobs as a plain pointer, so it has to outlive the
    // controllers. It does, since they are locals of the tests and the script is replaced in
    // init().
    std::unique_ptr<JobScript> m_script;
};

// Qt Test calls this before every row. A new script drops gates, failure flags and semaphore
// permits left by the row before; the two switches are global settings that some tests turn on and
// do not turn back.
void TestPrinterOperation::init()
{
    m_script = std::make_unique<JobScript>();
    setSplitSection(false);
    setSingleHoleMode(false);
}

// The test's controller is gone by now, and the prompts it owned with it, so the pointer would
// dangle.
void TestPrinterOperation::cleanup()
{
    m_prompts = nullptr;
}

std::unique_ptr<PrinterOperation> TestPrinterOperation::newPrinter(bool scriptedJobs)
{
    auto prompts = std::make_unique<RecordingPrompts>();
    // Taken before the move, which leaves prompts null.
    m_prompts = prompts.get();
    auto printer = std::make_unique<PrinterOperation>(std::move(prompts));
    // The factory captures the script's address rather than this, so an engine works with the
    // script that was current when its controller was built.
    JobScript *script = m_script.get();
    if (scriptedJobs)
        printer->previewDialog()->setWordEngineFactory([script] { return new ScriptedWordJob(script); });
    // Defaults behind the proposals in the rows: this folder and P12.tmu lead to P12.docx,
    // P12.xlsx or P12.png. Tests of other names set them again.
    printer->setDataDir(m_dir.path());
    printer->setDataFileName(QStringLiteral("P12.tmu"));
    return printer;
}

void TestPrinterOperation::feedSingleHoleFile(PrinterOperation *printer, int points)
{
    GeneratorOptions options;
    options.kind = GeneratorOptions::SingleHole;
    options.analysed = true;
    options.points = points;
    auto header = FileHeaderPtr::create();
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> records;
    // The generator fills header, wave groups and records together; the groups are dropped here,
    // since the controller is fed the analysed records alone.
    TmuGenerator(options).build(header.data(), &groups, &records);
    header->setPrintCurve(1); // as opening a file chooses
    // addWaveData() adds to the list that is there, so without this a second feed would mix two
    // files.
    printer->clearWaveData();
    printer->setFileHeader(header);
    // Each record goes in front of the list, so the controller ends with the last record first.
    for (const WaveAnalyzeInfoPtr &record : records)
        printer->addWaveData(record);
    printer->setExcelHeaderLabels({"测点序号", "深度(m)", "L1(mm)", "T1(μs)", "L2(mm)", "T2(μs)", "T(μs)", "Vp(km/s)"});
}

void TestPrinterOperation::pointsKeepThePageOrder()
{
    PrinterOperation printer;
    auto first = WaveAnalyzeInfoPtr::create();
    auto second = WaveAnalyzeInfoPtr::create();

    // Cross-hole and single-hole points arrive in file order and are put in front.
    printer.addWaveData(first);
    printer.addWaveData(second);
    QCOMPARE(printer.waveData(), (QList<WaveAnalyzeInfoPtr>{second, first}));

    // Strength regions are appended to their own list.
    printer.clearWaveData();
    printer.addStrWaveData(first);
    printer.addStrWaveData(second);
    QCOMPARE(printer.strWaveData(), (QList<WaveAnalyzeInfoPtr>{first, second}));
    QVERIFY(printer.waveData().isEmpty());

    printer.setWaveData({second});
    QCOMPARE(printer.waveData(), QList<WaveAnalyzeInfoPtr>{second});
}

// A file shown is read as it changes; a file of the other kind shows its
// header and none of its records, and keeps them.
void TestPrinterOperation::reportsFollowTheOpenFile()
{
    PrinterOperation printer;
    OpenFile points(FileKind::SingleHole);
    points.setFolder(m_dir.path());
    points.setPath(m_dir.filePath(QStringLiteral("K7.tmu")));
    const auto header = FileHeaderPtr::create();
    points.setHeader(header);
    // Set before the file has any points, so the record set below has to arrive through the file's
    // change and not through this call.
    printer.setOpenFile(&points);
    const auto point = WaveAnalyzeInfoPtr::create();
    points.setPoints({point});
    QCOMPARE(printer.waveData(), QList<WaveAnalyzeInfoPtr>{point});
    QCOMPARE(printer.fileHeader(), header);
    QCOMPARE(printer.dataDir(), m_dir.path());
    QCOMPARE(printer.dataFileName(), points.path());

    OpenFile regions(FileKind::Strength);
    regions.setPath(m_dir.filePath(QStringLiteral("C2.tmu")));
    const auto region = WaveAnalyzeInfoPtr::create();
    regions.setPoints({region});
    printer.setOpenFile(&regions);
    QCOMPARE(printer.strWaveData(), QList<WaveAnalyzeInfoPtr>{region});
    QVERIFY(printer.waveData().isEmpty());
    // regions was given no header, so the controller still shows the one of the first file.
    QCOMPARE(printer.fileHeader(), header);
    QCOMPARE(printer.dataFileName(), regions.path());
    QCOMPARE(points.points(), QList<WaveAnalyzeInfoPtr>{point});
}

void TestPrinterOperation::exportProposesTheDataFileName_data()
{
    // With parentheses and argument types, as invokeExport() looks slots up by signature; the
    // tables below that hold bare names go through QMetaObject::invokeMethod() instead.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("dataFile");
    QTest::addColumn<QString>("proposedName");
    QTest::addColumn<QString>("filter");

    QTest::newRow("word") << QByteArray("onOutputWordCilcked()") << "P12.tmu" << "P12.docx" << "Word文件(*.docx)";
    QTest::newRow("strength word") << QByteArray("onOutputStrWordCilcked(QString)") << "P12.tmu" << "P12.docx"
                                   << "Word文件(*.docx)";
    QTest::newRow("excel") << QByteArray("onOutputExcelCilcked()") << "P12.tmu" << "P12.xlsx" << "EXCEL (*.xlsx)";
    QTest::newRow("strength excel") << QByteArray("onOutputStrExcelCilcked()") << "P12.tmu" << "P12.xlsx"
                                    << "EXCEL (*.xlsx)";
    QTest::newRow("images") << QByteArray("onOutputImageCilcked()") << "P12.tmu" << "P12.png"
                            << "保存png图片文件(*.png)";
    // Just the last suffix is exchanged: ZK12.1.tmu becomes ZK12.1.docx, where cutting at the
    // first dot would give ZK12.docx.
    QTest::newRow("word, dots in the name") << QByteArray("onOutputWordCilcked()") << "ZK12.1.tmu" << "ZK12.1.docx"
                                            << "Word文件(*.docx)";
    QTest::newRow("images, dots in the name") << QByteArray("onOutputImageCilcked()") << "P3.2024-08-02.tmu"
                                              << "P3.2024-08-02.png" << "保存png图片文件(*.png)";
}

// A cancelled save dialog starts nothing and shows no progress.
void TestPrinterOperation::exportProposesTheDataFileName()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, dataFile);
    QFETCH(QString, proposedName);
    QFETCH(QString, filter);

    auto printer = newPrinter();
    printer->setDataFileName(dataFile);
    // No file name was lined up in filesToSave, so the save dialog counts as cancelled.
    QVERIFY(invokeExport(printer.get(), slot));

    QCOMPARE(m_prompts->proposedSaveNames, QStringList{m_dir.path() + QDir::separator() + proposedName});
    QCOMPARE(m_prompts->saveCaptions, QStringList{QStringLiteral("另存为")});
    QCOMPARE(m_prompts->saveFilters, QStringList{filter});
    QVERIFY(!printer->progressDialog()->isVisible());
    // Matters for the strength Word row, whose slot is passed a template: the cancelled export
    // must not leave it set for a later report.
    QVERIFY(printer->previewDialog()->templateFile().isEmpty());
    // Waits 100 ms for a job start that must not come; a started job would release a permit and
    // fail the test.
    QVERIFY(!m_script->started.tryAcquire(1, 100));
}

// The print setup offers its exports before any file is open.
void TestPrinterOperation::exportWithoutFileStartsInTheLastUsedFolder()
{
    // The settings file is chosen first, so that the folder set below goes to one in the temporary
    // folder.
    setConfigFileName(m_dir.filePath(QStringLiteral("config.ini")));
    const QString folder = m_dir.filePath(QStringLiteral("reports"));
    QVERIFY(QDir().mkpath(folder));
    setLastOpenFilePath(folder);
    auto printer = newPrinter();
    // newPrinter() has set both folder and name; emptied, they leave the last used folder as the
    // start and nothing but the extension as the name.
    printer->setDataDir(QString());
    printer->setDataFileName(QString());

    printer->onOutputWordCilcked();
    QCOMPARE(m_prompts->proposedSaveNames, QStringList{folder + QDir::separator() + QStringLiteral(".docx")});
}

void TestPrinterOperation::progressDialogFollowsTheCodes_data()
{
    // One channel carries progress and outcome: 0 is failure, 1 is success, and the numbers above
    // them up to 100 are percents.
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("visible");

    QTest::newRow("percents move the bar") << QList<int>{10, 30, 31, 47} << 47 << "47%" << "" << true;
    // 30 and 80 move the bar; 75 and 5 are lower and 101 is out of range, so it stays at 80.
    QTest::newRow("the bar never goes back") << QList<int>{30, 80, 75, 5, 101} << 80 << "80%" << "" << true;
    QTest::newRow("hundred") << QList<int>{90, 100} << 100 << "100%" << "" << true;
    // The 0 is no percent: bar and text keep the 20 reached, and the window stays so that the
    // failure can be read.
    QTest::newRow("failure stays") << QList<int>{20, 0} << 20 << "20%" << "操作失败！" << true;
    QTest::newRow("success goes") << QList<int>{100, 1} << 100 << "100%" << "操作成功！" << false;
}

void TestPrinterOperation::progressDialogFollowsTheCodes()
{
    QFETCH(QList<int>, codes);
    QFETCH(int, bar);
    QFETCH(QString, percent);
    QFETCH(QString, prompt);
    QFETCH(bool, visible);

    auto printer = newPrinter();
    // No export runs here, so the test itself clears the window and shows it, as the start of an
    // export would.
    printer->progressDialog()->reset();
    printer->progressDialog()->show();
    // The host's progress reaches the controller.
    for (int code : codes)
        emit printer->previewDialog()->progressPrompt(code);

    const ProgressView view = progressView(*printer);
    QCOMPARE(view.bar, bar);
    QCOMPARE(view.percent, percent);
    QCOMPARE(view.prompt, prompt);
    QCOMPARE(view.visible, visible);
}

void TestPrinterOperation::finishedDocumentsAreOpened_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("desktopAnswers");

    QTest::newRow("word") << QByteArray("onOutputWordCilcked") << "P12.docx" << true << true;
    // In a url "#" starts the fragment, "?" the query and "%" an escape, so a path parsed as url
    // text would lose its end. QUrl::fromLocalFile() keeps these characters as part of the path.
    QTest::newRow("word, characters that are no path in a url") << QByteArray("onOutputWordCilcked")
                                                                << "P#12 100%?.docx" << true << true;
    QTest::newRow("excel") << QByteArray("onOutputExcelCilcked") << "P12.xlsx" << true << true;
    QTest::newRow("no desktop answers") << QByteArray("onOutputExcelCilcked") << "P12.xlsx" << true << false;
    QTest::newRow("page images are not opened") << QByteArray("onOutputImageCilcked") << "P12.png" << false << true;
}

void TestPrinterOperation::finishedDocumentsAreOpened()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, fileName);
    QFETCH(bool, opened);
    QFETCH(bool, desktopAnswers);

    auto printer = newPrinter();
    feedSingleHoleFile(printer.get(), 5);
    const QString path = m_dir.filePath(fileName);
    m_prompts->filesToSave = QStringList{path};
    m_prompts->desktopAnswers = desktopAnswers;
    // Announced before the export: Qt Test swallows the matching message, and fails the test if it
    // never comes.
    if (!desktopAnswers)
        QTest::ignoreMessage(QtDebugMsg, qPrintable("无法打开输出文件 ... " + path));
    QVERIFY(QMetaObject::invokeMethod(printer.get(), slot.constData()));
    QTRY_VERIFY_WITH_TIMEOUT(jobEnded(*printer), JobTimeoutMs);

    QCOMPARE(progressView(*printer).prompt, QStringLiteral("操作成功！"));
    QVERIFY(!printer->progressDialog()->isVisible());
    QCOMPARE(m_prompts->opened, opened ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>());
    if (opened)
        QVERIFY(OfficePackage(path).isValid());
    // A document nothing opens is said to be written, and where; so are the
    // page images, which are never opened (the file's one page here).
    QStringList said;
    if (opened && !desktopAnswers)
        said << QStringLiteral("提示|文件已写入：\n%1\n本机没有能打开它的程序。").arg(QDir::toNativeSeparators(path));
    if (!opened)
        said << QStringLiteral("提示|已写入图片：\n%1").arg(QDir::toNativeSeparators(m_dir.filePath("P12-曲线图-1.png")));
    QCOMPARE(m_prompts->boxes, said);
}

void TestPrinterOperation::reportJobsWriteTheirOutputs_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("box"); // %1 the folder; empty: none

    QTest::newRow("word") << QByteArray("onOutputWordCilcked") << "K3.docx" << QStringList{"K3.docx"} << true
                          << QString();
    // Pages are numbered on across the kinds: the curve page is 1 and the wave list page 2, each
    // with its kind in the name. For these two images the box gives the count, the folder and the
    // first and last name.
    QTest::newRow("page images") << QByteArray("onOutputImageCilcked") << "K3.png"
                                 << QStringList{"K3-曲线图-1.png", "K3-波列图-2.png"} << false
                                 << "提示|已写入 2 张图片，在文件夹：\n%1\nK3-曲线图-1.png 至 K3-波列图-2.png";
    // A name typed with dots and without the extension is kept whole.
    QTest::newRow("word, typed with dots") << QByteArray("onOutputWordCilcked") << "K3.2" << QStringList{"K3.2.docx"}
                                           << true << QString();
    QTest::newRow("page images, typed with dots")
        << QByteArray("onOutputImageCilcked") << "img_K3.2"
        << QStringList{"img_K3.2-曲线图-1.png", "img_K3.2-波列图-2.png"} << false
        << "提示|已写入 2 张图片，在文件夹：\n%1\nimg_K3.2-曲线图-1.png 至 img_K3.2-波列图-2.png";
}

// The program's own jobs on a single-hole file with its curve and wave-list pages.
void TestPrinterOperation::reportJobsWriteTheirOutputs()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, fileName);
    QFETCH(QStringList, written);
    QFETCH(bool, opened);
    QFETCH(QString, box);

    // A folder of its own, so that a file found below was written by this row and not by one
    // before it.
    QTemporaryDir folder;
    auto printer = newPrinter(false);
    setSingleHoleMode(true);
    feedSingleHoleFile(printer.get(), 6);
    // A reference to the header the controller holds, so the switches take effect on the export
    // started afterwards. The four settings leave two page kinds, hence two images.
    FileHeader &header = *printer->fileHeader();
    header.setPrintCurve(1);
    header.setPrintWaveList(1);
    header.setPrintDataTable(0);
    header.setPrintGrayGraph(0);
    m_prompts->filesToSave = QStringList{folder.filePath(fileName)};
    QVERIFY(QMetaObject::invokeMethod(printer.get(), slot.constData()));
    QTRY_VERIFY_WITH_TIMEOUT(jobEnded(*printer), JobTimeoutMs);

    QCOMPARE(progressView(*printer).prompt, QStringLiteral("操作成功！"));
    for (const QString &name : written)
        QVERIFY2(QFile::exists(folder.filePath(name)), qPrintable(name));
    const QUrl document = QUrl::fromLocalFile(folder.filePath(written.first()));
    QCOMPARE(m_prompts->opened, opened ? QList<QUrl>{document} : QList<QUrl>());
    QCOMPARE(m_prompts->boxes, box.isEmpty() ? QStringList() : QStringList{box.arg(QDir::toNativeSeparators(folder.path()))});
}

void TestPrinterOperation::existingPageImagesAreAskedAbout_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("existing"); // files of an earlier export
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("written");

    const QString chosenName = QStringLiteral("另存为|K3.png 已存在。\n您想要替换它吗？");
    const QString page = QStringLiteral("另存为|K3-波列图-2.png 已存在。\n您想要替换它吗？");
    QTest::newRow("no page exists") << "K3.png" << QStringList() << QList<bool>() << QStringList() << true;
    // The save dialog asked about it; no page is written under its name.
    QTest::newRow("only the chosen name exists")
        << "K3.png" << QStringList{"K3.png"} << QList<bool>() << QStringList() << true;
    QTest::newRow("a page exists, replaced")
        << "K3.png" << QStringList{"K3-波列图-2.png"} << QList<bool>{true} << QStringList{page} << true;
    // Two existing pages share a single question that names both, so one answer is enough.
    QTest::newRow("pages exist, kept")
        << "K3.png" << QStringList{"K3-曲线图-1.png", "K3-波列图-2.png"} << QList<bool>{false}
        << QStringList{"另存为|2 张图片已存在：\nK3-曲线图-1.png\nK3-波列图-2.png\n您想要替换它们吗？"} << false;
    // Typed without its extension, the name the dialog did not ask about is.
    QTest::newRow("typed without extension, the completed name kept")
        << "K3" << QStringList{"K3.png", "K3-波列图-2.png"} << QList<bool>{false} << QStringList{chosenName} << false;
    // Two questions in turn, each with its own answer: first the completed name K3.png, then the
    // page. In the row above, the first refusal ends the export, so the page is never asked about.
    QTest::newRow("typed without extension, each file asked once")
        << "K3" << QStringList{"K3.png", "K3-波列图-2.png"} << QList<bool>{true, true}
        << QStringList{chosenName, page} << true;
}

// The export's pages of the names of an earlier export are asked about as
// the save dialog asks about the file chosen; kept, nothing is written.
void TestPrinterOperation::existingPageImagesAreAskedAbout()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, existing);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, questions);
    QFETCH(bool, written);

    QTemporaryDir folder;
    for (const QString &name : existing) {
        QFile earlier(folder.filePath(name));
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
    }
    auto printer = newPrinter(false);
    setSingleHoleMode(true);
    feedSingleHoleFile(printer.get(), 6);
    FileHeader &header = *printer->fileHeader();
    header.setPrintWaveList(1);
    header.setPrintDataTable(0);
    header.setPrintGrayGraph(0);
    m_prompts->filesToSave = QStringList{folder.filePath(typed)};
    m_prompts->replaceAnswers = answers;
    printer->onOutputImageCilcked();
    // After a refusal no job runs, and the prompt would stay empty until the timeout.
    if (written)
        QTRY_VERIFY_WITH_TIMEOUT(jobEnded(*printer), JobTimeoutMs);

    QCOMPARE(m_prompts->questions, questions);
    QCOMPARE(printer->progressDialog()->isVisible(), false);
    for (const QString &name : {QStringLiteral("K3-曲线图-1.png"), QStringLiteral("K3-波列图-2.png")}) {
        QFile page(folder.filePath(name));
        // A page that does not exist reads as empty, which is what a refused export has to leave
        // for a name that was not there before. A written page is told by the PNG signature, the
        // byte 0x89 followed by "PNG".
        const QByteArray bytes = page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
        if (written)
            QVERIFY2(bytes.startsWith("\x89PNG"), qPrintable(name));
        else
            QCOMPARE(bytes, existing.contains(name) ? QByteArray("earlier") : QByteArray());
    }
}

void TestPrinterOperation::documentOfTheCompletedNameIsAskedAbout_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("earlier"); // empty: none
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<bool>("exported");

    const QString word = QStringLiteral("另存为|rep.docx 已存在。\n您想要替换它吗？");
    const QString excel = QStringLiteral("另存为|tab.xlsx 已存在。\n您想要替换它吗？");
    QTest::newRow("word, typed without extension, no or Escape")
        << QByteArray("onOutputWordCilcked()") << "rep" << "rep.docx" << QList<bool>{false} << word << false;
    QTest::newRow("word, typed without extension, yes")
        << QByteArray("onOutputWordCilcked()") << "rep" << "rep.docx" << QList<bool>{true} << word << true;
    // The save dialog asked about the name typed.
    QTest::newRow("word, typed with extension")
        << QByteArray("onOutputWordCilcked()") << "rep.docx" << "rep.docx" << QList<bool>() << QString() << true;
    QTest::newRow("word, typed without extension, a new name")
        << QByteArray("onOutputWordCilcked()") << "rep" << QString() << QList<bool>() << QString() << true;
    QTest::newRow("excel, typed without extension, no or Escape")
        << QByteArray("onOutputExcelCilcked()") << "tab" << "tab.xlsx" << QList<bool>{false} << excel << false;
    QTest::newRow("excel, typed without extension, yes")
        << QByteArray("onOutputExcelCilcked()") << "tab" << "tab.xlsx" << QList<bool>{true} << excel << true;
    QTest::newRow("excel, typed with extension")
        << QByteArray("onOutputExcelCilcked()") << "tab.xlsx" << "tab.xlsx" << QList<bool>() << QString() << true;
    QTest::newRow("strength word, typed without extension, no or Escape")
        << QByteArray("onOutputStrWordCilcked(QString)") << "rep" << "rep.docx" << QList<bool>{false} << word
        << false;
    QTest::newRow("strength excel, typed without extension, no or Escape")
        << QByteArray("onOutputStrExcelCilcked()") << "tab" << "tab.xlsx" << QList<bool>{false} << excel << false;
}

// The save dialog asks only about the name as typed; the name completed
// with the extension is asked about once, and a document kept is left as
// it was, with no export started.
void TestPrinterOperation::documentOfTheCompletedNameIsAskedAbout()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, typed);
    QFETCH(QString, earlier);
    QFETCH(QList<bool>, answers);
    QFETCH(QString, question);
    QFETCH(bool, exported);

    QTemporaryDir folder;
    if (!earlier.isEmpty()) {
        QFile file(folder.filePath(earlier));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("edited by hand") == 14);
    }
    auto printer = newPrinter();
    feedSingleHoleFile(printer.get(), 5);
    m_prompts->filesToSave = QStringList{folder.filePath(typed)};
    m_prompts->replaceAnswers = answers;
    QVERIFY(invokeExport(printer.get(), slot));

    QCOMPARE(m_prompts->questions, question.isEmpty() ? QStringList() : QStringList{question});
    const QString extension = slot.contains("Excel") ? QStringLiteral(".xlsx") : QStringLiteral(".docx");
    // completeBaseName() drops the last suffix, so "rep" and "rep.docx" both lead to rep.docx. It
    // would shorten a dotted name typed without extension, "K3.2" to "K3"; no row here has one.
    const QString document = folder.filePath(QFileInfo(typed).completeBaseName() + extension);
    if (!exported) {
        QVERIFY(!printer->progressDialog()->isVisible());
        QVERIFY(!jobEnded(*printer));
        // Hidden files are listed too, so a temporary file left beside the document would show.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{earlier});
        QCOMPARE(contents(document), QByteArray("edited by hand"));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(jobEnded(*printer), JobTimeoutMs);
    QCOMPARE(progressView(*printer).prompt, QStringLiteral("操作成功！"));
    QCOMPARE(m_prompts->opened, QList<QUrl>{QUrl::fromLocalFile(document)});
    // The earlier text is no Office package, so a valid one here shows that the document was
    // replaced.
    QVERIFY(OfficePackage(document).isValid());
}

void TestPrinterOperation::failedJobStaysUntilTheNextExport()
{
    auto printer = newPrinter();
    // Runs on every way out, also when a QVERIFY returns early. The controller waits for its jobs
    // as it is destroyed, and a job held at the gate would keep it waiting for good; declared
    // after the controller, the guard runs before that.
    const auto releaseJobs = qScopeGuard([this] { m_script->proceed.release(2); });
    m_script->fails = true;
    m_prompts->filesToSave = QStringList{m_dir.filePath("failed.docx"), m_dir.filePath("next.docx")};
    printer->onOutputWordCilcked();
    QTRY_VERIFY_WITH_TIMEOUT(jobEnded(*printer), JobTimeoutMs);
    QCOMPARE(progressView(*printer).prompt, QStringLiteral("操作失败！"));
    QVERIFY(printer->progressDialog()->isVisible());
    QVERIFY(m_prompts->opened.isEmpty());

    // Set after the first job, which had to run to its end. The second is held so that the window
    // can be read before any progress arrives.
    m_script->gated = true;
    printer->onOutputWordCilcked();
    // Two permits, since the start of the first job was never taken; with one, the wait would
    // return before the second job had started.
    QVERIFY(m_script->started.tryAcquire(2, JobTimeoutMs));
    const ProgressView view = progressView(*printer);
    QCOMPARE(view.bar, 0);
    QVERIFY(view.percent.isEmpty());
    QVERIFY(view.prompt.isEmpty());
    QVERIFY(view.visible);
}

void TestPrinterOperation::failedExportNamesTheCause_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("firstFile"); // the first file the job writes
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("reason");
    // Two tables crossed into nine rows, from "word, size limit" to "page images, folder", so that
    // each job meets each cause.
    const struct
    {
        const char *name;
        const char *slot;
        const char *fileName;
        const char *firstFile;
    } jobs[] = {{"word", "onOutputWordCilcked", "K3.docx", "K3.docx"},
                {"excel", "onOutputExcelCilcked", "K3.xlsx", "K3.xlsx"},
                {"page images", "onOutputImageCilcked", "K3.png", "K3-曲线图-1.png"}};
    const struct
    {
        const char *cause;
        const char *reason;
    } causes[] = {{"size limit", "文件超出了系统允许的大小"},
                  {"read-only disk", "磁盘或文件夹是只读的"},
                  {"folder", "目标不是普通文件"}};
    for (const auto &cause : causes) {
        for (const auto &job : jobs) {
            QTest::addRow("%s, %s", job.name, cause.cause)
                << QByteArray(job.slot) << job.fileName << job.firstFile << cause.cause << QString(cause.reason);
        }
    }
}

// The program's own jobs where their files cannot be written: the progress
// window says why they failed, in the same words for every job, and nothing
// is opened or changed. On a read-only disk, an earlier file is there to be
// replaced; a folder stands where the first file would be.
void TestPrinterOperation::failedExportNamesTheCause()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, fileName);
    QFETCH(QString, firstFile);
    QFETCH(QString, cause);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const std::unique_ptr<SmallDisk> disk(cause == "read-only disk" ? new SmallDisk(64 * 1024) : nullptr);
    if (disk && !disk->isMounted())
        QSKIP("needs a small disk, which only root may mount");
    const QString folder = disk ? disk->path() : dir.path();
    const QString first = folder + QLatin1Char('/') + firstFile;
    if (cause == "folder")
        QVERIFY(QDir().mkdir(first));
    if (disk) {
        QFile earlier(first);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        // Closed before the switch to read-only, so that its bytes are written out and no file is
        // open for writing, which can keep a file system from being made read-only.
        earlier.close();
        QVERIFY(disk->makeReadOnly());
    }
    // Taken before the export and compared at the end, hidden files included: the job has to clear
    // away its temporary files and leave no partial output.
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    auto printer = newPrinter(false);
    setSingleHoleMode(true);
    feedSingleHoleFile(printer.get(), 6);
    printer->fileHeader()->setPrintCurve(1);
    m_prompts->filesToSave = QStringList{folder + QLatin1Char('/') + fileName};
    // One yes for the read-only images row: the earlier page is asked about there, as its name
    // differs from the one chosen.
    m_prompts->replaceAnswers = {true};
    {
        // The limit has to last from before the start until the failure shows, since the job
        // writes in between; the block then ends it before the checks below.
        const std::unique_ptr<FileSizeLimit> limit(cause == "size limit" ? new FileSizeLimit : nullptr);
        QVERIFY(QMetaObject::invokeMethod(printer.get(), slot.constData()));
        // No page of a failed export is put in place.
        const QString left = slot == "onOutputImageCilcked" ? QStringLiteral("\n没有写入图片，原有的图片保持原样。")
                                                            : QString();
        QTRY_COMPARE_WITH_TIMEOUT(progressView(*printer).prompt, QStringLiteral("操作失败！\n原因：") + reason + left,
                                  JobTimeoutMs);
    }
    QVERIFY(printer->progressDialog()->isVisible());
    QVERIFY(m_prompts->opened.isEmpty());
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

// The Word job ends after the workbook was started: each completion opens
// its own output.
void TestPrinterOperation::exportsStartedBackToBackOpenTheirOwnOutputs()
{
    auto printer = newPrinter();
    const auto releaseJobs = qScopeGuard([this] { m_script->proceed.release(); });
    feedSingleHoleFile(printer.get(), 5);
    // Holds the Word job alone; the workbook is not made by a scripted engine and passes it by.
    m_script->gated = true;
    const QString word = m_dir.filePath("first.docx");
    const QString excel = m_dir.filePath("second.xlsx");
    // Handed out in order, one per export: the Word slot gets the first and the Excel slot the
    // second.
    m_prompts->filesToSave = QStringList{word, excel};
    printer->onOutputWordCilcked();
    printer->onOutputExcelCilcked();
    // The Word job is still held, so the list has to hold the workbook alone. A completion that
    // took the latest file name instead of its own would open second.xlsx again once the Word job
    // ends.
    QTRY_COMPARE_WITH_TIMEOUT(m_prompts->opened, QList<QUrl>{QUrl::fromLocalFile(excel)}, JobTimeoutMs);
    m_script->proceed.release();
    QTRY_COMPARE_WITH_TIMEOUT(m_prompts->opened.size(), 2, JobTimeoutMs);
    QCOMPARE(m_prompts->opened.last(), QUrl::fromLocalFile(word));
    QVERIFY(OfficePackage(word).isValid());
    QVERIFY(OfficePackage(excel).isValid());
}

// Edits, a new point list and a changed print switch after the start do not
// reach the running job.
void TestPrinterOperation::jobWorksOnWhatItWasStartedWith_data()
{
    QTest::addColumn<bool>("shownFile");
    QTest::newRow("fed record by record") << false;
    QTest::newRow("open file shown") << true;
}

void TestPrinterOperation::jobWorksOnWhatItWasStartedWith()
{
    QFETCH(bool, shownFile);
    auto printer = newPrinter();
    const auto releaseJobs = qScopeGuard([this] { m_script->proceed.release(); });
    auto header = FileHeaderPtr::create();
    header->setProjectName(QStringLiteral("一号桥"));
    auto point = WaveAnalyzeInfoPtr::create();
    point->depth = 1500;
    OpenFile file(FileKind::CrossHole);
    if (shownFile) {
        file.setHeader(header);
        file.setPoints({point});
        printer->setOpenFile(&file);
    } else {
        printer->setFileHeader(header);
        printer->addWaveData(point);
    }
    m_script->gated = true;
    m_prompts->filesToSave = QStringList{m_dir.filePath("copy.docx")};
    printer->onOutputWordCilcked();
    // Makes sure the job is under way before the edits begin.
    QVERIFY(m_script->started.tryAcquire(1, JobTimeoutMs));

    // The record is shared with the job's snapshot: an edit changes a copy of it.
    header->setProjectName(QStringLiteral("二号桥"));
    QList<WaveAnalyzeInfoPtr> edited{point};
    // Puts a copy with the new depth into the list in place of the shared record; point keeps
    // 1500, as the next line checks.
    writableAt(&edited, 0)->depth = 2500;
    QCOMPARE(point->depth, 1500);
    if (shownFile) {
        file.setPoints(edited);
        file.setPoints({});
    } else {
        printer->setWaveData(edited);
        printer->setWaveData({});
    }
    // init() had turned this off, so the job has to see false although the setting is true when it
    // goes on.
    setSplitSection(true);
    m_script->proceed.release();
    QTRY_VERIFY_WITH_TIMEOUT(jobEnded(*printer), JobTimeoutMs);

    // The job fills the seen fields on its own thread.
    QMutexLocker lock(&m_script->mutex);
    // The header was edited in place and not exchanged, so the old project name can be seen here
    // only if the job's snapshot holds a copy of it.
    QCOMPARE(m_script->seenProject, QStringLiteral("一号桥"));
    QCOMPARE(m_script->seenDepth, 1500);
    QVERIFY(!m_script->seenSplit);
}

void TestPrinterOperation::closingLetsTheRunningJobFinishItsDocument()
{
    auto printer = newPrinter();
    // Keeps the job busy when the controller goes. A gate would not do: nothing could open it
    // while reset() waits.
    m_script->delayMs = 300;
    const QString path = m_dir.filePath("closing.docx");
    m_prompts->filesToSave = QStringList{path};
    printer->onOutputWordCilcked();
    QVERIFY(m_script->started.tryAcquire(1, JobTimeoutMs));
    // Destroying the controller has to wait until the document is written; the file is read right
    // after, with no event loop in between.
    printer.reset();

    const OfficePackage package(path);
    QVERIFY(package.isValid());
    QVERIFY(package.parts().contains(QStringLiteral("word/document.xml")));
}

// The progress window of an export is a dialog of the window it belongs to,
// neither modal nor above every window: a box that comes while it shows
// (the save question, a message) opens over it.
void TestPrinterOperation::progressWindowStaysBelowLaterBoxes()
{
    // Declared before the controller so that it is destroyed after it: the progress window becomes
    // its child, and a parent deletes its children.
    QWidget window;
    window.show();
    auto printer = newPrinter();
    printer->setHostWindow(&window);
    ProgressDialog *progress = printer->progressDialog();
    progress->show();

    QCOMPARE(progress->parentWidget(), &window);
    QVERIFY(progress->isVisible());
    // Window handles are there once the widgets are shown, hence both show() calls above.
    QCOMPARE(progress->windowHandle()->transientParent(), window.windowHandle());
    QVERIFY(!progress->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!progress->isModal());

    // An export started in the modal print setup shows over the setup, and
    // over the window again once the setup is closed.
    QWidget *shownOver = nullptr;
    m_prompts->filesToSave = QStringList{m_dir.filePath("setup.docx")};
    // Runs in place of the setup's event loop. It asks for the Word export by emitting the
    // dialog's signal while the setup is showing and modal, and notes the parent at that moment,
    // as it changes again after the setup is closed.
    m_prompts->onDialog = [&shownOver, progress](QDialog *setup) {
        setup->setModal(true);
        setup->show();
        emit static_cast<PrinterSetupDialog *>(setup)->outputWordCilcked();
        shownOver = progress->parentWidget();
        setup->hide();
    };
    printer->showPrintSetup();
    QCOMPARE(shownOver, static_cast<QWidget *>(printer->setupDialog()));
    QCOMPARE(progress->parentWidget(), &window);
    // Changing the parent hides a widget in Qt, so the window has to have been shown again after
    // the move.
    QVERIFY(progress->isVisible());
}

void TestPrinterOperation::closingWaitsForTheRunningExport_data()
{
    QTest::addColumn<bool>("running"); // an export runs when the program closes
    QTest::addColumn<QString>("answer"); // "wait", "call off", or "fail" (the export fails meanwhile)
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("promptAfter");

    QTest::newRow("no export") << false << "" << true << "";
    QTest::newRow("the export ends") << true << "wait" << true << "";
    // Calling off stops the closing, not the export.
    QTest::newRow("called off") << true << "call off" << false << "";
    QTest::newRow("the export fails") << true << "fail" << false << "操作失败！";
}

// The program closes once the document is written whole, never part way,
// and shows the wait meanwhile; a failure is read before it closes.
void TestPrinterOperation::closingWaitsForTheRunningExport()
{
    QFETCH(bool, running);
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    QFETCH(QString, promptAfter);

    auto printer = newPrinter();
    const auto releaseJobs = qScopeGuard([this] { m_script->proceed.release(); });
    const QString path = m_dir.filePath(QStringLiteral("closing.docx"));
    // Other rows and the test above write the same name into the shared folder, and a document
    // left there would pass as this row's output in the check of the package.
    QFile::remove(path);
    if (running) {
        m_script->gated = true;
        m_script->fails = answer == QLatin1String("fail");
        m_prompts->filesToSave = QStringList{path};
        printer->onOutputWordCilcked();
        QVERIFY(m_script->started.tryAcquire(1, JobTimeoutMs));
    }
    QString promptWhileWaiting;
    QString buttonWhileWaiting;
    // Called with the window while finishJobsBeforeClosing() waits, so whatever ends the wait has
    // to happen in here: the cancel button, or the opened gate followed by the end of the job.
    m_prompts->onDialog = [&](QDialog *dialog) {
        promptWhileWaiting = dialog->findChild<QLabel *>("labelPrompt")->text();
        auto *button = dialog->findChild<QPushButton *>("btnExit");
        // isVisibleTo() asks whether the button would show once the dialog does, so the answer
        // does not depend on the dialog being on the screen.
        buttonWhileWaiting = button->isVisibleTo(dialog) ? button->text() : QString();
        if (answer == QLatin1String("call off")) {
            button->click();
            return;
        }
        // Made before the gate opens so that the signal cannot be missed. wait() also runs the
        // event loop, through which the end of the job reaches the window.
        QSignalSpy ended(dialog, &QDialog::finished);
        m_script->proceed.release();
        QVERIFY(ended.wait(JobTimeoutMs));
    };

    // Set up before the call, so that an end which comes during the wait is recorded. The
    // isEmpty() check below then skips the second wait, which would want a further signal and time
    // out.
    QSignalSpy jobsEnded(printer->previewDialog(), &PrinterPreviewDialog::jobsEnded);
    QCOMPARE(printer->finishJobsBeforeClosing(), closes);
    // A failing job answers the wait with its failure; its end reaches the
    // window a moment later.
    if (answer == QLatin1String("fail") && jobsEnded.isEmpty())
        QVERIFY(jobsEnded.wait(JobTimeoutMs));

    QCOMPARE(m_prompts->dialogs, running ? QStringList{QStringLiteral("ProgressDialog")} : QStringList());
    if (running) {
        QCOMPARE(promptWhileWaiting, QStringLiteral("正在等待报告写完，写完后程序将退出……"));
        QCOMPARE(buttonWhileWaiting, QStringLiteral("取消退出"));
    }
    const ProgressView view = progressView(*printer);
    QCOMPARE(view.prompt, promptAfter);
    // Where the program stays, the progress window shows, as before.
    QCOMPARE(view.visible, running && !closes);
    QVERIFY(!printer->progressDialog()->findChild<QPushButton *>("btnExit")->isVisibleTo(printer->progressDialog()));
    // In the called-off row the job still stands at the gate, so no document is there yet and
    // hasRunningJobs() below is true.
    QCOMPARE(OfficePackage(path).isValid(), answer == QLatin1String("wait"));
    QCOMPARE(printer->previewDialog()->hasRunningJobs(), answer == QLatin1String("call off"));
}

void TestPrinterOperation::setupDialogRequestsReachTheController_data()
{
    QTest::addColumn<QByteArray>("setupSignal");
    // What is to happen, as text: a signal passed on by the controller, or a request as
    // RecordingPrompts words it.
    QTest::addColumn<QString>("request");

    QTest::newRow("project information") << QByteArray("projectInfoCilcked") << "signal projectInfoCilcked()";
    QTest::newRow("pile information") << QByteArray("pileInfoCilcked") << "signal pileInfoCilcked()";
    QTest::newRow("print settings") << QByteArray("printCtrlParamsChanged") << "signal printCtrlParamsChanged()";
    QTest::newRow("word") << QByteArray("outputWordCilcked") << "save P12.docx";
    QTest::newRow("images") << QByteArray("outputImageCilcked") << "save P12.png";
    QTest::newRow("preview") << QByteArray("printPreviewCilcked") << "window QPrintPreviewDialog";
    QTest::newRow("print") << QByteArray("printCilcked") << "print dialog";
}

void TestPrinterOperation::setupDialogRequestsReachTheController()
{
    QFETCH(QByteArray, setupSignal);
    QFETCH(QString, request);

    auto printer = newPrinter();
    // QSignalSpy cannot be copied, so the list holds it by shared pointer; the text beside it is
    // what the row expects when the spy fires.
    QList<std::pair<QString, std::shared_ptr<QSignalSpy>>> spies;
    for (const char *signal : {"projectInfoCilcked()", "pileInfoCilcked()", "printCtrlParamsChanged()"}) {
        // The "2" is the mark the SIGNAL() macro puts before a signature; QSignalSpy rejects a
        // string without it.
        const QByteArray signature = QByteArray("2") + signal;
        spies.append({QStringLiteral("signal ") + signal,
                      std::make_shared<QSignalSpy>(printer.get(), signature.constData())});
    }
    QVERIFY(QMetaObject::invokeMethod(printer->setupDialog(), setupSignal.constData()));

    QStringList seen;
    for (const auto &spy : spies) {
        if (!spy.second->isEmpty())
            seen.append(spy.first);
    }
    // Both sources go into one list, which has to hold the single expected entry: a request wired
    // to two places, or to the wrong one, fails.
    seen += m_prompts->requests();
    QCOMPARE(seen, QStringList{request});
}

void TestPrinterOperation::withoutAChosenPageNothingIsWritten_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<bool>("singleHole");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("request"); // empty: the user is told instead

    QTest::newRow("page images") << QByteArray("onOutputImageCilcked") << false << "zh_CN" << "";
    QTest::newRow("single-hole Word report") << QByteArray("onOutputWordCilcked") << true << "zh_CN" << "";
    QTest::newRow("English Word report") << QByteArray("onOutputWordCilcked") << false << "en_US" << "";
    QTest::newRow("single-hole print") << QByteArray("onPrintCilcked") << true << "zh_CN" << "";
    QTest::newRow("single-hole preview") << QByteArray("onPrintPreviewCilcked") << true << "zh_CN" << "";
    // The single-pile report of a cross-hole file is a page of its own.
    QTest::newRow("Chinese Word report") << QByteArray("onOutputWordCilcked") << false << "zh_CN"
                                         << "save P12.docx";
    QTest::newRow("cross-hole print") << QByteArray("onPrintCilcked") << false << "en_US" << "print dialog";
}

// No page kind chosen in the print setup: the user learns where to choose
// them before any file or printer is asked for.
void TestPrinterOperation::withoutAChosenPageNothingIsWritten()
{
    QFETCH(QByteArray, slot);
    QFETCH(bool, singleHole);
    QFETCH(QString, language);
    QFETCH(QString, request);

    QTemporaryDir folder;
    setConfigFileName(folder.filePath(QStringLiteral("config.ini")));
    setLanguage(language);
    setSingleHoleMode(singleHole);
    auto printer = newPrinter(false);
    printer->setDataDir(folder.path());
    feedSingleHoleFile(printer.get(), 4);
    FileHeader &header = *printer->fileHeader();
    // feedSingleHoleFile() switched the curve on, so it has to be turned off again for no page to
    // be chosen.
    header.setPrintCurve(0);
    header.setPrintWaveList(0);
    header.setPrintDataTable(0);
    header.setPrintGrayGraph(1); // a single-hole file has no gray images
    if (!singleHole)
        header.setPrintGrayGraph(0);
    // A name is at hand, so an export that went on without a chosen page could write its file, and
    // the listing below would show it.
    m_prompts->filesToSave = QStringList{folder.filePath("P12.docx")};
    QVERIFY(QMetaObject::invokeMethod(printer.get(), slot.constData()));

    if (request.isEmpty()) {
        QCOMPARE(m_prompts->boxes.size(), 1);
        QVERIFY2(m_prompts->lastText().contains(QStringLiteral("打印设置")), qPrintable(m_prompts->lastText()));
        QVERIFY(m_prompts->requests().isEmpty());
        QVERIFY(!printer->progressDialog()->isVisible());
        QCOMPARE(QDir(folder.path()).entryList({"*.docx", "*.png"}, QDir::Files), QStringList());
        return;
    }
    QVERIFY(m_prompts->boxes.isEmpty());
    QCOMPARE(m_prompts->requests(), QStringList{request});
    // Of the two requests, the save alone leads to a job whose end the window shows.
    if (request.startsWith(QLatin1String("save")))
        QTRY_VERIFY_WITH_TIMEOUT(jobEnded(*printer), JobTimeoutMs);
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestPrinterOperation)
#include "tst_printeroperation.moc"
