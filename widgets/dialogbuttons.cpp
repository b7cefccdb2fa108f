#include "dialogbuttons.h"

#include "editnumbers.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

constexpr char confirmName[] = "btnConfirm";
constexpr char cancelName[] = "btnCancel";

QPushButton *createButton(QDialog *dialog, const char *objectName)
{
    auto *button = new QPushButton(dialog);
    button->setObjectName(QLatin1String(objectName));
    button->setMinimumSize(100, 40);
    return button;
}

void setButtonText(QDialog *dialog, const char *objectName, const QString &text)
{
    if (auto *button = dialog->findChild<QPushButton *>(QLatin1String(objectName), Qt::FindDirectChildrenOnly))
        button->setText(text);
}

} // namespace

QHBoxLayout *createConfirmCancelRow(QDialog *dialog)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addStretch();
    QPushButton *confirm = createButton(dialog, confirmName);
    QPushButton *cancel = createButton(dialog, cancelName);
    row->addWidget(confirm);
    row->addWidget(cancel);
    QObject::connect(confirm, &QPushButton::clicked, dialog, [dialog] {
        if (everyNumberTaken(dialog))
            dialog->accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    retranslateConfirmCancelRow(dialog, dialog->metaObject()->className());
    return row;
}

void retranslateConfirmCancelRow(QDialog *dialog, const char *context)
{
    setButtonText(dialog, confirmName, QCoreApplication::translate(context, "确认"));
    setButtonText(dialog, cancelName, QCoreApplication::translate(context, "取消"));
}
