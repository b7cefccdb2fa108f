#include "printeroperation.h"

#include "hvrwordoperation.h"
#include "openfile.h"
#include "pdffilecheck.h"
#include "pdffileprinter.h"
#include "printerpreviewdialog.h"
#include "printersetupdialog.h"
#include "progressdialog.h"
#include "reportdialogprompts.h"
#include "reportflags.h"
#include "reportpagelist.h"
#include "settings.h"
#include "stagedfile.h"
#include "writefailure.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QUrl>
#include <QtDebug>

namespace {

constexpr char WordExtension[] = ".docx";
constexpr char ExcelExtension[] = ".xlsx";
constexpr char ImageExtension[] = ".png";
constexpr int FailedJob = 0;
constexpr int FinishedJob = 1;
constexpr int FullProgress = 100;
// The page images a replace question names; it counts them all.
constexpr int NamesAsked = 8;

// Every other value up to 100 is a percent. The bar only moves on: a job's
// steps may report a value lower than one before (the section picture of a
// Word report after the data tables), which would set it back.
bool isShownProgress(int process, int shown)
{
    return process > FinishedJob && process <= FullProgress && process > shown;
}

} // namespace

PrinterOperation::PrinterOperation(QWidget *parent)
    : PrinterOperation(std::make_unique<ReportDialogPrompts>(this), parent)
{
}

PrinterOperation::PrinterOperation(std::unique_ptr<ReportPrompts> prompts, QWidget *parent)
    : QWidget(parent)
    , m_prompts(std::move(prompts))
{
    createChildren();
    connectSignals();
}

PrinterOperation::~PrinterOperation()
{
    // It may be a dialog of the print setup.
    m_pProgressDialog.reset();
    m_pPrinter.reset();
    m_pSetupDialog.reset();
    m_pPreviewDialog.reset();
}

void PrinterOperation::createChildren()
{
    m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_pSetupDialog = std::make_unique<PrinterSetupDialog>(nullptr);
    m_pPreviewDialog = std::make_unique<PrinterPreviewDialog>(nullptr);
    m_pProgressDialog = std::make_unique<ProgressDialog>(nullptr);
    m_pSetupDialog->setPrinter(m_pPrinter.get());
    m_pPreviewDialog->setPrinter(m_pPrinter.get());
    m_pPreviewDialog->setPrompts(m_prompts.get());
}

void PrinterOperation::connectSignals()
{
    const PrinterSetupDialog *setup = m_pSetupDialog.get();
    const bool connected =
        connect(setup, SIGNAL(projectInfoCilcked()), this, SLOT(onProjectInfoCilcked()))
        && connect(setup, SIGNAL(pileInfoCilcked()), this, SLOT(onPileInfoCilcked()))
        && connect(setup, SIGNAL(outputWordCilcked()), this, SLOT(onOutputWordCilcked()))
        && connect(setup, SIGNAL(outputImageCilcked()), this, SLOT(onOutputImageCilcked()))
        && connect(setup, SIGNAL(printPreviewCilcked()), this, SLOT(onPrintPreviewCilcked()))
        && connect(setup, SIGNAL(printCilcked()), this, SLOT(onPrintCilcked()))
        && connect(setup, SIGNAL(printCtrlParamsChanged()), this, SLOT(onPrintCtrlParamsChanged()))
        && connect(m_pPreviewDialog.get(), SIGNAL(progressPrompt(int)), this, SLOT(onProgressPrompt(int)))
        && connect(m_pPreviewDialog.get(), &PrinterPreviewDialog::jobSucceeded, this, &PrinterOperation::onJobSucceeded)
        && connect(m_pPreviewDialog.get(), &PrinterPreviewDialog::jobFailed, this, &PrinterOperation::onJobFailed)
        && connect(m_pPreviewDialog.get(), &PrinterPreviewDialog::printToFileRequested, this,
                   &PrinterOperation::printToFile);
    Q_ASSERT(connected);
    Q_UNUSED(connected)
}

void PrinterOperation::setPrompts(std::unique_ptr<ReportPrompts> prompts)
{
    m_prompts = std::move(prompts);
    m_pPreviewDialog->setPrompts(m_prompts.get());
}

void PrinterOperation::setHostWindow(QWidget *window)
{
    m_hostWindow = window;
    placeProgressOver(window);
}

