// View commands of the main window: they change how the open file is shown,
// never its data.
#include "mainwindow.h"

#include "datapagewidget.h"
#include "maintoolbar.h"
#include "mainwindowactions.h"
#include "printeroperation.h"
#include "settings.h"
#include "showhvrwavedatawidget.h"
#include "viewstate.h"

#include <QAction>
#include <QIcon>

#include <array>

namespace {

// A Qt resource path. Icon file names are appended directly, so the slash at the end has to stay.
constexpr char iconFolder[] = ":/images/Resources/png/";

// The view actions by view type: 0 wave list, 1 gray image, 2 data table,
// 3 profile curves, 4 3D view.
constexpr std::array<const char *, 5> viewActionNames = {
    "activeViewWaveListGraph", "activeViewGrayGraph", "activeViewDataListGraph", "activeViewDispCurveGraph",
    "activeViewHistogramGraph"};
// These two values are stored in m_waveDispType and passed to the page; setWaveDispType() compares
// against them to set the check marks.
constexpr int waveformDisplay = 0;
constexpr int spectrumDisplay = 1;

constexpr char manualAssistName[] = "activeToolManualAssist";
// The actions that resetDisplayAndLines() marks as checked. A new line action belongs here as well
// as in the flags set there.
constexpr std::array<const char *, 3> lineActionNames = {
    "activeViewAmpInterpretation", "activeViewThresInterpretation", "activeViewManualAssistLine"};

} // namespace

// Describes one zoom or spacing command for stepViewLevel(). The commands fill it by position, so
// the order of the fields matters, above all for the two action names, which have the same type
// and could be swapped unnoticed.
struct MainWindow::ViewLevelStep
{
    ViewLevel level;
    // The sign gives the direction and so decides which of the two limits is tested after the
    // step.
    float step;
    const char *logText;
    const char *towardsLimitAction; // disabled when the level reaches its limit
    const char *oppositeAction; // enabled again by every step
};

// A newly loaded file starts at natural size, first spacing level and without
// horizontal stretch, with no change marked.
void MainWindow::resetViewLevels(int largestSampleCount)
{
    setWaveSampleCount(largestSampleCount);
    // Both headers are cleared, whichever kind of file was loaded, so no mark of the previous file
    // remains.
    m_fileHeader->setHeaderChanged(0);
    m_strFileHeader->setStrengthHeaderChanged(0);
    setWaveAmpScale(DefaultWaveAmpScale);
    setWaveSpacingScale(DefaultWaveSpacingScale);
    setWaveHStretch(false);
    // The command text has to follow the cleared flag, otherwise the menu would still offer to
    // undo a stretch that is no longer there.
    showHStretchState(false);

    // The levels go to the active page only, so the page of the new file must already be active
    // when this is called.
    DataPageWidget *page = activePage();
    page->setWaveAmpScale(DefaultWaveAmpScale);
    page->setWaveSpaceScale(DefaultWaveSpacingScale);
    page->setHStretch(false);
    m_pPrinterOperation->setViewZoom(DefaultWaveAmpScale);
    m_pPrinterOperation->setViewSpacer(DefaultWaveSpacingScale);
}

// Waveform display and all three lines shown, on the page of the file.
void MainWindow::resetDisplayAndLines()
{
    setWaveDispType(waveformDisplay);
    // Flags, page and check marks are set together because the toggle commands flip the flags
    // without asking the page. If they differed, the first click would send the page the state it
    // already has.
    m_ampLineVisible = true;
    m_thresholdLineVisible = true;
    m_assistLineVisible = true;
    DataPageWidget *page = activePage();
    page->setAmpLineVisible(true);
    page->setThresholdLineVisible(true);
    page->setManualAssistLineVisible(true);
    for (const char *name : lineActionNames)
        action(name)->setChecked(true);
}

// Stores the view, passes it to the page and rebuilds the check marks from nothing, so at most one
// view action stays checked whatever was checked before.
void MainWindow::setViewType(int type)
{
    m_viewType = qint16(type);
    activePage()->setViewType(short(type));

    for (const char *name : viewActionNames)
        action(name)->setChecked(false);
    QAction *manualAssist = action(manualAssistName);
    QAction *manualAssistItem = m_pToolBar->item(QString::fromLatin1(manualAssistName));
    // Manual assist is hidden for every view first and shown again below only for the wave list
    // with its switch on. Action and toolbar item are changed in pairs.
    manualAssist->setVisible(false);
    manualAssistItem->setVisible(false);

    // Guards the array access below. With five names, type 5 or -1 stops here: it is already
    // stored and sent to the page, but no view action is checked.
    if (type < 0 || type >= int(viewActionNames.size()))
        return;
    action(viewActionNames[size_t(type)])->setChecked(true);
    if (type == WaveListView && isManualAssistEnabled()) {
        manualAssist->setVisible(true);
        manualAssistItem->setVisible(true);
    }
}

