#include "hvrfilerepairdlg.h"

#include "dialogbuttons.h"

#include <QVBoxLayout>

HvrFileRepairDlg::HvrFileRepairDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HvrFileRepairDlg"));
    setWindowTitle(tr("文件修复"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(createConfirmCancelRow(this));
}