// Reparenting hides a window; a progress window shown stays shown.
void PrinterOperation::placeProgressOver(QWidget *window)
{
    ProgressDialog *progress = m_pProgressDialog.get();
    if (progress->parentWidget() == window)
        return;
    const bool shown = progress->isVisible();
    progress->setParent(window, progress->windowFlags());
    if (shown)
        progress->show();
}

void PrinterOperation::setOpenFile(OpenFile *file)
{
    m_strDataDir = file->folder();
    m_strDataFileName = file->path();
    if (file->kind() == FileKind::Strength)
        m_pSetupDialog->setStrFileHeader(file->header());
    else
        m_pSetupDialog->setFileHeader(file->header());
    m_pPreviewDialog->setOpenFile(file);
}

void PrinterOperation::clearWaveData()
{
    m_pPreviewDialog->clearWaveData();
}

void PrinterOperation::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pSetupDialog->setFileHeader(fileHeader);
    m_pPreviewDialog->setFileHeader(fileHeader);
}

FileHeaderPtr PrinterOperation::fileHeader() const
{
    return m_pPreviewDialog->fileHeader();
}

void PrinterOperation::setStrFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pSetupDialog->setStrFileHeader(fileHeader);
    m_pPreviewDialog->setStrFileHeader(fileHeader);
}

FileHeaderPtr PrinterOperation::strFileHeader() const
{
    return m_pPreviewDialog->strFileHeader();
}

void PrinterOperation::addWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    m_pPreviewDialog->addWaveData(waveData);
}

void PrinterOperation::addStrWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    m_pPreviewDialog->addStrWaveData(waveData);
}

void PrinterOperation::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_pPreviewDialog->setWaveData(waveDataList);
}

QList<WaveAnalyzeInfoPtr> PrinterOperation::waveData() const
{
    return m_pPreviewDialog->waveDataList();
}

QList<WaveAnalyzeInfoPtr> PrinterOperation::strWaveData() const
{
    return m_pPreviewDialog->strWaveDataList();
}

void PrinterOperation::setViewZoom(float level)
{
    m_pPreviewDialog->setViewZoom(level);
}

float PrinterOperation::viewZoom() const
{
    return m_pPreviewDialog->wordOperation()->viewZoom();
}

void PrinterOperation::setViewSpacer(float level)
{
    m_pPreviewDialog->setViewSpacer(level);
}

float PrinterOperation::viewSpacer() const
{
    return m_pPreviewDialog->wordOperation()->viewSpacer();
}

void PrinterOperation::setExcelHeaderLabels(const QStringList &labels)
{
    m_pPreviewDialog->setExcelHeaderLabels(labels);
}

QStringList PrinterOperation::excelHeaderLabels() const
{
    return m_pPreviewDialog->excelHeaderLabels();
}

// An export started in the print setup shows its progress over the setup,
// which is modal, and over the host window once the setup is closed.
void PrinterOperation::showPrintSetup()
{
    m_prompts->run(m_pSetupDialog.get());
    placeProgressOver(m_hostWindow);
}

void PrinterOperation::onProjectInfoCilcked()
{
    emit projectInfoCilcked();
}

void PrinterOperation::onPileInfoCilcked()
{
    emit pileInfoCilcked();
}

void PrinterOperation::onPrintCtrlParamsChanged()
{
    emit printCtrlParamsChanged();
}

void PrinterOperation::onOutputWordCilcked()
{
    if (!hasReportPage(HvrWordOperation::hasPileReportPage(ReportFlags::current())))
        return;
    const QString path = askOutputFile(WordExtension, tr("Word文件(*.docx)"));
    if (!path.isEmpty())
        startExport({ReportJob::WordDocument, false, path});
}

void PrinterOperation::onOutputStrWordCilcked(const QString &strTemplatePath)
{
    const QString path = askOutputFile(WordExtension, tr("Word文件(*.docx)"));
    if (path.isEmpty())
        return;
    m_pPreviewDialog->setTemplateFile(strTemplatePath);
    startExport({ReportJob::WordDocument, true, path});
}

void PrinterOperation::onOutputExcelCilcked()
{
    const QString path = askOutputFile(ExcelExtension, tr("EXCEL (*.xlsx)"));
    if (!path.isEmpty())
        startExport({ReportJob::ExcelWorkbook, false, path});
}

void PrinterOperation::onOutputStrExcelCilcked()
{
    const QString path = askOutputFile(ExcelExtension, tr("EXCEL (*.xlsx)"));
    if (!path.isEmpty())
        startExport({ReportJob::ExcelWorkbook, true, path});
}

