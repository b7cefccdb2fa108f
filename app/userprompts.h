#ifndef USERPROMPTS_H
#define USERPROMPTS_H

#include "prompts.h"

// The questions the main window and its controllers put to the user: the
// shared ones, whether to save changes, and whether a save may overwrite a
// file that another program wrote since it was read.
class UserPrompts : public virtual Prompts
{
public:
    enum class SaveAnswer { Save, Discard, Cancel };

    // Save, discard or cancel; closing the question cancels.
    virtual SaveAnswer saveQuestion(const QString &title, const QString &text) = 0;
    // True to overwrite; false, also when the question is closed, to keep the
    // file on disk as it is.
    virtual bool overwriteQuestion(const QString &title, const QString &text) = 0;
};

#endif // USERPROMPTS_H
