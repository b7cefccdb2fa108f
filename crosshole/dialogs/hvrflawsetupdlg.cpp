#include "hvrflawsetupdlg.h"

#include "dialogbuttons.h"
#include "dialogframe.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int FlawTypeCount = 7;
constexpr int FlawTypeRows = 4;

} // namespace

HvrFlawSetupDlg::HvrFlawSetupDlg(QWidget *parent)
    : QDialog(parent)
{
    setupDialogFrame(this, "HvrFlawSetupDlg", 300, 180, tr("缺陷设置"));

    auto *typeBox = new QGroupBox(tr("类型"), this);
    typeBox->setObjectName(QStringLiteral("groupBoxFlawSetup"));
    auto *typeGrid = new QGridLayout(typeBox);
    m_pBtnGroup = new QButtonGroup(typeBox);
    const QString typeNames[FlawTypeCount] = {tr("断桩"), tr("离析"), tr("夹泥"), tr("缩径"),
                                              tr("裂纹"), tr("缺陷"), tr("沉渣")};
    for (int id = 0; id < FlawTypeCount; ++id) {
        auto *button = new QRadioButton(typeNames[id], typeBox);
        typeGrid->addWidget(button, id % FlawTypeRows, id / FlawTypeRows);
        m_pBtnGroup->addButton(button, id);
    }

    auto *markBox = new QGroupBox(tr("起终点"), this);
    markBox->setObjectName(QStringLiteral("groupBoxFlawBE"));
    auto *markRow = new QHBoxLayout(markBox);
    m_pBtnGroupBE = new QButtonGroup(markBox);
    const QString markNames[] = {tr("无"), tr("起点"), tr("终点")};
    for (int id = 0; id < 3; ++id) {
        auto *button = new QRadioButton(markNames[id], markBox);
        markRow->addWidget(button);
        m_pBtnGroupBE->addButton(button, id);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(typeBox);
    layout->addWidget(markBox);
    layout->addLayout(createConfirmCancelRow(this));
}

void HvrFlawSetupDlg::setFlawType(int id)
{
    m_pBtnGroup->button(qBound(0, id, FlawTypeCount - 1))->setChecked(true);
}

int HvrFlawSetupDlg::flawType() const
{
    return m_pBtnGroup->checkedId();
}

void HvrFlawSetupDlg::setFlawBeginEnd(int id)
{
    if (QAbstractButton *button = m_pBtnGroupBE->button(id))
        button->setChecked(true);
}

int HvrFlawSetupDlg::flawBeginEnd() const
{
    return m_pBtnGroupBE->checkedId();
}
