#ifndef PRINTERPREVIEWDIALOG_H
#define PRINTERPREVIEWDIALOG_H

#include "fileheader.h"
#include "reportjob.h"
#include "waveanalyzeinfo.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class HvrExcelOperation;
class HvrWordOperation;
class OpenFile;
class QPrinter;
class QThread;
class ReportPrompts;

// The report host. It keeps what the data feed hands over as two open files,
// the point file (cross-hole or single-hole) and the strength file; its
// report engine on the GUI thread paints print and preview from them. Every
// export runs on a worker thread (one for page images and Word reports, one
// for Excel workbooks) on an engine of its own, fed when the export starts
// with snapshots of both files, the view levels and the program-wide report
// flags; nothing a job reads is shared with the GUI, so no lock is needed.
// At the end the host lets a running job finish its file before it goes.
class PrinterPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    using WordEngineFactory = std::function<HvrWordOperation *()>;

    explicit PrinterPreviewDialog(QWidget *parent = nullptr);
    ~PrinterPreviewDialog() override;

    void setPrompts(ReportPrompts *prompts) { m_prompts = prompts; }
    void setPrinter(QPrinter *printer) { m_pPrinter = printer; }
    // The engines of the Word, strength Word and image jobs come from here.
    void setWordEngineFactory(WordEngineFactory factory) { m_wordEngineFactory = std::move(factory); }

    // Data feed.
    void setFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr fileHeader() const;
    void setStrFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr strFileHeader() const;
    void addWaveData(const WaveAnalyzeInfoPtr &waveData);
    void addStrWaveData(const WaveAnalyzeInfoPtr &waveData);
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    void clearWaveData();
    void setViewZoom(float level);
    void setViewSpacer(float level);
    void setExcelHeaderLabels(const QStringList &labels) { m_excelHeaderLabels = labels; }
    QStringList excelHeaderLabels() const { return m_excelHeaderLabels; }
    void setOutputFile(const QString &path, bool isWord);
    void setTemplateFile(const QString &path) { m_templateFile = path; }
    QString templateFile() const { return m_templateFile; }
    // The lists of the feed: points in the page's order, strength regions.
    QList<WaveAnalyzeInfoPtr> waveDataList() const;
    QList<WaveAnalyzeInfoPtr> strWaveDataList() const;
    // The engine that print and preview paint with.
    const HvrWordOperation *wordOperation() const { return m_pWordOperation.get(); }

    // Job starters: each posts its job to the worker's thread and returns.
    void startWordWorker();
    void startStrWordWorker();
    void startExcelWorker();
    void startStrExcelWorker();
    void startImageWorker();

    void showPrintPreview();

signals:
    void progressPrompt(int progress);
    // A job reported success; it carries what that job was started with.
    void jobSucceeded(const ReportJob &job);

public slots:
    void drawPrintPreview(QPrinter *printer);

private:
    template <typename Engine>
    void feedJobEngine(Engine *engine) const;
    HvrWordOperation *newWordJobEngine() const;
    HvrExcelOperation *newExcelJobEngine() const;
    void startWordEngineJob(const char *slot, ReportJob::Kind kind);
    void startExcelEngineJob(const char *slot);
    template <typename Engine>
    void postJob(Engine *engine, QThread *thread, const char *slot, const ReportJob &job);
    void onJobProgress(const ReportJob &job, int progress);
    int tableRowsPerPage(int pageHeight, int dpi) const;

    QPrinter *m_pPrinter = nullptr;
    ReportPrompts *m_prompts = nullptr;
    std::unique_ptr<OpenFile> m_pointFile;
    std::unique_ptr<OpenFile> m_strengthFile;
    std::unique_ptr<HvrWordOperation> m_pWordOperation;
    QThread *m_pWordThread = nullptr;
    QThread *m_pExcelThread = nullptr;
    WordEngineFactory m_wordEngineFactory;
    QStringList m_excelHeaderLabels;
    QString m_outputFile;
    bool m_outputIsWord = false;
    QString m_templateFile;
};

#endif // PRINTERPREVIEWDIALOG_H
