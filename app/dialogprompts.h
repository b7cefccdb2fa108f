#ifndef DIALOGPROMPTS_H
#define DIALOGPROMPTS_H

#include "modalprompts.h"
#include "userprompts.h"

#include <QCoreApplication>

// The program's prompts: file dialogs and message boxes over the main window.
class DialogPrompts : public UserPrompts, public ModalPrompts
{
    Q_DECLARE_TR_FUNCTIONS(DialogPrompts)

public:
    explicit DialogPrompts(QWidget *parent);

    SaveAnswer saveQuestion(const QString &title, const QString &text) override;
    bool overwriteQuestion(const QString &title, const QString &text) override;
};

#endif // DIALOGPROMPTS_H