// The image job names its pages from the folder of the path and its name up
// to its extension ("<name>-<page>-<n>.png"), so no page takes the name
// chosen, which was asked about already and is never written: pages that
// exist are asked about here, each once.
void PrinterOperation::onOutputImageCilcked()
{
    if (!hasReportPage(false))
        return;
    const QString path = askOutputFile(ImageExtension, tr("保存png图片文件(*.png)"));
    if (!path.isEmpty() && mayReplace(m_pPreviewDialog->pageImageFiles(path)))
        startExport({ReportJob::PageImages, false, path});
}

bool PrinterOperation::mayReplace(const QStringList &files)
{
    QStringList existing;
    for (const QString &file : files) {
        if (QFileInfo::exists(file))
            existing << file;
    }
    if (existing.isEmpty())
        return true;
    if (existing.size() == 1)
        return m_prompts->mayReplace(tr("另存为"), existing.first());
    QStringList named;
    for (const QString &file : existing.mid(0, NamesAsked))
        named << QFileInfo(file).fileName();
    if (existing.size() > NamesAsked)
        named << QStringLiteral("……");
    return m_prompts->replaceQuestion(
        tr("另存为"), tr("%1 张图片已存在：\n%2\n您想要替换它们吗？").arg(existing.size()).arg(named.join('\n')));
}

QString PrinterOperation::askOutputFile(const char *extension, const QString &filter)
{
    const QString folder = m_strDataDir.isEmpty() ? startFolder() : m_strDataDir;
    const QString proposed =
        folder + QDir::separator() + QFileInfo(m_strDataFileName).completeBaseName() + QLatin1String(extension);
    return m_prompts->outputFile(tr("另存为"), proposed, filter, QLatin1String(extension));
}

bool PrinterOperation::hasReportPage(bool pileReport)
{
    const FileHeaderPtr header = fileHeader();
    // Without a file the job itself refuses.
    if (!header || pileReport || ReportPageList::hasChosenPageKind(*header, ReportFlags::current()))
        return true;
    m_prompts->information(tr("提示"), tr("没有选择报告页面，没有可输出的内容。\n"
                                          "请在“打印设置”的“输出项目”中勾选要输出的页面。"));
    return false;
}

void PrinterOperation::startExport(const ReportJob &job)
{
    QWidget *modal = QApplication::activeModalWidget();
    placeProgressOver(modal ? modal : m_hostWindow.data());
    m_pProgressDialog->reset();
    m_pProgressDialog->show();
    m_pPreviewDialog->start(job);
}

// A document is written whole or not at all, and the user asked for it: the
// program waits for it instead of stopping it part way. The progress window
// is hidden first so that it shows again as a modal window.
bool PrinterOperation::finishJobsBeforeClosing()
{
    if (!m_pPreviewDialog->hasRunningJobs())
        return true;
    ProgressDialog *progress = m_pProgressDialog.get();
    progress->hide();
    progress->setWaitingToClose(true);
    progress->setResult(QDialog::Rejected);
    const QMetaObject::Connection ended = connect(m_pPreviewDialog.get(), &PrinterPreviewDialog::jobsEnded, progress,
                                                  [this] { answerWaitToClose(QDialog::Accepted); });
    m_prompts->run(progress);
    disconnect(ended);
    progress->setWaitingToClose(false);
    if (progress->result() == QDialog::Accepted)
        return true;
    progress->show();
    return false;
}

// Print and preview begin with the single-pile report of a cross-hole file.
void PrinterOperation::onPrintPreviewCilcked()
{
    qDebug("onOutputWordCilcked: 打印预览");
    if (hasReportPage(!ReportFlags::current().singleHole))
        m_pPreviewDialog->showPrintPreview();
}

void PrinterOperation::onPrintCilcked()
{
    qDebug("onOutputWordCilcked: 启动打印");
    QPrinter *printer = m_pPrinter.get();
    if (!hasReportPage(!ReportFlags::current().singleHole) || !m_prompts->acceptPrint(printer))
        return;
    const QString target = printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName() : QString();
    if (!target.isEmpty())
        printToFile(target);
    else if (m_pPreviewDialog->printReport(printer) == PrinterPreviewDialog::PrintOutcome::Failed)
        showPrintFailure(QString(), QString());
}

// The PDF file is written beside the target and takes its place only once
// it is whole: a print cut short (a full disk) leaves the old file. The box
// that says so shows once the staged file is gone.
void PrinterOperation::printToFile(const QString &target)
{
    QString error;
    if (printStaged(target, &error) == PrinterPreviewDialog::PrintOutcome::Failed)
        showPrintFailure(target, error);
}

