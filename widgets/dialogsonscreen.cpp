#include "dialogsonscreen.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>

namespace {

// Moved up and left as far as needed, never beyond the area's left or top
// edge: a dialog larger than the area shows its title bar and left side.
void keepOnScreen(QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (area.contains(frame))
        return;
    const int x = qMax(area.left(), qMin(frame.left(), area.right() + 1 - frame.width()));
    const int y = qMax(area.top(), qMin(frame.top(), area.bottom() + 1 - frame.height()));
    window->move(x, y);
}

} // namespace

DialogsOnScreen::DialogsOnScreen(QObject *owner)
    : QObject(owner)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void DialogsOnScreen::install(QObject *owner)
{
    new DialogsOnScreen(owner);
}

bool DialogsOnScreen::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Resize || type == QEvent::Hide) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isWindow()) {
            // A dialog nothing placed is centred anew at every show, with a
            // frame guessed from the windows on screen: once its own frame
            // counts, it opens a title bar lower than the first time. Where
            // it was, or where the user dragged it, it stays.
            if (type == QEvent::Hide)
                dialog->setAttribute(Qt::WA_Moved);
            else if (dialog->isVisible())
                keepOnScreen(dialog);
        }
    }
    return QObject::eventFilter(watched, event);
}
