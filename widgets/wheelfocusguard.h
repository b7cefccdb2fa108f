#ifndef WHEELFOCUSGUARD_H
#define WHEELFOCUSGUARD_H

#include <QObject>

class QWidget;

// The combo boxes and number boxes of an information panel or a table take
// the mouse wheel only while they have the keyboard focus (given by a click
// or Tab); otherwise the wheel scrolls the panel or table, so that scrolling
// past a field never changes the file's data.
class WheelFocusGuard : public QObject
{
    Q_OBJECT

public:
    // Guards every combo box and spin box below panel, and those placed on
    // panel itself later, as a table places the boxes of its cells anew at
    // every refill.
    static void guard(QWidget *panel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WheelFocusGuard(QWidget *panel);
    void guardBox(QObject *object);
};

#endif // WHEELFOCUSGUARD_H
