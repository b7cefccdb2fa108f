/*
 * Edits one w:tbl element in place, reading its rows, cells and grid from the DOM again on each
 * call. Callers address a cell by its row and its position among that row's w:tc elements, both
 * from 1; inside, grid columns count from 0 and a cell covers as many of them as its span says.
 * Spans, grid and cell widths must agree, so code that changes the grid or a span ends with
 * refreshCellWidths. Merging joins spans across and marks cells with w:vMerge downwards, while
 * splitting first adds boundaries to the grid and then inserts cells. Text and runs are written
 * through writableCell, which refuses cells hidden in a vertical merge, and resetCell, which
 * empties a cell but keeps its formatting.
 */
#include "wordtable.h"

#include "ooxmlelements.h"

#include <QDomDocument>

#include <algorithm>
#include <cstdlib>

namespace {

// Grid boundaries closer than this (a quarter point) are one boundary: widths
// converted from points to twips round apart by a twip or two.
constexpr int BoundaryTolerance = 5;
// Cell margin of the default table style, in twips.
constexpr int DefaultCellMargin = 108;

// The cell is passed by value, but a QDomElement is a handle to a shared node, so properties
// created here appear in the document. w:tcPr has to come before the cell's content.
QDomElement cellProperties(QDomElement cell)
{
    return OoxmlElements::ensureFirstChild(cell, "w:tcPr");
}

// The type "dxa" says that the number is in twips; both attributes are set so that an earlier
// "auto" does not remain.
void setWidthElement(QDomElement element, int twips)
{
    element.setAttribute("w:w", twips);
    element.setAttribute("w:type", "dxa");
}

// Running sums of the widths, starting at 0: 100, 200, 300 give 0, 100, 300, 600. There is one
// entry more than there are widths, so column g lies between entries g and g + 1.
QVector<int> boundariesOf(const QVector<int> &widths)
{
    QVector<int> boundaries{0};
    for (int w : widths)
        boundaries.append(boundaries.last() + w);
    return boundaries;
}

// Index of the first boundary within the tolerance, or -1: 2403 matches a boundary at 2400, 2406
// does not. Since the index is also the number of the grid column starting there, the difference
// of two indexes is a span.
int nearBoundary(const QVector<int> &boundaries, int position)
{
    for (int i = 0; i < boundaries.size(); ++i) {
        if (std::abs(boundaries.at(i) - position) <= BoundaryTolerance)
            return i;
    }
    return -1;
}

} // namespace

WordTable::WordTable(const QDomElement &table)
    : m_table(table)
{
}

// Builds the table outside the document tree; the caller has to insert the returned element.
// columns must be at least 1, because the total width is divided by it.
QDomElement WordTable::create(QDomDocument document, int rows, int columns, int totalWidth,
                              const QDomElement &paragraphProperties)
{
    QDomElement table = document.createElement("w:tbl");
    QDomElement properties = document.createElement("w:tblPr");
    QDomElement width = document.createElement("w:tblW");
    width.setAttribute("w:w", 0);
    width.setAttribute("w:type", "auto");
    properties.appendChild(width);
    QDomElement look = document.createElement("w:tblLook");
    look.setAttribute("w:val", "04A0");
    properties.appendChild(look);
    table.appendChild(properties);
    // Has to be in place before setGrid runs, which fills an existing w:tblGrid and does not
    // create one.
    table.appendChild(document.createElement("w:tblGrid"));
    for (int r = 0; r < rows; ++r) {
        QDomElement row = document.createElement("w:tr");
        for (int c = 0; c < columns; ++c) {
            QDomElement cell = document.createElement("w:tc");
            cell.appendChild(document.createElement("w:tcPr"));
            QDomElement paragraph = document.createElement("w:p");
            if (!paragraphProperties.isNull() && paragraphProperties.hasChildNodes())
                paragraph.appendChild(paragraphProperties.cloneNode(true));
            // A cell must contain at least one paragraph to be valid, so even an empty one gets
            // it. The properties are cloned for each cell because a DOM node has a single parent
            // and would otherwise move from cell to cell.
            cell.appendChild(paragraph);
            row.appendChild(cell);
        }
        table.appendChild(row);
    }
    WordTable result(table);
    // Whole-number division: 9000 twips over 7 columns give 1285 each, and the remaining 5 twips
    // are not handed out.
    result.setGrid(QVector<int>(columns, totalWidth / columns));
    result.refreshCellWidths();
    return table;
}

