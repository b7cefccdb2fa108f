/*
 * Builds the row with the confirm and cancel buttons for a dialog and connects them to its accept
 * and reject.
 */
#include "dialogbuttons.h"

#include "editnumbers.h"
#include "retranslatedtexts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

// The dialog owns the button from the start, so it is deleted with it even if the row is never
// used.
QPushButton *createButton(QDialog *dialog, const char *objectName, const char *text)
{
    auto *button = new QPushButton(dialog);
    button->setObjectName(QLatin1String(objectName));
    button->setMinimumSize(100, 40);
    RetranslatedTexts::of(dialog)->text(button, text);
    return button;
}

} // namespace

// The returned layout has no parent yet; the caller must add it to the dialog's layout.
QHBoxLayout *createConfirmCancelRow(QDialog *dialog)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addStretch();
    // Each dialog's context holds the two texts.
    QPushButton *confirm = createButton(dialog, "btnConfirm", "确认");
    QPushButton *cancel = createButton(dialog, "btnCancel", "取消");
    row->addWidget(confirm);
    row->addWidget(cancel);
    QObject::connect(confirm, &QPushButton::clicked, dialog, [dialog] {
        // A refused number leaves the dialog open.
        if (everyNumberTaken(dialog))
            dialog->accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return row;
}
