/*
 * Asks the save and overwrite questions in modal message boxes with buttons of their own and turns
 * the clicked button into the answer. Escape gives the answer that writes nothing: cancel for the
 * save question, keep for the overwrite question.
 */
#include "dialogprompts.h"

#include <QMessageBox>
#include <QPushButton>

DialogPrompts::DialogPrompts(QWidget *parent)
    : ModalPrompts(parent)
{
}

UserPrompts::SaveAnswer DialogPrompts::saveQuestion(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parentWindow());
    box.setWindowFlags(box.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QPushButton *yes = box.addButton(tr("是"), QMessageBox::YesRole);
    const QPushButton *no = box.addButton(tr("否"), QMessageBox::NoRole);
    box.setEscapeButton(box.addButton(tr("取消"), QMessageBox::RejectRole));
    box.exec();
    // With custom buttons the return value of exec() is opaque, so the answer is read from
    // clickedButton().
    if (box.clickedButton() == yes)
        return SaveAnswer::Save;
    if (box.clickedButton() == no)
        return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

bool DialogPrompts::overwriteQuestion(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parentWindow());
    box.setWindowFlags(box.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QPushButton *overwrite = box.addButton(tr("覆盖"), QMessageBox::AcceptRole);
    QPushButton *keep = box.addButton(tr("保留"), QMessageBox::RejectRole);
    // Enter keeps the file too, so overwriting takes a deliberate choice of the other button.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == overwrite;
}
