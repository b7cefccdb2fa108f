#ifndef SCRIPTEDDIALOGS_H
#define SCRIPTEDDIALOGS_H

#include "dialogrunner.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

// Dialogs run by the test, at once and in order: each run shows the dialog,
// hands it to the next answer, which may fill it and accept, reject or press
// its buttons, and rejects it when it is still open afterwards. A dialog with
// no answer left is rejected. The class name of every dialog run is kept.
class ScriptedDialogs : public DialogRunner
{
public:
    using Answer = std::function<void(QDialog *)>;

    QList<Answer> answers;
    QStringList shown;
    // Looks at every dialog once it is shown, before its answer.
    Answer onEveryDialog;

    // Fills the next dialog and accepts it.
    void accept(const Answer &fill = {})
    {
        answers << [fill](QDialog *dialog) {
            if (fill)
                fill(dialog);
            dialog->accept();
        };
    }

    // Fills the next dialog and rejects it.
    void reject(const Answer &fill = {})
    {
        answers << [fill](QDialog *dialog) {
            if (fill)
                fill(dialog);
            dialog->reject();
        };
    }

    int run(QDialog *dialog) override
    {
        shown << QString::fromLatin1(dialog->metaObject()->className());
        dialog->setResult(QDialog::Rejected);
        dialog->show();
        if (onEveryDialog)
            onEveryDialog(dialog);
        if (!answers.isEmpty())
            answers.takeFirst()(dialog);
        if (dialog->isVisible())
            dialog->reject();
        return dialog->result();
    }
};

#endif // SCRIPTEDDIALOGS_H
