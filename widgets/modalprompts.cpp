/*
 * Asks for files, messages and confirmations through Qt's modal dialogs, each placed over the
 * window parentWindow picks at the moment of the call.
 */
#include "modalprompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QMessageBox::Icon iconOf(Prompts::Tone tone)
{
    switch (tone) {
    case Prompts::Tone::Information:
        return QMessageBox::Information;
    case Prompts::Tone::Warning:
        return QMessageBox::Warning;
    case Prompts::Tone::Critical:
        // Leaves the switch for the shared return below, which also gives a tone outside the
        // enumeration the critical icon.
        break;
    }
    return QMessageBox::Critical;
}

} // namespace

ModalPrompts::ModalPrompts(QWidget *parent)
    : m_parent(parent)
{
}

QWidget *ModalPrompts::parentWindow() const
{
    // The modal window is tried first because it blocks input to the others; a box parented
    // elsewhere could end up behind it.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return m_parent;
}

QString ModalPrompts::fileToOpen(const QString &caption, const QString &folder, const QString &filter)
{
    // Cancelling gives a null string, which callers have to treat as no choice.
    return QFileDialog::getOpenFileName(parentWindow(), caption, folder, filter);
}

// The dialog asks itself before an existing file is replaced.
QString ModalPrompts::fileToSave(const QString &caption, const QString &proposed, const QString &filter)
{
    return QFileDialog::getSaveFileName(parentWindow(), caption, proposed, filter);
}

void ModalPrompts::message(Tone tone, const QString &title, const QString &text, const QString &buttonText)
{
    // The box starts with no standard button when a text is given, so that the added button stands
    // alone instead of beside OK.
    QMessageBox box(iconOf(tone), title, text, buttonText.isEmpty() ? QMessageBox::Ok : QMessageBox::NoButton,
                    parentWindow());
    if (!buttonText.isEmpty())
        box.addButton(buttonText, QMessageBox::YesRole);
    box.exec();
}

// As the save dialog asks: a warning whose default answer keeps the files.
bool ModalPrompts::replaceQuestion(const QString &title, const QString &text)
{
    // Closing the box with Escape counts as No, so just an explicit Yes gives true.
    return QMessageBox::warning(parentWindow(), title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}
