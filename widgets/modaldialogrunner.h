#ifndef MODALDIALOGRUNNER_H
#define MODALDIALOGRUNNER_H

#include "dialogrunner.h"
#include "menurunner.h"

// The program's way of running a dialog or a popup menu: modally, until the
// user closes it.
class ModalDialogRunner : public virtual DialogRunner, public MenuRunner
{
public:
    int run(QDialog *dialog) override;

    // The runner of the views that no test has given another one.
    static ModalDialogRunner *shared();

protected:
    QAction *chooseFrom(QMenu *menu, const QPoint &globalPos) override;
};

#endif // MODALDIALOGRUNNER_H
