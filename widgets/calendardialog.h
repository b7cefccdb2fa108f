/*
 * Lets one date be picked in a calendar and confirmed with the single button, which accepts the
 * dialog; the date is read from and written to the calendar itself, with no copy kept here.
 */
#ifndef CALENDARDIALOG_H
#define CALENDARDIALOG_H

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// A borderless date picker; month and weekday names are always Chinese.
class CalendarDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CalendarDialog(QWidget *parent = nullptr);

    QDate selectedDate() const;
    void setSelectedDate(const QDate &date);

protected:
    // Handles a language change completely, so that event does not reach QDialog.
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();

    QVBoxLayout *m_pVerticalLayout;
    QCalendarWidget *m_pCalendarWidget;
    QHBoxLayout *m_pHorizontalLayout;
    QPushButton *m_pBtnOK;
};

#endif // CALENDARDIALOG_H
