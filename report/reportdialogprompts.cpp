#include "reportdialogprompts.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPrintDialog>
#include <QUrl>

ReportDialogPrompts::ReportDialogPrompts(QWidget *parent)
    : ModalPrompts(parent)
{
}

bool ReportDialogPrompts::acceptPrint(QPrinter *printer)
{
    QPrintDialog dialog(printer, parentWindow());
    return dialog.exec() == QDialog::Accepted;
}

// As the save dialog asks: a warning whose default answer keeps the files.
bool ReportDialogPrompts::replaceQuestion(const QString &title, const QString &text)
{
    return QMessageBox::warning(parentWindow(), title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

bool ReportDialogPrompts::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
