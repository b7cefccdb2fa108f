#ifndef DIALOGPROMPTS_H
#define DIALOGPROMPTS_H

#include "userprompts.h"

#include <QCoreApplication>

class QWidget;

// The program's prompts: file dialogs and message boxes over the main window.
class DialogPrompts : public UserPrompts
{
    Q_DECLARE_TR_FUNCTIONS(DialogPrompts)

public:
    explicit DialogPrompts(QWidget *parent);

    QString fileToOpen(const QString &caption, const QString &folder, const QString &filter) override;
    QString fileToSave(const QString &caption, const QString &proposed, const QString &filter) override;
    SaveAnswer saveQuestion(const QString &title, const QString &text) override;
    void information(const QString &title, const QString &text) override;
    void warning(const QString &title, const QString &text, const QString &buttonText) override;

private:
    QWidget *m_parent;
};

#endif // DIALOGPROMPTS_H
