/*
 * Prints and previews generated pile-test files through PrinterOperation, then checks the
 * resulting PDFs with poppler's command-line tools. newPrinter builds the header and records,
 * feeds them to a fresh printer and keeps a pointer to its RecordingPrompts. A test then sets the
 * output file or a callback there, triggers the print or preview slot, and reads back page counts,
 * texts, message boxes and dialog geometry. View modes are program-wide state, so cleanup resets
 * them after every data row. The last test runs the export engine on the same records and compares
 * its table pages with the printed ones.
 */
#include "filesizelimit.h"
#include "hvrwordoperation.h"
#include "pageimageoutput.h"
#include "pdffilecheck.h"
#include "printeroperation.h"
#include "printerpreviewdialog.h"
#include "recordingprompts.h"
#include "screenshotpath.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QGuiApplication>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Runs a poppler tool on a PDF file and returns what it printed.
QString popplerOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // A tool that is missing, runs longer than 30 seconds or exits with an error gives a null
    // string, so the caller's own comparison is what fails.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads the "Pages:" line of pdfinfo, so "Pages:   6" gives 6. Without such a line the result is
// -1, which no expected count equals, so a missing PDF cannot pass for an empty one.
int pdfPageCount(const QString &path)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(popplerOutput("pdfinfo", {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// An unreadable or missing file gives an empty array, which differs from the old report text the
// caller compares with.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The "-" sends the text to standard output. Whitespace is stripped because pdftotext may put
// spaces or line breaks inside a title, so expected texts must contain none either.
QString pdfText(const QString &path)
{
    return popplerOutput("pdftotext", {"-enc", "UTF-8", path, "-"}).remove(QRegularExpression("\\s"));
}

// Counts the data-table pages of an export and the rows it gives them;
// paints and writes nothing.
class TablePageCounter : public PageImageOutput
{
public:
    int pages = 0;
    // One entry per data-table page, in the order the engine paints them; the first belongs to the
    // first table page.
    QVector<int> rows;

    void paintPage(QPainter *, const ReportPage &page) override
    {
        if (page.kind == ReportPage::DataTable) {
            ++pages;
            rows << page.rowsPerPage;
        }
    }
    // Counting needs no pixels: this gives a null image, and savePage below reports success
    // without touching the disk.
    QImage sectionPicture() override { return QImage(); }
    bool savePage(const QImage &, const QString &) override { return true; }
};

} // namespace

// Print and preview paint on the GUI thread, sheet by sheet, through the
// report engine's page composers.
class TestPrinterPreviewDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void printsTheSelectedPages_data();
    void printsTheSelectedPages();
    void printToFileReplacesTheFileOnlyWhenWhole_data();
    void printToFileReplacesTheFileOnlyWhenWhole();
    void aFailedPrintLeavesNothingToTheNext_data();
    void aFailedPrintLeavesNothingToTheNext();
    void previewCoversTheWorkArea();
    void tablePagesAreThoseOfTheExports_data();
    void tablePagesAreThoseOfTheExports();

private:
    // A controller fed with a generated file of kind and points whose header
    // selects the page kinds in selected: c curves, w wave lists, t data
    // tables, g gray images; with 3 the 3D view saved its picture beside the
    // file. The file's header and points stay in m_header and m_points.
    std::unique_ptr<PrinterOperation> newPrinter(GeneratorOptions::Kind kind, int sections, const QString &selected,
                                                 int points = 12);

    // Overwritten by every newPrinter call; they let a test hand another engine the very header
    // and points the printer got.
    FileHeaderPtr m_header;
    QList<WaveAnalyzeInfoPtr> m_points;

    // Shared by all tests of the run, so output files carry the data tag in their names to keep
    // rows apart.
    QTemporaryDir m_dir;
    // Not owned: newPrinter moves the prompts into the printer it returns, so use this only after
    // that call and while that printer lives.
    RecordingPrompts *m_prompts = nullptr;
};

// Qt Test calls this after each data row, also after a failed one, so the modes set by newPrinter
// or a test do not leak into the next row.
void TestPrinterPreviewDialog::cleanup()
{
    setSingleHoleMode(false);
    setStrengthMode(false);
    setSplitSection(false);
    setCurrentDataDir(QString());
}

// Returns null when the 3D picture cannot be saved. The view modes are set here to match kind,
// while the split flag is left to the caller.
std::unique_ptr<PrinterOperation> TestPrinterPreviewDialog::newPrinter(GeneratorOptions::Kind kind, int sections,
                                                                       const QString &selected, int points)
{
    GeneratorOptions options;
    options.kind = kind;
    options.analysed = true;
    options.points = points;
    options.sections = sections;
    auto header = FileHeaderPtr::create();
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> records;
    TmuGenerator(options).build(header.data(), &groups, &records);
    header->setPrintTitle(QStringLiteral("基桩检测报告"));
    header->setMarginLeft(20);
    header->setMarginTop(20);
    header->setMarginRight(20);
    header->setMarginBottom(20);
    header->setPrintCurve(selected.contains('c'));
    header->setPrintWaveList(selected.contains('w'));
    header->setPrintDataTable(selected.contains('t'));
    header->setPrintGrayGraph(selected.contains('g'));
    const QString dataFile = m_dir.filePath(QStringLiteral("P.tmu"));
    // P.tmu itself is not written here; its path tells where the 3D picture belongs.
    setCurrentDataDir(dataFile);
    // m_dir outlives a row, so a picture left by an earlier row with 3 would otherwise add a 3D
    // page to a row that expects none.
    QFile::remove(croppedScreenshotPath(dataFile));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    if (selected.contains('3') && !picture.save(croppedScreenshotPath(dataFile)))
        return nullptr;
    setSingleHoleMode(kind == GeneratorOptions::SingleHole);
    setStrengthMode(kind == GeneratorOptions::Strength);

    m_header = header;
    m_points = records;
    auto prompts = std::make_unique<RecordingPrompts>();
    // The raw pointer has to be taken before the move below empties the unique_ptr.
    m_prompts = prompts.get();
    auto printer = std::make_unique<PrinterOperation>(std::move(prompts));
    printer->clearWaveData();
    // Strength files go in through their own pair of setters, other kinds through the common pair;
    // the header is set before the records in both.
    if (kind == GeneratorOptions::Strength) {
        printer->setStrFileHeader(header);
        for (const WaveAnalyzeInfoPtr &region : records)
            printer->addStrWaveData(region);
    } else {
        printer->setFileHeader(header);
        for (const WaveAnalyzeInfoPtr &point : records)
            printer->addWaveData(point);
    }
    return printer;
}

void TestPrinterPreviewDialog::printsTheSelectedPages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sections");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("split");
    QTest::addColumn<int>("pages"); // 0: no PDF at all
    QTest::addColumn<QStringList>("texts");

    // The column holds int and QTest checks the streamed type, so the enumerators are converted
    // first.
    const int crossHole = GeneratorOptions::CrossHole;
    const int singleHole = GeneratorOptions::SingleHole;
    // Six pages are the report page plus one for each of the five selected kinds; the next row has
    // no picture and drops to five.
    QTest::newRow("cross-hole, everything") << crossHole << 3 << "cwtg3" << false << 6
                                            << QStringList{"基桩检测报告曲线图", "基桩检测报告波列图",
                                                           "基桩检测报告数据表", "基桩检测报告影像图",
                                                           "基桩检测报告三维图"};
    QTest::newRow("no 3D picture: no 3D page") << crossHole << 3 << "cwtg" << false << 5 << QStringList();
    QTest::newRow("cross-hole, nothing selected: the report page") << crossHole << 3 << "" << false << 1
                                                                   << QStringList();
    // With the split the four kinds take a page for each of three sections: 1 report page + 4 x 3
    // + 1 page for 3D = 14.
    QTest::newRow("cross-hole, a page per section") << crossHole << 3 << "cwtg3" << true << 14 << QStringList();
    // The report page and two table pages make three.
    QTest::newRow("six sections: the table twice") << crossHole << 6 << "t" << false << 3
                                                   << QStringList{"基桩检测报告数据表"};
    // Single-hole prints have no report page, and curves and gray images share one sheet, so four
    // selected kinds give three pages.
    QTest::newRow("single-hole, everything") << singleHole << 3 << "cwtg" << false << 3
                                             << QStringList{"基桩检测报告曲线影像图", "基桩检测报告波列图",
                                                            "基桩检测报告数据表"};
    QTest::newRow("single-hole ignores the split") << singleHole << 3 << "cwtg" << true << 3 << QStringList();
    QTest::newRow("single-hole, wave list alone") << singleHole << 3 << "w" << false << 1 << QStringList();
    // Zero pages stands for no file, which the test checks by the PDF's absence.
    QTest::newRow("strength: nothing printed") << int(GeneratorOptions::Strength) << 3 << "cwtg" << false << 0
                                               << QStringList();
}

