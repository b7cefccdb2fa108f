#ifndef WHEELFOCUSGUARD_H
#define WHEELFOCUSGUARD_H

#include <QObject>

class QWidget;

// The combo boxes and number boxes of an information panel take the mouse
// wheel only while they have the keyboard focus (given by a click or Tab);
// otherwise the wheel scrolls the panel, so that scrolling past a field never
// changes the file's data.
class WheelFocusGuard : public QObject
{
    Q_OBJECT

public:
    // Guards every combo box and spin box below panel.
    static void guard(QWidget *panel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WheelFocusGuard(QObject *parent);
};

#endif // WHEELFOCUSGUARD_H
