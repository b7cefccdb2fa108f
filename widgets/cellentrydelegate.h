#ifndef CELLENTRYDELEGATE_H
#define CELLENTRYDELEGATE_H

#include "cellentryrule.h"
#include "currentcelldelegate.h"

#include <functional>

class QKeyEvent;
class QLineEdit;

// The editor of a table cell that takes typed numbers. Tab, Shift+Tab,
// Return and Enter hand the typed value to the table, as any commit does,
// and ask the table to go on from the cell. The table moves there itself:
// handing the value over may rebuild the table under the editor, so the
// view's own move would start from a cell that is gone and the next value
// would be typed into nothing. A value the cell refuses (CellEntryValidator)
// keeps the editor open on it, and the cell says what it takes; Escape
// closes the editor on the value the cell holds.
class CellEntryDelegate : public CurrentCellDelegate
{
    Q_OBJECT

public:
    enum Step { NoStep, NextCell, PreviousCell, NextRow };
    Q_ENUM(Step)

    // What the cell at (row, column) takes.
    using EntryRule = std::function<CellEntryRule(int row, int column)>;

    using CurrentCellDelegate::CurrentCellDelegate;

    // Asked whenever an editor opens; without one every cell takes any number.
    void setEntryRule(const EntryRule &rule) { m_entryRule = rule; }

    // Tab asks for the next cell, Shift+Tab for the previous one, Return and
    // Enter for the next row; other keys for none.
    static Step stepOf(const QKeyEvent &key);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

signals:
    // The value of the cell at (row, column) was handed over.
    void stepRequested(int row, int column, CellEntryDelegate::Step step);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    bool leave(QLineEdit *editor, QEvent *focusOut);

    EntryRule m_entryRule;
};

#endif // CELLENTRYDELEGATE_H
