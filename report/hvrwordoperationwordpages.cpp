#include "hvrwordoperation.h"

#include "fittedfont.h"
#include "nametables.h"
#include "reportpagelist.h"
#include "screenshotpath.h"

#include <QFontMetricsF>

namespace {

constexpr int HeadTableRows = 5;
constexpr int HeadTextRows = HeadTableRows - 1;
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

// A Word page holds its title line, the head rows and the row of the page
// image in fixed heights, so that no text of the head moves the image to
// another page. Heights in points.
const QSizeF A4Mm(210.0, 297.0); // the page of a new document
constexpr double TitleLinePerPoint = 1.4;
constexpr double HeadCellPadding = 2.0;
constexpr double MinTextPoints = 6.0;
// Page-break paragraphs and the closing paragraph (1 pt each), borders and rounding.
constexpr double PageSlack = 6.0;
constexpr double BreakParagraphHeight = 1.0;
// Texts are measured in pixels of this many per point, and given a fifth
// more room than they take where they can: a word processor may set them in
// a wider font where the one asked for is missing.
constexpr int MeasurePixelsPerPoint = 8;
constexpr double MeasuredWidthShare = 0.8;

} // namespace

const FileHeader &HvrWordOperation::reportHeader() const
{
    static const FileHeader empty;
    return m_header ? *m_header : empty;
}

void HvrWordOperation::insertImagePages(ReportPage::Kind kind)
{
    const QString title =
        reportHeader().printTitle() + QLatin1Char(' ') + ReportPageList::word(kind, m_flags.singleHole);
    const QStringList images = m_pageImages.of(kind);
    for (const QString &image : images)
        insertWordPage(title, image);
}

QString HvrWordOperation::wordFontFamily() const
{
    return m_flags.language == QLatin1String("en_US") ? QStringLiteral("Arial") : tr("宋体");
}

// The rule of the painted heads: one line, shrinking down to the smallest
// text, then two lines, and an ellipsis only where two lines of the smallest
// text cannot hold it. The room a wider font would take is kept free only
// while that costs the text nothing: a text whole on a printed page is whole
// in the document too, in the smallest text.
FittedLines HvrWordOperation::fittedWordText(const QString &text, int points, bool bold, const QSizeF &room) const
{
    QFont font(wordFontFamily());
    font.setBold(bold);
    const int smallest = int(MinTextPoints * MeasurePixelsPerPoint);
    const auto fitted = [&](double widthShare, int largest) {
        const QSizeF pixels(room.width() * MeasurePixelsPerPoint * widthShare, room.height() * MeasurePixelsPerPoint);
        return fittedLines(font, largest, smallest, text, pixels);
    };
    const FittedLines withSpare = fitted(MeasuredWidthShare, points * MeasurePixelsPerPoint);
    return withSpare.cut ? fitted(1.0, smallest) : withSpare;
}

int HvrWordOperation::wordPoints(const FittedLines &fitted)
{
    return fitted.font.pixelSize() / MeasurePixelsPerPoint;
}

double HvrWordOperation::wordLineHeight(double points) const
{
    QFont font(wordFontFamily());
    font.setPixelSize(qMax(1, int(points * MeasurePixelsPerPoint)));
    const QFontMetricsF metrics(font);
    return qMax(metrics.height(), metrics.lineSpacing()) / MeasurePixelsPerPoint;
}

QSizeF HvrWordOperation::wordPageSizeMm() const
{
    const QSizeF page = pageSize(1);
    return page.isEmpty() ? A4Mm : page;
}

HvrWordOperation::WordPageLayout HvrWordOperation::wordPageLayout() const
{
    const FileHeader &h = reportHeader();
    const QSizeF page = wordPageSizeMm();
    WordPageLayout layout;
    layout.width = wordTextWidth();
    const double body = millimetersToPoints(float(page.height()) - h.marginTop() - h.marginBottom());
    layout.titleLine = TitleLinePerPoint * (h.titleFontSize() + TitleSizeStep);
    layout.headLine = wordLineHeight(h.headFontSize() + HeadSizeStep);
    // A row holds a line of the head font, or two of the smallest text.
    layout.headRow = qMax(layout.headLine, 2 * wordLineHeight(MinTextPoints)) + HeadCellPadding;
    layout.imageRow = qMax(layout.headLine, body - layout.titleLine - HeadTextRows * layout.headRow - PageSlack);
    return layout;
}

