/*
 * Turns a table of items into menu actions that all act on one receiver.
 */
#include "contextmenubuilder.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

QKeySequence nativeKey(const char *key)
{
    return QKeySequence(QString::fromLatin1(key), QKeySequence::NativeText);
}

void fillContextMenu(QMenu *menu, QObject *receiver, const char *context, const std::vector<ContextMenuItem> &items)
{
    for (const ContextMenuItem &item : items) {
        auto *action = new QAction(QCoreApplication::translate(context, item.text), receiver);
        action->setShortcut(item.shortcut);
        // The member is known only as a string, so the connection is checked at run time: a
        // misspelt name compiles but leaves the action without effect.
        QObject::connect(action, SIGNAL(triggered()), receiver, item.member);
        menu->addAction(action);
        if (item.separatorAfter)
            menu->addSeparator();
    }
}