void TestPrinterPreviewDialog::printsTheSelectedPages()
{
    QFETCH(int, kind);
    QFETCH(int, sections);
    QFETCH(QString, selected);
    QFETCH(bool, split);
    QFETCH(int, pages);
    QFETCH(QStringList, texts);

    auto printer = newPrinter(GeneratorOptions::Kind(kind), sections, selected);
    QVERIFY(printer);
    setSplitSection(split);
    // A name of its own per row keeps the PDF of an earlier row from satisfying, or breaking, the
    // checks of this one.
    const QString pdf = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    m_prompts->printPdf = pdf;
    printer->onPrintCilcked();

    // The print dialog is asked for exactly once, also for strength files, where no PDF follows.
    QCOMPARE(m_prompts->printDialogs, 1);
    if (pages == 0) {
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    QCOMPARE(pdfPageCount(pdf), pages);
    const QString text = pdfText(pdf);
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected));
}

void TestPrinterPreviewDialog::printToFileReplacesTheFileOnlyWhenWhole_data()
{
    QTest::addColumn<QString>("target"); // "new", "existing" or "folder" (in the file's place)
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("box"); // %1: the target; empty: none
    // The %1 stays open here because the target path is known only once the test has made its
    // folder; the test fills it in.
    const QString failure = QStringLiteral("提示|打印到文件 %1 失败！\n原因：");
    QTest::newRow("new file") << "new" << false << QString();
    QTest::newRow("over an existing file") << "existing" << false << QString();
    QTest::newRow("full disk") << "existing" << true << failure + QStringLiteral("文件超出了系统允许的大小");
    QTest::newRow("full disk, new file") << "new" << true << failure + QStringLiteral("文件超出了系统允许的大小");
    QTest::newRow("folder in the file's place") << "folder" << false << failure + QStringLiteral("目标不是普通文件");
}

