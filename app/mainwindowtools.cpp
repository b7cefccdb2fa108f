// Report, tool and information commands of the main window.
#include "mainwindow.h"

#include "dialogrunner.h"
#include "focusindex.h"
#include "hvrcurveadjustdlg.h"
#include "hvrdepthamenddlg.h"
#include "hvrdigitalfilterdlg.h"
#include "hvrfilerepairdlg.h"
#include "hvrfilesplitdlg.h"
#include "hvrpileleanamenddlg.h"
#include "hvrspeedamenddlg.h"
#include "hvrtimeamenddlg.h"
#include "informationdialogs.h"
#include "maintoolbar.h"
#include "mainwindowactions.h"
#include "pointcorrections.h"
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

namespace {

// Looks up both the action and its toolbar item, so the two can be shown and hidden together.
constexpr char manualAssistName[] = "activeToolManualAssist";

} // namespace

// Commands forwarded to the print controller and the tools.

void MainWindow::on_actionFilePrintSetup_triggered() { m_pPrinterOperation->showPrintSetup(); }
void MainWindow::on_actionFilePrintPreview_triggered() { m_pPrinterOperation->onPrintPreviewCilcked(); }
void MainWindow::on_actionFilePrint_triggered() { m_pPrinterOperation->onPrintCilcked(); }
void MainWindow::on_actionFileExportToImage_triggered() { m_pPrinterOperation->onOutputImageCilcked(); }

void MainWindow::on_actionFileExportToWord_triggered()
{
    // Only strength files choose a report template, and they choose it by the check standard in
    // their own header. Both other modes share one output call that takes no template.
    if (isStrengthMode())
        m_pPrinterOperation->onOutputStrWordCilcked(strengthReportTemplate(m_strFileHeader->checkStandard()));
    else
        m_pPrinterOperation->onOutputWordCilcked();
}

// Cross-hole files have no Excel output.
void MainWindow::on_actionFileExportToExcel_triggered()
{
    // Single-hole and strength files each hand over their table content before the output call, so
    // that the export works with the labels of the page in use. In any other mode both tests fail
    // and the command does nothing.
    if (isSingleHoleMode()) {
        m_pPrinterOperation->setExcelHeaderLabels(m_pDkWaveDataWidget->tableHeaderLabels());
        m_pPrinterOperation->onOutputExcelCilcked();
    } else if (isStrengthMode()) {
        // The strength page passes its export table through the same setter that takes the plain
        // header labels of a single-hole file.
        m_pPrinterOperation->setExcelHeaderLabels(m_pCqWaveDataWidget->exportTableData());
        m_pPrinterOperation->onOutputStrExcelCilcked();
    }
}

// The corrected speeds are shown and read back but change no value yet.
void MainWindow::on_actionToolSpeedAmend_triggered()
{
    // Every slot up to MAX_SECTIONS is filled, not just those of the existing sections, because
    // the dialog call below reads six values whatever the section count is.
    float speeds[MAX_SECTIONS];
    for (int s = 0; s < MAX_SECTIONS; ++s)
        speeds[s] = m_fileHeader->quantityStats(s, QuantitySpeed).mean;
    const int sectionCount = m_fileHeader->sectionCount();
    // The call names speeds[0] to speeds[5], so MAX_SECTIONS must not drop below 6. The section
    // count goes along as the first argument.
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
    // A second trigger while the dialog is open must neither replace its file path nor run it
    // again.
    if (m_pHvrFileRepairDlg->isVisible())
        return;
    m_pHvrFileRepairDlg->setOpenFilePath(m_fileName);
    runDialog(m_pHvrFileRepairDlg.get());
}

void MainWindow::on_activeToolFileSplit_triggered()
{
    if (m_pHvrFileSplitDlg->isVisible())
        return;
    // The dialog object is reused between runs, so it is reset first and given its path
    // afterwards; in the other order the reset could undo the new path.
    m_pHvrFileSplitDlg->reset();
    m_pHvrFileSplitDlg->setOpenFilePath(m_fileName);
    runDialog(m_pHvrFileSplitDlg.get());
}

void MainWindow::on_actionAbout_triggered() { runDialog(m_pShowAboutDialog.get()); }

// Only a cross-hole file has curve limits, and only the file shown is changed.
void MainWindow::on_activeToolCurveAdjust_triggered()
{
    // With no waves there is no focused wave to take a section from, and on the other pages the
    // cross-hole focus says nothing about the file shown.
    if (activePage() != m_pHvrWaveDataWidget || m_pHvrWaveDataWidget->isEmpty())
        return;
    // The focus index combines a section with a wave index, and focusSection() takes out the
    // section part. Section and header are both set before the dialog runs.
    m_pHvrCurveAdjustDlg->setSection(qint16(focusSection(m_pHvrWaveDataWidget->focusWaveIndex())));
    m_pHvrCurveAdjustDlg->setFileHeader(m_fileHeader);
    if (runDialog(m_pHvrCurveAdjustDlg.get()) == QDialog::Accepted)
        tellChangeMarks();
}

