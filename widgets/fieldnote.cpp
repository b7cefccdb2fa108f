/*
 * Shows a framed label inside a window, under a line edit, and hides it on a timer or on a mouse
 * press elsewhere. showBeside finds the window's label by its object name or creates it, fills it,
 * starts the timer and makes it filter the application's events; hideEvent ends that filtering,
 * whichever way the label was hidden.
 */
#include "fieldnote.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr int ShownMilliseconds = 4000;
constexpr char NoteName[] = "fieldNote";

} // namespace

FieldNote::FieldNote(QWidget *window)
    : QLabel(window)
    , m_pTimer(new QTimer(this))
{
    setObjectName(QLatin1String(NoteName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(3);
    m_pTimer->setSingleShot(true);
    m_pTimer->setInterval(ShownMilliseconds);
    connect(m_pTimer, &QTimer::timeout, this, &QWidget::hide);
}

FieldNote *FieldNote::of(const QWidget *field)
{
    return field->window()->findChild<FieldNote *>(QLatin1String(NoteName), Qt::FindDirectChildrenOnly);
}

void FieldNote::showBeside(QLineEdit *field, const QString &text)
{
    QWidget *window = field->window();
    FieldNote *note = of(field);
    if (!note)
        note = new FieldNote(window);
    note->m_pField = field;
    note->m_pressUnderWay = QGuiApplication::mouseButtons() != Qt::NoButton;
    note->setText(text);
    note->adjustSize();
    QPoint at = field->mapTo(window, QPoint(0, field->height()));
    // Kept within the window's width: in a window 300 wide, a note of 120 starts at 180 at most,
    // and a note wider than the window starts at 0.
    at.setX(qBound(0, at.x(), qMax(0, window->width() - note->width())));
    note->move(at);
    note->show();
    note->raise();
    // Restarts the count for a note already on screen, so the new text gets its full time.
    note->m_pTimer->start();
    // Installing the same filter again does not double it, so the one removal in hideEvent is
    // enough.
    qApp->installEventFilter(note);
}

void FieldNote::dismissFor(const QLineEdit *field)
{
    FieldNote *note = of(field);
    if (note && note->m_pField == field)
        note->hide();
}

// A press on another widget of the window: the user went on, and the note
// would only cover what they turned to.
bool FieldNote::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        m_pressUnderWay = false;
    else if (event->type() == QEvent::MouseButtonPress && !m_pressUnderWay && watched != m_pField
             && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == window())
        hide();
    return QLabel::eventFilter(watched, event);
}

void FieldNote::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QLabel::hideEvent(event);
}
