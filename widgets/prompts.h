#ifndef PROMPTS_H
#define PROMPTS_H

#include <QCoreApplication>
#include <QString>

// The questions every part of the program puts to the user: the file to
// open, the file to save to, and the message boxes. A part with questions of
// its own asks through an interface derived from this one. The program asks
// through dialogs; tests answer through an implementation of their own.
class Prompts
{
    Q_DECLARE_TR_FUNCTIONS(Prompts)

public:
    enum class Tone { Information, Warning, Critical };

    virtual ~Prompts() = default;

    // An empty name when the user chose none.
    virtual QString fileToOpen(const QString &caption, const QString &folder, const QString &filter) = 0;
    virtual QString fileToSave(const QString &caption, const QString &proposed, const QString &filter) = 0;
    // A message box with one button: buttonText, or the standard OK button
    // when buttonText is empty.
    virtual void message(Tone tone, const QString &title, const QString &text, const QString &buttonText) = 0;
    // The question the save dialog asks of a file that exists, for files an
    // output writes without a save dialog: true to replace them; no, or
    // closing the question, keeps them.
    virtual bool replaceQuestion(const QString &title, const QString &text) = 0;

    void information(const QString &title, const QString &text);
    void warning(const QString &title, const QString &text, const QString &buttonText);
    // The replace question of one existing file, in the save dialog's words.
    // A link is asked about with the file it leads to, which is the file a
    // write replaces.
    bool mayReplace(const QString &title, const QString &fileName);
    // The one way to the name of a file an output writes: the save dialog's
    // choice, completed with extension where the name typed does not end in
    // it (also after a dot that only parts its words, "ZK12.2"). The dialog
    // asked about the name as typed only, so a completed name that exists is
    // asked about here. Empty when nothing was chosen or the user kept the
    // existing file.
    QString outputFile(const QString &caption, const QString &proposed, const QString &filter,
                       const QString &extension);

protected:
    Prompts() = default;
    Prompts(const Prompts &) = default;
    Prompts &operator=(const Prompts &) = default;
};

#endif // PROMPTS_H
