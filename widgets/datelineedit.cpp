#include "datelineedit.h"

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
    m_bCalendarOpen = true;
    const bool accepted = m_dialogs->run(&m_calendarDialog) == QDialog::Accepted;
    m_bCalendarOpen = false;
    if (accepted)
        setText(m_calendarDialog.selectedDate().toString(QLatin1String(dateFormat)));

    QWidget *next = m_pNextFocusWidget ? m_pNextFocusWidget : parentWidget();
    if (next)
        next->setFocus(Qt::OtherFocusReason);
}

QDate DateLineEdit::shownDate() const
{
    const QDate date = QDate::fromString(text(), QLatin1String(dateFormat));
    return date.isValid() ? date : QDate::currentDate();
}
