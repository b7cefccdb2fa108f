#ifndef USERPROMPTS_H
#define USERPROMPTS_H

#include <QString>

// Every question the main window and its controllers put to the user: the
// file to open, the file to save to, whether to save changes, and the
// information and warning boxes. The program asks through dialogs; tests
// answer through an implementation of their own.
class UserPrompts
{
public:
    enum class SaveAnswer { Save, Discard, Cancel };

    virtual ~UserPrompts() = default;

    // An empty name when the user chose none.
    virtual QString fileToOpen(const QString &caption, const QString &folder, const QString &filter) = 0;
    virtual QString fileToSave(const QString &caption, const QString &proposed, const QString &filter) = 0;
    // Save, discard or cancel; closing the question cancels.
    virtual SaveAnswer saveQuestion(const QString &title, const QString &text) = 0;
    virtual void information(const QString &title, const QString &text) = 0;
    // buttonText names the one button; empty: the standard OK button.
    virtual void warning(const QString &title, const QString &text, const QString &buttonText) = 0;

protected:
    UserPrompts() = default;
    UserPrompts(const UserPrompts &) = default;
    UserPrompts &operator=(const UserPrompts &) = default;
};

#endif // USERPROMPTS_H
