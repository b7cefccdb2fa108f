#ifndef SCRIPTEDPROMPTS_H
#define SCRIPTEDPROMPTS_H

#include "answeringprompts.h"
#include "userprompts.h"

#include <QList>

#include <functional>

// The window's prompts answered by the test: the shared questions as
// AnsweringPrompts does, and save answers taken in order from saveAnswers;
// each save question is kept among the boxes. A question with no answer left
// is cancelled. whileAsked, where set, runs while a save question is open, as
// another program would.
class ScriptedPrompts : public UserPrompts, public AnsweringPrompts
{
public:
    QList<SaveAnswer> saveAnswers;
    std::function<void()> whileAsked;

    SaveAnswer saveQuestion(const QString &title, const QString &text) override
    {
        keep(title, text, QString());
        if (whileAsked)
            whileAsked();
        return saveAnswers.isEmpty() ? SaveAnswer::Cancel : saveAnswers.takeFirst();
    }

};

#endif // SCRIPTEDPROMPTS_H
