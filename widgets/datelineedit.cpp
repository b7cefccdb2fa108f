#include "datelineedit.h"

#include <QScreen>

namespace {

constexpr char dateFormat[] = "yyyy-M-d";

} // namespace

DateLineEdit::DateLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setToday();
}

void DateLineEdit::setToday()
{
    setText(QDate::currentDate().toString(QLatin1String(dateFormat)));
}

void DateLineEdit::setNextFocusWidget(QWidget *widget)
{
    m_pNextFocusWidget = widget;
}

void DateLineEdit::clearNextFocusWidget()
{
    m_pNextFocusWidget = nullptr;
}

void DateLineEdit::reset()
{
    clearNextFocusWidget();
    setToday();
}

void DateLineEdit::setDialogRunner(DialogRunner *dialogs)
{
    m_dialogs = dialogs;
}

void DateLineEdit::focusInEvent(QFocusEvent *)
{
    // Showing the calendar can activate this field's window again, which
    // hands the focus back here while the calendar is still open.
    if (m_bCalendarOpen)
        return;

    // The calendar opens at the field's own date, and only an accepted choice
    // is written: passing through the field never changes a stored date.
    m_calendarDialog.setSelectedDate(shownDate());
    placeCalendar();
    m_bCalendarOpen = true;
    const bool accepted = m_dialogs->run(&m_calendarDialog) == QDialog::Accepted;
    m_bCalendarOpen = false;
    // The field lost the focus to the calendar before the date came: the
    // date is handed on here, as a field hands on what was typed.
    if (accepted) {
        setText(m_calendarDialog.selectedDate().toString(QLatin1String(dateFormat)));
        emit editingFinished();
    }

    QWidget *next = m_pNextFocusWidget ? m_pNextFocusWidget : parentWidget();
    if (next)
        next->setFocus(Qt::OtherFocusReason);
}

// Under the field, or above it where the screen ends below, and within the
// screen: a dialog without a parent would open in a corner of the screen.
void DateLineEdit::placeCalendar()
{
    const QRect room = screen()->availableGeometry();
    const QSize size = m_calendarDialog.frameGeometry().size();
    const QPoint top = mapToGlobal(QPoint(0, 0));
    const int below = top.y() + height();
    const int y = below + size.height() <= room.bottom() + 1 ? below : top.y() - size.height();
    m_calendarDialog.move(qBound(room.left(), top.x(), room.right() + 1 - size.width()),
                          qBound(room.top(), y, room.bottom() + 1 - size.height()));
}

QDate DateLineEdit::shownDate() const
{
    const QDate date = QDate::fromString(text(), QLatin1String(dateFormat));
    return date.isValid() ? date : QDate::currentDate();
}
