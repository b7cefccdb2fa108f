#ifndef PRINTERPREVIEWDIALOG_H
#define PRINTERPREVIEWDIALOG_H

#include "fileheader.h"
#include "reportfiles.h"
#include "reportjob.h"
#include "waveanalyzeinfo.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class HvrExcelOperation;
class HvrWordOperation;
class QPrinter;
class QThread;
class ReportPrompts;

// The report host. It shows two open files, the point file (cross-hole or
// single-hole) and the strength file: either the documents of the program,
// handed over once and read as they change, or files it keeps itself and
// fills from the record-by-record feed. Its report engine on the GUI thread
// paints print and preview from them. Every export runs on a worker thread
// (one for page images and Word reports, one for Excel workbooks) on an
// engine of its own, fed when the export starts with snapshots of both
// files, the view levels and the program-wide report flags; nothing a job
// reads is shared with the GUI, so no lock is needed. At the end the host
// lets a running job finish its file before it goes.
class PrinterPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    using WordEngineFactory = std::function<HvrWordOperation *()>;
    // What painting the report onto a printer came to.
    enum class PrintOutcome { Printed, NothingToPrint, Failed };

    explicit PrinterPreviewDialog(QWidget *parent = nullptr);
    ~PrinterPreviewDialog() override;

    void setPrompts(ReportPrompts *prompts) { m_prompts = prompts; }
    void setPrinter(QPrinter *printer) { m_pPrinter = printer; }
    // The engines of the Word, strength Word and image jobs come from here.
    void setWordEngineFactory(WordEngineFactory factory) { m_wordEngineFactory = std::move(factory); }

    // The reports show file from now on, by its kind as the point file or
    // the strength file; the other kind shows no records. Not owned.
    void setOpenFile(OpenFile *file);
    const OpenFile *pointFile() const;
    const OpenFile *strengthFile() const;

    // Record-by-record feed: it fills the files the host keeps itself, and
    // the reports show those again.
    void setFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr fileHeader() const;
    void setStrFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr strFileHeader() const;
    void addWaveData(const WaveAnalyzeInfoPtr &waveData);
    void addStrWaveData(const WaveAnalyzeInfoPtr &waveData);
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    void clearWaveData();
    // The lists shown: points in the page's order, strength regions.
    QList<WaveAnalyzeInfoPtr> waveDataList() const;
    QList<WaveAnalyzeInfoPtr> strWaveDataList() const;

    void setViewZoom(float level);
    void setViewSpacer(float level);
    void setExcelHeaderLabels(const QStringList &labels) { m_excelHeaderLabels = labels; }
    QStringList excelHeaderLabels() const { return m_excelHeaderLabels; }
    void setTemplateFile(const QString &path) { m_templateFile = path; }
    QString templateFile() const { return m_templateFile; }
    // The engine that print and preview paint with.
    const HvrWordOperation *wordOperation() const { return m_pWordOperation.get(); }

    // Posts the job to its worker's thread and returns; a page-image job
    // carries the files it writes from then on.
    void start(const ReportJob &job);
    // Whether a job posted has not ended yet, also one that waits for its
    // worker.
    bool hasRunningJobs() const { return m_runningJobs > 0; }
    // The files a page-image export to outputPath would write if it started
    // now, in page order.
    QStringList pageImageFiles(const QString &outputPath) const;
    // The output of the jobs the starters below post; the Word flag follows
    // from the job.
    void setOutputFile(const QString &path, bool isWord);
    void startWordWorker();
    void startStrWordWorker();
    void startExcelWorker();
    void startStrExcelWorker();
    void startImageWorker();

    void showPrintPreview();
    // Paints the selected report pages of the point file onto the printer;
    // a strength file or an empty point list prints nothing.
    PrintOutcome printReport(QPrinter *printer);

signals:
    void progressPrompt(int progress);
    // A job reported success; it carries what that job was started with.
    void jobSucceeded(const ReportJob &job);
    // A job that failed met this error of the system (see writefailure.h);
    // it comes after the job's failure code.
    void jobFailed(const ReportJob &job, const QString &error);
    // The last job posted has ended; it comes after the job's progress and
    // failure.
    void jobsEnded();
    // The preview's print button chose the PDF file target: it is printed
    // the way every print to a file goes, not here.
    void printToFileRequested(const QString &target);

public slots:
    void drawPrintPreview(QPrinter *printer);

private:
    OpenFile *fedPointFile();
    OpenFile *fedStrengthFile();
    void showFedFiles();
    ReportFiles snapshots() const;
    HvrWordOperation *newWordJobEngine(const ReportJob &job) const;
    HvrExcelOperation *newExcelJobEngine(const ReportJob &job) const;
    template <typename Engine>
    void postJob(Engine *engine, QThread *thread, void (Engine::*task)(), const ReportJob &job);
    void onJobProgress(const ReportJob &job, int progress);
    void onJobEnded(const ReportJob &job, const QString &error);

    QPrinter *m_pPrinter = nullptr;
    ReportPrompts *m_prompts = nullptr;
    std::unique_ptr<OpenFile> m_fedPointFile;
    std::unique_ptr<OpenFile> m_fedStrengthFile;
    QPointer<OpenFile> m_pointFile;
    QPointer<OpenFile> m_strengthFile;
    std::unique_ptr<HvrWordOperation> m_pWordOperation;
    QThread *m_pWordThread = nullptr;
    QThread *m_pExcelThread = nullptr;
    int m_runningJobs = 0;
    WordEngineFactory m_wordEngineFactory;
    QStringList m_excelHeaderLabels;
    QString m_outputFile;
    QString m_templateFile;
};

#endif // PRINTERPREVIEWDIALOG_H
