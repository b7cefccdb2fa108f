#include "pendingedit.h"

#include "fieldnote.h"
#include "fieldvalidator.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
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

// The focus goes to a popup or to the menu bar's keys, which give it back.
bool borrowedByMenu(const QEvent *focusOut)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(focusOut)->reason();
    return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

// Where a menu holds the focus it borrowed: the menu bar, or a popup menu,
// which takes it when its entries are gone through with the arrow keys.
bool holdsBorrowedFocus(const QWidget *widget)
{
    return widget && (qobject_cast<const QMenuBar *>(widget) || widget->window()->windowType() == Qt::Popup);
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
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { followFocus(now); });
    qApp->installEventFilter(this);
}

bool PendingEdit::commit()
{
    QLineEdit *edit = focusedEditor();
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
    if (!m_pending || !m_pEditor || focusedEditor() != m_pEditor)
        return TakeBack::NothingTyped;
    if (FieldValidator::takesTypedText(m_pEditor) && closeCell(m_pEditor, true))
        return TakeBack::Taken;
    if (!closeCell(m_pEditor, false))
        showConfirmedText();
    return TakeBack::Reverted;
}

QLineEdit *PendingEdit::focusedEditor()
{
    if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        return edit;
    // A popup holding the focus leaves its window active.
    QWidget *window = QApplication::activeWindow();
    const auto *pending = window ? window->findChild<PendingEdit *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return pending && pending->m_lent ? pending->m_pEditor.data() : nullptr;
}

// The press reaches the window before it gives the button the focus, which
// would take a refused value back as leaving the field does.
bool PendingEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (m_pEditor && watched == m_pEditor)
        return followEditor(event) || QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (m_pending && watched == m_pWindow->windowHandle()
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        && runsCommand(m_pWindow->childAt(static_cast<QMouseEvent *>(event)->pos())) && !commit())
        return true;
    return QObject::eventFilter(watched, event);
}

// True when the event is kept from the editor. A closed cell editor holds
// nothing typed any more; a window hidden as a whole keeps its editor.
bool PendingEdit::followEditor(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
        m_lent = borrowedByMenu(event);
        return m_lent;
    case QEvent::FocusIn:
        m_lent = false;
        return false;
    case QEvent::Hide:
        if (!event->spontaneous())
            follow(nullptr);
        return false;
    case QEvent::KeyPress:
        return static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && takeBackFieldText();
    default:
        return false;
    }
}

// The focus going from the editor to the menu bar or a popup is a loan,
// whose FocusOut was kept from the editor; it ends when the focus comes back
// to the editor. Going on from the menus to another widget leaves the editor
// as a move straight there would have.
void PendingEdit::followFocus(QWidget *now)
{
    if (m_pEditor && (now == m_pEditor || (m_lent && holdsBorrowedFocus(now))))
        return;
    if (m_pEditor && m_lent) {
        m_lent = false;
        QFocusEvent leaving(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(m_pEditor, &leaving);
    }
    follow(now);
}

// A new focus starts with nothing typed: the editor that lost it confirmed
// its text on the way out.
void PendingEdit::follow(QWidget *now)
{
    m_lent = false;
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

// Escape in a panel field shows again what it showed before the typing, as
// in a table cell, whose delegate closes its editor on Escape.
bool PendingEdit::takeBackFieldText()
{
    QWidget *cellEditor = nullptr;
    if (!m_pending || viewOfCell(m_pEditor, &cellEditor))
        return false;
    showConfirmedText();
    return true;
}

void PendingEdit::showConfirmedText()
{
    m_pEditor->setText(m_confirmedText);
    FieldNote::dismissFor(m_pEditor);
}

void PendingEdit::setPending(bool pending)
{
    if (pending == m_pending)
        return;
    m_pending = pending;
    emit pendingChanged(pending);
}
