#include "printerpreviewdialog.h"

#include "datatablepaging.h"
#include "hvrexceloperation.h"
#include "hvrwordoperation.h"
#include "openfile.h"
#include "printpageplan.h"
#include "reportflags.h"
#include "reportpagerenderer.h"
#include "reportprompts.h"

#include <QFont>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QtDebug>

namespace {

constexpr double PrintWidthCm = 21.0;
constexpr double CmPerInch = 2.54;
constexpr float LayoutWidthPt = 595.33f;
constexpr float LayoutWidthMm = 210.0f;
constexpr float TableFontPt = 9.0f;
constexpr float PrintFrameMm = 40.0f; // page height the table does not fill

QThread *startedThread()
{
    auto *thread = new QThread;
    thread->start(QThread::InheritPriority);
    return thread;
}

void stopThread(QThread *thread)
{
    thread->quit();
    thread->wait();
    delete thread;
}

} // namespace

PrinterPreviewDialog::PrinterPreviewDialog(QWidget *parent)
    : QDialog(parent)
    , m_pointFile(std::make_unique<OpenFile>(FileKind::CrossHole))
    , m_strengthFile(std::make_unique<OpenFile>(FileKind::Strength))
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
    stopThread(m_pWordThread);
    stopThread(m_pExcelThread);
}

void PrinterPreviewDialog::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pointFile->setHeader(fileHeader);
}

FileHeaderPtr PrinterPreviewDialog::fileHeader() const
{
    return m_pointFile->header();
}

void PrinterPreviewDialog::setStrFileHeader(const FileHeaderPtr &fileHeader)
{
    m_strengthFile->setHeader(fileHeader);
}

FileHeaderPtr PrinterPreviewDialog::strFileHeader() const
{
    return m_strengthFile->header();
}

void PrinterPreviewDialog::addWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    m_pointFile->pointList()->prepend(waveData);
}

void PrinterPreviewDialog::addStrWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    m_strengthFile->pointList()->append(waveData);
}

void PrinterPreviewDialog::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_pointFile->setPoints(waveDataList);
}

void PrinterPreviewDialog::clearWaveData()
{
    m_pointFile->clearRecords();
    m_strengthFile->clearRecords();
}

void PrinterPreviewDialog::setViewZoom(float level)
{
    m_pWordOperation->setViewZoom(level);
}

void PrinterPreviewDialog::setViewSpacer(float level)
{
    m_pWordOperation->setViewSpacer(level);
}

QList<WaveAnalyzeInfoPtr> PrinterPreviewDialog::waveDataList() const
{
    return m_pointFile->points();
}

QList<WaveAnalyzeInfoPtr> PrinterPreviewDialog::strWaveDataList() const
{
    return m_strengthFile->points();
}

void PrinterPreviewDialog::setOutputFile(const QString &path, bool isWord)
{
    m_outputFile = path;
    m_outputIsWord = isWord;
}

void PrinterPreviewDialog::startWordWorker()
{
    startWordEngineJob("createHvrNewWordDoWorker", ReportJob::WordDocument);
}

void PrinterPreviewDialog::startStrWordWorker()
{
    startWordEngineJob("createHvrStrNewWordDoWorker", ReportJob::WordDocument);
}

void PrinterPreviewDialog::startImageWorker()
{
    startWordEngineJob("createHvrImageDoWorker", ReportJob::PageImages);
}

void PrinterPreviewDialog::startExcelWorker()
{
    startExcelEngineJob("createHvrNewExcelDoWorker");
}

void PrinterPreviewDialog::startStrExcelWorker()
{
    startExcelEngineJob("createHvrStrNewExcelDoWorker");
}

// The snapshots are taken here, on the GUI thread, when the job starts.
template <typename Engine>
void PrinterPreviewDialog::feedJobEngine(Engine *engine) const
{
    const OpenFile::Snapshot points = m_pointFile->snapshot();
    const OpenFile::Snapshot regions = m_strengthFile->snapshot();
    engine->setFileHeader(points.header);
    engine->setStrFileHeader(regions.header);
    engine->setWaveData(points.points);
    for (const WaveAnalyzeInfoPtr &region : regions.points)
        engine->addStrWaveData(region);
}

HvrWordOperation *PrinterPreviewDialog::newWordJobEngine() const
{
    HvrWordOperation *engine = m_wordEngineFactory();
    engine->setReportFlags(ReportFlags::current());
    feedJobEngine(engine);
    engine->setViewZoom(m_pWordOperation->viewZoom());
    engine->setViewSpacer(m_pWordOperation->viewSpacer());
    engine->setOutputFile(m_outputFile, m_outputIsWord);
    engine->setTemplateFile(m_templateFile);
    return engine;
}

