#ifndef WORDTABLE_H
#define WORDTABLE_H

#include <QDomElement>
#include <QList>
#include <QVector>

// One table of a WordprocessingML body (a w:tbl element), addressed the way
// a word processor's automation addresses it: rows and cells 1-based, a cell
// being the n-th w:tc of its row. A vertically merged cell below the first
// keeps its position but takes no text.
//
// The table's column grid (w:tblGrid) is the authority on widths: each cell
// spans whole grid columns (w:gridSpan) and its w:tcW is their sum. Merging
// across joins spans; splitting a cell adds grid columns and widens the cells
// of the other rows that cover them, so every row still fills the table.
class WordTable
{
public:
    explicit WordTable(const QDomElement &table = QDomElement());

    // A table of rows x columns equal grid columns over totalWidth twips; each
    // cell holds one paragraph with a copy of paragraphProperties.
    static QDomElement create(QDomDocument document, int rows, int columns, int totalWidth,
                              const QDomElement &paragraphProperties);

    bool isNull() const { return m_table.isNull(); }
    QDomElement element() const { return m_table; }
    int rowCount() const;
    QDomElement cell(int row, int column) const;
    // The cell, or a null element where it is missing or continues a vertical merge.
    QDomElement writableCell(int row, int column) const;
    // Width the cell's content may take, in twips (cell width less its margins).
    int contentWidth(int row, int column) const;

    void setStyle(const QString &styleId);
    // Line style 0 draws no line, anything else a single line.
    void setBorders(int insideLineStyle, int outsideLineStyle);
    void setPaddings(int left, int top, int right, int bottom); // twips
    void setWidth(int twips);
    void setColumnWidth(int column, int twips); // grid column, 1-based
    // 0 top, 1 centre, 2 bottom, for every cell.
    void setVerticalAlignment(int alignment);
    void setRowHeightAtLeast(int row, int twips);
    // The row exactly twips high, whatever its cells hold.
    void setRowHeightExact(int row, int twips);
    // Joins the rectangle (row1, column1)..(row2, column2): across first, then
    // down. Nothing changes when a cell is missing or the columns do not line up.
    bool mergeCells(int row1, int column1, int row2, int column2);
    // Splits the cell into columns cells of equal width in its own row.
    bool splitCell(int row, int column, int columns);

    // Appends copies of rows firstRow..lastRow after the last row, every cell
    // emptied of its text but keeping its formatting, spans and merges; a
    // filled form grows this way. False, and nothing added, for a missing row.
    bool appendRowCopies(int firstRow, int lastRow);

    // Replaces the cell's content by one paragraph holding the text, keeping
    // the first paragraph's properties and its first run's properties.
    void setCellText(int row, int column, const QString &text);
    // Replaces the cell's content by one paragraph holding the given run.
    void setCellRun(int row, int column, const QDomElement &run);
    // The text of the cell, and its paragraph marks, halfPoints high.
    void setCellFontSize(int row, int column, int halfPoints);

private:
    QList<QDomElement> rows() const;
    void setRowHeight(int row, int twips, const QString &rule);
    QList<QDomElement> cells(const QDomElement &row) const;
    QVector<int> grid() const;
    void setGrid(const QVector<int> &widths);
    static int span(const QDomElement &cell);
    static void setSpan(QDomElement cell, int span);
    static bool continuesMerge(const QDomElement &cell);
    int gridStart(const QDomElement &row, int position) const;
    QDomElement cellCoveringGridColumn(const QDomElement &row, int gridColumn) const;
    void insertGridBoundary(int boundary);
    void refreshCellWidths();
    int cellMargin(const QString &side) const;
    bool mergeAcross(int row, int column1, int column2);
    bool mergeDown(int row1, int row2, int column);
    QDomElement emptyParagraphLike(const QDomElement &cell) const;
    void moveContent(QDomElement from, QDomElement to) const;
    QDomElement tableProperties();
    // Empties the cell but for one paragraph with the first one's properties;
    // runProperties receives those of its first run.
    QDomElement resetCell(QDomElement cell, QDomElement *runProperties) const;

    QDomElement m_table;
};

#endif // WORDTABLE_H
