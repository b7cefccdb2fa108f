#ifndef SCRIPTEDPROMPTS_H
#define SCRIPTEDPROMPTS_H

#include "answeringprompts.h"
#include "userprompts.h"

#include <QList>

#include <functional>

// The window's prompts answered by the test: the shared questions as
// AnsweringPrompts does, save answers taken in order from saveAnswers and
// overwrite answers from overwriteAnswers; each question is kept among the
// boxes. A save question with no answer left is cancelled, an overwrite
// question keeps the file. whileAsked, where set, runs while a save question
// is open, as another program would.
class ScriptedPrompts : public UserPrompts, public AnsweringPrompts
{
public:
    QList<SaveAnswer> saveAnswers;
    QList<bool> overwriteAnswers;
    std::function<void()> whileAsked;

    SaveAnswer saveQuestion(const QString &title, const QString &text) override
    {
        keep(title, text, QString());
        if (whileAsked)
            whileAsked();
        return saveAnswers.isEmpty() ? SaveAnswer::Cancel : saveAnswers.takeFirst();
    }

    bool overwriteQuestion(const QString &title, const QString &text) override
    {
        keep(title, text, QString());
        return !overwriteAnswers.isEmpty() && overwriteAnswers.takeFirst();
    }
};

#endif // SCRIPTEDPROMPTS_H
