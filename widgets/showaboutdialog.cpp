/*
 * Shows a column of four centred labels about the program. The constructor creates them through
 * addCentredLabel, sets the version once and leaves the other texts to retranslateUi, which runs
 * again at each language change. The labels must therefore exist before retranslateUi is first
 * called.
 */
#include "showaboutdialog.h"

#include "programversion.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

ShowAboutDialog::ShowAboutDialog(QWidget *parent)
    : QDialog(parent)
    , m_pVerticalLayout(new QVBoxLayout(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ShowAboutDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(480, 320);

    m_pVerticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_pVerticalLayout->setSpacing(20);
    // This spacer and its twin below the labels share the spare height equally, which keeps the
    // block in the middle when the dialog grows.
    m_pVerticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The order of these calls is the order of the labels from top to bottom.
    m_pLabelSoftwareName = addCentredLabel(QStringLiteral("labelSoftwareName"));
    m_pLabelSoftwareVersion = addCentredLabel(QStringLiteral("labelSoftwareVersion"));
    m_pLabelWebsite = addCentredLabel(QStringLiteral("labelWebsite"));
    m_pLabelCompanyName = addCentredLabel(QStringLiteral("labelCompanyName"));
    m_pVerticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Not passed through tr, so it needs no refresh after a language change.
    m_pLabelSoftwareVersion->setText(QStringLiteral("Version %1").arg(QLatin1String(programVersion)));
    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

void ShowAboutDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        update();
        return;
    }
    QDialog::changeEvent(event);
}

// Creates a label, gives it the common font and appends it to the layout; the dialog owns it as
// its parent.
QLabel *ShowAboutDialog::addCentredLabel(const QString &objectName)
{
    auto *label = new QLabel(this);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("微软雅黑"));
    font.setPointSize(15);
    label->setFont(font);
    m_pVerticalLayout->addWidget(label);
    return label;
}

void ShowAboutDialog::retranslateUi()
{
    setWindowTitle(tr("关于软件"));
    m_pLabelSoftwareName->setText(tr("超声波检测仪数据分析软件"));
    m_pLabelWebsite->setText(tr("声波透射、单孔与测强数据的显示与判读"));
    m_pLabelCompanyName->setText(tr("分析 .tmu 数据文件，生成检测报告"));
}
