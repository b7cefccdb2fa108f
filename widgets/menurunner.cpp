/*
 * A typed value that the field refuses gives a null action, and chooseFrom is not reached.
 */
#include "menurunner.h"

#include "pendingedit.h"

QAction *MenuRunner::runMenu(QMenu *menu, const QPoint &globalPos)
{
    return PendingEdit::commit() ? chooseFrom(menu, globalPos) : nullptr;
}
