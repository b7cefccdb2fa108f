#include "hvrtimeamenddlg.h"

#include "dialogframe.h"
#include "editnumbers.h"
#include "sectionvaluedialog.h"
#include "sectionvalueedits.h"

#include <algorithm>
#include <iterator>

namespace {

// Steps and values in whole tenths of a µs, as the instrument counts.
int intervalTenths(float intervalUs)
{
    return truncatedInt(double(intervalUs) * 10.0);
}

float towardZeroMultiple(int stepTenths, float valueUs)
{
    const int tenths = truncatedInt(double(valueUs) * 10.0);
    return float((tenths / stepTenths) * stepTenths * 0.1);
}

} // namespace

HvrTimeAmendDlg::HvrTimeAmendDlg(QWidget *parent)
    : QDialog(parent)
{
    m_pEdits = buildSectionValueDialog(
        this, {"HvrTimeAmendDlg", QT_TR_NOOP("声时修正"), QStringLiteral("lEditTimeAmend"), QT_TR_NOOP("剖面号"),
               QT_TR_NOOP("修正时间（μs）"),
               QStringLiteral("labelTimeAmend")});
    takeOverButton(this, "btnCancel");
    QMetaObject::connectSlotsByName(this);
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
    *changedBits = 0;
    *ctrlBits = 0;
    const int step = intervalTenths(m_fSampleInterval);
    if (step <= 0)
        return false;
    *changedBits = m_pEdits->takeChanges(m_fTimeAmend, out,
                                         [step](float value) { return towardZeroMultiple(step, value); });
    return *changedBits != 0;
}

void HvrTimeAmendDlg::on_btnCancel_clicked()
{
    m_pEdits->showValues(m_fTimeAmend, 1);
    reject();
}
