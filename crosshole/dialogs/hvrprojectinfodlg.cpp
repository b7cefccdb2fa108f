#include "hvrprojectinfodlg.h"

#include "dialogbuttons.h"
#include "headerfieldform.h"

#include <QVBoxLayout>

HvrProjectInfoDlg::HvrProjectInfoDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HvrProjectInfoDlg"));
    setWindowTitle(tr("工程信息"));
    m_pForm = new HeaderFieldForm(
        {
            textField(0x001, QStringLiteral("lEditProjectName"), tr("工程名称："), &FileHeader::projectName,
                      &FileHeader::setProjectName),
            textField(0x002, QStringLiteral("lEditProjectAddr"), tr("工程地址："), &FileHeader::workName,
                      &FileHeader::setWorkName),
            textField(0x004, QStringLiteral("lEditDesignUnit"), tr("设计单位："), &FileHeader::designUnit,
                      &FileHeader::setDesignUnit),
            textField(0x008, QStringLiteral("lEditWorkUnit"), tr("施工单位："), &FileHeader::workUnit,
                      &FileHeader::setWorkUnit),
            textField(0x010, QStringLiteral("lEditBuildUnit"), tr("建设单位："), &FileHeader::buildUnit,
                      &FileHeader::setBuildUnit),
            textField(0x020, QStringLiteral("lEditEntrustUnit"), tr("委托单位："), &FileHeader::entrustUnit,
                      &FileHeader::setEntrustUnit),
            textField(0x040, QStringLiteral("lEditCheckUnit"), tr("检测单位："), &FileHeader::detectUnit,
                      &FileHeader::setDetectUnit),
            textField(0x080, QStringLiteral("lEditCheckPerson"), tr("检测人员："), &FileHeader::detectName,
                      &FileHeader::setDetectName),
            textField(0x100, QStringLiteral("lEditSupervisoryUnit"), tr("监理单位："), &FileHeader::supervisoryUnit,
                      &FileHeader::setSupervisoryUnit),
            textField(0x200, QStringLiteral("lEditQualificationNum"), tr("资质证号："),
                      &FileHeader::qualificationNum, &FileHeader::setQualificationNum),
            textField(0x400, QStringLiteral("lEditContractNum"), tr("合同编号："), &FileHeader::contractNum,
                      &FileHeader::setContractNum),
            textField(0x800, QStringLiteral("lEditCheckDate"), tr("检测日期："), &FileHeader::detectDate,
                      &FileHeader::setDetectDate),
        },
        this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pForm);
    layout->addLayout(createConfirmCancelRow(this));
}

void HvrProjectInfoDlg::setFileHeader(const FileHeaderPtr &header)
{
    m_pFileHeader = header;
    if (m_pFileHeader)
        m_pForm->fill(*m_pFileHeader);
}

bool HvrProjectInfoDlg::isContentChanged(int *paramBits, int *ctrlBits)
{
    return m_pForm->storeChanges(m_pFileHeader.data(), paramBits, ctrlBits);
}
