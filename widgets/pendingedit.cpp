#include "pendingedit.h"

#include "fieldvalidator.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

namespace {

bool isTypedInto(const QLineEdit *edit)
{
    return edit->isEnabled() && !edit->isReadOnly() && edit->isModified();
}

// The item view whose viewport holds focus, and in *editor the widget of the
// viewport that contains it; nullptr outside a view.
QAbstractItemView *viewOfCell(QWidget *focus, QWidget **editor)
{
    for (QWidget *child = focus; child->parentWidget(); child = child->parentWidget()) {
        auto *view = qobject_cast<QAbstractItemView *>(child->parentWidget()->parentWidget());
        if (view && child->parentWidget() == view->viewport()) {
            *editor = child;
            return view;
        }
    }
    return nullptr;
}

// A cell editor closes through the view's delegate of that cell: handing its
// value over as on Return (take), or as on Escape; false when focus is no
// cell editor.
bool closeCell(QWidget *focus, bool take)
{
    QWidget *editor = nullptr;
    QAbstractItemView *view = viewOfCell(focus, &editor);
    if (!view)
        return false;
    const QModelIndex index = view->indexAt(editor->geometry().center());
    if (!index.isValid() || view->indexWidget(index) != editor)
        return false;
    QAbstractItemDelegate *delegate = view->itemDelegate(index);
    if (take)
        emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, take ? QAbstractItemDelegate::NoHint : QAbstractItemDelegate::RevertModelCache);
    return true;
}

// A button that triggers an action runs as the action's command does.
bool runsCommand(const QWidget *pressed)
{
    const auto *tool = qobject_cast<const QToolButton *>(pressed);
    return qobject_cast<const QAbstractButton *>(pressed) && !(tool && tool->defaultAction());
}

} // namespace

PendingEdit::PendingEdit(QWidget *window)
    : QObject(window)
    , m_pWindow(window)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
    qApp->installEventFilter(this);
}

bool PendingEdit::commit()
{
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!edit || !isTypedInto(edit))
        return true;
    if (!FieldValidator::takesTypedText(edit)) {
        FieldValidator::sayWhatItTakes(edit);
        return false;
    }
    if (!closeCell(edit, true))
        emit edit->editingFinished();
    return true;
}

PendingEdit::TakeBack PendingEdit::takeBack()
{
    if (!m_pending || !m_pEditor || QApplication::focusWidget() != m_pEditor)
        return TakeBack::NothingTyped;
    if (FieldValidator::takesTypedText(m_pEditor) && closeCell(m_pEditor, true))
        return TakeBack::Taken;
    if (!closeCell(m_pEditor, false))
        m_pEditor->setText(m_confirmedText);
    return TakeBack::Reverted;
}

// The press reaches the window before it gives the button the focus, which
// would take a refused value back as leaving the field does.
bool PendingEdit::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (m_pending && watched == m_pWindow->windowHandle()
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        && runsCommand(m_pWindow->childAt(static_cast<QMouseEvent *>(event)->pos())) && !commit())
        return true;
    return QObject::eventFilter(watched, event);
}

// A new focus starts with nothing typed: the editor that lost it confirmed
// its text on the way out.
void PendingEdit::follow(QWidget *now)
{
    if (m_pEditor)
        disconnect(m_pEditor, nullptr, this, nullptr);
    m_pEditor = now && now->window() == m_pWindow ? qobject_cast<QLineEdit *>(now) : nullptr;
    if (m_pEditor) {
        m_confirmedText = m_pEditor->text();
        connect(m_pEditor, &QLineEdit::textChanged, this, &PendingEdit::followText);
        connect(m_pEditor, &QLineEdit::editingFinished, this, [this] {
            m_confirmedText = m_pEditor->text();
            setPending(false);
        });
    }
    setPending(false);
}

// Text the user did not type was put there by the program.
void PendingEdit::followText()
{
    const bool typed = isTypedInto(m_pEditor);
    if (!typed)
        m_confirmedText = m_pEditor->text();
    setPending(typed);
}

void PendingEdit::setPending(bool pending)
{
    if (pending == m_pending)
        return;
    m_pending = pending;
    emit pendingChanged(pending);
}
