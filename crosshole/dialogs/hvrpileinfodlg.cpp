#include "hvrpileinfodlg.h"

#include "dialogbuttons.h"
#include "headerfieldform.h"

#include <QVBoxLayout>

HvrPileInfoDlg::HvrPileInfoDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HvrPileInfoDlg"));
    setWindowTitle(tr("基桩信息"));
    m_pForm = new HeaderFieldForm(
        staticMetaObject.className(),
        {
            textField(0x001, QStringLiteral("lEditPileNum"), QT_TR_NOOP("施工桩号："), &FileHeader::pileNum,
                      &FileHeader::setPileNum),
            floatField(0x002, QStringLiteral("lEditPileLength"), QT_TR_NOOP("施工桩长："), 2, &FileHeader::pileLength,
                       &FileHeader::setPileLength),
            floatField(DetectDepthBit, QStringLiteral("lEditDetechDepth"), QT_TR_NOOP("检测深度："), 2,
                       &FileHeader::detectDepth, &FileHeader::setDetectDepth),
            textField(0x800, QStringLiteral("lEditDate"), QT_TR_NOOP("浇筑日期："), &FileHeader::pourDate,
                      &FileHeader::setPourDate),
        },
        this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pForm);
    layout->addLayout(createConfirmCancelRow(this));
}

void HvrPileInfoDlg::setFileHeader(const FileHeaderPtr &header)
{
    m_pFileHeader = header;
    if (m_pFileHeader)
        m_pForm->fill(*m_pFileHeader);
}

bool HvrPileInfoDlg::isContentChanged(int *paramBits, int *ctrlBits)
{
    return m_pForm->storeChanges(m_pFileHeader.data(), paramBits, ctrlBits);
}
