#include "dialogprompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

DialogPrompts::DialogPrompts(QWidget *parent)
    : m_parent(parent)
{
}

QString DialogPrompts::fileToOpen(const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(m_parent, caption, folder, filter);
}

// The dialog asks itself before an existing file is replaced.
QString DialogPrompts::fileToSave(const QString &caption, const QString &proposed, const QString &filter)
{
    return QFileDialog::getSaveFileName(m_parent, caption, proposed, filter);
}

UserPrompts::SaveAnswer DialogPrompts::saveQuestion(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, m_parent);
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

void DialogPrompts::information(const QString &title, const QString &text)
{
    QMessageBox::information(m_parent, title, text, QMessageBox::Ok);
}

void DialogPrompts::warning(const QString &title, const QString &text, const QString &buttonText)
{
    if (buttonText.isEmpty()) {
        QMessageBox::warning(m_parent, title, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, m_parent);
    box.addButton(buttonText, QMessageBox::YesRole);
    box.exec();
}