// The file is written by a printer of its own, made from the one the user
// set up (see pdffileprinter.h).
PrinterPreviewDialog::PrintOutcome PrinterOperation::printStaged(const QString &target, QString *error)
{
    StagedFile staged(target);
    if (!staged.open()) {
        *error = staged.errorString();
        return PrinterPreviewDialog::PrintOutcome::Failed;
    }
    const std::unique_ptr<QPrinter> printer = PdfFilePrinter::like(*m_pPrinter, staged.temporaryPath());
    const PrinterPreviewDialog::PrintOutcome outcome = m_pPreviewDialog->printReport(printer.get());
    if (outcome == PrinterPreviewDialog::PrintOutcome::NothingToPrint)
        return outcome;
    if (outcome == PrinterPreviewDialog::PrintOutcome::Printed && PdfFileCheck::isComplete(staged.temporaryPath())) {
        if (staged.commit())
            return outcome;
        *error = staged.errorString();
        return PrinterPreviewDialog::PrintOutcome::Failed;
    }
    qDebug("打印输出文件不完整 ... %s", qPrintable(target));
    *error = WriteFailure::probableCause(staged.temporaryPath());
    return PrinterPreviewDialog::PrintOutcome::Failed;
}

void PrinterOperation::showPrintFailure(const QString &target, const QString &error)
{
    const QString message = target.isEmpty() ? tr("打印失败！") : tr("打印到文件 %1 失败！").arg(target);
    m_prompts->warning(tr("提示"), WriteFailure::withReason(message, error), QString());
}

void PrinterOperation::onProgressPrompt(int process)
{
    if (process == FailedJob) {
        m_pProgressDialog->setPrompt(tr("操作失败！"));
        answerWaitToClose(QDialog::Rejected);
    } else if (process == FinishedJob && !m_pProgressDialog->isWaitingToClose()) {
        m_pProgressDialog->setPrompt(tr("操作成功！"));
        m_pProgressDialog->hide();
    } else if (isShownProgress(process, m_pProgressDialog->progress())) {
        m_pProgressDialog->setProgress(process);
    }
}

// The progress dialog's failure line comes first; the cause follows it. The
// page images name the cause of the page that failed themselves; a failed
// export puts none of its pages in place.
void PrinterOperation::onJobFailed(const ReportJob &job, const QString &error)
{
    if (job.kind == ReportJob::PageImages) {
        m_pProgressDialog->setPrompt(WriteFailure::withReason(tr("操作失败！"), error) + QLatin1Char('\n')
                                     + tr("没有写入图片，原有的图片保持原样。"));
    } else {
        m_pProgressDialog->setPrompt(
            WriteFailure::withReason(tr("操作失败！"), WriteFailure::replacementFailure(job.outputPath, error)));
    }
    answerWaitToClose(QDialog::Rejected);
}

// A failure is read before the program closes. The first answer holds: the
// user's, or the end of the jobs, which may come at the same moment.
void PrinterOperation::answerWaitToClose(int result)
{
    if (m_pProgressDialog->isWaitingToClose())
        m_pProgressDialog->done(result);
}

// Page images are never opened: a box says how many were written, and where.
void PrinterOperation::sayPageImagesWritten(const QStringList &files)
{
    if (files.isEmpty())
        return;
    const QFileInfo first(files.first());
    const QString text = files.size() == 1
                             ? tr("已写入图片：\n%1").arg(QDir::toNativeSeparators(first.absoluteFilePath()))
                             : tr("已写入 %1 张图片，在文件夹：\n%2\n%3 至 %4")
                                   .arg(files.size())
                                   .arg(QDir::toNativeSeparators(first.absolutePath()), first.fileName(),
                                        QFileInfo(files.last()).fileName());
    m_prompts->information(tr("提示"), text);
}

// Where nothing of the desktop opens the document (no program for it, no
// session) a box says that it was written, and where.
void PrinterOperation::onJobSucceeded(const ReportJob &job)
{
    if (!job.opensWhenDone()) {
        sayPageImagesWritten(job.pageFiles);
        return;
    }
    if (m_prompts->openUrl(QUrl::fromLocalFile(job.outputPath)))
        return;
    qDebug("无法打开输出文件 ... %s", qPrintable(job.outputPath));
    m_prompts->information(tr("提示"), tr("文件已写入：\n%1\n本机没有能打开它的程序。")
                                           .arg(QDir::toNativeSeparators(job.outputPath)));
}