int WordTable::rowCount() const
{
    return rows().size();
}

QList<QDomElement> WordTable::rows() const
{
    return OoxmlElements::children(m_table, "w:tr");
}

QList<QDomElement> WordTable::cells(const QDomElement &row) const
{
    return OoxmlElements::children(row, "w:tc");
}

// column counts the cells this row really has, not grid columns. Once cells 2 and 3 of a row are
// merged, its former cell 4 is addressed as 3, while other rows keep their numbering.
QDomElement WordTable::cell(int row, int column) const
{
    const QList<QDomElement> allRows = rows();
    if (row < 1 || row > allRows.size())
        return QDomElement();
    const QList<QDomElement> rowCells = cells(allRows.at(row - 1));
    return column >= 1 && column <= rowCells.size() ? rowCells.at(column - 1) : QDomElement();
}

// A cell that continues a vertical merge is not displayed, so text put there would vanish from the
// page. Returning null makes the writing methods skip it; the content belongs in the top cell of
// the merge.
QDomElement WordTable::writableCell(int row, int column) const
{
    const QDomElement found = cell(row, column);
    return found.isNull() || continuesMerge(found) ? QDomElement() : found;
}

// The cell's own w:tcW counts when it is given in twips and positive; otherwise the grid columns
// it covers are added up. The left and right margins come off and the result never falls below 0:
// two columns of 1500 with the default margins leave 3000 - 216 = 2784.
int WordTable::contentWidth(int row, int column) const
{
    const QDomElement found = cell(row, column);
    if (found.isNull())
        return 0;
    const QDomElement width = found.firstChildElement("w:tcPr").firstChildElement("w:tcW");
    int twips = width.attribute("w:type") == "dxa" ? width.attribute("w:w").toInt() : 0;
    if (twips <= 0) {
        const QVector<int> widths = grid();
        const int start = gridStart(rows().at(row - 1), column - 1);
        for (int g = start; g < start + span(found) && g < widths.size(); ++g)
            twips += widths.at(g);
    }
    return std::max(0, twips - cellMargin("w:left") - cellMargin("w:right"));
}

int WordTable::cellMargin(const QString &side) const
{
    // Looked up side by side, so a table that sets only some margins still gets the default for
    // the others.
    const QDomElement margin =
        m_table.firstChildElement("w:tblPr").firstChildElement("w:tblCellMar").firstChildElement(side);
    return margin.isNull() ? DefaultCellMargin : margin.attribute("w:w").toInt();
}

QVector<int> WordTable::grid() const
{
    QVector<int> widths;
    for (const QDomElement &column : OoxmlElements::children(m_table.firstChildElement("w:tblGrid"), "w:gridCol"))
        widths.append(column.attribute("w:w").toInt());
    return widths;
}

// Replaces the column widths only. The caller must keep the spans in step with the number of
// columns and call refreshCellWidths afterwards, or cells keep widths from the old grid.
void WordTable::setGrid(const QVector<int> &widths)
{
    QDomElement tableGrid = m_table.firstChildElement("w:tblGrid");
    OoxmlElements::removeChildren(tableGrid, "w:gridCol");
    for (int w : widths) {
        QDomElement column = m_table.ownerDocument().createElement("w:gridCol");
        column.setAttribute("w:w", w);
        tableGrid.appendChild(column);
    }
}

// Never less than 1, even for a zero or unreadable value, so that walks along a row advance with
// each cell.
int WordTable::span(const QDomElement &cell)
{
    const QDomElement gridSpan = cell.firstChildElement("w:tcPr").firstChildElement("w:gridSpan");
    return gridSpan.isNull() ? 1 : std::max(1, gridSpan.attribute("w:val").toInt());
}

