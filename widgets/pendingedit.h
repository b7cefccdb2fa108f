#ifndef PENDINGEDIT_H
#define PENDINGEDIT_H

#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

// A value typed into a field of an information panel, a dialog or a table
// cell and not yet confirmed with Return, Tab or a change of focus. A menu
// command, a tool button, a popup menu or a shortcut leaves the focus where
// it is, so every command first commits what the editor holding the focus
// shows, through the same checks as Return: the value lands on what was
// shown when it was typed, before the command works on it, and a value
// shown is a value saved. The menu table of the window and MenuRunner run
// their commands through commit(); a press on a button of the window
// commits too. The window's Save follows isPending(), so that such a value
// can be saved.
//
// A menu only borrows the focus: a popup opening over the window, or the
// menu bar taking the keys (Alt, or a menu opened by the mouse and closed
// with Escape), is no leaving of the field. Its editor is not told, so that
// neither the field nor the cell's delegate hands the value on; the value
// keeps waiting for the entry chosen, which takes it first as every command
// does, or for the focus to come back. Only when the focus goes on from the
// menu bar to another widget is the editor left, as a click there would
// have left it.
class PendingEdit : public QObject
{
    Q_OBJECT

public:
    // What takeBack did with the value still typed.
    enum class TakeBack { NothingTyped, Taken, Reverted };

    // Follows the editors of window as they get the focus.
    explicit PendingEdit(QWidget *window);

    // Whether the editor holding the focus in the window holds text typed
    // since it was filled or last confirmed.
    bool isPending() const { return m_pending; }

    // Hands what the editor holding the keyboard focus, or lending it to a
    // menu, shows on, as Return would: a field emits editingFinished, a
    // table cell editor commits through its view's delegate and closes.
    // False, after saying what the field or cell takes and with the focus
    // left in its editor, when it refuses the typed value: the command must
    // then wait. True when nothing was typed.
    static bool commit();

    // Undo's way with the value still typed into an editor of the window: a
    // table cell hands it on as commit() does, so that it becomes the newest
    // edit (Taken), or closes as on Escape when it refuses it; a panel field,
    // whose values are no undo steps, shows again what it showed before the
    // typing (Reverted).
    TakeBack takeBack();

signals:
    void pendingChanged(bool pending);

protected:
    // Keeps a menu's borrowing of the focus from the editor; Escape in a
    // panel field takes its typed value back, as in a table cell. A press on
    // a button of the window runs a command: the value still typed is
    // committed first, and the press is lost while the field refuses it.
    // Buttons of actions leave it to the action.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The editor of the focus widget's window that holds the focus or lends
    // it to a menu; nullptr when the focus is in no line edit.
    static QLineEdit *focusedEditor();

    bool followEditor(QEvent *event);
    void followFocus(QWidget *now);
    void follow(QWidget *now);
    void followText();
    bool takeBackFieldText();
    void showConfirmedText();
    void setPending(bool pending);

    QWidget *m_pWindow;
    QPointer<QLineEdit> m_pEditor;
    // What the editor showed before the typing: as it got the focus, as the
    // program last filled it, or as last confirmed.
    QString m_confirmedText;
    bool m_pending = false;
    // A menu has the editor's focus on loan.
    bool m_lent = false;
};

#endif // PENDINGEDIT_H
