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
    virtual QAction *runMenu(QMenu *menu, const QPoint &globalPos) = 0;

protected:
    MenuRunner() = default;
    MenuRunner(const MenuRunner &) = default;
    MenuRunner &operator=(const MenuRunner &) = default;
};

#endif // MENURUNNER_H
