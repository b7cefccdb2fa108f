// Report, tool and information commands of the main window.
#include "mainwindow.h"

#include "cqsampleinfodlg.h"
#include "detectdepthsteps.h"
#include "dialogrunner.h"
#include "dksampleinfodlg.h"
#include "focusindex.h"
#include "hvrcurveadjustdlg.h"
#include "hvrdepthamenddlg.h"
#include "hvrdigitalfilterdlg.h"
#include "hvrfilerepairdlg.h"
#include "hvrfilesplitdlg.h"
#include "hvrpileinfodlg.h"
#include "hvrpileleanamenddlg.h"
#include "hvrprojectinfodlg.h"
#include "hvrsampleinfodlg.h"
#include "hvrspeedamenddlg.h"
#include "hvrtimeamenddlg.h"
#include "maintoolbar.h"
#include "mainwindowactions.h"
#include "nametables.h"
#include "pointcorrections.h"
#include "pointevaluation.h"
#include "printeroperation.h"
#include "reporttemplates.h"
#include "sectionrules.h"
#include "settings.h"
#include "showaboutdialog.h"
#include "showcqwavedatawidget.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "viewstate.h"

#include <QAction>

#include <algorithm>
#include <array>

namespace {

constexpr char manualAssistName[] = "activeToolManualAssist";
constexpr double millimetresPerMetre = 1000.0;
constexpr int singleHoleDepthBit = 0x20;
constexpr int singleHoleDistanceBits = 0xC0;
constexpr int singleHoleZeroBits = 0x300;

using ZeroCalibrations = std::array<qint32, MAX_SECTIONS>;

ZeroCalibrations zeroCalibrations(const FileHeader &header)
{
    ZeroCalibrations values{};
    for (int s = 0; s < MAX_SECTIONS; ++s)
        values[size_t(s)] = header.calibZero(s);
    return values;
}

} // namespace

// Commands forwarded to the print controller and the tools

void MainWindow::on_actionFilePrintSetup_triggered() { m_pPrinterOperation->showPrintSetup(); }
void MainWindow::on_actionFilePrintPreview_triggered() { m_pPrinterOperation->onPrintPreviewCilcked(); }
void MainWindow::on_actionFilePrint_triggered() { m_pPrinterOperation->onPrintCilcked(); }
void MainWindow::on_actionFileExportToImage_triggered() { m_pPrinterOperation->onOutputImageCilcked(); }

void MainWindow::on_actionFileExportToWord_triggered()
{
    if (isStrengthMode())
        m_pPrinterOperation->onOutputStrWordCilcked(strengthReportTemplate(m_strFileHeader->checkStandard()));
    else
        m_pPrinterOperation->onOutputWordCilcked();
}

// Cross-hole files have no Excel output.
void MainWindow::on_actionFileExportToExcel_triggered()
{
    if (isSingleHoleMode()) {
        m_pPrinterOperation->setExcelHeaderLabels(m_pDkWaveDataWidget->tableHeaderLabels());
        m_pPrinterOperation->onOutputExcelCilcked();
    } else if (isStrengthMode()) {
        m_pPrinterOperation->setExcelHeaderLabels(m_pCqWaveDataWidget->exportTableData());
        m_pPrinterOperation->onOutputStrExcelCilcked();
    }
}

// The corrected speeds are shown and read back but change no value yet.
void MainWindow::on_actionToolSpeedAmend_triggered()
{
    float speeds[MAX_SECTIONS];
    for (int s = 0; s < MAX_SECTIONS; ++s)
        speeds[s] = m_fileHeader->quantityStats(s, QuantitySpeed).mean;
    const int sectionCount = m_fileHeader->sectionCount();
    m_pHvrSpeedAmendDlg->setData(sectionCount, speeds[0], speeds[1], speeds[2], speeds[3], speeds[4], speeds[5]);
    if (runDialog(m_pHvrSpeedAmendDlg.get()) != QDialog::Accepted)
        return;

    float corrected[MAX_SECTIONS];
    std::fill(std::begin(corrected), std::end(corrected), NO_VALUE_F);
    int changedBits = 0;
    int ctrlBits = 0;
    if (!m_pHvrSpeedAmendDlg->getData(&changedBits, &ctrlBits, corrected))
        return;
    const float *shown = corrected + usableSectionCount(sectionCount);
    if (std::any_of(std::cbegin(corrected), shown, [](float speed) { return speed != NO_VALUE_F; }))
        m_pHvrWaveDataWidget->updateWaveWidget(false);
}

void MainWindow::on_actionToolDepthAmend_triggered() { runDialog(m_pHvrDepthAmendDlg.get()); }

void MainWindow::on_activeToolRepair_triggered()
{
    if (m_pHvrFileRepairDlg->isVisible())
        return;
    m_pHvrFileRepairDlg->setOpenFilePath(m_fileName);
    runDialog(m_pHvrFileRepairDlg.get());
}