// The printer writes beside the chosen file; what it wrote takes the file's
// place only once it is whole, and a failure says why in a box.
void TestPrinterPreviewDialog::printToFileReplacesTheFileOnlyWhenWhole()
{
    QFETCH(QString, target);
    QFETCH(bool, diskFull);
    QFETCH(QString, box);
    auto printer = newPrinter(GeneratorOptions::CrossHole, 3, "w");
    QVERIFY(printer);
    // A folder per row, so that the search for leftovers at the end sees what this print left and
    // nothing else.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    const QByteArray old("an older report");
    if (target == QLatin1String("existing")) {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    } else if (target == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(pdf));
    }
    m_prompts->printPdf = pdf;
    {
        // The limit holds for the print alone: it ends with the block, before the checks run.
        // Without diskFull the pointer is null and nothing is limited.
        std::unique_ptr<FileSizeLimit> limit(diskFull ? new FileSizeLimit : nullptr);
        printer->onPrintCilcked();
    }

    // The whole list is compared, so a good print must show no box and a failed one exactly this
    // box.
    QCOMPARE(m_prompts->boxes, box.isEmpty() ? QStringList() : QStringList{box.arg(pdf)});
    // Whatever name the printer wrote under, it must show the user's chosen path again afterwards,
    // on success and on failure.
    QCOMPARE(printer->printer()->outputFileName(), pdf);
    // Success needs a readable PDF. After a failure the target must be as before: the old bytes,
    // the folder, or no file at all.
    if (box.isEmpty())
        QVERIFY(pdfPageCount(pdf) > 0);
    else if (target == QLatin1String("existing"))
        QCOMPARE(contents(pdf), old);
    else if (target == QLatin1String("folder"))
        QVERIFY(QFileInfo(pdf).isDir());
    else
        QVERIFY(!QFileInfo::exists(pdf));
    // Holds for every row: neither success nor failure may leave a staged file behind, hidden ones
    // included.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".part")), QStringList());
}

