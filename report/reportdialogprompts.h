#ifndef REPORTDIALOGPROMPTS_H
#define REPORTDIALOGPROMPTS_H

#include "reportprompts.h"

// The program's way of asking: file and print dialogs, modal windows and
// the desktop's default applications.
class ReportDialogPrompts : public ReportPrompts
{
public:
    QString saveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                         const QString &filter) override;
    bool acceptPrint(QPrinter *printer, QWidget *parent) override;
    int runDialog(QDialog *dialog) override;
    bool openUrl(const QUrl &url) override;
};

#endif // REPORTDIALOGPROMPTS_H
