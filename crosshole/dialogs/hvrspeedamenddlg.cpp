#include "hvrspeedamenddlg.h"

#include "dialogbuttons.h"
#include "sectionvalueedits.h"

#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

HvrSpeedAmendDlg::HvrSpeedAmendDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HvrSpeedAmendDlg"));
    setWindowTitle(tr("声速修正"));
    m_pEdits = new SectionValueEdits(QStringLiteral("lEditSpeedAmend"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pEdits);
    layout->addLayout(createConfirmCancelRow(this));
}

void HvrSpeedAmendDlg::setData(int sectionCount, float speed12, float speed13, float speed23, float speed14,
                               float speed24, float speed34)
{
    const float speeds[MAX_SECTIONS] = {speed12, speed13, speed23, speed14, speed24, speed34};
    std::copy(std::begin(speeds), std::end(speeds), std::begin(m_fSpeed));
    m_pEdits->showValues(m_fSpeed, 3);
    m_pEdits->enableForSectionCount(sectionCount);
}

bool HvrSpeedAmendDlg::getData(int *changedBits, int *ctrlBits, float out[MAX_SECTIONS])
{
    const int bits = m_pEdits->takeChanges(m_fSpeed, out, [](float value) { return value; });
    *changedBits = bits;
    *ctrlBits = 0;
    return bits != 0;
}
