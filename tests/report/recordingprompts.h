#ifndef RECORDINGPROMPTS_H
#define RECORDINGPROMPTS_H

#include "answeringprompts.h"
#include "reportprompts.h"

#include <QDialog>
#include <QFileInfo>
#include <QList>
#include <QPrinter>
#include <QStringList>
#include <QUrl>

#include <functional>

// Answers the report side's questions from the test and notes every one:
// the shared questions as AnsweringPrompts does, the rest below.
class RecordingPrompts : public ReportPrompts, public AnsweringPrompts
{
public:
    // Prints into the PDF file printPdf, when one is named.
    bool acceptPrint(QPrinter *printer) override
    {
        ++printDialogs;
        if (printPdf.isEmpty())
            return false;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printPdf);
        return true;
    }
    int run(QDialog *dialog) override
    {
        dialogs.append(QString::fromLatin1(dialog->metaObject()->className()));
        if (onDialog)
            onDialog(dialog);
        return QDialog::Rejected;
    }
    void message(Tone tone, const QString &title, const QString &text, const QString &buttonText) override
    {
        if (onMessage)
            onMessage();
        AnsweringPrompts::message(tone, title, text, buttonText);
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
        for (const QString &proposed : proposedSaveNames)
            seen.append("save " + QFileInfo(proposed).fileName());
        return seen;
    }

    QString printPdf;
    bool desktopAnswers = true;
    std::function<void(QDialog *)> onDialog;
    // Runs while a box shows, before it is answered.
    std::function<void()> onMessage;

    int printDialogs = 0;
    QStringList dialogs;
    QList<QUrl> opened;
};

#endif // RECORDINGPROMPTS_H
