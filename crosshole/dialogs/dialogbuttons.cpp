/*
 * Builds a confirm and cancel row and connects its buttons to the dialog's accept and reject. The
 * buttons are children of the dialog from the start, but the row itself has no parent: the caller
 * has to put it into a layout.
 */
#include "dialogbuttons.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

// The text must be marked for translation in the context "DialogButtons", or the lookup finds no
// entry and shows it as it is.
QPushButton *createButton(QDialog *dialog, const char *objectName, const char *text)
{
    auto *button = new QPushButton(QCoreApplication::translate("DialogButtons", text), dialog);
    button->setObjectName(QLatin1String(objectName));
    button->setMinimumSize(100, 40);
    return button;
}

} // namespace

QHBoxLayout *createConfirmCancelRow(QDialog *dialog)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addStretch();
    QPushButton *confirm = createButton(dialog, "btnConfirm", QT_TRANSLATE_NOOP("DialogButtons", "确认"));
    QPushButton *cancel = createButton(dialog, "btnCancel", QT_TRANSLATE_NOOP("DialogButtons", "取消"));
    row->addWidget(confirm);
    row->addWidget(cancel);
    QObject::connect(confirm, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return row;
}
