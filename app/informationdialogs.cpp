#include "informationdialogs.h"

#include "cqsampleinfodlg.h"
#include "dialogrunner.h"
#include "dksampleinfodlg.h"
#include "hvrpileinfodlg.h"
#include "hvrprojectinfodlg.h"
#include "hvrsampleinfodlg.h"
#include "pointcorrections.h"
#include "pointlistediting.h"
#include "strengthediting.h"

InformationDialogs::InformationDialogs(const Parts &parts)
    : m_parts(parts)
    , m_crossHoleProject(std::make_unique<HvrProjectInfoDlg>(nullptr))
    , m_pile(std::make_unique<HvrPileInfoDlg>(nullptr))
    , m_crossHoleSample(std::make_unique<HvrSampleInfoDlg>(nullptr))
    , m_singleHoleSample(std::make_unique<DkSampleInfoDlg>(nullptr))
    , m_strengthSample(std::make_unique<CqSampleInfoDlg>(nullptr))
{
    m_strengthSample->setDialogRunner(m_parts.dialogs);
}

InformationDialogs::~InformationDialogs() = default;

void InformationDialogs::showProject(FileKind kind)
{
    if (kind == FileKind::SingleHole)
        showSingleHoleProject();
    else if (kind == FileKind::Strength)
        showStrengthParameters();
    else
        showCrossHoleProject();
}

void InformationDialogs::showSample(FileKind kind)
{
    if (kind == FileKind::SingleHole)
        showSingleHoleSample();
    else if (kind == FileKind::Strength)
        showStrengthParameters();
    else
        showCrossHoleSample();
}

void InformationDialogs::prepareSingleHoleDialog()
{
    m_singleHoleSample->setFileHeader(m_parts.pointHeader);
    m_singleHoleSample->setDetectDepthRange(m_parts.lists->detectDepthRange());
}

// The hole distances are applied again whenever the dialog was confirmed.
void InformationDialogs::showSingleHoleProject()
{
    prepareSingleHoleDialog();
    if (m_parts.dialogs->run(m_singleHoleSample.get()) != QDialog::Accepted)
        return;
    int paramBits = 0;
    int ctrlBits = 0;
    if (m_singleHoleSample->isContentChanged(&paramBits, &ctrlBits))
        m_parts.corrections->singleHoleProjectEdited(paramBits);
    m_parts.corrections->holeDistancesChanged();
}

void InformationDialogs::showCrossHoleProject()
{
    int paramBits = 0;
    int ctrlBits = 0;
    m_crossHoleProject->setFileHeader(m_parts.pointHeader);
    if (m_parts.dialogs->run(m_crossHoleProject.get()) == QDialog::Accepted
        && m_crossHoleProject->isContentChanged(&paramBits, &ctrlBits))
        m_parts.corrections->crossHoleHeaderEdited();
}

void InformationDialogs::showPile()
{
    int paramBits = 0;
    int ctrlBits = 0;
    m_pile->setFileHeader(m_parts.pointHeader);
    m_pile->setDetectDepthRange(m_parts.lists->detectDepthRange());
    if (m_parts.dialogs->run(m_pile.get()) != QDialog::Accepted || !m_pile->isContentChanged(&paramBits, &ctrlBits))
        return;
    // The dialog takes only depths the points can follow; should the points
    // still refuse one, the other edits of the dialog stay.
    if (paramBits & HvrPileInfoDlg::DetectDepthBit) {
        if (m_parts.corrections->crossHoleDepthEdited())
            return;
        paramBits &= ~HvrPileInfoDlg::DetectDepthBit;
    }
    if (paramBits || ctrlBits)
        m_parts.corrections->crossHoleHeaderEdited();
}

// The single-hole dialog is read whatever button closed it: its Cancel shows
// the header again, so nothing typed reaches it.
void InformationDialogs::showSingleHoleSample()
{
    int paramBits = 0;
    int ctrlBits = 0;
    prepareSingleHoleDialog();
    m_parts.dialogs->run(m_singleHoleSample.get());
    if (m_singleHoleSample->isContentChanged(&paramBits, &ctrlBits))
        m_parts.corrections->singleHoleSampleEdited(paramBits);
}

// The dialog writes the zero calibrations itself on confirm.
void InformationDialogs::showCrossHoleSample()
{
    const PointCorrections::ZeroCalibrations before = PointCorrections::zeroCalibrations(*m_parts.pointHeader);
    m_crossHoleSample->setFileHeader(m_parts.pointHeader);
    m_parts.dialogs->run(m_crossHoleSample.get());
    m_parts.corrections->zeroCalibrationsEdited(before);
}

// Both Information commands of a strength file show its test parameters; only
// OK writes the edited texts.
void InformationDialogs::showStrengthParameters()
{
    int paramBits = 0;
    int ctrlBits = 0;
    m_strengthSample->setFileHeader(m_parts.strengthHeader);
    if (m_parts.dialogs->run(m_strengthSample.get()) != QDialog::Accepted
        || !m_strengthSample->isContentChanged(&paramBits, &ctrlBits))
        return;
    qDebug("采样参数测强 paramBits, ctrlBits ... 0x%x, 0x%x", paramBits, ctrlBits);
    m_parts.strengthEditing->parametersEdited();
}
