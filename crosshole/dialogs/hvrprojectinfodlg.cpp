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
        staticMetaObject.className(),
        {
            textField(0x001, QStringLiteral("lEditProjectName"), QT_TR_NOOP("工程名称："), &FileHeader::projectName,
                      &FileHeader::setProjectName),
            textField(0x002, QStringLiteral("lEditProjectAddr"), QT_TR_NOOP("工程地址："), &FileHeader::workName,
                      &FileHeader::setWorkName),
            textField(0x004, QStringLiteral("lEditDesignUnit"), QT_TR_NOOP("设计单位："), &FileHeader::designUnit,
                      &FileHeader::setDesignUnit),
            textField(0x008, QStringLiteral("lEditWorkUnit"), QT_TR_NOOP("施工单位："), &FileHeader::workUnit,
                      &FileHeader::setWorkUnit),
            textField(0x010, QStringLiteral("lEditBuildUnit"), QT_TR_NOOP("建设单位："), &FileHeader::buildUnit,
                      &FileHeader::setBuildUnit),
            textField(0x020, QStringLiteral("lEditEntrustUnit"), QT_TR_NOOP("委托单位："), &FileHeader::entrustUnit,
                      &FileHeader::setEntrustUnit),
            textField(0x040, QStringLiteral("lEditCheckUnit"), QT_TR_NOOP("检测单位："), &FileHeader::detectUnit,
                      &FileHeader::setDetectUnit),
            textField(0x080, QStringLiteral("lEditCheckPerson"), QT_TR_NOOP("检测人员："), &FileHeader::detectName,
                      &FileHeader::setDetectName),
            textField(0x100, QStringLiteral("lEditSupervisoryUnit"), QT_TR_NOOP("监理单位："), &FileHeader::supervisoryUnit,
                      &FileHeader::setSupervisoryUnit),
            textField(0x200, QStringLiteral("lEditQualificationNum"), QT_TR_NOOP("资质证号："),
                      &FileHeader::qualificationNum, &FileHeader::setQualificationNum),
            textField(0x400, QStringLiteral("lEditContractNum"), QT_TR_NOOP("合同编号："), &FileHeader::contractNum,
                      &FileHeader::setContractNum),
            textField(0x800, QStringLiteral("lEditCheckDate"), QT_TR_NOOP("检测日期："), &FileHeader::detectDate,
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
