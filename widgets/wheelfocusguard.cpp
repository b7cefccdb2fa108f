#include "wheelfocusguard.h"

#include <QAbstractSpinBox>
#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QWidget>

namespace {

QWidget *boxOf(QObject *object)
{
    if (qobject_cast<QComboBox *>(object) || qobject_cast<QAbstractSpinBox *>(object))
        return static_cast<QWidget *>(object);
    return nullptr;
}

bool inDialog(const QWidget *box)
{
    return qobject_cast<const QDialog *>(box->window());
}

// A wheel-focus box would take the focus from the wheel itself.
void takeFocusByClickOrTab(QWidget *box)
{
    box->setFocusPolicy(Qt::StrongFocus);
}

} // namespace

WheelFocusGuard::WheelFocusGuard(QObject *owner, QWidget *panel)
    : QObject(owner)
    , m_pPanel(panel)
{
}

void WheelFocusGuard::guard(QWidget *panel)
{
    auto *guard = new WheelFocusGuard(panel, panel);
    for (QWidget *child : panel->findChildren<QWidget *>())
        guard->guardBox(child);
    // A child is polished once it is complete, before it is first shown.
    panel->installEventFilter(guard);
}

void WheelFocusGuard::guardDialogs(QObject *owner)
{
    QCoreApplication::instance()->installEventFilter(new WheelFocusGuard(owner, nullptr));
}

void WheelFocusGuard::guardBox(QObject *object)
{
    QWidget *box = boxOf(object);
    if (!box)
        return;
    takeFocusByClickOrTab(box);
    box->installEventFilter(this);
}

// An ignored wheel event goes on to the parents, up to the scroll area.
bool WheelFocusGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildPolished:
        if (watched == m_pPanel)
            guardBox(static_cast<QChildEvent *>(event)->child());
        break;
    case QEvent::Show:
        // Before a box of a dialog can be under the pointer, wherever and
        // however late it was built.
        if (QWidget *box = boxOf(watched); box && !m_pPanel && inDialog(box))
            takeFocusByClickOrTab(box);
        break;
    case QEvent::Wheel:
        if (QWidget *box = boxOf(watched); box && !box->hasFocus() && (m_pPanel || inDialog(box))) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
