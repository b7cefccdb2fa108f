/*
 * Writes the single-hole table or the strength table into the first sheet of an Excel workbook and
 * reports progress by signal. The setters store headers, record lists, path and titles under one
 * mutex; a job slot copies what it needs with takeJobInput, opens the workbook with startJob,
 * turns the records into rows of cells, and hands them to writeReportSheet before finishJob saves.
 * The titles are not part of JobInput: writeReportSheet copies them under the lock when it writes.
 * A job that fails in startJob has already emitted its 0, so the slot simply returns.
 */
#include "hvrexceloperation.h"

#include "singleholetablerows.h"
#include "strengthevaluation.h"
#include "strengthnames.h"
#include "strengthtables.h"
#include "valuetext.h"

#include <QMutexLocker>

#include <utility>

namespace {

// A measuring area holds three ultrasonic points.
constexpr int StrengthPoints = WaveAnalyzeInfo::StrengthPoints;

} // namespace

HvrExcelOperation::HvrExcelOperation(QObject *parent)
    : ExcelEngineNew(parent)
{
}

// One lock covers both headers and both lists, so a job that starts meanwhile gets a header and
// records of the same files.
void HvrExcelOperation::setReportFiles(ReportFiles files)
{
    QMutexLocker lock(&m_mutex);
    m_fileHeader = files.points.header;
    m_strFileHeader = files.regions.header;
    m_points = files.points.points.records();
    m_strengthRegions = files.regions.points.records();
    // The move comes last because the four assignments above still read from files.
    m_reportFiles = std::move(files);
}

void HvrExcelOperation::setFileHeader(const QSharedPointer<FileHeader> &header)
{
    QMutexLocker lock(&m_mutex);
    m_fileHeader = header;
}

void HvrExcelOperation::setStrFileHeader(const QSharedPointer<FileHeader> &header)
{
    QMutexLocker lock(&m_mutex);
    m_strFileHeader = header;
}

void HvrExcelOperation::setOutputFile(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_outputFile = path;
}

void HvrExcelOperation::setHeaderLabels(const QStringList &titles)
{
    QMutexLocker lock(&m_mutex);
    m_headerLabels = titles;
}

void HvrExcelOperation::clearWaveData()
{
    QMutexLocker lock(&m_mutex);
    m_points.clear();
    m_strengthRegions.clear();
}

void HvrExcelOperation::addWaveData(const WaveAnalyzeInfoPtr &point)
{
    QMutexLocker lock(&m_mutex);
    m_points.prepend(point);
}

void HvrExcelOperation::setWaveData(const QList<WaveAnalyzeInfoPtr> &points)
{
    QMutexLocker lock(&m_mutex);
    m_points = points;
}

// Appends, unlike addWaveData, so the measuring areas keep the order in which they are handed in.
void HvrExcelOperation::addStrWaveData(const WaveAnalyzeInfoPtr &region)
{
    QMutexLocker lock(&m_mutex);
    m_strengthRegions.append(region);
}

HvrExcelOperation::JobInput HvrExcelOperation::takeJobInput(bool strength) const
{
    QMutexLocker lock(&m_mutex);
    return JobInput{m_outputFile, strength ? m_strFileHeader : m_fileHeader, strength ? m_strengthRegions : m_points};
}

void HvrExcelOperation::writeReportSheet(const QString &sheetName, const RowTable &rows)
{
    QStringList titles;
    {
        // The inner scope ends the lock with the copy, so setters do not wait while the sheet is
        // written. The mutex is not recursive: a caller must not hold it here.
        QMutexLocker lock(&m_mutex);
        titles = m_headerLabels;
    }
    setSheetName(sheetName);
    writeHeaderRow(titles);
    writeCurrentSheet(rows);
    autoFit();
}

void HvrExcelOperation::createHvrNewExcelDoWorker()
{
    const JobInput input = takeJobInput(false);
    // Only the header is required: an empty point list still gives a sheet with its titles. The
    // strength job also needs at least one record.
    if (!startJob(input, !input.header.isNull()))
        return;
    emit progressPrompt(25);
    writeReportSheet(input.header->pileNum(), singleHoleRows(input.records));
    finishJob();
}

void HvrExcelOperation::createHvrStrNewExcelDoWorker()
{
    const JobInput input = takeJobInput(true);
    if (!startJob(input, !input.header.isNull() && !input.records.isEmpty()))
        return;
    writeReportSheet(input.header->workName(), strengthRows(*input.header, input.records));
    finishJob();
}

bool HvrExcelOperation::startJob(const JobInput &input, bool ready)
{
    setFileName(input.outputFile);
    // With ready false the test stops before openExcel, so Excel is not started for a job without
    // input.
    if (!ready || !openExcel()) {
        close(false);
        emit progressPrompt(0);
        return false;
    }
    emit progressPrompt(10);
    selectSheet(1);
    emit progressPrompt(20);
    return true;
}

void HvrExcelOperation::finishJob()
{
    emit progressPrompt(90);
    if (!close(true)) {
        emit progressPrompt(0);
        return;
    }
    emit progressPrompt(100);
    emit progressPrompt(1);
}

HvrExcelOperation::RowTable HvrExcelOperation::singleHoleRows(const QList<WaveAnalyzeInfoPtr> &points)
{
    RowTable rows;
    for (int i = 0; i < points.size(); ++i) {
        QList<QVariant> row{QString::number(i + 1)};
        for (const QString &text : singleHoleRow(*points.at(i)))
            row.append(text);
        rows.append(row);
    }
    return rows;
}

// The cells add up as 1 number, 3 distances, 3 times, 4 speed and strength results, R readings, 3
// names and 4 rebound results: 28 with 10 readings, 34 with 16.
HvrExcelOperation::RowTable HvrExcelOperation::strengthRows(const FileHeader &header,
                                                           const QList<WaveAnalyzeInfoPtr> &regions)
{
    // Any standard other than CECS02-2005 is read as CECS02-2020, as the
    // strength formulas do.
    const int readings = getReboundCount(usesCecs2020Rules(header.checkStandard()) ? 1 : 0);
    RowTable rows;
    for (int i = 0; i < regions.size(); ++i) {
        const WaveAnalyzeInfo &r = *regions.at(i);
        QList<QVariant> row{QString::number(i + 1)};
        for (int k = 0; k < StrengthPoints; ++k)
            row.append(valueText(r.measureDistance(k), 1));
        for (int k = 0; k < StrengthPoints; ++k)
            row.append(valueText(r.sectionResult[k][QuantityTime], 1));
        const ShownRegionResults shown = shownRegionResults(r);
        row << valueText(shown.speed, 3) << valueText(shown.speedAmended, 3) << valueText(shown.strength, 1)
            << valueText(shown.strengthAmended, 1);
        // A reading that is not valid still takes a cell, left empty, so that the columns after it
        // stay under their titles.
        for (int j = 0; j < readings; ++j)
            row.append(r.reboundValid(j) == 1 ? valueText(r.rebound(j), 1) : QString());
        row << testAngleName(r.testAngle()) << testMethodName(r.testMethod()) << testSideName(r.testSide());
        row << valueText(shown.reboundAvg, 1) << valueText(shown.reboundAngleAmend, 1)
            << valueText(shown.reboundSideAmend, 1) << valueText(shown.reboundAmended, 1);
        rows.append(row);
    }
    return rows;
}
