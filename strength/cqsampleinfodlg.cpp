#include "cqsampleinfodlg.h"

#include "dialogbuttons.h"
#include "headerfieldform.h"

#include <QVBoxLayout>

CqSampleInfoDlg::CqSampleInfoDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HvrStrengthMainWidget"));
    setWindowTitle(tr("测强检测参数信息"));
    m_pForm = new HeaderFieldForm(
        {
            textField(ProjectNameBit, QStringLiteral("lEditProjectName"), tr("工程名称："),
                      &FileHeader::projectName, &FileHeader::setProjectName),
            textField(ComponentNameBit, QStringLiteral("lEditComponentName"), tr("构件名称："),
                      &FileHeader::workName, &FileHeader::setWorkName),
            textField(DetectUnitBit, QStringLiteral("lEditDetectUnit"), tr("检测单位："), &FileHeader::detectUnit,
                      &FileHeader::setDetectUnit),
            textField(DetectNameBit, QStringLiteral("lEditDetectName"), tr("检测人员："), &FileHeader::detectName,
                      &FileHeader::setDetectName),
            textField(CheckTimeBit, QStringLiteral("datelEditCheckTime"), tr("检测时间："), &FileHeader::detectDate,
                      &FileHeader::setDetectDate),
        },
        this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pForm);
    layout->addLayout(createConfirmCancelRow(this));
}

void CqSampleInfoDlg::setFileHeader(const FileHeaderPtr &header)
{
    m_pFileHeader = header;
    if (m_pFileHeader)
        m_pForm->fill(*m_pFileHeader);
}

bool CqSampleInfoDlg::isContentChanged(int *paramBits, int *ctrlBits)
{
    return m_pForm->storeChanges(m_pFileHeader.data(), paramBits, ctrlBits);
}
