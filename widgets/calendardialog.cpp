#include "calendardialog.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

CalendarDialog::CalendarDialog(QWidget *parent)
    : QDialog(parent)
{
    setupUi();
    m_pCalendarWidget->setGridVisible(true);
    // Dates are picked, never typed: the calendar's own date editor reads
    // typed digits as a day, month and year of its own.
    m_pCalendarWidget->setDateEditEnabled(false);
    // Month and weekday names stay Chinese whatever the interface language.
    // Set before the first date: a new locale moves the start of the week,
    // and the grid's marked day with it.
    m_pCalendarWidget->setLocale(QLocale(QLocale::Chinese, QLocale::AnyCountry));
    // The style-sheet border is the dialog's only frame.
    setWindowFlags(Qt::FramelessWindowHint);
}

QDate CalendarDialog::selectedDate() const
{
    return m_pCalendarWidget->selectedDate();
}

void CalendarDialog::setSelectedDate(const QDate &date)
{
    m_pCalendarWidget->setSelectedDate(date);
}

void CalendarDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        update();
        return;
    }
    QDialog::changeEvent(event);
}

void CalendarDialog::setupUi()
{
    setObjectName(QStringLiteral("CalendarDialog"));
    resize(697, 368);
    setStyleSheet(QStringLiteral("QDialog\n{\nborder-radius:0px;\nborder:2px solid rgb(24, 131, 215);\n}"));

    m_pVerticalLayout = new QVBoxLayout(this);
    m_pVerticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    m_pCalendarWidget = new QCalendarWidget(this);
    m_pCalendarWidget->setObjectName(QStringLiteral("calendarWidget"));
    m_pCalendarWidget->setStyleSheet(QStringLiteral("QCalendarWidget QToolButton {\n\theight: 40px;\n\twidth: 150px;\n"
                                                    "\tfont-size: 24px;\n\ticon-size: 40px, 40px;\n}\n"));
    m_pVerticalLayout->addWidget(m_pCalendarWidget);

    m_pHorizontalLayout = new QHBoxLayout();
    m_pHorizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_pHorizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnOK = new QPushButton(this);
    m_pBtnOK->setObjectName(QStringLiteral("btnOK_2"));
    m_pBtnOK->setMinimumSize(80, 40);
    m_pHorizontalLayout->addWidget(m_pBtnOK);
    m_pVerticalLayout->addLayout(m_pHorizontalLayout);

    retranslateUi();
    connect(m_pBtnOK, SIGNAL(clicked()), this, SLOT(accept()));
    QMetaObject::connectSlotsByName(this);
}

void CalendarDialog::retranslateUi()
{
    setWindowTitle(tr("Dialog"));
    m_pBtnOK->setText(tr("确定"));
}
