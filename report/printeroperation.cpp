#include "printeroperation.h"

PrinterOperation::PrinterOperation(QWidget *parent)
    : QWidget(parent)
{
}

void PrinterOperation::setDataDir(const QString &strDir)
{
    m_strDataDir = strDir;
}

void PrinterOperation::setDataFileName(const QString &strFileName)
{
    m_strDataFileName = strFileName;
}

void PrinterOperation::clearWaveData()
{
    m_waveDataList.clear();
}

void PrinterOperation::setFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pFileHeader = fileHeader;
}

void PrinterOperation::setStrFileHeader(const FileHeaderPtr &fileHeader)
{
    m_pStrFileHeader = fileHeader;
}

void PrinterOperation::addWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    m_waveDataList.prepend(waveData);
}

void PrinterOperation::addStrWaveData(const WaveAnalyzeInfoPtr &waveData)
{
    m_waveDataList.append(waveData);
}

void PrinterOperation::setWaveData(const QList<WaveAnalyzeInfoPtr> &waveDataList)
{
    m_waveDataList = waveDataList;
}

void PrinterOperation::setViewZoom(float level)
{
    m_fViewZoom = level;
}

void PrinterOperation::setViewSpacer(float level)
{
    m_fViewSpacer = level;
}

void PrinterOperation::setExcelHeaderLabels(const QStringList &labels)
{
    m_strExcelHeaderLabels = labels;
}

void PrinterOperation::showPrintSetup()
{
    logUnavailable("showPrintSetup");
}

void PrinterOperation::onPrintPreviewCilcked()
{
    logUnavailable("onPrintPreviewCilcked");
}

void PrinterOperation::onPrintCilcked()
{
    logUnavailable("onPrintCilcked");
}

void PrinterOperation::onOutputImageCilcked()
{
    logUnavailable("onOutputImageCilcked");
}

void PrinterOperation::onOutputWordCilcked()
{
    logUnavailable("onOutputWordCilcked");
}

void PrinterOperation::onOutputStrWordCilcked(const QString &strTemplatePath)
{
    qInfo("PrinterOperation::onOutputStrWordCilcked: template %s", qPrintable(strTemplatePath));
    logUnavailable("onOutputStrWordCilcked");
}

void PrinterOperation::onOutputExcelCilcked()
{
    logUnavailable("onOutputExcelCilcked");
}

void PrinterOperation::onOutputStrExcelCilcked()
{
    logUnavailable("onOutputStrExcelCilcked");
}

void PrinterOperation::logUnavailable(const char *request)
{
    qInfo("PrinterOperation::%s: report output is not built yet", request);
}
