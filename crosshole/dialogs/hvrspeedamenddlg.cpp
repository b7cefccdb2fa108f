#include "hvrspeedamenddlg.h"

#include "sectionvaluedialog.h"
#include "sectionvalueedits.h"

#include <algorithm>
#include <iterator>

namespace {

// Sonic speeds of concrete in km/s: above 0 and, with room to spare, below
// what sound reaches in any concrete (about 5 km/s).
const NumberFormat SpeedFormat = NumberFormat::fixed(3).within(0.001, 10.0);

} // namespace

HvrSpeedAmendDlg::HvrSpeedAmendDlg(QWidget *parent)
    : QDialog(parent)
{
    m_pEdits = buildSectionValueDialog(
        this, {"HvrSpeedAmendDlg", QT_TR_NOOP("声速修正"), QStringLiteral("lEditSpeedAmend"), QT_TR_NOOP("剖面号"),
               QT_TR_NOOP("修正后声速（km/s）"), QStringLiteral("labelSpeedAmend")});
}

void HvrSpeedAmendDlg::setData(int sectionCount, float speed12, float speed13, float speed23, float speed14,
                               float speed24, float speed34)
{
    const float speeds[MAX_SECTIONS] = {speed12, speed13, speed23, speed14, speed24, speed34};
    std::copy(std::begin(speeds), std::end(speeds), std::begin(m_fSpeed));
    m_pEdits->showValues(m_fSpeed, SpeedFormat);
    m_pEdits->enableForSectionCount(sectionCount);
}

// Compared unrounded: a kept 4.1234 shown as "4.123" counts as changed.
bool HvrSpeedAmendDlg::getData(int *changedBits, int *ctrlBits, float out[MAX_SECTIONS])
{
    const int bits = m_pEdits->takeChanges(m_fSpeed, out, [](double value) { return float(value); });
    *changedBits = bits;
    *ctrlBits = 0;
    return bits != 0;
}