HvrExcelOperation *PrinterPreviewDialog::newExcelJobEngine() const
{
    auto *engine = new HvrExcelOperation;
    feedJobEngine(engine);
    engine->setHeaderLabels(m_excelHeaderLabels);
    engine->setOutputFile(m_outputFile);
    return engine;
}

void PrinterPreviewDialog::startWordEngineJob(const char *slot, ReportJob::Kind kind)
{
    postJob(newWordJobEngine(), m_pWordThread, slot, ReportJob{kind, m_outputFile});
}

void PrinterPreviewDialog::startExcelEngineJob(const char *slot)
{
    postJob(newExcelJobEngine(), m_pExcelThread, slot, ReportJob{ReportJob::ExcelWorkbook, m_outputFile});
}

// The engine runs the job slot on the worker thread and goes with it; an
// engine whose job never started goes when the thread ends.
template <typename Engine>
void PrinterPreviewDialog::postJob(Engine *engine, QThread *thread, const char *slot, const ReportJob &job)
{
    connect(engine, &Engine::progressPrompt, this, [this, job](int progress) { onJobProgress(job, progress); },
            Qt::QueuedConnection);
    engine->moveToThread(thread);
    connect(thread, &QThread::finished, engine, &QObject::deleteLater);
    QMetaObject::invokeMethod(
        engine,
        [engine, slot] {
            if (!QMetaObject::invokeMethod(engine, slot, Qt::DirectConnection)) {
                qDebug("报表任务不存在 ... %s", slot);
                emit engine->progressPrompt(0);
            }
            engine->deleteLater();
        },
        Qt::QueuedConnection);
}

void PrinterPreviewDialog::onJobProgress(const ReportJob &job, int progress)
{
    emit progressPrompt(progress);
    if (progress == 1)
        emit jobSucceeded(job);
}

void PrinterPreviewDialog::showPrintPreview()
{
    QPrintPreviewDialog preview(m_pPrinter, this);
    preview.setWindowFlags(preview.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    preview.setGeometry(QRect(QPoint(desktop.left(), desktop.top() + titleBar), desktop.bottomRight()));
    connect(&preview, SIGNAL(paintRequested(QPrinter *)), this, SLOT(drawPrintPreview(QPrinter *)));
    m_prompts->runDialog(&preview);
}

// Strength files end at the empty point list: their records are no points.
void PrinterPreviewDialog::drawPrintPreview(QPrinter *printer)
{
    qDebug("开始绘制预览图形!");
    HvrWordOperation &engine = *m_pWordOperation;
    engine.setFileHeader(m_pointFile->header());
    engine.setWaveData(m_pointFile->points());
    const FileHeaderPtr header = engine.fileHeader();
    if (engine.isWaveDataEmpty() || !header) {
        qDebug("drawPrintPreview: 波形数据为空，无法预览!");
        return;
    }
    qDebug("画预览界面");
    engine.setReportFlags(ReportFlags::current());
    const ReportFlags &flags = engine.reportFlags();
    printer->setPageMargins(QMarginsF(header->marginLeft(), header->marginTop(), header->marginRight(),
                                      header->marginBottom()),
                            QPageLayout::Millimeter);
    const DataTablePaging paging(engine.waveDataCount(), tableRowsPerPage(printer->height(), printer->resolution()),
                                 header->sectionCount(), flags.singleHole);
    QVector<ReportPageRenderer::Page> pages;
    for (const PrintPage &page : PrintPagePlan::pages(*header, flags, paging))
        pages.append(PrintPagePlan::composer(page));
    if (!pages.isEmpty() && !ReportPageRenderer::printPages(engine, printer, pages))
        qDebug("drawPrintPreview: 无法在打印机上绘制!");
}

// The table rows of a printed page, measured on a page 21 cm wide at the
// printer's resolution.
int PrinterPreviewDialog::tableRowsPerPage(int pageHeight, int dpi) const
{
    const int width21 = int(dpi * PrintWidthCm / CmPerInch + 0.5);
    const float pxPerPt = float(width21) / LayoutWidthPt;
    const float pxPerMm = float(width21) / LayoutWidthMm;
    QFont font(tr("宋体"));
    font.setWeight(QFont::Normal);
    font.setPixelSize(qMax(1, int(TableFontPt * pxPerPt)));
    return DataTablePaging::rowsPerPage(pageHeight - PrintFrameMm * pxPerMm,
                                        DataTablePaging::rowHeight(font, pxPerMm));
}
