#ifndef USERPROMPTS_H
#define USERPROMPTS_H

#include "prompts.h"

// The questions the main window and its controllers put to the user: the
// shared ones, and whether to save changes.
class UserPrompts : public virtual Prompts
{
public:
    enum class SaveAnswer { Save, Discard, Cancel };

    // Save, discard or cancel; closing the question cancels.
    virtual SaveAnswer saveQuestion(const QString &title, const QString &text) = 0;
};

#endif // USERPROMPTS_H
