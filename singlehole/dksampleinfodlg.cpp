#include "dksampleinfodlg.h"

#include "dialogbuttons.h"
#include "headerfieldform.h"

#include <QVBoxLayout>

DkSampleInfoDlg::DkSampleInfoDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dkSampleInfoDlg"));
    setWindowTitle(tr("检测参数信息"));
    m_pForm = new HeaderFieldForm(
        {
            textField(ProjectNameBit, QStringLiteral("lEditProjectName"), tr("项目名称："),
                      &FileHeader::projectName, &FileHeader::setProjectName),
            textField(WorkNameBit, QStringLiteral("lEditWorkName"), tr("工地名称："), &FileHeader::workName,
                      &FileHeader::setWorkName),
            textField(HoleNumberBit, QStringLiteral("lEditPilingNumber"), tr("孔号："), &FileHeader::pileNum,
                      &FileHeader::setPileNum),
            textField(DetectUnitBit, QStringLiteral("lEditDetectUnit"), tr("检测单位："), &FileHeader::detectUnit,
                      &FileHeader::setDetectUnit),
            textField(DetectNameBit, QStringLiteral("lEditDetectName"), tr("检测人员："), &FileHeader::detectName,
                      &FileHeader::setDetectName),
            floatField(DetectDepthBit, QStringLiteral("lEditDepth"), tr("孔深(m)："), 2, &FileHeader::detectDepth,
                       &FileHeader::setDetectDepth),
            sectionIntField(DistanceCh1Bit, QStringLiteral("lEditDistanceCh1"), tr("CH1 移距(mm)："), 0,
                            &FileHeader::holeDistance, &FileHeader::setHoleDistance),
            sectionIntField(DistanceCh2Bit, QStringLiteral("lEditDistanceCh2"), tr("CH2 移距(mm)："), 1,
                            &FileHeader::holeDistance, &FileHeader::setHoleDistance),
        },
        this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pForm);
    layout->addLayout(createConfirmCancelRow(this));
}

void DkSampleInfoDlg::setFileHeader(const FileHeaderPtr &header)
{
    m_pFileHeader = header;
    if (m_pFileHeader)
        m_pForm->fill(*m_pFileHeader);
}

bool DkSampleInfoDlg::isContentChanged(int *paramBits, int *ctrlBits)
{
    return m_pForm->storeChanges(m_pFileHeader.data(), paramBits, ctrlBits);
}
