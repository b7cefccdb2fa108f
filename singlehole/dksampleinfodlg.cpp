/*
 * Shows a header in a dialog and writes accepted edits back. setFileHeader comes first and drops
 * any earlier depth range, so setDetectDepthRange has to follow it. OK runs two checks, one over
 * the dialog's numbers in on_btnConfirm_clicked and one for the depth range in accept. The header
 * is written only when the caller then asks isContentChanged, which stores the differing fields
 * and returns one bit per field. reject fills the form from the header again.
 */
#include "dksampleinfodlg.h"

#include "editnumbers.h"
#include "headertextvalidator.h"
#include "nametables.h"
#include "numbervalidator.h"
#include "valuerules.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <array>

namespace {

const NumberFormat DepthFormat = NumberFormat::significant().atLeast(0);
const NumberFormat DistanceFormat = valueFormat(ValueField::TubeSpacing, NumberFormat::whole().positive());
// Zero calibrations are stored in whole µs; a header's own bounds come with it.
const NumberFormat ZeroFormat = NumberFormat::whole();

// Point spacing in mm of the codes 0..7; -1 for any other code.
int knownSampleStep(qint32 code)
{
    return code >= 0 && code <= 7 ? sampleStepFromCode(code) : -1;
}

// The value counts tenths: a stored 25 is shown as 2.5.
QString tenths(qint32 value)
{
    return QString::number(value * 0.1, 'f', 1);
}

} // namespace

DkSampleInfoDlg::DkSampleInfoDlg(QWidget *parent)
    : QDialog(parent)
    , m_depthFormat(DepthFormat)
{
    // Creates the edits, so the validators below and textRows, which copies the member pointers,
    // can only be used after it.
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    for (const TextRow &row : textRows())
        HeaderTextValidator::attach(row.edit, row.field);
    // This validator keeps the plain limit of 0 when the range narrows; m_depthFormat carries the
    // range and is applied in accept and storeDepth.
    NumberValidator::attach(lEditDepth, DepthFormat);
    for (QLineEdit *distance : {lEditDistanceCh1, lEditDistanceCh2})
        NumberValidator::attach(distance, DistanceFormat);
    for (QLineEdit *zero : {lEditZeroCh1, lEditZeroCh2})
        NumberValidator::attach(zero, ZeroFormat);
}

void DkSampleInfoDlg::setFileHeader(const FileHeaderPtr &header)
{
    m_pFileHeader = header;
    m_depthFormat = DepthFormat;
    fillFromHeader();
}

void DkSampleInfoDlg::setDetectDepthRange(const DetectDepthRange &range)
{
    // Starts from DepthFormat and not from the current m_depthFormat, so a second call replaces
    // the range instead of cutting it further.
    m_depthFormat = DepthFormat.within(range.shallowest(), range.deepest());
}

void DkSampleInfoDlg::fillFromHeader()
{
    if (!m_pFileHeader)
        return;
    const FileHeader &header = *m_pFileHeader;
    lEditProjectName->setText(header.projectName());
    lEditWorkName->setText(header.workName());
    lEditPilingNumber->setText(header.pileNum());
    lEditDetectUnit->setText(header.detectUnit());
    lEditDetectName->setText(header.detectName());
    fillSampling(header);
    lEditDepth->setText(DepthFormat.text(double(header.detectDepth())));
    lEditPilingDiameter->setText(QString::number(quint32(header.pileSize())));
    fillChannels(header);
    const bool lowerTransmits = header.lowerProbeRole() == 0;
    radioBtnEmitted->setChecked(lowerTransmits);
    radioBtnReceive->setChecked(!lowerTransmits);
}

// Codes outside their tables leave the text shown before.
void DkSampleInfoDlg::fillSampling(const FileHeader &header)
{
    lEditEncodeSpace->setText(QString::number(double(header.encoderSpacing()), 'f', 3));
    lEditSamplePeriod->setText(tenths(header.sampleInterval()));
    lEditEmitVoltage->setText(header.emitVoltage() == 0 ? tr("低压") : tr("高压"));
    const qint32 pointsCode = header.samplePointsCode();
    // Codes 0, 1 and 2 give 512, 1024 and 2048 points.
    if (pointsCode >= 0 && pointsCode <= 2)
        lEditSamplePoints->setText(QString::number(512 << pointsCode));
    editEmitPulseWidth->setText(QString::number(header.emitPulseWidth()));
    checkBoxIsFilter->setChecked(header.digitalFilter() != 0);
    const int step = knownSampleStep(header.sampleStep());
    if (step >= 0)
        lEditSampleStep->setText(QString::number(step));
}

