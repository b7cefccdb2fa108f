#include "hvrfilesplitdlg.h"

#include "dialogbuttons.h"

#include <QLabel>
#include <QVBoxLayout>

HvrFileSplitDlg::HvrFileSplitDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HvrFileSplitDlg"));
    setWindowTitle(tr("文件分割与合并"));
    m_pLabelSelectedFile = new QLabel(this);
    m_pLabelSelectedFile->setObjectName(QStringLiteral("labelSelectedFile"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pLabelSelectedFile);
    layout->addLayout(createConfirmCancelRow(this));
    reset();
}

void HvrFileSplitDlg::reset()
{
    m_pLabelSelectedFile->setText(tr("当前未选择文件"));
}
