#ifndef WHEELFOCUSGUARD_H
#define WHEELFOCUSGUARD_H

#include <QObject>

class QWidget;

// The combo boxes and number boxes of an information panel, a table or a
// dialog take the mouse wheel only while they have the keyboard focus (given
// by a click or Tab); otherwise the wheel scrolls what holds them, if that
// scrolls, so that scrolling past a field never changes the file's data.
class WheelFocusGuard : public QObject
{
    Q_OBJECT

public:
    // Guards every combo box and spin box below panel, and those placed on
    // panel itself later, as a table places the boxes of its cells anew at
    // every refill.
    static void guard(QWidget *panel);
    // Guards every combo box and spin box of every dialog of the
    // application, those of dialogs built later included, for as long as
    // owner lives.
    static void guardDialogs(QObject *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Without a panel, the guard watches the dialogs of the application.
    WheelFocusGuard(QObject *owner, QWidget *panel);
    void guardBox(QObject *object);

    QWidget *m_pPanel;
};

#endif // WHEELFOCUSGUARD_H