void TestPrinterPreviewDialog::aFailedPrintLeavesNothingToTheNext_data()
{
    QTest::addColumn<bool>("fromPreview");
    QTest::newRow("print dialog") << false;
    QTest::newRow("the preview's print button") << true;
}

// A print cut short by a full disk takes its staged file with it before the
// box shows, and the next print to a writable folder is whole, again and
// again, on the paper the user chose.
void TestPrinterPreviewDialog::aFailedPrintLeavesNothingToTheNext()
{
    QFETCH(bool, fromPreview);
    auto printer = newPrinter(GeneratorOptions::CrossHole, 3, "wt");
    QVERIFY(printer);
    // Set once, before the first print, so the page size check at the end of each round shows that
    // failed prints did not change the paper.
    printer->printer()->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(), QPageLayout::Millimeter));
    // Both routes end in the same print job; they differ in who starts it, the print slot or the
    // preview widget inside the dialog.
    const auto print = [&](const QString &pdf) {
        if (!fromPreview) {
            m_prompts->printPdf = pdf;
            printer->onPrintCilcked();
            return;
        }
        // The printer as the preview's print dialog leaves it, then its print.
        m_prompts->onDialog = [&](QDialog *dialog) {
            printer->printer()->setOutputFileName(pdf);
            dialog->findChild<QPrintPreviewWidget *>()->print();
        };
        printer->onPrintPreviewCilcked();
    };
    QTemporaryDir fullDisk;
    QTemporaryDir writable;
    QStringList stagedAtTheBox;
    // Runs while the message box is up, so a staged file removed only after the box would still be
    // listed. All files in the folder count, not just those of one suffix.
    m_prompts->onMessage = [&] {
        stagedAtTheBox += QDir(fullDisk.path()).entryList(QDir::Files | QDir::Hidden);
    };
    // The second round starts from a printer that has already failed and succeeded once, which
    // shows state that a single round would miss.
    for (int round = 1; round <= 2; ++round) {
        m_prompts->boxes.clear();
        {
            const FileSizeLimit limit;
            print(fullDisk.filePath(QStringLiteral("report.pdf")));
        }
        QCOMPARE(m_prompts->boxes.size(), 1);
        // The list is not cleared between rounds, so it must stay empty over both.
        QCOMPARE(stagedAtTheBox, QStringList());

        const QString pdf = writable.filePath(QStringLiteral("report-%1.pdf").arg(round));
        print(pdf);
        // Still the one box from the failed print: the good print added none.
        QCOMPARE(m_prompts->boxes.size(), 1);
        QVERIFY(PdfFileCheck::isComplete(pdf));
        // The report page, the wave list and the data table.
        QCOMPARE(pdfPageCount(pdf), 3);
        const QString info = popplerOutput("pdfinfo", {pdf});
        // A3 landscape is 420 x 297 mm; at 72 points per inch that is 420 / 25.4 x 72 = 1190.6 and
        // 297 / 25.4 x 72 = 841.9, rounded to 1191 x 842.
        QVERIFY(info.contains(QRegularExpression("Page size:\\s+1191 x 842 pts \\(A3\\)")));
    }
}

