/*
 * Puts up Qt's print dialog over the parent window and hands URLs to the desktop.
 */
#include "reportdialogprompts.h"

#include <QDesktopServices>
#include <QPrintDialog>
#include <QUrl>

ReportDialogPrompts::ReportDialogPrompts(QWidget *parent)
    : ModalPrompts(parent)
{
}

bool ReportDialogPrompts::acceptPrint(QPrinter *printer)
{
    // The dialog edits the caller's printer; cancelling returns false.
    QPrintDialog dialog(printer, parentWindow());
    return dialog.exec() == QDialog::Accepted;
}

bool ReportDialogPrompts::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