// A span of 1 is stored by leaving w:gridSpan out, which span() reads back as 1.
void WordTable::setSpan(QDomElement cell, int span)
{
    QDomElement properties = cellProperties(cell);
    if (span <= 1) {
        OoxmlElements::removeChildren(properties, "w:gridSpan");
        return;
    }
    OoxmlElements::ensureChild(properties, "w:gridSpan", OoxmlElements::cellPropertyOrder())
        .setAttribute("w:val", span);
}

// By the standard a w:vMerge without w:val means "continue", hence the default value. A "restart"
// cell is the visible top of a merge and does not count.
bool WordTable::continuesMerge(const QDomElement &cell)
{
    const QDomElement merge = cell.firstChildElement("w:tcPr").firstChildElement("w:vMerge");
    return !merge.isNull() && merge.attribute("w:val", "continue") == "continue";
}

// position is the number of cells to pass over, so callers give their 1-based column minus 1. In a
// row with spans 2, 1, 3 the third cell (position 2) starts at grid column 3.
int WordTable::gridStart(const QDomElement &row, int position) const
{
    const QList<QDomElement> rowCells = cells(row);
    int start = 0;
    for (int i = 0; i < position && i < rowCells.size(); ++i)
        start += span(rowCells.at(i));
    return start;
}

// The end of a span is exclusive: with spans 2, 1, 3 grid column 2 belongs to the second cell and
// 3 to the third. Null when the row ends before that column.
QDomElement WordTable::cellCoveringGridColumn(const QDomElement &row, int gridColumn) const
{
    int start = 0;
    for (const QDomElement &c : cells(row)) {
        const int s = span(c);
        if (gridColumn >= start && gridColumn < start + s)
            return c;
        start += s;
    }
    return QDomElement();
}

// Sets each w:tcW to the sum of the grid columns under the cell: with columns 1000, 1500, 500 and
// a first cell of span 2, the widths become 2500 and 500. Spans reaching past the grid are cut at
// its end.
void WordTable::refreshCellWidths()
{
    const QVector<int> widths = grid();
    for (const QDomElement &row : rows()) {
        int start = 0;
        for (QDomElement c : cells(row)) {
            int twips = 0;
            for (int g = start; g < start + span(c) && g < widths.size(); ++g)
                twips += widths.at(g);
            setWidthElement(OoxmlElements::ensureChild(cellProperties(c), "w:tcW", OoxmlElements::cellPropertyOrder()),
                            twips);
            start += span(c);
        }
    }
}

QDomElement WordTable::tableProperties()
{
    return OoxmlElements::ensureFirstChild(m_table, "w:tblPr");
}

void WordTable::setStyle(const QString &styleId)
{
    OoxmlElements::ensureChild(tableProperties(), "w:tblStyle", OoxmlElements::tablePropertyOrder())
        .setAttribute("w:val", styleId);
}

