#ifndef DATELINEEDIT_H
#define DATELINEEDIT_H

#include "calendardialog.h"
#include "modaldialogrunner.h"

#include <QLineEdit>

// A date field the user never types into: taking the focus opens a calendar
// beside it, an accepted date is written as "yyyy-M-d" and handed on with
// editingFinished, and the focus moves on.
class DateLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DateLineEdit(QWidget *parent = nullptr);

    void setToday();
    void setNextFocusWidget(QWidget *widget);
    void clearNextFocusWidget();
    // No next-focus widget, today's date.
    void reset();
    // Runs the calendar; modally by default. Not owned.
    void setDialogRunner(DialogRunner *dialogs);

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void placeCalendar();
    QDate shownDate() const;

    CalendarDialog m_calendarDialog;
    DialogRunner *m_dialogs = ModalDialogRunner::shared();
    QWidget *m_pNextFocusWidget = nullptr;
    bool m_bCalendarOpen = false;
};

#endif // DATELINEEDIT_H