// Triggering the action of the view already shown only restores the check
// mark that the action's own toggle removed.
void MainWindow::showViewType(int type)
{
    if (m_viewType != type)
        setViewType(type);
    // Indexes the names without a range check, so callers must pass 0 to 4, as the five commands
    // below do.
    if (m_viewType == type)
        action(viewActionNames[size_t(type)])->setChecked(true);
}

void MainWindow::on_activeViewWaveListGraph_triggered() { showViewType(0); }
void MainWindow::on_activeViewGrayGraph_triggered() { showViewType(1); }
void MainWindow::on_activeViewDataListGraph_triggered() { showViewType(2); }
void MainWindow::on_activeViewDispCurveGraph_triggered() { showViewType(3); }
void MainWindow::on_activeViewHistogramGraph_triggered() { showViewType(4); }

void MainWindow::setWaveDispType(int type)
{
    // Both check marks are derived from the one type, so they cannot both be set, and any other
    // value clears both.
    m_waveDispType = qint16(type);
    activePage()->setWaveDispType(type);
    action("activeViewSingleWave")->setChecked(type == waveformDisplay);
    action("activeViewSingleFreq")->setChecked(type == spectrumDisplay);
}

void MainWindow::on_activeViewSingleWave_triggered()
{
    if (m_waveDispType != waveformDisplay)
        setWaveDispType(waveformDisplay);
}

void MainWindow::on_activeViewSingleFreq_triggered()
{
    if (m_waveDispType != spectrumDisplay)
        setWaveDispType(spectrumDisplay);
}

void MainWindow::on_activeViewAmpInterpretation_triggered()
{
    // The new state comes from the flag and not from the check mark of the action, so every
    // trigger flips the line whatever the action shows.
    m_ampLineVisible = !m_ampLineVisible;
    activePage()->setAmpLineVisible(m_ampLineVisible);
}

void MainWindow::on_activeViewThresInterpretation_triggered()
{
    m_thresholdLineVisible = !m_thresholdLineVisible;
    activePage()->setThresholdLineVisible(m_thresholdLineVisible);
}

void MainWindow::on_activeViewManualAssistLine_triggered()
{
    m_assistLineVisible = !m_assistLineVisible;
    activePage()->setManualAssistLineVisible(m_assistLineVisible);
}

void MainWindow::repaintViewPage()
{
    activePage()->updateWaveWidget(false);
}

void MainWindow::on_actionEditCurveSmooth_triggered()
{
    const bool smooth = !isCurveSmooth();
    // The setting is stored before the repaint, which takes no smoothing argument and must find
    // the new value in place.
    setCurveSmooth(smooth);
    action("actionEditCurveSmooth")->setChecked(smooth);
    repaintViewPage();
}

void MainWindow::on_activeToolManualAssist_triggered()
{
    setManualAssist(!isManualAssist());
    repaintViewPage();
}

// Carries out all four zoom and spacing commands: reads the stored level, moves and limits it,
// stores it, passes it on through applyViewLevel(), then enables or disables the two opposite
// actions.
void MainWindow::stepViewLevel(const ViewLevelStep &step)
{
    const bool amplitude = step.level == ViewLevel::Amplitude;
    const float minLevel = amplitude ? MinWaveAmpScale : MinWaveSpacingScale;
    const float maxLevel = amplitude ? MaxWaveAmpScale : MaxWaveSpacingScale;
    const float oldLevel = amplitude ? getWaveAmpScale() : getWaveSpacingScale();
    // Limits the result to the allowed range: a step of +1 from half a unit below the maximum
    // gives the maximum, not half a unit above it.
    const float newLevel = qBound(minLevel, oldLevel + step.step, maxLevel);
    // Logs the level before the step.
    qDebug("%s ... %f", step.logText, double(oldLevel));
    if (amplitude)
        setWaveAmpScale(newLevel);
    else
        setWaveSpacingScale(newLevel);
    // Must follow the store above, because applyViewLevel() reads the level back and takes no
    // value.
    applyViewLevel(step.level);

    // Only the limit in the direction of the step is tested. Comparing floats directly works here
    // because qBound() returns the limit itself once the level reaches or passes it.
    const bool atLimit = step.step > 0 ? newLevel >= maxLevel : newLevel <= minLevel;
    if (atLimit)
        action(step.towardsLimitAction)->setEnabled(false);
    // After a step up there is room to go down again and the other way round, so an action
    // disabled at the opposite limit becomes usable.
    action(step.oppositeAction)->setEnabled(true);
}

