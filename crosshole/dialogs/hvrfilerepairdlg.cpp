#include "hvrfilerepairdlg.h"

#include "dialogbuttons.h"

#include <QEvent>
#include <QVBoxLayout>

HvrFileRepairDlg::HvrFileRepairDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HvrFileRepairDlg"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(createConfirmCancelRow(this));
    retranslateUi();
}

void HvrFileRepairDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        update();
        return;
    }
    QDialog::changeEvent(event);
}

void HvrFileRepairDlg::retranslateUi()
{
    setWindowTitle(tr("文件修复"));
    retranslateConfirmCancelRow(this, staticMetaObject.className());
}
