#include "hvrwordoperation.h"

#include "nametables.h"
#include "screenshotpath.h"

namespace {

constexpr int HeadTableRows = 5;
constexpr int ReportTableRows = 17;
constexpr int TableColumns = 3;
constexpr int SplitRowsFirst = 10;
constexpr int SectionColumns = 5;
constexpr float FieldRowHeightMm = 12.0f;
constexpr float VerdictRowHeightMm = 42.0f;
constexpr int TitleSizeStep = 12;
constexpr int HeadSizeStep = 8;
constexpr int AlignCentre = 0;
constexpr int AlignJustify = 1;
constexpr int CellsCentred = 1;
constexpr int SingleLine = 1;

} // namespace

const QStringList &HvrWordOperation::pageImages(PageImageKind kind) const
{
    return m_pageImages[int(kind)];
}

void HvrWordOperation::addPageImage(PageImageKind kind, const QString &path)
{
    m_pageImages[int(kind)].append(path);
}

void HvrWordOperation::clearPageImages()
{
    for (QStringList &list : m_pageImages)
        list.clear();
}

const FileHeader &HvrWordOperation::reportHeader() const
{
    static const FileHeader empty;
    return m_header ? *m_header : empty;
}

void HvrWordOperation::insertCurvePages()
{
    insertImagePages(PageImageKind::Curve, m_flags.singleHole ? tr("曲线影像图") : tr("曲线图"));
}

void HvrWordOperation::insertWaveListPages()
{
    insertImagePages(PageImageKind::WaveList, tr("波列图"));
}

void HvrWordOperation::insertDataTablePages()
{
    insertImagePages(PageImageKind::DataTable, tr("数据表"));
}

void HvrWordOperation::insertGrayImagePages()
{
    insertImagePages(PageImageKind::Gray, tr("影像图"));
}

void HvrWordOperation::insert3DPage()
{
    // The Word job asks PrintPagePlan::hasThreeDPage first: without the
    // picture this page would stay empty.
    insertWordPage(reportHeader().printTitle() + QLatin1Char(' ') + tr("三维图"),
                   croppedScreenshotPath(m_flags.dataFilePath));
}

void HvrWordOperation::insertImagePages(PageImageKind kind, const QString &pageWord)
{
    const QString title = reportHeader().printTitle() + QLatin1Char(' ') + pageWord;
    const QStringList images = pageImages(kind);
    for (const QString &image : images)
        insertWordPage(title, image);
}

void HvrWordOperation::beginWordPage(const QString &title, bool englishTitle)
{
    if (m_wordPageCount > 1) {
        moveToEnd();
        insertPageBreak();
    }
    setFontName(tr("宋体"));
    setParagraphAlignment(AlignCentre);
    setFontSize(reportHeader().titleFontSize() + TitleSizeStep);
    setFontBold(true);
    if (englishTitle)
        setFontName(QStringLiteral("Arial"));
    typeText(englishTitle ? QStringLiteral("Pile Test Report") : title);
    setFontBold(false);
    typeParagraph();
}

void HvrWordOperation::insertWordPage(const QString &title, const QString &imagePath)
{
    beginWordPage(title, m_flags.language == QLatin1String("en_US"));
    insertPageTable(1);
    const int table = m_wordPageCount;
    const QStringList texts = headTableTexts();
    for (int i = 0; i < texts.size(); ++i)
        setCellText(table, i / 2 + 1, i % 2 + 1, texts.at(i));
    if (!sectionShapePngList().isEmpty())
        insertCellPicture(table, 1, 3, sectionShapePngList().first());
    insertCellPicture(table, HeadTableRows, 1, imagePath);
    ++m_wordPageCount;
    reportProgressBetween(AssemblyProgress, SavingProgress, double(++m_pagesInserted) / m_pagesToInsert);
}

QStringList HvrWordOperation::headTableTexts() const
{
    const FileHeader &h = reportHeader();
    const bool singleHole = m_flags.singleHole;
    const QString space(QLatin1Char(' '));
    const QString size = QString::number(quint32(h.pileSize())) + tr("mm");
    const QString length = singleHole ? tr("孔深：") + space + QString::number(double(h.detectDepth()), 'f', 2) + tr("m")
                                      : tr("桩长：") + space + QString::number(double(h.pileLength()), 'f', 1) + tr("m");
    return {
        tr("工程名称：") + space + h.projectName(),
        (singleHole ? tr("孔号：") : tr("桩号：")) + space + h.pileNum(),
        tr("检测单位：") + space + h.detectUnit(),
        (singleHole ? tr("孔径：") : tr("桩径：")) + space + size,
        tr("设备型号：") + space + h.machineName(),
        length,
        tr("检测日期：") + space + h.detectDate(),
        tr("检测规范：") + space + (singleHole ? QString() : checkStandardName(h.checkStandard())),
    };
}

bool HvrWordOperation::insertPageTable(int tableIndex)
{
    const int table = addReportGridTable(HeadTableRows, tableIndex);
    if (table == 0)
        return false;
    setReportColumnWidths(table);
    mergeCells(table, 1, 3, HeadTableRows - 1, 3);
    mergeCells(table, HeadTableRows, 1, HeadTableRows, TableColumns);
    return true;
}

bool HvrWordOperation::insertReportTable(int tableIndex)
{
    const int table = addReportGridTable(ReportTableRows, tableIndex);
    if (table == 0)
        return false;
    setCellsVerticalAlignment(table, CellsCentred);
    setReportColumnWidths(table);
    for (int row = 1; row <= ReportTableRows; ++row) {
        const float height = row < ReportTableRows ? FieldRowHeightMm : VerdictRowHeightMm;
        setRowHeightAtLeast(table, row, millimetersToPoints(height));
    }
    mergeCells(table, 1, 3, 3, 3);
    for (int row = SplitRowsFirst; row <= ReportTableRows; ++row) {
        mergeCells(table, row, 1, row, TableColumns);
        if (row < ReportTableRows)
            splitCell(table, row, 1, 1, SectionColumns);
    }
    return true;
}

int HvrWordOperation::addReportGridTable(int rows, int tableIndex)
{
    setFontSize(reportHeader().headFontSize() + HeadSizeStep);
    setParagraphAlignment(AlignJustify);
    const int added = addTable(rows, TableColumns);
    if (added == 0 || tableIndex < 1)
        return 0;
    // Tables are counted from the one just inserted at the insertion point.
    const int table = added + tableIndex - 1;
    setTableStyle(table, GridTableStyle);
    setTableBorders(table, SingleLine, SingleLine);
    setTablePaddings(table, 0, 0, 0, 0);
    return table;
}

double HvrWordOperation::wordTextWidth() const
{
    const FileHeader &h = reportHeader();
    return millimetersToPoints(float(pageSize(1).width()) - h.marginLeft() - h.marginRight());
}

void HvrWordOperation::setReportColumnWidths(int table)
{
    const double width = wordTextWidth();
    setTableWidth(table, width);
    setColumnWidth(table, 1, width / 2.5);
    setColumnWidth(table, 2, width / 2.5);
    setColumnWidth(table, 3, width / 2.5 * 0.5);
}
