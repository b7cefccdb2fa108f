/*
 * Shows a wait cursor and a status text while the object lives, then puts the earlier message
 * back. An application-wide event filter lifts the cursor while modal windows are open; m_boxes
 * holds those now shown.
 */
#include "busystate.h"

#include <QApplication>
#include <QEvent>
#include <QStatusBar>

BusyState::BusyState(QStatusBar *statusBar, const QString &text)
    : m_statusBar(statusBar)
    , m_before(statusBar->currentMessage())
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_statusBar->showMessage(text);
    // Painted now: the event loop does not run again before the work ends.
    m_statusBar->repaint();
    qApp->installEventFilter(this);
}

BusyState::~BusyState()
{
    qApp->removeEventFilter(this);
    // With a box still open the cursor is already lifted, and a second restore would pop someone
    // else's override.
    if (m_boxes.isEmpty())
        QApplication::restoreOverrideCursor();
    m_statusBar->showMessage(m_before);
}

bool BusyState::eventFilter(QObject *watched, QEvent *event)
{
    const bool shown = event->type() == QEvent::Show;
    if (!shown && event->type() != QEvent::Hide)
        return false;
    auto *window = qobject_cast<QWidget *>(watched);
    if (!window || !window->isWindow() || !window->isModal())
        return false;
    if (shown && !m_boxes.contains(window)) {
        // Only the first box lifts the cursor, so nested boxes keep the override stack balanced.
        if (m_boxes.isEmpty())
            QApplication::restoreOverrideCursor();
        m_boxes.insert(window);
    } else if (!shown && m_boxes.remove(window) && m_boxes.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    return false;
}
