#include "dksampleinfodlg.h"

#include "dialogbuttons.h"
#include "headerfieldform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace {

// The form's texts keep the context of the designer form they came from.
constexpr char formContext[] = "dkSampleInfoDlg";

} // namespace

DkSampleInfoDlg::DkSampleInfoDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dkSampleInfoDlg"));
    m_pForm = new HeaderFieldForm(
        formContext,
        {
            textField(ProjectNameBit, QStringLiteral("lEditProjectName"),
                      QT_TRANSLATE_NOOP("dkSampleInfoDlg", "项目名称："), &FileHeader::projectName,
                      &FileHeader::setProjectName),
            textField(WorkNameBit, QStringLiteral("lEditWorkName"), QT_TRANSLATE_NOOP("dkSampleInfoDlg", "工地名称："),
                      &FileHeader::workName, &FileHeader::setWorkName),
            textField(HoleNumberBit, QStringLiteral("lEditPilingNumber"), QT_TRANSLATE_NOOP("dkSampleInfoDlg", "孔号："),
                      &FileHeader::pileNum, &FileHeader::setPileNum),
            textField(DetectUnitBit, QStringLiteral("lEditDetectUnit"),
                      QT_TRANSLATE_NOOP("dkSampleInfoDlg", "检测单位："), &FileHeader::detectUnit,
                      &FileHeader::setDetectUnit),
            textField(DetectNameBit, QStringLiteral("lEditDetectName"),
                      QT_TRANSLATE_NOOP("dkSampleInfoDlg", "检测人员："), &FileHeader::detectName,
                      &FileHeader::setDetectName),
            floatField(DetectDepthBit, QStringLiteral("lEditDepth"), QT_TRANSLATE_NOOP("dkSampleInfoDlg", "孔深(m)："),
                       2, &FileHeader::detectDepth, &FileHeader::setDetectDepth),
            sectionIntField(DistanceCh1Bit, QStringLiteral("lEditDistanceCh1"),
                            QT_TRANSLATE_NOOP("dkSampleInfoDlg", "CH1 移距(mm)："), 0, &FileHeader::holeDistance,
                            &FileHeader::setHoleDistance),
            sectionIntField(DistanceCh2Bit, QStringLiteral("lEditDistanceCh2"),
                            QT_TRANSLATE_NOOP("dkSampleInfoDlg", "CH2 移距(mm)："), 1, &FileHeader::holeDistance,
                            &FileHeader::setHoleDistance),
            sectionWholeNumberField(ZeroCh1Bit, QStringLiteral("lEditZeroCh1"),
                                    QT_TRANSLATE_NOOP("dkSampleInfoDlg", "CH1 校零(μs)："), 0, &FileHeader::calibZero,
                                    &FileHeader::setCalibZero),
            sectionWholeNumberField(ZeroCh2Bit, QStringLiteral("lEditZeroCh2"),
                                    QT_TRANSLATE_NOOP("dkSampleInfoDlg", "CH2 校零(μs)："), 1, &FileHeader::calibZero,
                                    &FileHeader::setCalibZero),
        },
        this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pForm);
    layout->addLayout(createConfirmCancelRow(this));
    retranslateUi();
}

void DkSampleInfoDlg::setFileHeader(const FileHeaderPtr &header)
{
    m_pFileHeader = header;
    if (m_pFileHeader)
        m_pForm->fill(*m_pFileHeader);
}

void DkSampleInfoDlg::reject()
{
    if (m_pFileHeader)
        m_pForm->fill(*m_pFileHeader);
    QDialog::reject();
}

bool DkSampleInfoDlg::isContentChanged(int *paramBits, int *ctrlBits)
{
    return m_pForm->storeChanges(m_pFileHeader.data(), paramBits, ctrlBits);
}

void DkSampleInfoDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        return;
    }
    QDialog::changeEvent(event);
}

void DkSampleInfoDlg::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate(formContext, "检测参数信息"));
    m_pForm->retranslateUi();
    retranslateConfirmCancelRow(this, formContext);
}
