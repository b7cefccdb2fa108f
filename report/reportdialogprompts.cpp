#include "reportdialogprompts.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QPrintDialog>
#include <QUrl>

QString ReportDialogPrompts::saveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                                          const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

bool ReportDialogPrompts::acceptPrint(QPrinter *printer, QWidget *parent)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

int ReportDialogPrompts::runDialog(QDialog *dialog)
{
    return dialog->exec();
}

bool ReportDialogPrompts::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
