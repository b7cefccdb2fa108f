#ifndef SCRIPTEDMENUS_H
#define SCRIPTEDMENUS_H

#include "menurunner.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QStringList>

// Popup menus run by the test, at once: each run keeps the menu's entries and
// triggers the entry named next in choices. A menu with no choice left, or
// without the named entry, closes without one.
class ScriptedMenus : public MenuRunner
{
public:
    QStringList choices;
    QList<QStringList> shown;

    QAction *chooseFrom(QMenu *menu, const QPoint &) override
    {
        QStringList entries;
        for (const QAction *action : menu->actions())
            entries << action->text();
        shown << entries;
        const QString choice = choices.isEmpty() ? QString() : choices.takeFirst();
        const int index = entries.indexOf(choice);
        if (choice.isEmpty() || index < 0)
            return nullptr;
        QAction *chosen = menu->actions().at(index);
        chosen->trigger();
        return chosen;
    }
};

#endif // SCRIPTEDMENUS_H
