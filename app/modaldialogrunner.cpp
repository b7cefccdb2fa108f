/*
 * Blocks in the dialog's own event loop and returns its result code.
 */
#include "modaldialogrunner.h"

#include <QDialog>

int ModalDialogRunner::run(QDialog *dialog)
{
    return dialog->exec();
}
