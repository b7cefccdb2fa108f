#ifndef FILETOOLPROMPTS_H
#define FILETOOLPROMPTS_H

#include <QMessageBox>
#include <QString>

class QWidget;

// The questions and messages of the file tools: the file choice and the
// message boxes. The tools use the real dialogs unless a test puts its own
// answers in place.
class FileToolPrompts
{
public:
    virtual ~FileToolPrompts() = default;

    // An open-file dialog; an empty result after a cancel.
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &folder,
                                 const QString &filter) = 0;
    // A modal message box with one button: buttonText, or the standard OK
    // button when buttonText is empty.
    virtual void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                             const QString &buttonText = QString()) = 0;

    // The real dialogs.
    static FileToolPrompts *dialogs();
};

#endif // FILETOOLPROMPTS_H
