#ifndef CONTEXTMENUBUILDER_H
#define CONTEXTMENUBUILDER_H

#include <QKeySequence>

#include <vector>

class QMenu;
class QObject;

// One entry of a right-click menu: its text (translated in the context given
// to fillContextMenu), its shortcut, the member of the receiver its action
// triggers (a SLOT or SIGNAL string) and whether a separator follows it.
struct ContextMenuItem
{
    const char *text;
    QKeySequence shortcut;
    const char *member;
    bool separatorAfter;
};

// A single key shown in the platform's text, such as "S".
QKeySequence nativeKey(const char *key);

// Adds one action per item to menu, in table order; each action belongs to
// receiver and triggers the item's member of receiver directly.
void fillContextMenu(QMenu *menu, QObject *receiver, const char *context, const std::vector<ContextMenuItem> &items);

#endif // CONTEXTMENUBUILDER_H