// Hands the stored level to the page and to the report painter.
void MainWindow::applyViewLevel(ViewLevel level)
{
    // Page and printer receive the same number, so the report follows the scale on the screen.
    if (level == ViewLevel::Amplitude) {
        const float ampLevel = getWaveAmpScale();
        activePage()->setWaveAmpScale(ampLevel);
        m_pPrinterOperation->setViewZoom(ampLevel);
    } else {
        const float spacingLevel = getWaveSpacingScale();
        activePage()->setWaveSpaceScale(spacingLevel);
        m_pPrinterOperation->setViewSpacer(spacingLevel);
    }
}

void MainWindow::on_actionViewZoomIn_triggered()
{
    stepViewLevel({ViewLevel::Amplitude, 1.0f, "波形幅度增大: fWaveScale", "actionViewZoomIn", "actionViewZoomOut"});
}

void MainWindow::on_actionViewZoomOut_triggered()
{
    // The mirror image of zooming in: the step is negative and the two action names change places,
    // because zooming out now moves towards its own limit.
    stepViewLevel({ViewLevel::Amplitude, -1.0f, "波形幅度缩小: fWaveScale", "actionViewZoomOut", "actionViewZoomIn"});
}

void MainWindow::on_actionViewSpacerAdd_triggered()
{
    stepViewLevel({ViewLevel::Spacing, 1.0f, "波形间距增加: fWaveScale", "actionViewSpacerAdd", "actionViewSpacerSub"});
}

void MainWindow::on_actionViewSpacerSub_triggered()
{
    stepViewLevel({ViewLevel::Spacing, -1.0f, "波形间距缩小: fWaveScale", "actionViewSpacerSub", "actionViewSpacerAdd"});
}

void MainWindow::onStretchScaleReset(bool ampReset, bool spacingReset)
{
    // An empty page keeps its stored levels and the state of its actions.
    if (activePage()->isEmpty())
        return;
    // The two flags are independent; a level whose flag is false keeps its stored value.
    if (ampReset) {
        setWaveAmpScale(DefaultWaveAmpScale);
        applyViewLevel(ViewLevel::Amplitude);
    }
    if (spacingReset) {
        setWaveSpacingScale(DefaultWaveSpacingScale);
        applyViewLevel(ViewLevel::Spacing);
    }
    action("actionViewZoomOut")->setEnabled(true);
    action("actionViewZoomIn")->setEnabled(true);
    action("actionViewSpacerSub")->setEnabled(false);
    action("actionViewSpacerAdd")->setEnabled(true);
}

void MainWindow::on_actionViewHStretch_triggered()
{
    qDebug("波形横向拉伸!");
    DataPageWidget *page = activePage();
    // Leaves before the flag is flipped, so stored flag, command text and page stay in agreement
    // on a page that cannot stretch.
    if (!page->canStretchHorizontally())
        return;
    const bool stretched = !getWaveHStretch();
    setWaveHStretch(stretched);

    showHStretchState(stretched);
    page->setHStretch(stretched);
}

// The stretch command offers the opposite of the current state.
void MainWindow::showHStretchState(bool stretched)
{
    QAction *stretch = action("actionViewHStretch");
    if (stretched) {
        stretch->setText(tr("波形还原"));
        stretch->setToolTip(tr("波形横向还原"));
        stretch->setIcon(QIcon(QString::fromLatin1(iconFolder) + QStringLiteral("wave_h_compress_ali.png")));
    } else {
        stretch->setText(tr("波形拉伸"));
        stretch->setToolTip(tr("波形横向拉伸"));
        stretch->setIcon(QIcon(QString::fromLatin1(iconFolder) + QStringLiteral("wave_h_stretch_ali.png")));
    }
}

void MainWindow::on_actionViewSectionSwitch_triggered()
{
    // Goes straight to the cross-hole page, not to the active one, and takes the section count
    // from the cross-hole header.
    m_pHvrWaveDataWidget->switchToNextSection(m_fileHeader->sectionCount());
}
