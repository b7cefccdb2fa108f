#include "hvrtimeamenddlg.h"

#include "dialogbuttons.h"
#include "editnumbers.h"
#include "sectionvalueedits.h"

#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// In tenths of a µs, as the instrument counts; an interval below 0.1 µs
// counts as 0.1 µs so that the step never is zero.
float towardZeroMultipleOf(float intervalUs, float valueUs)
{
    const int step = qMax(1, truncatedInt(double(intervalUs) * 10.0));
    const int tenths = truncatedInt(double(valueUs) * 10.0);
    return float((tenths / step) * step * 0.1);
}

} // namespace

HvrTimeAmendDlg::HvrTimeAmendDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HvrTimeAmendDlg"));
    setWindowTitle(tr("声时修正"));
    m_pEdits = new SectionValueEdits(QStringLiteral("lEditTimeAmend"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pEdits);
    layout->addLayout(createConfirmCancelRow(this));
}

void HvrTimeAmendDlg::resetData(int sectionCount, float sampleInterval)
{
    std::fill(std::begin(m_fTimeAmend), std::end(m_fTimeAmend), 0.0f);
    m_fSampleInterval = sampleInterval;
    m_pEdits->showValues(m_fTimeAmend, 1);
    m_pEdits->enableForSectionCount(sectionCount);
}

bool HvrTimeAmendDlg::getData(int *changedBits, int *ctrlBits, float out[MAX_SECTIONS])
{
    const float interval = m_fSampleInterval;
    const int bits = m_pEdits->takeChanges(m_fTimeAmend, out, [interval](float value) {
        return towardZeroMultipleOf(interval, value);
    });
    *changedBits = bits;
    *ctrlBits = 0;
    return bits != 0;
}
