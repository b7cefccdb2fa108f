#ifndef MENURUNNER_H
#define MENURUNNER_H

class QAction;
class QMenu;
class QPoint;

// Runs the popup menus of the views: the program shows them modally, tests
// choose an entry through an implementation of their own.
class MenuRunner
{
public:
    virtual ~MenuRunner() = default;

    // The triggered action; none when the menu was closed without a choice.
    // An entry is a command: the value still typed into the focused editor
    // is taken first (PendingEdit), and no menu is shown while the field
    // refuses it.
    QAction *runMenu(QMenu *menu, const QPoint &globalPos);

protected:
    MenuRunner() = default;
    MenuRunner(const MenuRunner &) = default;
    MenuRunner &operator=(const MenuRunner &) = default;

    // Shows the menu and returns the triggered action, or none.
    virtual QAction *chooseFrom(QMenu *menu, const QPoint &globalPos) = 0;
};

#endif // MENURUNNER_H
