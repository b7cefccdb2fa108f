#include "hvrsampleinfodlg.h"

#include "dialogbuttons.h"

#include <QVBoxLayout>

HvrSampleInfoDlg::HvrSampleInfoDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HvrSampleInfoDlg"));
    setWindowTitle(tr("采样信息"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(createConfirmCancelRow(this));
}

void HvrSampleInfoDlg::setFileHeader(const FileHeaderPtr &header)
{
    m_pFileHeader = header;
}
