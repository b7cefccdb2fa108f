#include "hvrflawsetupdlg.h"

#include "dialogbuttons.h"
#include "dialogframe.h"
#include "retranslatedtexts.h"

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
    setupDialogFrame(this, "HvrFlawSetupDlg", 300, 180, QT_TR_NOOP("缺陷设置"));

    RetranslatedTexts *texts = RetranslatedTexts::of(this);
    auto *typeBox = texts->text(new QGroupBox(this), QT_TR_NOOP("类型"));
    typeBox->setObjectName(QStringLiteral("groupBoxFlawSetup"));
    auto *typeGrid = new QGridLayout(typeBox);
    m_pBtnGroup = new QButtonGroup(typeBox);
    const char *typeNames[FlawTypeCount] = {QT_TR_NOOP("断桩"), QT_TR_NOOP("离析"), QT_TR_NOOP("夹泥"),
                                            QT_TR_NOOP("缩径"), QT_TR_NOOP("裂纹"), QT_TR_NOOP("缺陷"),
                                            QT_TR_NOOP("沉渣")};
    for (int id = 0; id < FlawTypeCount; ++id) {
        auto *button = texts->text(new QRadioButton(typeBox), typeNames[id]);
        typeGrid->addWidget(button, id % FlawTypeRows, id / FlawTypeRows);
        m_pBtnGroup->addButton(button, id);
    }

    auto *markBox = texts->text(new QGroupBox(this), QT_TR_NOOP("起终点"));
    markBox->setObjectName(QStringLiteral("groupBoxFlawBE"));
    auto *markRow = new QHBoxLayout(markBox);
    m_pBtnGroupBE = new QButtonGroup(markBox);
    const char *markNames[] = {QT_TR_NOOP("无"), QT_TR_NOOP("起点"), QT_TR_NOOP("终点")};
    for (int id = 0; id < 3; ++id) {
        auto *button = texts->text(new QRadioButton(markBox), markNames[id]);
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
