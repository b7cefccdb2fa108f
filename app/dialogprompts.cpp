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
    if (box.clickedButton() == yes)
        return SaveAnswer::Save;
    if (box.clickedButton() == no)
        return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}
