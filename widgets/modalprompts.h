#ifndef MODALPROMPTS_H
#define MODALPROMPTS_H

#include "prompts.h"

class QWidget;

// The program's way of asking the shared questions: file dialogs and
// message boxes over a parent window.
class ModalPrompts : public virtual Prompts
{
public:
    explicit ModalPrompts(QWidget *parent);

    QString fileToOpen(const QString &caption, const QString &folder, const QString &filter) override;
    QString fileToSave(const QString &caption, const QString &proposed, const QString &filter) override;
    void message(Tone tone, const QString &title, const QString &text, const QString &buttonText) override;

protected:
    QWidget *parentWindow() const { return m_parent; }

private:
    QWidget *m_parent;
};

#endif // MODALPROMPTS_H
