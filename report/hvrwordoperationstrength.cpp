/*
 * Fills the two tables of a strength document made from a Word template and reports progress on
 * the way. Each fill first puts its table's number into m_wordPageCount, which the writers below
 * read to know where to write. It then writes the head cells, grows the area rows to fit
 * m_strengthList and writes one area after another, since an area's rows must exist before its
 * cells.
 */
#include "hvrwordoperation.h"

#include "strengthevaluation.h"
#include "strengthnames.h"
#include "strengthtables.h"
#include "valuetext.h"

#include <QSet>
#include <QtDebug>

namespace {

constexpr int ReboundTable = 1;
constexpr int ResultTable = 2;
constexpr int FirstReboundRow = 8; // an area takes this row and the next
constexpr int ReboundRowsPerArea = 2;
constexpr int FirstResultRow = 9;
constexpr int ResultRowsPerArea = 1;
constexpr int ResultRow = 6;

// The readings left out of the area's mean.
QSet<int> droppedReadings(const WaveAnalyzeInfo &area)
{
    // The counts are held between 0 and DroppedSlots, so a negative one drops nothing and one too
    // large reads no slot past the last.
    QSet<int> dropped;
    const int low = qBound(0, area.lowDroppedCount(), WaveAnalyzeInfo::DroppedSlots);
    const int high = qBound(0, area.highDroppedCount(), WaveAnalyzeInfo::DroppedSlots);
    for (int slot = 0; slot < low; ++slot)
        dropped.insert(area.lowDropped(slot));
    for (int slot = 0; slot < high; ++slot)
        dropped.insert(area.highDropped(slot));
    return dropped;
}

QString readingText(const WaveAnalyzeInfo &area, int reading, const QSet<int> &dropped)
{
    // An invalid reading gives an empty text even when it is listed as dropped; a valid dropped
    // 38.0 becomes (38.0).
    if (area.reboundValid(reading) != 1)
        return QString();
    const QString text = valueText(area.rebound(reading), 1);
    return dropped.contains(reading) ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

} // namespace

void HvrWordOperation::createHvrStrNewWordDoWorker()
{
    if (!m_strHeader || !createNewWordWithTemplate(m_templateFile)) {
        close(false);
        emit progressPrompt(0);
        return;
    }
    emit progressPrompt(20);
    emit progressPrompt(30);
    fillStrReboundTable();
    emit progressPrompt(60);
    fillStrResultTable();
    emit progressPrompt(90);
    // 100 has to wait for close(true): a document that fails to close ends at 0, while a success
    // ends with 100 and then 1.
    if (!close(true)) {
        emit progressPrompt(0);
        return;
    }
    emit progressPrompt(100);
    emit progressPrompt(1);
}

void HvrWordOperation::fillStrReboundTable()
{
    m_wordPageCount = ReboundTable;
    if (!m_strHeader)
        return;
    writeStrHeadCells();
    growStrAreaRows(FirstReboundRow, ReboundRowsPerArea);
    // The standard that chose the template decides its columns.
    const int half = getReboundCount(m_strHeader->checkStandard()) / 2;
    for (int area = 0; area < m_strengthList.size(); ++area)
        writeStrReboundArea(area, half);
}

void HvrWordOperation::fillStrResultTable()
{
    m_wordPageCount = ResultTable;
    if (!m_strHeader)
        return;
    writeStrHeadCells();
    const ShownMemberResults results = shownMemberResults(*m_strHeader, m_strengthList);
    setStrValueCell(ResultRow, 2, valueText(results.deviation, 2));
    setStrValueCell(ResultRow, 4, valueText(results.mean, 1));
    setStrValueCell(ResultRow, 6, valueText(results.estimate, 1));
    growStrAreaRows(FirstResultRow, ResultRowsPerArea);
    for (int area = 0; area < m_strengthList.size(); ++area)
        writeStrResultArea(area);
}

// The templates are Chinese: the names written into them are the Chinese
// ones, whatever the language of the interface.
void HvrWordOperation::writeStrHeadCells()
{
    // Both tables get these cells at the same places, so their rows 1 to 4 must be laid out alike.
    setCellText(m_wordPageCount, 1, 2, m_strHeader->projectName());
    setCellText(m_wordPageCount, 2, 2, m_strHeader->detectUnit());
    setCellText(m_wordPageCount, 2, 4, m_strHeader->detectName());
    setCellText(m_wordPageCount, 3, 2, m_strHeader->workName());
    setCellText(m_wordPageCount, 3, 4, m_strHeader->detectDate());
    setCellText(m_wordPageCount, 4, 2, strengthStandardTitle(m_strHeader->checkStandard()));
}

// Areas beyond the template's rows get rows of their own: the area rows are
// the last rows of a template table, and their last group is copied.
void HvrWordOperation::growStrAreaRows(int firstRow, int rowsPerArea)
{
    // The rows above the areas plus the areas' own: 12 areas of the rebound table need 7 + 24 =
    // 31. From 27 rows, rows 26 and 27 are copied first, then 28 and 29.
    const int needed = firstRow - 1 + rowsPerArea * m_strengthList.size();
    int rows = tableRowCount(m_wordPageCount);
    if (rows >= needed)
        return;
    // One whole group must be there to copy from, which for both tables means at least 9 rows.
    if (rows < firstRow - 1 + rowsPerArea) {
        qDebug("growStrAreaRows: 模板表格没有测区行 table ... %d", m_wordPageCount);
        return;
    }
    for (; rows < needed; rows += rowsPerArea)
        appendRowCopies(m_wordPageCount, rows - rowsPerArea + 1, rows);
}

void HvrWordOperation::writeStrReboundArea(int area, int half)
{
    const WaveAnalyzeInfoPtr &record = m_strengthList.at(area);
    // A null record leaves its rows untouched, number included; later areas keep their places, as
    // rows follow from the index.
    if (!record)
        return;
    const int top = FirstReboundRow + ReboundRowsPerArea * area;
    const int bottom = top + 1;
    const QSet<int> dropped = droppedReadings(*record);
    setCellText(m_wordPageCount, top, 1, QString::number(area + 1));
    // The first half of the readings goes to the top row, the rest below. With 16 readings half is
    // 8, and reading 8 stands under reading 0 in column 2.
    for (int j = 1; j <= half; ++j) {
        setCellText(m_wordPageCount, top, j + 1, readingText(*record, j - 1, dropped));
        setCellText(m_wordPageCount, bottom, j + 1, readingText(*record, half + j - 1, dropped));
    }
    for (int point = 0; point < WaveAnalyzeInfo::StrengthPoints; ++point) {
        const bool present = record->pointPresent(point) == 1;
        // The fixed columns from half + 5 on leave room for three points, half + 2 to half + 4; a
        // fourth would write into the angle's column.
        const int column = half + 2 + point;
        setCellText(m_wordPageCount, top, column, present ? valueText(record->measureDistance(point), 1) : QString());
        setCellText(m_wordPageCount, bottom, column,
                    present ? valueText(record->sectionResult[point][QuantityTime], 1) : QString());
    }
    setCellText(m_wordPageCount, top, half + 5, testAngleName(record->testAngle(), NameLanguage::Chinese));
    setCellText(m_wordPageCount, top, half + 6, testMethodName(record->testMethod(), NameLanguage::Chinese));
    setCellText(m_wordPageCount, top, half + 7, testSideName(record->testSide(), NameLanguage::Chinese));
}

void HvrWordOperation::writeStrResultArea(int area)
{
    const WaveAnalyzeInfoPtr &record = m_strengthList.at(area);
    if (!record)
        return;
    const int row = FirstResultRow + area;
    setCellText(m_wordPageCount, row, 1, QString::number(area + 1));
    const ShownRegionResults shown = shownRegionResults(*record);
    setStrValueCell(row, 2, valueText(shown.reboundAvg, 1));
    setStrValueCell(row, 3, valueText(shown.reboundAngleAmend, 1));
    // NO_VALUE_F is a marker, not a number to add to. A mean of 40.0 amended by -3.0 gives 37.0;
    // without a mean the template's cell stays.
    if (shown.reboundAvg != NO_VALUE_F)
        setStrValueCell(row, 4, valueText(shown.reboundAvg + shown.reboundAngleAmend, 1));
    setStrValueCell(row, 5, valueText(shown.reboundSideAmend, 1));
    setStrValueCell(row, 6, valueText(shown.reboundAmended, 1));
    setStrValueCell(row, 7, valueText(shown.speed, 3));
    const float beta = m_strHeader->siteCoeff();
    // The header's test method decides, so column 8 is the same for each area: 1.05 * 1.02 = 1.071
    // for a planar test, else the site coefficient alone.
    const float factor = m_strHeader->testMethod() == PlanarMethod ? beta * m_strHeader->sonicSpeedCoeff() : beta;
    setStrValueCell(row, 8, valueText(factor, 3));
    setStrValueCell(row, 9, valueText(shown.speedAmended, 3));
    setStrValueCell(row, 10, valueText(m_strHeader->strengthAmendCoeff(), 3));
    setStrValueCell(row, 11, valueText(shown.strengthAmended, 1));
}

// A value not computed leaves the template's cell as it is.
void HvrWordOperation::setStrValueCell(int row, int column, const QString &text)
{
    if (!text.isEmpty())
        setCellText(m_wordPageCount, row, column, text);
}
