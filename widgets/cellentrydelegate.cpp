#include "cellentrydelegate.h"

#include <QKeyEvent>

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
    return editor;
}

bool CellEntryDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    const Step step = editor && event->type() == QEvent::KeyPress ? stepOf(*static_cast<QKeyEvent *>(event)) : NoStep;
    if (step == NoStep)
        return CurrentCellDelegate::eventFilter(object, event);
    const int row = editor->property(RowProperty).toInt();
    const int column = editor->property(ColumnProperty).toInt();
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    emit stepRequested(row, column, step);
    return true;
}
