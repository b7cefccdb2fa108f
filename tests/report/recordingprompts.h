#ifndef RECORDINGPROMPTS_H
#define RECORDINGPROMPTS_H

#include "reportprompts.h"

#include <QDialog>
#include <QFileInfo>
#include <QList>
#include <QPrinter>
#include <QStringList>
#include <QUrl>

#include <functional>

// Answers the report side's questions from the test and notes every one.
class RecordingPrompts : public ReportPrompts
{
public:
    QString saveFileName(QWidget *, const QString &caption, const QString &proposed, const QString &filter) override
    {
        captions.append(caption);
        proposals.append(proposed);
        filters.append(filter);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    // Prints into the PDF file printPdf, when one is named.
    bool acceptPrint(QPrinter *printer, QWidget *) override
    {
        ++printDialogs;
        if (printPdf.isEmpty())
            return false;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printPdf);
        return true;
    }
    int runDialog(QDialog *dialog) override
    {
        dialogs.append(QString::fromLatin1(dialog->metaObject()->className()));
        if (onDialog)
            onDialog(dialog);
        return QDialog::Rejected;
    }
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return desktopAnswers;
    }

    // What was asked, in this order: "window <class>" for every dialog run,
    // "print dialog", "save <proposed file name>" for every save dialog.
    QStringList requests() const
    {
        QStringList seen;
        for (const QString &window : dialogs)
            seen.append("window " + window);
        if (printDialogs > 0)
            seen.append(QStringLiteral("print dialog"));
        for (const QString &proposed : proposals)
            seen.append("save " + QFileInfo(proposed).fileName());
        return seen;
    }

    QStringList answers; // paths handed out by the save dialogs, in turn; then none
    QString printPdf;
    bool desktopAnswers = true;
    std::function<void(QDialog *)> onDialog;

    QStringList captions;
    QStringList proposals;
    QStringList filters;
    int printDialogs = 0;
    QStringList dialogs;
    QList<QUrl> opened;
};

#endif // RECORDINGPROMPTS_H
