#ifndef SCRIPTEDPROMPTS_H
#define SCRIPTEDPROMPTS_H

#include "userprompts.h"

#include <QList>
#include <QStringList>

// Prompts answered by the test: file choices and save answers are taken in
// order from the lists below, and every box and question is kept as
// "title|text". A file choice or question with no answer left is cancelled.
class ScriptedPrompts : public UserPrompts
{
public:
    QStringList filesToOpen;
    QStringList filesToSave;
    QList<SaveAnswer> saveAnswers;

    QStringList boxes;
    // The proposed name of every save choice.
    QStringList proposedSaveNames;

    QString fileToOpen(const QString &, const QString &, const QString &) override
    {
        return filesToOpen.isEmpty() ? QString() : filesToOpen.takeFirst();
    }

    QString fileToSave(const QString &, const QString &proposed, const QString &) override
    {
        proposedSaveNames << proposed;
        return filesToSave.isEmpty() ? QString() : filesToSave.takeFirst();
    }

    SaveAnswer saveQuestion(const QString &title, const QString &text) override
    {
        keep(title, text);
        return saveAnswers.isEmpty() ? SaveAnswer::Cancel : saveAnswers.takeFirst();
    }

    void information(const QString &title, const QString &text) override { keep(title, text); }
    void warning(const QString &title, const QString &text, const QString &) override { keep(title, text); }

    // The text of the last box or question, empty before any.
    QString lastText() const { return boxes.isEmpty() ? QString() : boxes.last().section(QLatin1Char('|'), 1); }

private:
    void keep(const QString &title, const QString &text) { boxes << title + QLatin1Char('|') + text; }
};

#endif // SCRIPTEDPROMPTS_H