void MainWindow::on_activeToolFileSplit_triggered()
{
    if (m_pHvrFileSplitDlg->isVisible())
        return;
    m_pHvrFileSplitDlg->reset();
    m_pHvrFileSplitDlg->setOpenFilePath(m_fileName);
    runDialog(m_pHvrFileSplitDlg.get());
}

void MainWindow::on_actionAbout_triggered() { runDialog(m_pShowAboutDialog.get()); }

void MainWindow::on_activeToolCurveAdjust_triggered()
{
    if (m_pHvrWaveDataWidget->isEmpty())
        return;
    m_pHvrCurveAdjustDlg->setSection(qint16(focusSection(m_pHvrWaveDataWidget->focusWaveIndex())));
    m_pHvrCurveAdjustDlg->setFileHeader(m_fileHeader);
    if (runDialog(m_pHvrCurveAdjustDlg.get()) == QDialog::Accepted)
        enableFileSave();
}

void MainWindow::onCurveAdjustChanged() { m_pHvrWaveDataWidget->updateWaveWidget(false); }

// Corrections: the dialogs are answered here, the work is done in
// PointCorrections. None of them is undoable.

void MainWindow::on_actionToolFilter_triggered()
{
    m_pHvrDigitalFilterDlg->setData(m_fileHeader->filterHighPass(), m_fileHeader->filterLowPass(),
                                    m_fileHeader->filterOrder());
    if (runDialog(m_pHvrDigitalFilterDlg.get()) != QDialog::Accepted)
        return;
    m_pointCorrections->filterWaves({m_pHvrDigitalFilterDlg->isHighPassChecked(),
                                     m_pHvrDigitalFilterDlg->isLowPassChecked(), m_pHvrDigitalFilterDlg->highPassFreq(),
                                     m_pHvrDigitalFilterDlg->lowPassFreq(), m_pHvrDigitalFilterDlg->filterOrder()});
}

void MainWindow::on_actionToolTimeAmend_triggered()
{
    float corrections[MAX_SECTIONS];
    std::fill(std::begin(corrections), std::end(corrections), NO_VALUE_F);
    if (runDialog(m_pHvrTimeAmendDlg.get()) != QDialog::Accepted)
        return;
    int changedBits = 0;
    int ctrlBits = 0;
    if (m_pHvrTimeAmendDlg->getData(&changedBits, &ctrlBits, corrections))
        m_pointCorrections->shiftTimes(corrections);
}

void MainWindow::on_actionToolPileAmend_triggered()
{
    if (m_pHvrWaveDataWidget->isEmpty())
        return;
    const qint64 focus = m_pHvrWaveDataWidget->focusWaveIndex();
    const int s = qMin(int(focusSection(focus)), MAX_SECTIONS - 1);
    m_pHvrPileLeanAmendDlg->clearWaveData();
    m_pHvrPileLeanAmendDlg->setSection(qint16(s));
    m_pHvrPileLeanAmendDlg->setFocusWaveIndex(qint16(focusWaveIndex(focus)));
    m_pHvrPileLeanAmendDlg->setFileHeader(m_fileHeader);
    for (int i = m_pHvrWaveDataWidget->waveCount() - 1; i >= 0; --i)
        m_pHvrPileLeanAmendDlg->prependWaveData(m_pHvrWaveDataWidget->waveDataAt(i));
    if (runDialog(m_pHvrPileLeanAmendDlg.get()) == QDialog::Accepted)
        m_pointCorrections->correctInclination(s);
}

// The automatic pick starts at the assist line only while the switch is on,
// so every section is interpreted again.
void MainWindow::on_activeToolManualEnable_triggered()
{
    const bool enabled = !isManualAssistEnabled();
    setManualAssistEnabled(enabled);
    action("activeViewWaveListGraph")->setChecked(enabled);
    action(manualAssistName)->setVisible(enabled);
    m_pToolBar->item(QString::fromLatin1(manualAssistName))->setVisible(enabled);
    action("activeViewManualAssistLine")->setEnabled(enabled);
    on_actionEditAllInterpretation_triggered();
}

// Information commands

int MainWindow::detectDepthSteps(const WaveAnalyzeInfoPtr &lastPoint, bool roundHalfUp) const
{
    if (!lastPoint)
        return 0;
    return spacingsToDepth(lastPoint->depth, m_fileHeader->detectDepth(), sampleStepFromCode(m_fileHeader->sampleStep()),
                           roundHalfUp ? SpacingRounding::HalfUp : SpacingRounding::TowardZero);
}

void MainWindow::on_actionInfoProject_triggered()
{
    int paramBits = 0;
    int ctrlBits = 0;
    if (isSingleHoleMode()) {
        m_pDkSampleInfoDlg->setFileHeader(m_fileHeader);
        if (runDialog(m_pDkSampleInfoDlg.get()) != QDialog::Accepted)
            return;
        if (m_pDkSampleInfoDlg->isContentChanged(&paramBits, &ctrlBits))
            applySingleHoleInfoChange(paramBits, ctrlBits, false);
        onHoleDistanceChanged();
    } else if (isStrengthMode()) {
        runStrengthParameters();
    } else {
        m_pHvrProjectInfoDlg->setFileHeader(m_fileHeader);
        if (runDialog(m_pHvrProjectInfoDlg.get()) != QDialog::Accepted
            || !m_pHvrProjectInfoDlg->isContentChanged(&paramBits, &ctrlBits))
            return;
        m_pHvrWaveDataWidget->updateInfoWidget();
        markHeaderChanged();
    }
}