void DkSampleInfoDlg::fillChannels(const FileHeader &header)
{
    const std::array<std::array<QLineEdit *, 5>, 2> rows{{
        {{lEditSection1, lEditDistanceCh1, lEditGainCh1, lEditDelayCh1, lEditZeroCh1}},
        {{lEditSection2, lEditDistanceCh2, lEditGainCh2, lEditDelayCh2, lEditZeroCh2}},
    }};
    for (int channel = 0; channel < 2; ++channel) {
        const auto &row = rows[size_t(channel)];
        row[0]->setText(header.channelSection(channel) == 0 ? tr("1-2") : tr("1-3"));
        row[1]->setText(DistanceFormat.text(header.holeDistance(channel)));
        row[2]->setText(QString::number(gainFromCode(header.gain(channel))) + tr(" x"));
        row[3]->setText(tenths(header.delay(channel)));
        // The zero format depends on the header and the channel, so the validator is renewed at
        // each fill, before the text goes in.
        const NumberFormat zero = zeroCalibrationFormat(header, channel);
        NumberValidator::attach(row[4], zero);
        row[4]->setText(zero.text(header.calibZero(channel)));
    }
}

bool DkSampleInfoDlg::isContentChanged(int *paramBits, int *ctrlBits)
{
    *paramBits = 0;
    *ctrlBits = 0;
    // The bitwise | matters: it runs all three stores, where || would stop at the first that
    // reports a change and leave later edits unstored. Without a header both values stay 0.
    if (m_pFileHeader) {
        FileHeader &header = *m_pFileHeader;
        *paramBits = storeTexts(header) | storeDepth(header) | storeChannels(header);
    }
    qDebug("isContentChanged: paramBits, ctrlBits ... 0x%x, 0x%x", *paramBits, *ctrlBits);
    return *paramBits != 0 || *ctrlBits != 0;
}

// The one list behind both the validators and storeTexts. fillFromHeader sets the same edits by
// itself, so a new text field needs a line there too.
std::array<DkSampleInfoDlg::TextRow, 5> DkSampleInfoDlg::textRows() const
{
    return {{
        {lEditProjectName, ProjectNameBit, FileHeader::ProjectNameField},
        {lEditWorkName, WorkNameBit, FileHeader::WorkNameField},
        {lEditPilingNumber, HoleNumberBit, FileHeader::PileNumField},
        {lEditDetectUnit, DetectUnitBit, FileHeader::DetectUnitField},
        {lEditDetectName, DetectNameBit, FileHeader::DetectNameField},
    }};
}

int DkSampleInfoDlg::storeTexts(FileHeader &header) const
{
    int bits = 0;
    for (const TextRow &row : textRows()) {
        const QString typed = row.edit->text();
        if (typed != header.text(row.field)) {
            header.setText(row.field, typed);
            bits |= row.bit;
        }
    }
    return bits;
}

// The depth moves by whole point spacings, rounded to the nearest.
int DkSampleInfoDlg::storeDepth(FileHeader &header) const
{
    const float old = header.detectDepth();
    const std::optional<double> typed = takeNumber(lEditDepth, m_depthFormat, double(old));
    // Compared at the header's float precision: 10.1 stored as float reads back as about
    // 10.1000004, which would differ from a typed 10.1 in double. The added 1.0 keeps
    // qFuzzyCompare usable when a depth is 0.
    if (!typed || qFuzzyCompare(double(float(*typed)) + 1.0, double(old) + 1.0))
        return 0;
    const DetectDepthStep step =
        stepDetectDepth(double(float(*typed)), old, sampleStepFromCode(header.sampleStep()), SpacingRounding::HalfUp);
    // The bit is returned even if the typed depth rounds to no step and the header keeps its
    // value.
    if (step.stepCount != 0)
        header.setDetectDepth(step.depth);
    return DetectDepthBit;
}

int DkSampleInfoDlg::storeChannels(FileHeader &header) const
{
    int bits = 0;
    QLineEdit *distances[] = {lEditDistanceCh1, lEditDistanceCh2};
    QLineEdit *zeros[] = {lEditZeroCh1, lEditZeroCh2};
    // Shifting the CH1 bit by the channel gives the CH2 bit: 0x40 becomes 0x80, 0x100 becomes
    // 0x200. An edit that yields no number leaves its header value alone.
    for (int channel = 0; channel < 2; ++channel) {
        const std::optional<double> distance =
            takeNumber(distances[channel], DistanceFormat, header.holeDistance(channel));
        if (distance && qint32(*distance) != header.holeDistance(channel)) {
            header.setHoleDistance(channel, qint32(*distance));
            bits |= DistanceCh1Bit << channel;
        }
        const std::optional<double> zero =
            takeNumber(zeros[channel], zeroCalibrationFormat(header, channel), header.calibZero(channel));
        if (zero && qint32(*zero) != header.calibZero(channel)) {
            header.setCalibZero(channel, qint32(*zero));
            bits |= ZeroCh1Bit << channel;
        }
    }
    return bits;
}

void DkSampleInfoDlg::on_btnConfirm_clicked()
{
    if (everyNumberTaken(this))
        accept();
}

void DkSampleInfoDlg::accept()
{
    // accept is public and virtual, so the range is checked here for calls that do not come from
    // the button too.
    if (typedNumberTaken(lEditDepth, m_depthFormat))
        QDialog::accept();
}

void DkSampleInfoDlg::on_btnCancel_clicked()
{
    reject();
}

void DkSampleInfoDlg::reject()
{
    fillFromHeader();
    QDialog::reject();
}

void DkSampleInfoDlg::changeEvent(QEvent *event)
{
    // Typed values survive a language change, as retranslateUi sets none of the editable fields.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        return;
    }
    QDialog::changeEvent(event);
}
