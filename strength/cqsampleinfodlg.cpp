#include "cqsampleinfodlg.h"

#include "dialogbuttons.h"
#include "headerfieldform.h"

#include <QEvent>
#include <QVBoxLayout>

CqSampleInfoDlg::CqSampleInfoDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HvrStrengthMainWidget"));
    m_pForm = new HeaderFieldForm(
        staticMetaObject.className(),
        {
            textField(ProjectNameBit, QStringLiteral("lEditProjectName"), QT_TR_NOOP("工程名称："),
                      &FileHeader::projectName, &FileHeader::setProjectName),
            textField(ComponentNameBit, QStringLiteral("lEditComponentName"), QT_TR_NOOP("构件名称："),
                      &FileHeader::workName, &FileHeader::setWorkName),
            textField(DetectUnitBit, QStringLiteral("lEditDetectUnit"), QT_TR_NOOP("检测单位："), &FileHeader::detectUnit,
                      &FileHeader::setDetectUnit),
            textField(DetectNameBit, QStringLiteral("lEditDetectName"), QT_TR_NOOP("检测人员："), &FileHeader::detectName,
                      &FileHeader::setDetectName),
            textField(CheckTimeBit, QStringLiteral("datelEditCheckTime"), QT_TR_NOOP("检测时间："), &FileHeader::detectDate,
                      &FileHeader::setDetectDate),
        },
        this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pForm);
    layout->addLayout(createConfirmCancelRow(this));
    retranslateUi();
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

void CqSampleInfoDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        update();
        return;
    }
    QDialog::changeEvent(event);
}

void CqSampleInfoDlg::retranslateUi()
{
    setWindowTitle(tr("测强检测参数信息"));
    m_pForm->retranslateUi();
    retranslateConfirmCancelRow(this, staticMetaObject.className());
}
