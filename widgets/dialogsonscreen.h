#ifndef DIALOGSONSCREEN_H
#define DIALOGSONSCREEN_H

#include <QObject>

// Keeps every dialog of the program inside the available area of its screen
// whenever it is shown or grows: a dialog kept for the whole run opens where
// it was last (it is centred at its first show only), and texts of another
// language may have made it wider than there is room for, which would leave
// its title-bar buttons and its own buttons off the screen.
class DialogsOnScreen : public QObject
{
    Q_OBJECT

public:
    // Watches the dialogs of the application for as long as owner lives.
    static void install(QObject *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DialogsOnScreen(QObject *owner);
};

#endif // DIALOGSONSCREEN_H
