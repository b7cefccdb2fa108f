#ifndef MODALANSWER_H
#define MODALANSWER_H

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>

// Clicks the named button of the next modal dialog as soon as it is shown,
// so a test never leaves a modal loop open.
inline void clickInNextModal(const QString &buttonName)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, buttonName] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        poll->stop();
        poll->deleteLater();
        if (auto *button = modal->findChild<QAbstractButton *>(buttonName))
            button->click();
    });
    poll->start();
}

#endif // MODALANSWER_H
