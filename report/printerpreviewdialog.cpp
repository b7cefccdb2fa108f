/*
 * Feeds two report files to the printer, the preview and the exports, and keeps count of the
 * exports under way. Readers go through pointFile() and strengthFile(), which choose between a
 * document handed over by setOpenFile and the host's own fed files. Print and preview paint at
 * once with one long-lived engine. An export gets a fresh engine, filled completely before postJob
 * moves it to a worker thread. Its results come back as queued calls to onJobProgress and
 * onJobEnded, so the job counter changes on the GUI thread alone.
 */
#include "printerpreviewdialog.h"

#include "datatablepaging.h"
#include "hvrexceloperation.h"
#include "hvrwordoperation.h"
#include "openfile.h"
#include "reportflags.h"
#include "reportpagelist.h"
#include "reportpagepainter.h"
#include "reportpagerenderer.h"
#include "reportprompts.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QtDebug>

namespace {

// The default QThread::run() is an event loop, which the queued tasks of postJob need to run in.
// The thread has no parent; stopThread deletes it.
QThread *startedThread()
{
    auto *thread = new QThread;
    thread->start(QThread::InheritPriority);
    return thread;
}

// quit() lets the call in progress return before the event loop ends, and wait() blocks until
// then. The delete must come last, because destroying a QThread that still runs aborts the
// program.
void stopThread(QThread *thread)
{
    thread->quit();
    thread->wait();
    delete thread;
}

} // namespace

// Both shown files start as the fed ones, so the getters have a file to return before anything is
// opened. The printer and the prompts stay null until their setters run.
PrinterPreviewDialog::PrinterPreviewDialog(QWidget *parent)
    : QDialog(parent)
    , m_fedPointFile(std::make_unique<OpenFile>(FileKind::CrossHole))
    , m_fedStrengthFile(std::make_unique<OpenFile>(FileKind::Strength))
    , m_pointFile(m_fedPointFile.get())
    , m_strengthFile(m_fedStrengthFile.get())
    , m_pWordOperation(std::make_unique<HvrWordOperation>())
    , m_pWordThread(startedThread())
    , m_pExcelThread(startedThread())
    , m_wordEngineFactory([] { return new HvrWordOperation; })
{
}

// A running job finishes its file first; jobs that have not started yet are
// dropped with their engines.
PrinterPreviewDialog::~PrinterPreviewDialog()
{
    // Both threads must end while this object still exists, because a finishing task posts
    // onJobEnded to it. Calls still queued at that point are dropped with the object.
    stopThread(m_pWordThread);
    stopThread(m_pExcelThread);
}

// The kind not shown keeps the header it had, as before a file of the other
// kind was opened, and no records.
void PrinterPreviewDialog::setOpenFile(OpenFile *file)
{
    // file must not be null. For a strength file, the point side falls back to m_fedPointFile, and
    // the other way round.
    const bool strength = file->kind() == FileKind::Strength;
    QPointer<OpenFile> &other = strength ? m_pointFile : m_strengthFile;
    OpenFile *empty = strength ? m_fedPointFile.get() : m_fedStrengthFile.get();
    // The QPointer is null once its document has been deleted; the fed file then keeps the header
    // it already holds.
    if (other)
        empty->setHeader(other->header());
    empty->clearRecords();
    other = empty;
    (strength ? m_strengthFile : m_pointFile) = file;
}

const OpenFile *PrinterPreviewDialog::pointFile() const
{
    // Falls back to the fed file when the opened document has been deleted, so callers need no
    // null check.
    return m_pointFile ? m_pointFile.data() : m_fedPointFile.get();
}

const OpenFile *PrinterPreviewDialog::strengthFile() const
{
    return m_strengthFile ? m_strengthFile.data() : m_fedStrengthFile.get();
}

OpenFile *PrinterPreviewDialog::fedPointFile()
{
    // Feeding either kind brings both fed files back, so a fed record never shows beside an opened
    // document. Nothing is cleared here: they return with the records they still hold.
    showFedFiles();
    return m_fedPointFile.get();
}

OpenFile *PrinterPreviewDialog::fedStrengthFile()
{
    showFedFiles();
    return m_fedStrengthFile.get();
}

void PrinterPreviewDialog::showFedFiles()
{
    m_pointFile = m_fedPointFile.get();
    m_strengthFile = m_fedStrengthFile.get();
}

void PrinterPreviewDialog::setFileHeader(const FileHeaderPtr &fileHeader)
{
    fedPointFile()->setHeader(fileHeader);
}

FileHeaderPtr PrinterPreviewDialog::fileHeader() const
{
    return pointFile()->header();
}

void PrinterPreviewDialog::setStrFileHeader(const FileHeaderPtr &fileHeader)
{
    fedStrengthFile()->setHeader(fileHeader);
}

