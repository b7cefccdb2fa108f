#ifndef WORDENGINENEW_H
#define WORDENGINENEW_H

#include "wordtable.h"

#include <QObject>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class WordDocument;

// The report code's word processor: a document (blank, or new from a
// template) edited at the insertion point and in its tables, then saved as
// a .docx package under the file name, whatever its extension. No office
// application is involved; the writer is always there.
//
// Tables, rows and cells are numbered from 1; table n is the n-th table of
// the body. Every operation does nothing while no document is open, and the
// table operations do nothing for a table or cell that does not exist.
// Lengths are millimetres for the page and points for tables.
class WordEngineNew : public QObject
{
    Q_OBJECT

public:
    // Style id of the bordered grid table of the built-in styles.
    static const QString GridTableStyle;

    explicit WordEngineNew(QObject *parent = nullptr);
    ~WordEngineNew() override;

    void setFileName(const QString &path);
    QString fileName() const { return m_fileName; }
    bool hasDocument() const { return m_document != nullptr; }

    // False when no file name is set. The argument has no meaning here: the
    // document is never shown.
    bool createNewWord(bool visible);
    // False for an empty path or a file that is not a Word template package.
    bool createNewWordWithTemplate(const QString &templatePath);
    // Writes the document; false when nothing was written (no document, no
    // file name, or the write failed), and then no file under the name changed.
    bool save();
    // Called while the document is written, with the share written so far
    // (0 to 1); on the thread that saves.
    void setSaveProgress(const std::function<void(double done)> &progress) { m_saveProgress = progress; }
    // Saves first when asked and returns that result (true otherwise), then
    // drops the document, the file name and the created flag.
    bool close(bool saveFirst);
    // The system's text of why the last save failed; empty after a save that
    // succeeded or when no system error was met.
    QString errorString() const { return m_error; }

    // 0 portrait, 1 landscape; other values change nothing.
    void setPageOrientation(int orientation);
    // 3 print layout (the view opened with); other values change nothing.
    void setWordViewType(int type);
    void setPageMargins(int section, double left, double top, double right, double bottom);
    // Width and height of the section's pages; 0 x 0 when there is no such section.
    QSizeF pageSize(int section) const;
    static float millimetersToPoints(float millimetres);
    static float pointsToMillimeters(float points);

    // 0 centre, 1 justified, 2 right; other values change nothing.
    void setParagraphAlignment(int align);
    void setFontName(const QString &name);
    void setFontSize(int points);
    void setFontBold(bool bold);
    // Lines of the current paragraph exactly points high (1 to 1584), with no
    // space before or after and not snapped to the document's line grid.
    void setParagraphExactLineHeight(double points);
    // Lines of the current paragraph as high as their text, with no space
    // before or after and not snapped to the document's line grid.
    void setParagraphSingleLineHeight();
    void typeText(const QString &text);
    void typeParagraph();
    void insertPageBreak();
    // The insertion point is always at the end of the document.
    void moveToEnd() {}

    // Puts a table of rows x columns at the insertion point, each cell
    // formatted like the insertion paragraph; returns its table number, 0
    // when nothing was added.
    int addTable(int rows, int columns);
    void setTableStyle(int table, const QString &styleId);
    // Line style 0 none, 1 single.
    void setTableBorders(int table, int insideLineStyle, int outsideLineStyle);
    void setTablePaddings(int table, double left, double top, double right, double bottom);
    void setTableWidth(int table, double points);
    void setColumnWidth(int table, int column, double points);
    // 0 top, 1 centre, 2 bottom, for every cell of the table.
    void setCellsVerticalAlignment(int table, int alignment);
    void setRowHeightAtLeast(int table, int row, double points);
    // The row exactly points high: what its cells hold does not change it.
    void setRowHeightExact(int table, int row, double points);
    // Joins the cells from (row1, column1) to (row2, column2).
    void mergeCells(int table, int row1, int column1, int row2, int column2);
    // Splits a cell into columns cells of its own row (rows must be 1).
    void splitCell(int table, int row, int column, int rows, int columns);
    // Rows of the table; 0 when there is no such table.
    int tableRowCount(int table) const;
    // Appends to the table empty copies of its rows firstRow..lastRow.
    void appendRowCopies(int table, int firstRow, int lastRow);
    void setCellText(int table, int row, int column, const QString &text);
    // The text of the cell in a font points high (1 to 1638).
    void setCellFontSize(int table, int row, int column, int points);
    // The picture at its own size (96 dpi), scaled down to the cell's width
    // and to maxHeight points where these are smaller (0: any height).
    void insertCellPicture(int table, int row, int column, const QString &path, double maxHeight = 0.0);

protected:
    // For the work around the document that ends a report job.
    void setErrorString(const QString &error) { m_error = error; }

private:
    WordTable table(int number) const;

    std::unique_ptr<WordDocument> m_document;
    QString m_fileName;
    std::function<void(double done)> m_saveProgress;
    bool m_createdNew = false;
    QString m_error;
};

#endif // WORDENGINENEW_H
