/*
 * Asks for a time shift per section and hands back only the changed ones, cut to whole sampling
 * intervals. resetData comes before each use: it zeroes the kept corrections and sets the interval
 * and range that getData and the cancel slot work with.
 */
#include "hvrtimeamenddlg.h"

#include "dialogframe.h"
#include "saturatedint.h"
#include "sectionvaluedialog.h"
#include "sectionvalueedits.h"

#include <algorithm>
#include <iterator>

namespace {

// Steps and values in whole tenths of a µs, as the instrument counts,
// toward zero (10.4 µs held as 10.39999... is 104 tenths).
int wholeTenths(double us)
{
    return wholeSteps(us * 10.0);
}

float towardZeroMultiple(int stepTenths, double valueUs)
{
    // The integer division drops the remainder, so stepTenths must not be 0: 10.7 µs at a step of
    // 4 tenths gives 107 / 4 = 26 steps, 104 tenths, 10.4 µs.
    return float((wholeTenths(valueUs) / stepTenths) * stepTenths * 0.1);
}

} // namespace

HvrTimeAmendDlg::HvrTimeAmendDlg(QWidget *parent)
    : QDialog(parent)
{
    m_pEdits = buildSectionValueDialog(
        this, {"HvrTimeAmendDlg", QT_TR_NOOP("声时修正"), QStringLiteral("lEditTimeAmend"), QT_TR_NOOP("剖面号"),
               QT_TR_NOOP("修正时间（μs）"), QStringLiteral("labelTimeAmend"),
               QT_TR_NOOP("确认后，修正的剖面按平移后的波形重新拾取每个测点的首波：手动拾取的首波和输入的声时将被替换。")});
    takeOverButton(this, "btnCancel");
    // Finds btnCancel by its object name, so the form must be built by now.
    QMetaObject::connectSlotsByName(this);
}

void HvrTimeAmendDlg::resetData(int sectionCount, float sampleInterval, int sampleCount)
{
    std::fill(std::begin(m_fTimeAmend), std::end(m_fTimeAmend), 0.0f);
    m_fSampleInterval = sampleInterval;
    // A shift by the whole wave would leave nothing of it to pick.
    const double span = qMax(0, sampleCount - 1) * wholeTenths(sampleInterval) * 0.1;
    // 1024 samples of 0.4 µs allow -409.2 to 409.2 µs; one sample or none allows only 0.
    m_format = NumberFormat::fixed(1).within(-span, span);
    m_pEdits->showValues(m_fTimeAmend, m_format);
    m_pEdits->enableForSectionCount(sectionCount);
}

void HvrTimeAmendDlg::setTubeNameStyle(int style)
{
    m_pEdits->setSectionNames(style);
}

bool HvrTimeAmendDlg::getData(int *changedBits, int *ctrlBits, float out[MAX_SECTIONS])
{
    *changedBits = 0;
    *ctrlBits = 0;
    const int step = wholeTenths(m_fSampleInterval);
    // towardZeroMultiple divides by step.
    if (step <= 0)
        return false;
    *changedBits = m_pEdits->takeChanges(m_fTimeAmend, out,
                                         [step](double value) { return towardZeroMultiple(step, value); });
    return *changedBits != 0;
}

void HvrTimeAmendDlg::on_btnCancel_clicked()
{
    // Puts the kept corrections back, so that typed but unconfirmed values are gone when the
    // dialog is shown again.
    m_pEdits->showValues(m_fTimeAmend, m_format);
    reject();
}
