#ifndef MODALPROMPTS_H
#define MODALPROMPTS_H

#include "prompts.h"

class QWidget;

// The program's way of asking the shared questions: file dialogs and
// message boxes over the window the user works in.
class ModalPrompts : public virtual Prompts
{
public:
    explicit ModalPrompts(QWidget *parent);

    QString fileToOpen(const QString &caption, const QString &folder, const QString &filter) override;
    QString fileToSave(const QString &caption, const QString &proposed, const QString &filter) override;
    void message(Tone tone, const QString &title, const QString &text, const QString &buttonText) override;
    bool replaceQuestion(const QString &title, const QString &text) override;

protected:
    // The parent of a box or dialog, so that it shows above the window the
    // user works in, whichever that is: a modal window open now, else the
    // active window (a dialog, a progress window), else the window these
    // prompts were made for.
    QWidget *parentWindow() const;

private:
    QWidget *m_parent;
};

#endif // MODALPROMPTS_H