// The single-hole dialogs edit the detected depth (points are added or
// removed), the distances, the zero calibrations or other header fields.
void MainWindow::applySingleHoleInfoChange(int paramBits, int ctrlBits, bool logDepths)
{
    qDebug("paramBits, ctrlBits ... 0x%x, 0x%x", paramBits, ctrlBits);
    // Both channels are evaluated together.
    if (paramBits & singleHoleZeroBits) {
        m_pointEvaluation->recalibrateSection(-1);
        repaintViewPage();
    }
    if (paramBits & singleHoleDepthBit) {
        qDebug("检测深度被改变");
        const WaveAnalyzeInfoPtr lastPoint = m_pDkWaveDataWidget->waveDataAt(m_pDkWaveDataWidget->waveCount() - 1);
        if (logDepths && lastPoint) {
            qDebug("fStartDepth, fLastDepth, fSampleStep ... %f, %f, %f", double(m_fileHeader->detectDepth()),
                   lastPoint->depth / millimetresPerMetre,
                   sampleStepFromCode(m_fileHeader->sampleStep()) / millimetresPerMetre);
        }
        onDetectDepthChanged(detectDepthSteps(lastPoint, true));
    } else if (paramBits & singleHoleDistanceBits) {
        onHoleDistanceChanged();
    } else {
        m_pDkWaveDataWidget->updateInfoWidget();
        markHeaderChanged();
    }
}

void MainWindow::on_actionInfoPile_triggered()
{
    m_pHvrPileInfoDlg->setFileHeader(m_fileHeader);
    int paramBits = 0;
    int ctrlBits = 0;
    if (runDialog(m_pHvrPileInfoDlg.get()) != QDialog::Accepted || !m_pHvrPileInfoDlg->isContentChanged(&paramBits, &ctrlBits))
        return;
    if (paramBits & HvrPileInfoDlg::DetectDepthBit) {
        const WaveAnalyzeInfoPtr lastPoint = m_pHvrWaveDataWidget->waveDataAt(m_pHvrWaveDataWidget->waveCount() - 1);
        onDetectDepthChanged(detectDepthSteps(lastPoint, false));
    } else {
        m_pHvrWaveDataWidget->updateInfoWidget();
        markHeaderChanged();
    }
}

// The single-hole dialog is read whatever button closed it: its Cancel shows
// the header again, so nothing typed reaches it.
void MainWindow::on_actionInfoSample_triggered()
{
    int paramBits = 0;
    int ctrlBits = 0;
    if (isSingleHoleMode()) {
        m_pDkSampleInfoDlg->setFileHeader(m_fileHeader);
        runDialog(m_pDkSampleInfoDlg.get());
        if (!m_pDkSampleInfoDlg->isContentChanged(&paramBits, &ctrlBits))
            return;
        applySingleHoleInfoChange(paramBits, ctrlBits, true);
        enableFileSave();
    } else if (isStrengthMode()) {
        runStrengthParameters();
    } else {
        runCrossHoleSampleInfo();
    }
}

// Both Information commands of a strength file show its test parameters; only
// OK writes the edited texts.
void MainWindow::runStrengthParameters()
{
    m_pCqSampleInfoDlg->setFileHeader(m_strFileHeader);
    int paramBits = 0;
    int ctrlBits = 0;
    if (runDialog(m_pCqSampleInfoDlg.get()) != QDialog::Accepted
        || !m_pCqSampleInfoDlg->isContentChanged(&paramBits, &ctrlBits))
        return;
    qDebug("采样参数测强 paramBits, ctrlBits ... 0x%x, 0x%x", paramBits, ctrlBits);
    m_pCqWaveDataWidget->updateInfoWidget();
    m_strFileHeader->setStrengthHeaderChanged(1);
    enableFileSave();
}

// The dialog writes the zero calibrations itself on confirm; one that really
// changed must reach the file like any other header edit, and the times of
// its section follow at once.
void MainWindow::runCrossHoleSampleInfo()
{
    const ZeroCalibrations before = zeroCalibrations(*m_fileHeader);
    m_pHvrSampleInfoDlg->setFileHeader(m_fileHeader);
    runDialog(m_pHvrSampleInfoDlg.get());
    const ZeroCalibrations after = zeroCalibrations(*m_fileHeader);
    if (after == before)
        return;
    markHeaderChanged();
    for (int s = 0; s < m_fileHeader->usableSectionCount(); ++s) {
        if (after[size_t(s)] != before[size_t(s)])
            m_pointEvaluation->recalibrateSection(s);
    }
    repaintViewPage();
}

int MainWindow::runDialog(QDialog *dialog)
{
    return m_dialogs->run(dialog);
}
