#ifndef EXCELENGINENEW_H
#define EXCELENGINENEW_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The export jobs' spreadsheet: a workbook of one sheet held in memory (sheet
// name, a title row, a block of rows below it, column widths) and written as
// an .xlsx file under the file name, whatever its extension, when saved.
// No office application is involved.
//
// When printed, on A4, the sheet fits the width of a page, landscape where
// its columns are wider than a portrait page, with the title row on every
// page; where that would print its text under 6 pt, it spreads over as few
// landscape pages wide as keep the text at 6 pt, the first column printed on
// every page.
//
// Cells are handed in as texts. A text that is a whole number in the C locale
// ("12", "-100.0", "3.142") is stored as a number shown with the same
// decimals; every other text, and every title, as a string; an empty text
// leaves the cell blank. Numbers stand at the right of their cells, texts an
// indent in from the left, so that neighbouring cells never read as one; a
// title stands as the values of its column do.
class ExcelEngineNew : public QObject
{
    Q_OBJECT

public:
    explicit ExcelEngineNew(QObject *parent = nullptr);

    void setFileName(const QString &path);
    QString fileName() const { return m_fileName; }

    // A new workbook with the one sheet "Sheet1" as the current sheet; false
    // when no file name is set.
    bool openExcel();
    // The workbook has sheet 1 only; any other number leaves no current sheet.
    void selectSheet(int n);
    // Checked when the workbook is saved: a name Excel would refuse becomes "Sheet1".
    void setSheetName(const QString &name);
    // Row 1, one title per column from column A.
    void writeHeaderRow(const QStringList &titles);
    // Rows 2 to n + 1, as wide as the first row: longer rows are cut, shorter
    // ones left blank at the end. An empty list writes nothing.
    void writeCurrentSheet(const QList<QList<QVariant>> &rows);
    // Fits each used column to its longest text (CJK characters count double).
    void autoFit();
    // Writes the workbook; false when nothing was written (no workbook, no
    // file name, or the write failed), and then no file under the name changed.
    bool save();
    // Saves first when asked and returns that result (true otherwise), then
    // drops the workbook; the file name stays.
    bool close(bool saveFirst);
    // The system's text of why the last save failed; empty after a save that
    // succeeded or when no system error was met.
    QString errorString() const { return m_error; }

    // Column name in bijective base 26: 1 "A", 26 "Z", 27 "AA"; "" for n < 1.
    static QString columnLetters(int n);
    // The text without the characters XML forbids, or "Sheet1" (logged) when
    // Excel would refuse that name.
    static QString checkedSheetName(const QString &text);
    // Value and decimals of a text that is a whole C-locale number.
    static bool numericCell(const QString &text, double *value, int *decimals);

private:
    bool hasCurrentSheet() const { return m_open && m_currentSheet; }
    // An empty workbook whose sheet 1 is current, or none.
    void resetWorkbook(bool open);
    bool writeWorkbook(const QString &path, QString *error) const;
    // Whether the column's values are numbers: some, and no text.
    bool holdsNumbers(int column) const;
    // The widths of the used columns on paper, in pixels at 96 dpi, in a
    // font whose characters take pixelsPerCharacter.
    QVector<double> printedWidthsPx(double pixelsPerCharacter) const;

    QString m_fileName;
    bool m_createdNew = false;
    QString m_error;
    bool m_open = false;
    bool m_currentSheet = false;
    QString m_sheetName;
    QStringList m_titles;
    QList<QStringList> m_rows;
    QVector<double> m_columnWidths;
};

#endif // EXCELENGINENEW_H
