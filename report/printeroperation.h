#ifndef PRINTEROPERATION_H
#define PRINTEROPERATION_H

#include "fileheader.h"
#include "waveanalyzeinfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

// The print and report controller. It keeps what the report jobs need: the
// loaded file's folder and name, the headers, the point list in the page's
// order (cross-hole and single-hole points put in front, strength regions
// appended), the view levels and the Excel column titles. The report jobs
// themselves are not available in this build: each request only logs so.
class PrinterOperation : public QWidget
{
    Q_OBJECT

public:
    explicit PrinterOperation(QWidget *parent = nullptr);

    void setDataDir(const QString &strDir);
    QString dataDir() const { return m_strDataDir; }
    void setDataFileName(const QString &strFileName);
    QString dataFileName() const { return m_strDataFileName; }

    void clearWaveData();
    void setFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr fileHeader() const { return m_pFileHeader; }
    void setStrFileHeader(const FileHeaderPtr &fileHeader);
    FileHeaderPtr strFileHeader() const { return m_pStrFileHeader; }
    void addWaveData(const WaveAnalyzeInfoPtr &waveData);
    void addStrWaveData(const WaveAnalyzeInfoPtr &waveData);
    void setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList);
    const QList<WaveAnalyzeInfoPtr> &waveData() const { return m_waveDataList; }

    void setViewZoom(float level);
    float viewZoom() const { return m_fViewZoom; }
    void setViewSpacer(float level);
    float viewSpacer() const { return m_fViewSpacer; }
    void setExcelHeaderLabels(const QStringList &labels);
    QStringList excelHeaderLabels() const { return m_strExcelHeaderLabels; }

    void showPrintSetup();

public slots:
    void onPrintPreviewCilcked();
    void onPrintCilcked();
    void onOutputImageCilcked();
    void onOutputWordCilcked();
    void onOutputStrWordCilcked(const QString &strTemplatePath);
    void onOutputExcelCilcked();
    void onOutputStrExcelCilcked();

signals:
    void projectInfoCilcked();
    void pileInfoCilcked();
    void printCtrlParamsChanged();

private:
    static void logUnavailable(const char *request);

    QString m_strDataDir;
    QString m_strDataFileName;
    FileHeaderPtr m_pFileHeader;
    FileHeaderPtr m_pStrFileHeader;
    QList<WaveAnalyzeInfoPtr> m_waveDataList;
    float m_fViewZoom = 5.0f;
    float m_fViewSpacer = 1.0f;
    QStringList m_strExcelHeaderLabels;
};

#endif // PRINTEROPERATION_H
