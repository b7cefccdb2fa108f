#ifndef REPORTDIALOGPROMPTS_H
#define REPORTDIALOGPROMPTS_H

#include "modaldialogrunner.h"
#include "modalprompts.h"
#include "reportprompts.h"

// The program's way of asking: file and print dialogs, modal windows and
// the desktop's default applications.
class ReportDialogPrompts : public ReportPrompts, public ModalPrompts, public ModalDialogRunner
{
public:
    explicit ReportDialogPrompts(QWidget *parent);

    bool acceptPrint(QPrinter *printer) override;
    bool openUrl(const QUrl &url) override;
};

#endif // REPORTDIALOGPROMPTS_H
