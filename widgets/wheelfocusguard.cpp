#include "wheelfocusguard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>

WheelFocusGuard::WheelFocusGuard(QObject *parent)
    : QObject(parent)
{
}

void WheelFocusGuard::guard(QWidget *panel)
{
    auto *guard = new WheelFocusGuard(panel);
    QList<QWidget *> boxes;
    for (QComboBox *box : panel->findChildren<QComboBox *>())
        boxes << box;
    for (QAbstractSpinBox *box : panel->findChildren<QAbstractSpinBox *>())
        boxes << box;
    for (QWidget *box : qAsConst(boxes)) {
        // A wheel-focus box would take the focus from the wheel itself.
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(guard);
    }
}

// An ignored wheel event goes on to the parents, up to the scroll area.
bool WheelFocusGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || static_cast<QWidget *>(watched)->hasFocus())
        return QObject::eventFilter(watched, event);
    event->ignore();
    return true;
}