void MainWindow::onCurveAdjustChanged() { m_pHvrWaveDataWidget->updateWaveWidget(false); }

// Corrections: the dialogs are answered here, the work is done in
// PointCorrections. None of them is undoable.

void MainWindow::on_actionToolFilter_triggered()
{
    // The dialog opens with the filter settings held in the file header, so the user starts from
    // the values of this file.
    m_pHvrDigitalFilterDlg->setData(m_fileHeader->filterHighPass(), m_fileHeader->filterLowPass(),
                                    m_fileHeader->filterOrder());
    if (runDialog(m_pHvrDigitalFilterDlg.get()) != QDialog::Accepted)
        return;
    // The braces fill the parameter by position: high-pass switch, low-pass switch, high-pass
    // frequency, low-pass frequency, order. Swapping the two switches or the two frequencies would
    // still compile.
    m_pointCorrections->filterWaves({m_pHvrDigitalFilterDlg->isHighPassChecked(),
                                     m_pHvrDigitalFilterDlg->isLowPassChecked(), m_pHvrDigitalFilterDlg->highPassFreq(),
                                     m_pHvrDigitalFilterDlg->lowPassFreq(), m_pHvrDigitalFilterDlg->filterOrder()});
}

void MainWindow::on_actionToolTimeAmend_triggered()
{
    // NO_VALUE_F marks a section without a correction. The array is filled with it first, so an
    // entry that getData() leaves alone is not read as a shift. If getData() returns false, no
    // times are shifted at all.
    float corrections[MAX_SECTIONS];
    std::fill(std::begin(corrections), std::end(corrections), NO_VALUE_F);
    m_pHvrTimeAmendDlg->setTubeNameStyle(m_fileHeader->pipeNameStyle());
    if (runDialog(m_pHvrTimeAmendDlg.get()) != QDialog::Accepted)
        return;
    int changedBits = 0;
    int ctrlBits = 0;
    if (m_pHvrTimeAmendDlg->getData(&changedBits, &ctrlBits, corrections))
        m_pointCorrections->shiftTimes(corrections);
}

void MainWindow::on_actionToolPileAmend_triggered()
{
    // The steps below need a focused wave, so an empty page ends the command before the dialog is
    // touched.
    if (m_pHvrWaveDataWidget->isEmpty())
        return;
    const qint64 focus = m_pHvrWaveDataWidget->focusWaveIndex();
    // The section is limited to the last valid index because it is used again after the dialog
    // closes: a value equal to MAX_SECTIONS becomes MAX_SECTIONS - 1. Only the upper end is
    // limited.
    const int s = qMin(int(focusSection(focus)), MAX_SECTIONS - 1);
    // The dialog keeps its waves between runs. Without this call the waves prepended below would
    // be added to those of the previous run.
    m_pHvrPileLeanAmendDlg->clearWaveData();
    m_pHvrPileLeanAmendDlg->setSection(qint16(s));
    m_pHvrPileLeanAmendDlg->setFocusWaveIndex(qint16(focusWaveIndex(focus)));
    m_pHvrPileLeanAmendDlg->setFileHeader(m_fileHeader);
    // Going backwards while prepending keeps the order of the page: with three waves, 2, 1 and 0
    // are put in front in turn, and the dialog ends up with 0, 1, 2.
    for (int i = m_pHvrWaveDataWidget->waveCount() - 1; i >= 0; --i)
        m_pHvrPileLeanAmendDlg->prependWaveData(m_pHvrWaveDataWidget->waveDataAt(i));
    // Uses the limited section s, the same one the dialog was given, and not the focus, which is
    // not read again.
    if (runDialog(m_pHvrPileLeanAmendDlg.get()) == QDialog::Accepted)
        m_pointCorrections->correctInclination(s);
}

// The automatic pick starts at the assist line only while the switch is on,
// so every section is interpreted again.
void MainWindow::on_activeToolManualEnable_triggered()
{
    const bool enabled = !isManualAssistEnabled();
    // The switch is stored before the interpretation at the end of this function, which has to see
    // the new state.
    setManualAssistEnabled(enabled);
    action("activeViewWaveListGraph")->setChecked(enabled);
    action(manualAssistName)->setVisible(enabled);
    m_pToolBar->item(QString::fromLatin1(manualAssistName))->setVisible(enabled);
    action("activeViewManualAssistLine")->setEnabled(enabled);
    on_actionEditAllInterpretation_triggered();
}

// Information commands: the dialogs are answered in InformationDialogs.

void MainWindow::on_actionInfoProject_triggered() { m_information->showProject(activePage()->openFile()->kind()); }
// The kind is read from the open file of the active page, so a page with an open file must exist
// when this runs. The pile command needs no kind.
void MainWindow::on_actionInfoPile_triggered() { m_information->showPile(); }
void MainWindow::on_actionInfoSample_triggered() { m_information->showSample(activePage()->openFile()->kind()); }

// The dialogs of these commands all pass through here. The result is the dialog code that callers
// compare with QDialog::Accepted.
int MainWindow::runDialog(QDialog *dialog)
{
    return m_dialogs->run(dialog);
}
