#ifndef PRINTEROPERATION_H
#define PRINTEROPERATION_H

#include "fileheader.h"
#include "printerpreviewdialog.h"
#include "reportjob.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class OpenFile;
class PrinterSetupDialog;
class ProgressDialog;
class QPrinter;
class ReportPrompts;

// The one object through which the main window reaches every report output:
// print setup, preview, print, page images, Word and Excel. It hands the
// open file to the report host, asks for the output file, starts the job,
// shows its progress and opens a finished Word or Excel document. It is
// never shown; it parents the save and print dialogs.
class PrinterOperation : public QWidget
{
    Q_OBJECT

public:
    explicit PrinterOperation(QWidget *parent = nullptr);
    // Asks through prompts instead of dialogs.
    PrinterOperation(std::unique_ptr<ReportPrompts> prompts, QWidget *parent = nullptr);
    ~PrinterOperation() override;

    void setPrompts(std::unique_ptr<ReportPrompts> prompts);
    // The window the progress window belongs to: it stays above that window
    // and below the boxes and dialogs that come later. The window outlives
    // this controller.
    void setHostWindow(QWidget *window);
    PrinterSetupDialog *setupDialog() const { return m_pSetupDialog.get(); }
    PrinterPreviewDialog *previewDialog() const { return m_pPreviewDialog.get(); }
    ProgressDialog *progressDialog() const { return m_pProgressDialog.get(); }
    QPrinter *printer() const { return m_pPrinter.get(); }

    // The reports show file from now on (a point file or a strength file, by
    // its kind), read as it changes; the save dialogs propose its folder and
    // name. Not owned.
    void setOpenFile(OpenFile *file);
    // Record-by-record feed, for a controller shown no open file.
    void setDataDir(const QString &strDir) { m_strDataDir = strDir; }
    QString dataDir() const { return m_strDataDir; }
    void setDataFileName(const QString &strFileName) { m_strDataFileName = strFileName; }
    QString dataFileName() const { return m_strDataFileName; }
    void clearWaveData();
    void setFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr fileHeader() const;
    void setStrFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr strFileHeader() const;
    // Cross-hole and single-hole points are put in front (the page's order);
    // strength regions are appended to a list of their own.
    void addWaveData(const WaveAnalyzeInfoPtr &waveData);
    void addStrWaveData(const WaveAnalyzeInfoPtr &waveData);
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    QList<WaveAnalyzeInfoPtr> waveData() const;
    QList<WaveAnalyzeInfoPtr> strWaveData() const;
    void setViewZoom(float level);
    float viewZoom() const;
    void setViewSpacer(float level);
    float viewSpacer() const;
    void setExcelHeaderLabels(const QStringList &labels);
    QStringList excelHeaderLabels() const;

    void showPrintSetup();
    // Before the program closes: true at once when no export runs. Else the
    // progress window, modal, shows the running export's progress and that
    // the program waits for it; true once every export has written its
    // file, false when the user called the closing off or an export failed
    // (the progress window stays and says why).
    bool finishJobsBeforeClosing();

public slots:
    void onProjectInfoCilcked();
    void onPileInfoCilcked();
    void onOutputWordCilcked();
    void onOutputStrWordCilcked(const QString &strTemplatePath);
    void onOutputExcelCilcked();
    void onOutputStrExcelCilcked();
    void onOutputImageCilcked();
    void onPrintPreviewCilcked();
    void onPrintCilcked();
    void onPrintCtrlParamsChanged();
    void onProgressPrompt(int process);

signals:
    void projectInfoCilcked();
    void pileInfoCilcked();
    void printCtrlParamsChanged();

private:
    void createChildren();
    void connectSignals();
    // The chosen path (Prompts::outputFile), or empty.
    QString askOutputFile(const char *extension, const QString &filter);
    // Whether the report of the point file has a page: a page kind chosen in
    // the print setup, or the single-pile report when it has one. Without a
    // page the user is told where to choose them, and nothing is written.
    bool hasReportPage(bool pileReport);
    // Whether the files an output writes may be written: true where none of
    // them exists or the user chose to replace those that do.
    bool mayReplace(const QStringList &files);
    void startExport(const ReportJob &job);
    // The progress window becomes a dialog of window (none: a window of its own).
    void placeProgressOver(QWidget *window);
    void onJobSucceeded(const ReportJob &job);
    void sayPageImagesWritten(const QStringList &files);
    void onJobFailed(const ReportJob &job, const QString &error);
    void answerWaitToClose(int result);
    void printToFile(const QString &target);
    // Prints to target through a staged file, gone when this returns; the
    // reason of a failure goes to *error.
    PrinterPreviewDialog::PrintOutcome printStaged(const QString &target, QString *error);
    // A box; target is the file printed to, empty for a printer.
    void showPrintFailure(const QString &target, const QString &error);

    QString m_strDataDir;
    QString m_strDataFileName;
    std::unique_ptr<ReportPrompts> m_prompts;
    std::unique_ptr<PrinterSetupDialog> m_pSetupDialog;
    std::unique_ptr<PrinterPreviewDialog> m_pPreviewDialog;
    std::unique_ptr<ProgressDialog> m_pProgressDialog;
    QPointer<QWidget> m_hostWindow;
    std::unique_ptr<QPrinter> m_pPrinter;
};

#endif // PRINTEROPERATION_H
