#ifndef ANSWERINGPROMPTS_H
#define ANSWERINGPROMPTS_H

#include "prompts.h"

#include <QList>
#include <QStringList>

#include <functional>

// Answers the questions every part asks: file choices are taken in order
// from filesToOpen and filesToSave (one with no answer left is cancelled),
// replace questions from replaceAnswers (one with no answer left keeps the
// file), and every choice, message box and question is kept. whileShown, where set, runs
// while a box is open, as the event loop of a modal box would.
class AnsweringPrompts : public virtual Prompts
{
public:
    std::function<void()> whileShown;
    QStringList filesToOpen;
    QStringList filesToSave;

    // The caption of each open choice, where it started, and its filter.
    QStringList openCaptions;
    QStringList openFolders;
    QStringList openFilters;
    // The caption, proposed name and filter of every save choice.
    QStringList saveCaptions;
    QStringList proposedSaveNames;
    QStringList saveFilters;
    // "title|text" of every box, and its button text (empty: the OK button).
    QStringList boxes;
    QStringList buttons;
    // The answers to the replace questions, in order, and "title|text" of
    // every replace question.
    QList<bool> replaceAnswers;
    QStringList questions;

    QString fileToOpen(const QString &caption, const QString &folder, const QString &filter) override
    {
        openCaptions << caption;
        openFolders << folder;
        openFilters << filter;
        return filesToOpen.isEmpty() ? QString() : filesToOpen.takeFirst();
    }

    QString fileToSave(const QString &caption, const QString &proposed, const QString &filter) override
    {
        saveCaptions << caption;
        proposedSaveNames << proposed;
        saveFilters << filter;
        return filesToSave.isEmpty() ? QString() : filesToSave.takeFirst();
    }

    void message(Tone, const QString &title, const QString &text, const QString &buttonText) override
    {
        keep(title, text, buttonText);
        if (whileShown)
            whileShown();
    }

    bool replaceQuestion(const QString &title, const QString &text) override
    {
        questions << title + QLatin1Char('|') + text;
        return !replaceAnswers.isEmpty() && replaceAnswers.takeFirst();
    }

    // The text of the last box, empty before any.
    QString lastText() const { return boxes.isEmpty() ? QString() : boxes.last().section(QLatin1Char('|'), 1); }

protected:
    void keep(const QString &title, const QString &text, const QString &buttonText)
    {
        boxes << title + QLatin1Char('|') + text;
        buttons << buttonText;
    }
};

#endif // ANSWERINGPROMPTS_H
