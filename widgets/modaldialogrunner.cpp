/*
 * Runs dialogs and menus through Qt's blocking exec calls.
 */
#include "modaldialogrunner.h"

#include <QDialog>
#include <QMenu>

int ModalDialogRunner::run(QDialog *dialog)
{
    return dialog->exec();
}

QAction *ModalDialogRunner::chooseFrom(QMenu *menu, const QPoint &globalPos)
{
    return menu->exec(globalPos);
}

ModalDialogRunner *ModalDialogRunner::shared()
{
    // Built on the first call and kept until the program ends; callers must not delete it.
    static ModalDialogRunner runner;
    return &runner;
}
