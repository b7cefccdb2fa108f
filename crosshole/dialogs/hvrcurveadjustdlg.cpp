#include "hvrcurveadjustdlg.h"

#include "dialogbuttons.h"

#include <QEvent>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

constexpr const char *SectionTitles[MAX_SECTIONS] = {"1 - 2", "1 - 3", "2 - 3", "1 - 4", "2 - 4", "3 - 4"};

} // namespace

HvrCurveAdjustDlg::HvrCurveAdjustDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HvrCurveAdjustDlg"));
    setWindowTitle(tr("曲线调整"));
    m_pGroupBox = new QGroupBox(this);
    m_pGroupBox->setObjectName(QStringLiteral("groupBox"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pGroupBox);
    layout->addLayout(createConfirmCancelRow(this));
}

void HvrCurveAdjustDlg::setSection(short section)
{
    m_sSection = section;
    const bool known = section >= 0 && section < MAX_SECTIONS;
    m_pGroupBox->setTitle(known ? QString::fromLatin1(SectionTitles[section]) : QString());
}

void HvrCurveAdjustDlg::setFileHeader(const FileHeaderPtr &header)
{
    m_pFileHeader = header;
}

void HvrCurveAdjustDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        update();
        return;
    }
    QDialog::changeEvent(event);
}

// The window title and the section title keep the language they were set in.
void HvrCurveAdjustDlg::retranslateUi()
{
    retranslateConfirmCancelRow(this, staticMetaObject.className());
}
