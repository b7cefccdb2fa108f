#include "hvrdepthamenddlg.h"

#include "dialogbuttons.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

HvrDepthAmendDlg::HvrDepthAmendDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HvrDepthAmendDlg"));
    setWindowTitle(tr("深度修正"));
    auto *form = new QFormLayout;
    form->addRow(tr("检测桩长："), new QLineEdit(this));
    form->addRow(tr("检测深度："), new QLineEdit(this));
    form->addRow(tr("修正深度："), new QLineEdit(this));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(createConfirmCancelRow(this));
}
