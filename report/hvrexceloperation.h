#ifndef HVREXCELOPERATION_H
#define HVREXCELOPERATION_H

#include "excelenginenew.h"
#include "fileheader.h"
#include "reportfiles.h"
#include "waveanalyzeinfo.h"

#include <QMutex>
#include <QSharedPointer>

// The Excel export of the single-hole point table and of the strength table.
// The object lives on a worker thread; the setters are called from the GUI
// thread, the two job slots run on the worker. A job takes its own copy of
// titles, output path, header reference and record list when it starts, so a
// setter called meanwhile (a new file opened) does not reach a running job.
// The records themselves are shared: whoever posts a job hands in records
// that nothing edits until the job has reported its end.
//
// Progress codes: 0 failed, 1 done, others percent (10, 20, 25, 90, 100).
class HvrExcelOperation : public ExcelEngineNew
{
    Q_OBJECT

public:
    using RowTable = QList<QList<QVariant>>;

    explicit HvrExcelOperation(QObject *parent = nullptr);

    // Both files in one call, as the report host hands them to a job.
    void setReportFiles(ReportFiles files);
    void setFileHeader(const QSharedPointer<FileHeader> &header);
    void setStrFileHeader(const QSharedPointer<FileHeader> &header);
    void setOutputFile(const QString &path);
    void setHeaderLabels(const QStringList &titles);
    void clearWaveData();
    // Each point of a loading file goes in front: the list ends up in the
    // order of the single-hole page's table.
    void addWaveData(const WaveAnalyzeInfoPtr &point);
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &points);
    void addStrWaveData(const WaveAnalyzeInfoPtr &region);

    // Names the current sheet, writes the titles into row 1 and the rows
    // below them, and fits the columns.
    void writeReportSheet(const QString &sheetName, const RowTable &rows);

    // Eight cells per point, in list order; no-value marks stay numbers.
    static RowTable singleHoleRows(const QList<WaveAnalyzeInfoPtr> &points);
    // 18 + R cells per measuring area (R readings: 10 under CECS02-2020, 16
    // under CECS02-2005); no-value marks become blank cells; angle, method
    // and face are each area's own.
    static RowTable strengthRows(const FileHeader &header, const QList<WaveAnalyzeInfoPtr> &regions);

public slots:
    void createHvrNewExcelDoWorker();
    void createHvrStrNewExcelDoWorker();

signals:
    void progressPrompt(int code);

private:
    struct JobInput {
        QString outputFile;
        QSharedPointer<FileHeader> header;
        QList<WaveAnalyzeInfoPtr> records;
    };
    JobInput takeJobInput(bool strength) const;
    // Opens the workbook when the job has what it needs: emits 10 and 20, or
    // 0 and returns false.
    bool startJob(const JobInput &input, bool ready);
    // Saves and closes; emits 90, then 100 and 1, or 0 when the save failed.
    void finishJob();

    mutable QMutex m_mutex;
    QStringList m_headerLabels;
    QSharedPointer<FileHeader> m_fileHeader;
    QSharedPointer<FileHeader> m_strFileHeader;
    QList<WaveAnalyzeInfoPtr> m_points;
    QList<WaveAnalyzeInfoPtr> m_strengthRegions;
    // A job's files: they hold its records for as long as it runs.
    ReportFiles m_reportFiles;
    QString m_outputFile;
};

#endif // HVREXCELOPERATION_H
