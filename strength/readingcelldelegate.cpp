/*
 * Turns Tab, Shift+Tab, Return and Enter in a cell editor into a commit, a close and a request to
 * step on. The cell's position travels with the editor as two properties, written when it is
 * created and read back when one of these keys arrives.
 */
#include "readingcelldelegate.h"

#include <QKeyEvent>

namespace {

// The editor keeps the cell it was opened on: its index may be gone once the
// reading is handed over.
constexpr char RowProperty[] = "readingRow";
constexpr char ColumnProperty[] = "readingColumn";

int stepOf(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Backtab:
        return -1;
    case Qt::Key_Tab:
        // Shift+Tab usually arrives as Key_Backtab; a Key_Tab that still carries Shift steps back
        // as well.
        return key.modifiers() & Qt::ShiftModifier ? -1 : 1;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 1;
    default:
        return 0;
    }
}

} // namespace

QWidget *ReadingCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor) {
        editor->setProperty(RowProperty, index.row());
        editor->setProperty(ColumnProperty, index.column());
    }
    return editor;
}

bool ReadingCellDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    const int step = editor && event->type() == QEvent::KeyPress ? stepOf(*static_cast<QKeyEvent *>(event)) : 0;
    if (step == 0)
        return QStyledItemDelegate::eventFilter(object, event);
    // Read before commitData, because the commit can rebuild the table under the editor.
    const int row = editor->property(RowProperty).toInt();
    const int column = editor->property(ColumnProperty).toInt();
    emit commitData(editor);
    // NoHint keeps the view from choosing a cell to edit next.
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    emit stepRequested(row, column, step);
    return true;
}