FileHeaderPtr PrinterPreviewDialog::strFileHeader() const
{
    return strengthFile()->header();
}

void PrinterPreviewDialog::addWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    fedPointFile()->prependPoint(waveData);
}

void PrinterPreviewDialog::addStrWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    fedStrengthFile()->appendPoint(waveData);
}

void PrinterPreviewDialog::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    fedPointFile()->setPoints(waveDataList);
}

void PrinterPreviewDialog::clearWaveData()
{
    fedPointFile()->clearRecords();
    fedStrengthFile()->clearRecords();
}

QList<WaveAnalyzeInfoPtr> PrinterPreviewDialog::waveDataList() const
{
    return pointFile()->points();
}

QList<WaveAnalyzeInfoPtr> PrinterPreviewDialog::strWaveDataList() const
{
    return strengthFile()->points();
}

void PrinterPreviewDialog::setViewZoom(float level)
{
    // The GUI engine also stores the view levels that newWordJobEngine copies. A job already
    // posted keeps the level it got.
    m_pWordOperation->setViewZoom(level);
}

void PrinterPreviewDialog::setViewSpacer(float level)
{
    m_pWordOperation->setViewSpacer(level);
}

void PrinterPreviewDialog::start(const ReportJob &job)
{
    switch (job.kind) {
    case ReportJob::PageImages: {
        HvrWordOperation *engine = newWordJobEngine(job);
        ReportJob images = job;
        // Asked after the engine has its flags and files, and before postJob gives the engine to
        // the other thread.
        images.pageFiles = engine->pageImageFiles();
        postJob(engine, m_pWordThread, &HvrWordOperation::createHvrImageDoWorker, images);
        break;
    }
    case ReportJob::WordDocument:
        // Word and image jobs share one thread and so run one after another in the order posted; a
        // workbook can be written at the same time.
        postJob(newWordJobEngine(job), m_pWordThread,
                job.strength ? &HvrWordOperation::createHvrStrNewWordDoWorker
                             : &HvrWordOperation::createHvrNewWordDoWorker,
                job);
        break;
    case ReportJob::ExcelWorkbook:
        postJob(newExcelJobEngine(job), m_pExcelThread,
                job.strength ? &HvrExcelOperation::createHvrStrNewExcelDoWorker
                             : &HvrExcelOperation::createHvrNewExcelDoWorker,
                job);
        break;
    }
}

void PrinterPreviewDialog::setOutputFile(const QString &path, bool isWord)
{
    Q_UNUSED(isWord)
    m_outputFile = path;
}

void PrinterPreviewDialog::startWordWorker()
{
    start({ReportJob::WordDocument, false, m_outputFile});
}

void PrinterPreviewDialog::startStrWordWorker()
{
    start({ReportJob::WordDocument, true, m_outputFile});
}

void PrinterPreviewDialog::startImageWorker()
{
    start({ReportJob::PageImages, false, m_outputFile});
}

void PrinterPreviewDialog::startExcelWorker()
{
    start({ReportJob::ExcelWorkbook, false, m_outputFile});
}

void PrinterPreviewDialog::startStrExcelWorker()
{
    start({ReportJob::ExcelWorkbook, true, m_outputFile});
}

QStringList PrinterPreviewDialog::pageImageFiles(const QString &outputPath) const
{
    const ReportJob images(ReportJob::PageImages, false, outputPath);
    // Fills a throwaway engine just as a real job would, so the names follow the present files and
    // flags; the unique_ptr deletes it and nothing is posted.
    return std::unique_ptr<HvrWordOperation>(newWordJobEngine(images))->pageImageFiles();
}

// The snapshots are taken here, on the GUI thread, when the job starts.
ReportFiles PrinterPreviewDialog::snapshots() const
{
    return ReportFiles{pointFile()->snapshot(), strengthFile()->snapshot()};
}

HvrWordOperation *PrinterPreviewDialog::newWordJobEngine(const ReportJob &job) const
{
    // The caller owns the result: postJob takes it over, pageImageFiles deletes it.
    HvrWordOperation *engine = m_wordEngineFactory();
    engine->setReportFlags(ReportFlags::current());
    engine->setReportFiles(snapshots());
    engine->setViewZoom(m_pWordOperation->viewZoom());
    engine->setViewSpacer(m_pWordOperation->viewSpacer());
    engine->setOutputFile(job.outputPath, job.kind == ReportJob::WordDocument);
    engine->setTemplateFile(m_templateFile);
    return engine;
}

HvrExcelOperation *PrinterPreviewDialog::newExcelJobEngine(const ReportJob &job) const
{
    auto *engine = new HvrExcelOperation;
    engine->setReportFiles(snapshots());
    engine->setHeaderLabels(m_excelHeaderLabels);
    engine->setOutputFile(job.outputPath);
    return engine;
}

