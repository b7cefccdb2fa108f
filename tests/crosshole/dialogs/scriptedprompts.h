#ifndef SCRIPTEDPROMPTS_H
#define SCRIPTEDPROMPTS_H

#include "filetoolprompts.h"

#include <QList>
#include <QStringList>

// Answers the file tools' questions from a script and keeps every message,
// so that no native dialog opens in a test.
class ScriptedPrompts : public FileToolPrompts
{
public:
    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QString button;
    };

    QStringList fileAnswers; // taken from the front; an empty answer is a cancel
    QList<Message> messages;
    QStringList folders;     // where each file dialog started

    QString openFileName(QWidget *, const QString &, const QString &folder, const QString &) override
    {
        folders.append(folder);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }

    void showMessage(QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text,
                     const QString &buttonText) override
    {
        messages.append({icon, title, text, buttonText});
    }
};

#endif // SCRIPTEDPROMPTS_H
