#include "wheelfocusguard.h"

#include <QAbstractSpinBox>
#include <QChildEvent>
#include <QComboBox>
#include <QWidget>

WheelFocusGuard::WheelFocusGuard(QWidget *panel)
    : QObject(panel)
{
}

void WheelFocusGuard::guard(QWidget *panel)
{
    auto *guard = new WheelFocusGuard(panel);
    for (QWidget *child : panel->findChildren<QWidget *>())
        guard->guardBox(child);
    // A child is polished once it is complete, before it is first shown.
    panel->installEventFilter(guard);
}

void WheelFocusGuard::guardBox(QObject *object)
{
    if (!qobject_cast<QComboBox *>(object) && !qobject_cast<QAbstractSpinBox *>(object))
        return;
    auto *box = static_cast<QWidget *>(object);
    // A wheel-focus box would take the focus from the wheel itself.
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(this);
}

// An ignored wheel event goes on to the parents, up to the scroll area.
bool WheelFocusGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent()) {
        if (event->type() == QEvent::ChildPolished)
            guardBox(static_cast<QChildEvent *>(event)->child());
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::Wheel || static_cast<QWidget *>(watched)->hasFocus())
        return QObject::eventFilter(watched, event);
    event->ignore();
    return true;
}
