/*
 * Answers the file tools' prompts with Qt's modal dialogs, through one static object that callers
 * share and must not delete.
 */
#include "filetoolprompts.h"

#include <QFileDialog>

namespace {

class DialogPrompts : public FileToolPrompts
{
public:
    QString openFileName(QWidget *parent, const QString &title, const QString &folder,
                         const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, title, folder, filter);
    }

    void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                     const QString &buttonText) override
    {
        // With a caption of its own the box starts without a standard button, or OK would appear
        // beside the added one.
        QMessageBox box(icon, title, text, buttonText.isEmpty() ? QMessageBox::Ok : QMessageBox::NoButton, parent);
        if (!buttonText.isEmpty())
            box.addButton(buttonText, QMessageBox::YesRole);
        box.exec();
    }
};

} // namespace

FileToolPrompts *FileToolPrompts::dialogs()
{
    static DialogPrompts prompts;
    return &prompts;
}