void WordTable::setBorders(int insideLineStyle, int outsideLineStyle)
{
    QDomElement borders =
        OoxmlElements::ensureChild(tableProperties(), "w:tblBorders", OoxmlElements::tablePropertyOrder());
    // Emptied first, so a repeated call replaces the borders instead of adding a second set.
    while (!borders.firstChild().isNull())
        borders.removeChild(borders.firstChild());
    // This is the order the format prescribes for the children of w:tblBorders, so keep it when
    // changing the list.
    const QStringList sides = {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"};
    for (const QString &side : sides) {
        const bool inside = side.startsWith("w:inside");
        const bool drawn = (inside ? insideLineStyle : outsideLineStyle) != 0;
        QDomElement border = m_table.ownerDocument().createElement(side);
        // An explicit "nil" is needed for a line that is not wanted: with the element left out,
        // the border of the table style would show.
        border.setAttribute("w:val", drawn ? "single" : "nil");
        if (drawn) {
            // Border sizes count eighths of a point, so 4 is a line of half a point.
            border.setAttribute("w:sz", 4);
            border.setAttribute("w:space", 0);
            border.setAttribute("w:color", "auto");
        }
        borders.appendChild(border);
    }
}

void WordTable::setPaddings(int left, int top, int right, int bottom)
{
    QDomElement margins =
        OoxmlElements::ensureChild(tableProperties(), "w:tblCellMar", OoxmlElements::tablePropertyOrder());
    while (!margins.firstChild().isNull())
        margins.removeChild(margins.firstChild());
    // Written top, left, bottom, right as the format wants it, which differs from the order of the
    // parameters. contentWidth reads the left and right values, so widths asked for before this
    // call no longer hold.
    const QList<QPair<QString, int>> sides = {{"w:top", top}, {"w:left", left}, {"w:bottom", bottom}, {"w:right", right}};
    for (const auto &side : sides) {
        QDomElement margin = m_table.ownerDocument().createElement(side.first);
        setWidthElement(margin, side.second);
        margins.appendChild(margin);
    }
}

// Sets only the preferred width of the table as a whole; the grid and the cell widths keep their
// values.
void WordTable::setWidth(int twips)
{
    setWidthElement(OoxmlElements::ensureChild(tableProperties(), "w:tblW", OoxmlElements::tablePropertyOrder()),
                    twips);
}

// column is a grid column, not a cell position: the two part ways once cells are split or merged.
// The other columns keep their widths, so the sum of the grid changes by the difference.
void WordTable::setColumnWidth(int column, int twips)
{
    QVector<int> widths = grid();
    if (column < 1 || column > widths.size() || twips <= 0)
        return;
    widths[column - 1] = twips;
    setGrid(widths);
    refreshCellWidths();
}

void WordTable::setVerticalAlignment(int alignment)
{
    static const QStringList names = {"top", "center", "bottom"};
    if (alignment < 0 || alignment >= names.size())
        return;
    // Goes over the cells of the rows directly and not through writableCell, so cells continuing a
    // merge get the alignment too.
    for (const QDomElement &row : rows()) {
        for (QDomElement c : cells(row)) {
            OoxmlElements::ensureChild(cellProperties(c), "w:vAlign", OoxmlElements::cellPropertyOrder())
                .setAttribute("w:val", names.at(alignment));
        }
    }
}

void WordTable::setRowHeightAtLeast(int row, int twips)
{
    setRowHeight(row, twips, QStringLiteral("atLeast"));
}

void WordTable::setRowHeightExact(int row, int twips)
{
    setRowHeight(row, twips, QStringLiteral("exact"));
}

// A row has one w:trHeight, and each call overwrites both its value and its rule: "exact" after
// "atLeast" replaces it, and the other way round.
void WordTable::setRowHeight(int row, int twips, const QString &rule)
{
    const QList<QDomElement> allRows = rows();
    if (row < 1 || row > allRows.size())
        return;
    QDomElement properties = OoxmlElements::ensureFirstChild(allRows.at(row - 1), "w:trPr");
    QDomElement height = OoxmlElements::ensureChild(properties, "w:trHeight", OoxmlElements::rowPropertyOrder());
    height.setAttribute("w:val", twips);
    height.setAttribute("w:hRule", rule);
}

// Takes the two corners in either order. The whole rectangle is checked before the first change,
// so a refused merge leaves the table as it was.
bool WordTable::mergeCells(int row1, int column1, int row2, int column2)
{
    if (row1 > row2)
        std::swap(row1, row2);
    if (column1 > column2)
        std::swap(column1, column2);
    if (cell(row1, column1).isNull())
        return false;
    // Every row of the rectangle must cover the same grid columns.
    const QList<QDomElement> allRows = rows();
    int firstStart = -1;
    int firstEnd = -1;
    // Equal cell positions are not enough, since spans may differ by row. For columns 1 to 2, a
    // row with spans 2, 1 covers grid columns 0 to 2, but one with spans 1, 1, 1 covers only 0 and
    // 1, and the merge is refused. The null test also catches a row2 beyond the table.
    for (int r = row1; r <= row2; ++r) {
        const QDomElement last = cell(r, column2);
        if (last.isNull())
            return false;
        const int start = gridStart(allRows.at(r - 1), column1 - 1);
        const int end = gridStart(allRows.at(r - 1), column2 - 1) + span(last);
        if (r == row1) {
            firstStart = start;
            firstEnd = end;
        } else if (start != firstStart || end != firstEnd) {
            return false;
        }
    }
    // Across before down: afterwards each row has one cell at column1 covering the same grid
    // columns, which is what mergeDown relies on.
    for (int r = row1; r <= row2; ++r)
        mergeAcross(r, column1, column2);
    return mergeDown(row1, row2, column1);
}

// The first cell takes over the spans and text of the cells up to column2, which are then removed,
// so later cells in the row move to lower positions. Spans of 1, 2, 1 end as one cell of span 4.
// With column1 equal to column2 the span stays as it is.
bool WordTable::mergeAcross(int row, int column1, int column2)
{
    QDomElement first = cell(row, column1);
    int total = span(first);
    for (int c = column1 + 1; c <= column2; ++c) {
        // The next cell slides into position column1 + 1 as each is removed.
        QDomElement next = cell(row, column1 + 1);
        total += span(next);
        moveContent(next, first);
        next.parentNode().removeChild(next);
    }
    setSpan(first, total);
    refreshCellWidths();
    return true;
}

// Unlike mergeAcross this removes no cells, since each row must still fill the grid. The lower
// cells stay as continuations, and their text moves to the top cell because it would not be
// displayed where it was.
bool WordTable::mergeDown(int row1, int row2, int column)
{
    if (row1 == row2)
        return true;
    QDomElement top = cell(row1, column);
    OoxmlElements::ensureChild(cellProperties(top), "w:vMerge", OoxmlElements::cellPropertyOrder())
        .setAttribute("w:val", "restart");
    for (int r = row1 + 1; r <= row2; ++r) {
        QDomElement below = cell(r, column);
        moveContent(below, top);
        QDomElement merge =
            OoxmlElements::ensureChild(cellProperties(below), "w:vMerge", OoxmlElements::cellPropertyOrder());
        // Without the value the cell continues the merge. A "restart" left from an earlier merge
        // would start a new one here and break the column apart.
        merge.removeAttribute("w:val");
    }
    return true;
}

bool WordTable::splitCell(int row, int column, int columns)
{
    const QDomElement target = writableCell(row, column);
    if (target.isNull() || columns < 2)
        return false;
    const QVector<int> widths = grid();
    const int start = gridStart(rows().at(row - 1), column - 1);
    const QVector<int> before = boundariesOf(widths);
    const int left = before.value(start);
    const int width = before.value(start + span(target)) - left;
    // Pieces of 10 twips or less are refused: boundaries that close could be taken for one another
    // by nearBoundary. 40 twips in 4 pieces give 10 and fail, 44 give 11 and pass.
    if (width / columns <= 2 * BoundaryTolerance)
        return false;
    QVector<int> pieceBoundaries{left};
    // Each boundary is computed from the left edge, so rounding does not add up: 1000 twips in 3
    // pieces break at 333 and 666, and the right edge stays exact. The 64-bit product cannot
    // overflow.
    for (int i = 1; i < columns; ++i)
        pieceBoundaries.append(left + int(qint64(width) * i / columns));
    pieceBoundaries.append(left + width);
    // Puts the inner boundaries into the grid, which also widens the spans of cells in other rows,
    // so their outline stays the same. The target's span grows as well and is set anew below.
    for (int i = 1; i < columns; ++i)
        insertGridBoundary(pieceBoundaries.at(i));

    const QVector<int> after = boundariesOf(grid());
    QDomElement previous = target;
    // Spans come from the new grid by nearness, because a boundary that already existed is reused.
    // A cell over two columns of 1000 split in two finds its boundary at 1000: the grid stays as
    // it is and each piece gets span 1. The first piece is the old cell with its content; the
    // others copy its properties and start with an empty paragraph.
    for (int i = 0; i < columns; ++i) {
        const int pieceSpan = nearBoundary(after, pieceBoundaries.at(i + 1)) - nearBoundary(after, pieceBoundaries.at(i));
        QDomElement piece = previous;
        if (i > 0) {
            piece = m_table.ownerDocument().createElement("w:tc");
            QDomElement properties = target.firstChildElement("w:tcPr").cloneNode(true).toElement();
            // writableCell lets no continuing cell through, so a w:vMerge found here marks the
            // start of a merge. It stays with the first piece; the copies must not start merges of
            // their own.
            OoxmlElements::removeChildren(properties, "w:vMerge");
            piece.appendChild(properties);
            piece.appendChild(emptyParagraphLike(target));
            previous.parentNode().insertAfter(piece, previous);
        }
        setSpan(piece, std::max(1, pieceSpan));
        previous = piece;
    }
    refreshCellWidths();
    return true;
}

// Splits the grid column that contains the boundary and raises by 1 the span of the cell over it
// in each row. With columns 3000, 3000 and a boundary at 1500 the grid becomes 1500, 1500, 3000,
// and a cell over the first column now has span 2 and still 3000 twips. Nothing happens when a
// boundary is already near, or when the position is outside the grid.
void WordTable::insertGridBoundary(int boundary)
{
    QVector<int> widths = grid();
    const QVector<int> boundaries = boundariesOf(widths);
    if (nearBoundary(boundaries, boundary) >= 0)
        return;
    for (int g = 0; g < widths.size(); ++g) {
        if (boundary > boundaries.at(g) && boundary < boundaries.at(g + 1)) {
            for (const QDomElement &row : rows()) {
                QDomElement covering = cellCoveringGridColumn(row, g);
                if (!covering.isNull())
                    setSpan(covering, span(covering) + 1);
            }
            widths[g] = boundary - boundaries.at(g);
            widths.insert(g + 1, boundaries.at(g + 1) - boundary);
            setGrid(widths);
            return;
        }
    }
}

// Copies the paragraph properties of the cell's first paragraph, without its runs. The paragraph
// is not yet attached; the caller places it.
QDomElement WordTable::emptyParagraphLike(const QDomElement &cell) const
{
    QDomElement paragraph = m_table.ownerDocument().createElement("w:p");
    const QDomElement properties = cell.firstChildElement("w:p").firstChildElement("w:pPr");
    if (!properties.isNull())
        paragraph.appendChild(properties.cloneNode(true));
    return paragraph;
}

void WordTable::moveContent(QDomElement from, QDomElement to) const
{
    // Cells without text are left alone, so merging empty cells does not pile up blank lines in
    // the target.
    if (!OoxmlElements::hasText(from))
        return;
    // The target's own paragraphs are blank in this case and would remain as empty lines above the
    // moved text.
    if (!OoxmlElements::hasText(to))
        OoxmlElements::removeChildren(to, "w:p");
    // Made before the move, while the source still has a paragraph to copy the format from. It
    // goes in afterwards, because a merged cell that stays in the table must still hold a
    // paragraph.
    const QDomElement replacement = emptyParagraphLike(from);
    for (QDomElement p : OoxmlElements::children(from, "w:p"))
        to.appendChild(p);
    from.appendChild(replacement);
}

// Empties the cell down to its w:tcPr and one blank paragraph formatted like the old first one,
// and returns that paragraph for the caller to fill. The character format comes from the first
// run, or from the paragraph mark when there is no run; it is null when neither has one.
QDomElement WordTable::resetCell(QDomElement cell, QDomElement *runProperties) const
{
    const QDomElement oldParagraph = cell.firstChildElement("w:p");
    const QDomElement paragraphProperties = oldParagraph.firstChildElement("w:pPr");
    QDomElement run = oldParagraph.firstChildElement("w:r").firstChildElement("w:rPr");
    if (run.isNull())
        run = paragraphProperties.firstChildElement("w:rPr");
    *runProperties = run.cloneNode(true).toElement();
    QDomElement paragraph = emptyParagraphLike(cell);
    for (QDomNode child = cell.firstChild(); !child.isNull();) {
        // Fetched before the removal, since a removed node no longer has a sibling to go on from.
        const QDomNode next = child.nextSibling();
        if (child.nodeName() != "w:tcPr")
            cell.removeChild(child);
        child = next;
    }
    cell.appendChild(paragraph);
    return paragraph;
}

// The copies go to the end of the table in their original order: copying rows 2 to 3 of a
// three-row table gives five rows. Cell properties are copied too, so widths, spans and vertical
// merges within the range are repeated.
bool WordTable::appendRowCopies(int firstRow, int lastRow)
{
    const QList<QDomElement> allRows = rows();
    if (firstRow < 1 || lastRow < firstRow || lastRow > allRows.size())
        return false;
    for (int r = firstRow - 1; r < lastRow; ++r) {
        QDomElement copy = allRows.at(r).cloneNode(true).toElement();
        for (const QDomElement &cell : cells(copy)) {
            QDomElement runProperties;
            QDomElement paragraph = resetCell(cell, &runProperties);
            // Text written later takes the format of the text removed here.
            if (!runProperties.isNull()) {
                // An empty cell has no run to carry the format, so it is kept in the w:rPr of the
                // paragraph mark, where resetCell looks next when setCellText fills the cell. A
                // format already there is left as it is.
                QDomElement paragraphProperties = OoxmlElements::ensureFirstChild(paragraph, "w:pPr");
                if (paragraphProperties.firstChildElement("w:rPr").isNull())
                    paragraphProperties.appendChild(runProperties);
            }
        }
        m_table.appendChild(copy);
    }
    return true;
}

// Replaces everything in the cell, not only its text, and carries the old character format over to
// the new text. An empty text just clears the cell.
void WordTable::setCellText(int row, int column, const QString &text)
{
    QDomElement target = writableCell(row, column);
    if (target.isNull())
        return;
    QDomElement runProperties;
    QDomElement paragraph = resetCell(target, &runProperties);
    if (!text.isEmpty())
        OoxmlElements::appendText(paragraph, text, runProperties);
}

// The run brings its own format, so the one handed back by resetCell is not used. When the cell
// cannot be written, the run is not attached anywhere.
void WordTable::setCellRun(int row, int column, const QDomElement &run)
{
    QDomElement target = writableCell(row, column);
    if (target.isNull())
        return;
    QDomElement runProperties;
    resetCell(target, &runProperties).appendChild(run);
}

// Sets the size on each paragraph mark as well as on the runs. That way it also holds for a cell
// that is still empty: setCellText later finds it on the mark when there is no run.
void WordTable::setCellFontSize(int row, int column, int halfPoints)
{
    const QDomElement target = writableCell(row, column);
    if (target.isNull())
        return;
    QList<QDomElement> properties;
    for (const QDomElement &paragraph : OoxmlElements::children(target, "w:p")) {
        properties << OoxmlElements::ensureChild(OoxmlElements::ensureFirstChild(paragraph, "w:pPr"), "w:rPr",
                                                 OoxmlElements::paragraphPropertyOrder());
        for (const QDomElement &run : OoxmlElements::children(paragraph, "w:r"))
            properties << OoxmlElements::ensureFirstChild(run, "w:rPr");
    }
    for (const QDomElement &runProperties : qAsConst(properties)) {
        // w:szCs is the size for complex scripts such as Arabic; with w:sz alone such text would
        // keep its old size.
        for (const char *size : {"w:sz", "w:szCs"})
            OoxmlElements::ensureChild(runProperties, size, OoxmlElements::runPropertyOrder())
                .setAttribute("w:val", halfPoints);
    }
}
