#ifndef MODALDIALOGRUNNER_H
#define MODALDIALOGRUNNER_H

#include "dialogrunner.h"

// The program's way of running a dialog: modally, until the user closes it.
class ModalDialogRunner : public DialogRunner
{
public:
    int run(QDialog *dialog) override;
};

#endif // MODALDIALOGRUNNER_H