QSizeF HvrWordOperation::wordHeadPictureSize() const
{
    const WordPageLayout layout = wordPageLayout();
    return QSizeF(layout.width / 5 - 2 * HeadCellPadding, HeadTextRows * layout.headRow - layout.headLine);
}

// A page after the first begins with a paragraph of its own that holds the
// break, one point high, so that the title line keeps its height.
void HvrWordOperation::beginWordPage(const QString &title, bool englishTitle)
{
    if (m_wordPageCount > 1) {
        moveToEnd();
        setFontSize(1);
        setParagraphExactLineHeight(BreakParagraphHeight);
        insertPageBreak();
        typeParagraph();
    }
    const int points = reportHeader().titleFontSize() + TitleSizeStep;
    const double line = wordPageLayout().titleLine;
    const FittedLines fitted = fittedWordText(title, points, true, QSizeF(wordTextWidth(), line));
    setFontName(tr("宋体"));
    setParagraphAlignment(AlignCentre);
    setFontSize(wordPoints(fitted));
    setFontBold(true);
    if (englishTitle)
        setFontName(QStringLiteral("Arial"));
    setParagraphExactLineHeight(line / (fitted.text.count(QLatin1Char('\n')) + 1));
    typeText(fitted.text);
    setFontBold(false);
    typeParagraph();
    setParagraphSingleLineHeight();
}

void HvrWordOperation::insertWordPage(const QString &title, const QString &imagePath)
{
    beginWordPage(title, m_flags.language == QLatin1String("en_US"));
    insertPageTable(1);
    const int table = m_wordPageCount;
    const WordPageLayout layout = wordPageLayout();
    const int points = reportHeader().headFontSize() + HeadSizeStep;
    const QSizeF room(layout.width / 2.5 - 2 * HeadCellPadding, layout.headRow - HeadCellPadding);
    const QStringList texts =
        headTexts(m_flags.singleHole ? HeadKind::SingleHole : HeadKind::CrossHole, HeadTexts::All);
    for (int i = 0; i < texts.size(); ++i) {
        const FittedLines fitted = fittedWordText(texts.at(i), points, false, room);
        setCellText(table, i / 2 + 1, i % 2 + 1, fitted.text);
        setCellFontSize(table, i / 2 + 1, i % 2 + 1, wordPoints(fitted));
    }
    if (!m_pageImages.headPicture().isEmpty())
        insertCellPicture(table, 1, 3, m_pageImages.headPicture(), wordHeadPictureSize().height());
    insertCellPicture(table, HeadTableRows, 1, imagePath, layout.imageRow - layout.headLine);
    ++m_wordPageCount;
    reportProgressBetween(AssemblyProgress, SavingProgress, double(++m_pagesInserted) / m_pagesToInsert);
}

bool HvrWordOperation::insertPageTable(int tableIndex)
{
    const int table = addReportGridTable(HeadTableRows, tableIndex);
    if (table == 0)
        return false;
    setTablePaddings(table, HeadCellPadding, 0, HeadCellPadding, 0);
    setCellsVerticalAlignment(table, CellsCentred);
    setReportColumnWidths(table);
    const WordPageLayout layout = wordPageLayout();
    for (int row = 1; row < HeadTableRows; ++row)
        setRowHeightExact(table, row, layout.headRow);
    setRowHeightExact(table, HeadTableRows, layout.imageRow);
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
    return millimetersToPoints(float(wordPageSizeMm().width()) - h.marginLeft() - h.marginRight());
}

void HvrWordOperation::setReportColumnWidths(int table)
{
    const double width = wordTextWidth();
    setTableWidth(table, width);
    setColumnWidth(table, 1, width / 2.5);
    setColumnWidth(table, 2, width / 2.5);
    setColumnWidth(table, 3, width / 2.5 * 0.5);
}
