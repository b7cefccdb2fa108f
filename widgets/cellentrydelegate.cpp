#include "cellentrydelegate.h"

#include "cellentryvalidator.h"
#include "fieldnote.h"
#include "fieldvalidator.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The editor keeps the cell it was opened on: its index may be gone once the
// value is handed over.
constexpr char RowProperty[] = "entryRow";
constexpr char ColumnProperty[] = "entryColumn";

} // namespace

CellEntryDelegate::Step CellEntryDelegate::stepOf(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Backtab:
        return PreviousCell;
    case Qt::Key_Tab:
        return key.modifiers() & Qt::ShiftModifier ? PreviousCell : NextCell;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return NextRow;
    default:
        return NoStep;
    }
}

QWidget *CellEntryDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    QWidget *editor = CurrentCellDelegate::createEditor(parent, option, index);
    if (editor) {
        editor->setProperty(RowProperty, index.row());
        editor->setProperty(ColumnProperty, index.column());
    }
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        new CellEntryValidator(line, m_entryRule ? m_entryRule(index.row(), index.column()) : CellEntryRule());
    return editor;
}

// A value taken ends what the note said of the value refused before it,
// which would otherwise stand over the next cell.
void CellEntryDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (line && !line->isReadOnly() && line->isModified() && FieldValidator::takesTypedText(line))
        FieldNote::dismissFor(line);
    CurrentCellDelegate::setModelData(editor, model, index);
}

bool CellEntryDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    auto *line = qobject_cast<QLineEdit *>(object);
    const Step step = editor && event->type() == QEvent::KeyPress ? stepOf(*static_cast<QKeyEvent *>(event)) : NoStep;
    if (step == NoStep && event->type() == QEvent::FocusOut && line)
        return leave(line, event);
    if (step == NoStep)
        return CurrentCellDelegate::eventFilter(object, event);
    // A value the cell refuses keeps the editor open on it, to be corrected.
    if (line && !FieldValidator::takesTypedText(line)) {
        FieldValidator::sayWhatItTakes(line);
        return true;
    }
    const int row = editor->property(RowProperty).toInt();
    const int column = editor->property(ColumnProperty).toInt();
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    emit stepRequested(row, column, step);
    return true;
}

// The focus going elsewhere, as on a click into another cell or field,
// closes the editor; a value the cell refuses is then taken back, as a field
// takes back a refused value, and the cell says what it takes.
bool CellEntryDelegate::leave(QLineEdit *editor, QEvent *focusOut)
{
    const bool refused = !FieldValidator::takesTypedText(editor);
    const bool handled = CurrentCellDelegate::eventFilter(editor, focusOut);
    if (refused && !editor->isVisible())
        FieldValidator::sayWhatItTakes(editor);
    return handled;
}