// The engine runs its task on the worker thread and goes with it; an engine
// whose job never started goes when the thread ends.
template <typename Engine>
void PrinterPreviewDialog::postJob(Engine *engine, QThread *thread, void (Engine::*task)(), const ReportJob &job)
{
    // With this as context and a queued connection, the lambda runs on the GUI thread although the
    // worker emits the signal.
    connect(engine, &Engine::progressPrompt, this, [this, job](int progress) { onJobProgress(job, progress); },
            Qt::QueuedConnection);
    // From here on the engine belongs to the worker thread, so all its setters must have been
    // called before.
    engine->moveToThread(thread);
    connect(thread, &QThread::finished, engine, &QObject::deleteLater);
    ++m_runningJobs;
    QMetaObject::invokeMethod(
        engine,
        [this, engine, task, job] {
            (engine->*task)();
            // Read before the engine is deleted, and carried by value. Progress emitted during the
            // task was queued earlier, so it arrives before onJobEnded.
            const QString error = engine->errorString();
            engine->deleteLater();
            QMetaObject::invokeMethod(this, [this, job, error] { onJobEnded(job, error); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void PrinterPreviewDialog::onJobProgress(const ReportJob &job, int progress)
{
    // A progress of exactly 1 is the success code; other values are only passed on.
    emit progressPrompt(progress);
    if (progress == 1)
        emit jobSucceeded(job);
}

void PrinterPreviewDialog::onJobEnded(const ReportJob &job, const QString &error)
{
    // Counted down first, so slots see the new state. If a slot of jobFailed starts another job,
    // the counter goes from 0 back to 1 and jobsEnded waits for that job.
    --m_runningJobs;
    if (!error.isEmpty())
        emit jobFailed(job, error);
    if (m_runningJobs == 0)
        emit jobsEnded();
}

void PrinterPreviewDialog::showPrintPreview()
{
    // Needs setPrompts to have been called. The preview lives on the stack, so run() must not
    // return before it closes.
    QPrintPreviewDialog preview(m_pPrinter, this);
    preview.setWindowFlags(preview.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // setGeometry places the area inside the window frame, so the top moves down by the title bar:
    // with a desktop from y 0 and a 30 pixel bar, the contents start at y 30.
    preview.setGeometry(QRect(QPoint(desktop.left(), desktop.top() + titleBar), desktop.bottomRight()));
    // Matched by text at run time: renaming the slot or changing its parameter compiles but leaves
    // the preview blank.
    connect(&preview, SIGNAL(paintRequested(QPrinter *)), this, SLOT(drawPrintPreview(QPrinter *)));
    m_prompts->run(&preview);
}

// The preview paints its pages through a preview engine of the printer; its
// print button paints onto the printer itself.
void PrinterPreviewDialog::drawPrintPreview(QPrinter *printer)
{
    // The check of the paint engine keeps a preview on a PDF printer painting, since the preview's
    // own engine is not of type Pdf.
    const bool pdfFile = printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()
                         && printer->paintEngine()->type() == QPaintEngine::Pdf;
    if (pdfFile)
        emit printToFileRequested(printer->outputFileName());
    else
        printReport(printer);
}

// Strength files end at the empty point list: their records are no points.
PrinterPreviewDialog::PrintOutcome PrinterPreviewDialog::printReport(QPrinter *printer)
{
    qDebug("开始绘制预览图形!");
    HvrWordOperation &engine = *m_pWordOperation;
    // Loaded anew on each call, so every repaint shows the files as they are now.
    engine.setFileHeader(pointFile()->header());
    engine.setWaveData(pointFile()->points());
    const FileHeaderPtr header = engine.fileHeader();
    // Leaves before the printer is touched; header is dereferenced from here on.
    if (engine.isWaveDataEmpty() || !header) {
        qDebug("drawPrintPreview: 波形数据为空，无法预览!");
        return PrintOutcome::NothingToPrint;
    }
    qDebug("画预览界面");
    engine.setReportFlags(ReportFlags::current());
    const ReportFlags &flags = engine.reportFlags();
    printer->setPageMargins(QMarginsF(header->marginLeft(), header->marginTop(), header->marginRight(),
                                      header->marginBottom()),
                            QPageLayout::Millimeter);
    const DataTablePaging paging(engine.waveDataCount(), engine.dataTableRowsPerPage(), header->sectionCount(),
                                 flags.singleHole);
    QVector<ReportPageRenderer::Page> pages;
    for (const ReportPage &page : ReportPageList::pages(ReportPageList::printed(*header, flags), paging))
        pages.append(ReportPagePainter::of(page, flags.singleHole));
    // Returns before painting starts when the header and flags select no page.
    if (pages.isEmpty())
        return PrintOutcome::NothingToPrint;
    if (!ReportPageRenderer::printPages(engine, printer, pages)) {
        qDebug("drawPrintPreview: 无法在打印机上绘制!");
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