// The preview window paints the same sheets.
void TestPrinterPreviewDialog::previewCoversTheWorkArea()
{
    auto printer = newPrinter(GeneratorOptions::CrossHole, 3, "wt");
    // Stays -1 if the callback is never run, so the comparison below fails instead of passing on
    // an unset value.
    int previewPages = -1;
    QRect geometry;
    Qt::WindowFlags flags;
    m_prompts->onDialog = [&](QDialog *dialog) {
        // QPrintPreviewDialog lays out its pages when it is first shown, so the page count has to
        // be read after this.
        dialog->show();
        previewPages = dialog->findChild<QPrintPreviewWidget *>()->pageCount();
        geometry = dialog->geometry();
        flags = dialog->windowFlags();
        dialog->close();
    };
    printer->onPrintPreviewCilcked();

    QCOMPARE(m_prompts->dialogs, QStringList{"QPrintPreviewDialog"});
    QCOMPARE(previewPages, 3);
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // geometry() leaves out the window frame, so the top sits one title bar lower: with a desktop
    // top of 0 and a bar of 24 pixels it is 24. The bottom edge still meets the desktop's.
    QCOMPARE(geometry.top(), desktop.top() + printer->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    QCOMPARE(geometry.bottom(), desktop.bottom());
    QCOMPARE(geometry.width(), desktop.width());
}

void TestPrinterPreviewDialog::tablePagesAreThoseOfTheExports_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sections");
    QTest::newRow("six sections") << int(GeneratorOptions::CrossHole) << 6;
    QTest::newRow("three sections") << int(GeneratorOptions::CrossHole) << 3;
    QTest::newRow("single-hole") << int(GeneratorOptions::SingleHole) << 3;
}

// A printout, the page images and the pictures of a Word report cut a table
// into the same pages, so that row ranges and page numbers agree.
void TestPrinterPreviewDialog::tablePagesAreThoseOfTheExports()
{
    QFETCH(int, kind);
    QFETCH(int, sections);
    const bool singleHole = kind == GeneratorOptions::SingleHole;
    // 150 points instead of the usual 12, so that the table runs over several pages.
    auto printer = newPrinter(GeneratorOptions::Kind(kind), sections, "t", 150);
    QVERIFY(printer);
    const QString pdf = m_dir.filePath(QStringLiteral("tables-%1.pdf").arg(QTest::currentDataTag()));
    m_prompts->printPdf = pdf;
    printer->onPrintCilcked();
    // Cross-hole printouts begin with the single-pile report. Depths are the
    // only numbers of two decimals on a table page, one per row and table.
    const int firstTablePage = singleHole ? 1 : 2;
    // With only "t" selected, every page from the first table page on is a table: 5 pages starting
    // at page 2 would be 4 tables.
    const int printedTables = pdfPageCount(pdf) - firstTablePage + 1;
    // A table on a single page would say nothing about where the cuts fall.
    QVERIFY(printedTables > 1);
    const QString page = popplerOutput("pdftotext", {"-f", QString::number(firstTablePage), "-l",
                                                     QString::number(firstTablePage), pdf, "-"});
    // The lookahead leaves the space after a number unread, so it can open the next match; in
    // "1.25 1.50" both count. A number with three decimals does not match.
    const int depths = page.count(QRegularExpression(QStringLiteral("(^|\\s)\\d+\\.\\d\\d(?=\\s|$)")));
    // A cross-hole page repeats the depth in three tables side by side, so 90 depths would mean 30
    // rows.
    const int printedRows = depths / (singleHole ? 1 : 3);

    // Image-only and Word jobs each get a fresh engine and counter, so no count carries over.
    for (const bool wordJob : {false, true}) {
        HvrWordOperation engine;
        ReportFlags flags;
        flags.singleHole = singleHole;
        engine.setReportFlags(flags);
        engine.setFileHeader(m_header);
        engine.setWaveData(m_points);
        engine.setOutputFile(m_dir.filePath(QStringLiteral("tables.png")), false);
        TablePageCounter counter;
        engine.setPageImageOutput(&counter);
        engine.setImageOnly(!wordJob);
        QCOMPARE(singleHole ? engine.exportDkPngPages() : engine.exportPngPages(),
                 HvrWordOperation::ExportResult::Exported);
        QCOMPARE(counter.pages, printedTables);
        // Only the first page is compared because only that page's depths were read from the PDF.
        QCOMPARE(counter.rows.first(), printedRows);
    }
}

// The Q_OBJECT class lives in this .cpp, so its moc code has to be included after it.
QTEST_MAIN(TestPrinterPreviewDialog)
#include "tst_printerpreviewdialog.moc"
