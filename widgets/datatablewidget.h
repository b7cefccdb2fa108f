#ifndef DATATABLEWIDGET_H
#define DATATABLEWIDGET_H

#include "cellentrydelegate.h"

#include <QSet>
#include <QStringList>
#include <QTableWidget>
#include <QVector>

#include <functional>

class QAbstractButton;
class QLineEdit;

// The measurement table of all three data kinds: one row per measuring point
// (or test region), the first header label shown on the corner button.
class DataTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit DataTableWidget(QWidget *parent = nullptr);
    // headerLabels: element 0 is the corner label, the others the column titles.
    DataTableWidget(int rows, int columns, const QStringList &headerLabels, QWidget *parent = nullptr);

    void clearTable();
    QStringList headerLabels() const;
    // Rows of the first selected range, which is then deselected. Without a
    // selection both are the current row, or -1 when there is none.
    void getSelectedRange(int *top, int *bottom);
    // One string list per row; a marked cell is row * 65536 + column and gets
    // a red background. Columns 0, 1, 3, 5 and 6 are read-only.
    void setTableData(const QVector<QStringList> &rows, const QVector<uint> &marked);
    void setLabels(const QStringList &labels);
    void setColumns(int columns, const QStringList &labels);
    void setCornerText(const QString &text);
    // Where Return and Enter go on from a cell: down its column, or on to
    // the next editable cell as Tab does.
    enum class ReturnGoes { Down, ToNextCell };
    // The editable cells open their editor on a double click and, as in a
    // spreadsheet, when a number is typed into the current cell, which then
    // starts with that character. Tab and Shift+Tab go on to the next and
    // the previous editable cell in reading order, Return and Enter as
    // returnGoes says, with the editor open or not; at the end of the table
    // the current cell stays.
    void editCellsByTyping(ReturnGoes returnGoes = ReturnGoes::Down);
    // What each cell of a table that takes typing takes, as the view that
    // owns the table knows it for the cell's point; asked whenever an editor
    // opens. Without a rule every cell takes any number.
    void setCellEntryRule(const CellEntryDelegate::EntryRule &rule);
    // Runs fill, which places the cells anew, as a refresh: nothing it places
    // is reported as an edit. With keepCurrentCell the current cell stays
    // where it was, as long as the table still has it, so that the keys
    // typed next go on from there; otherwise no cell is current.
    void refill(bool keepCurrentCell, const std::function<void()> &fill);
    // index counts in the label list: 1 is the title of column 0.
    void setHeaderLabel(int index, const QString &label);
    // The corner label and the column titles again, as after a language
    // change; the cells stay.
    void retitle(const QStringList &headerLabels);

public slots:
    // Makes (row, 0) current unless row is already the current row.
    void selectRow(int row);

signals:
    void selectedChanged(int selectedIndex);
    void selectedCellChanged(int row, int col);
    void measurePointDataChanged(int index, int dataType, float fValue);

protected slots:
    void onSelected(QTableWidgetItem *item);
    void onCellChanged(int row, int column);

protected:
    // Typing opens the editor only for a character that starts a number; any
    // other key keeps its meaning in the table.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    // Tab and Shift+Tab of a table that takes typing skip the cells that
    // take none.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    // A table that takes typing searches no row by the keys typed: the
    // current cell would move under the user's next number.
    void keyboardSearch(const QString &search) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The keys an open editor leaves to the table, such as the arrows, wait
    // while the cell refuses the value typed, as Tab and Return do.
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void stepFrom(int row, int column, CellEntryDelegate::Step step);

private:
    void connectSignals();
    void guardCellBoxes();
    bool takesTyping() const;
    // The editor open on the current cell, holding a value the cell refuses;
    // nullptr otherwise.
    QLineEdit *refusingEditor() const;
    // The next (step 1) or previous (step -1) editable cell in reading
    // order from (row, column); from before the first cell without one.
    QModelIndex editableCellAfter(int row, int column, int step) const;
    QModelIndex editableCellBelow(int row, int column) const;
    bool isEditableCell(int row, int column) const;
    // In a table made with its labels, the columns share the width evenly,
    // but none is narrower than its title or the widest text in its cells;
    // when they need more than the width, the table scrolls sideways.
    void fitColumns();
    void measureContents();
    void measureRow(int row, int columns);
    void setUpCornerButton();
    // Keeps the row header at least as wide as the corner label.
    void fitCornerText();
    QAbstractButton *cornerButton() const;
    void paintCornerButton(QAbstractButton *button);
    // Whether the row already shows texts and nobody changed it since.
    bool isRowShown(int row, const QStringList &texts) const;
    void placeCellText(int row, int column, const QString &text);
    // Gives the cells of marked a red background and takes it from the others.
    void markCells(const QVector<uint> &marked);

    QStringList m_strHeaderLabels;
    int m_iFilledColumns = 0;
    QVector<uint> m_markedCells;
    // The widest cell of each column since the table was filled anew, in
    // pixels.
    QVector<int> m_contentWidths;
    QVector<QStringList> m_shownRows;
    // Rows whose cells changed other than by setTableData since it last ran.
    QSet<int> m_changedRows;
    bool m_bFilling = false;
    bool m_bFitsColumns = false;
    // A value typed into a cell is being handed on; the receivers refresh the
    // table, which may hand the open editor's text over once more.
    bool m_bReporting = false;
    ReturnGoes m_returnGoes = ReturnGoes::Down;
};

#endif // DATATABLEWIDGET_H
