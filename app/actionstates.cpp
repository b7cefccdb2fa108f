/*
 * Shows, hides, enables and disables the main window's actions and toolbar items from tables of
 * rules. Each rule joins a condition to a list of names, and the three apply functions walk the
 * tables and set every name listed. Visibility depends on the data mode and the manual assist
 * flag, the enabled state on whether a file is open. activeToolCurveAdjust is written by both
 * applyFileActionStates and applyKindActionStates, so the call made last decides; the kind rules
 * must come second for their mode limit to hold.
 */
#include "actionstates.h"

#include "maintoolbar.h"
#include "mainwindowactions.h"

#include <QAction>
#include <QStringList>
#include <QVector>

namespace {

// Bit flags: MenuAndToolBar is 3 and passes both tests in applyModeVisibility.
enum Target { MenuAction = 1, ToolBarItem = 2, MenuAndToolBar = MenuAction | ToolBarItem };

constexpr int modeBit(DataMode mode)
{
    // The mode's value is the shift count, so the modes need distinct small values that are not
    // negative.
    return 1 << mode;
}

constexpr int crossHoleOnly = modeBit(CrossHoleMode);
constexpr int singleHoleOnly = modeBit(SingleHoleMode);
// The "all but" masks list their modes one by one. A mode added to DataMode is in none of them, so
// everything under these rules stays hidden in it until the masks are extended.
constexpr int allButStrength = modeBit(CrossHoleMode) | modeBit(SingleHoleMode);
constexpr int allButCrossHole = modeBit(SingleHoleMode) | modeBit(StrengthMode);

// Names that appear in no rule keep the visibility they have.
struct VisibilityRule
{
    Target target;
    int modes;
    // When set, the mode alone is not enough: the manual assist flag must be on as well.
    bool needsManualAssist;
    // Each name has to exist in every target of its rule, since the looked-up object is used
    // without a check.
    QStringList names;
};

const QVector<VisibilityRule> &visibilityRules()
{
    // Built on the first call and shared by later ones. A name should appear once per target,
    // because a later rule would overwrite an earlier one.
    static const QVector<VisibilityRule> rules = {
        {MenuAndToolBar, crossHoleOnly, false,
         {"actionFileSaveAs", "activeViewHistogramGraph", "actionViewSectionSwitch"}},
        {MenuAction, crossHoleOnly, false,
         {"actionInfoProject", "actionInfoPile", "actionEditPaste", "actionEditSectionCopy",
          "actionEditSectionPaste", "actionEditCurInterpretation", "actionEditFreqRefine",
          "actionEditDelayNormalize", "actionEditGainNormalize", "activeViewScaleSync", "actionToolTimeAmend",
          "actionToolSpeedAmend", "actionToolPileAmend", "actionToolDepthAmend", "actionToolCriticalOpt",
          "actionToolLowLimitOpt", "actionToolSectionMerge"}},
        {MenuAndToolBar, allButStrength, false,
         {"actionFilePrintSetup", "actionFilePrintPreview", "actionFilePrint", "actionFileExportToImage",
          "activeViewWaveListGraph", "activeViewGrayGraph", "activeViewDataListGraph", "activeViewDispCurveGraph",
          "actionViewZoomIn", "actionViewZoomOut", "actionViewSpacerAdd", "actionViewSpacerSub"}},
        {ToolBarItem, allButStrength, false,
         {MainToolBar::SeparatorA, MainToolBar::SeparatorB, MainToolBar::SeparatorD}},
        {MenuAction, allButStrength, false,
         {"actionEditCopy", "actionEditInsertUp", "actionEditInsertDn", "actionEditClear", "actionEditDeleteUp",
          "actionEditDeleteDn", "actionEditCurveSmooth", "actionEditUndo", "actionEditRedo",
          "activeViewManualAssistLine", "actionToolFilter", "activeToolRepair", "activeToolFileSplit",
          "activeToolManualEnable"}},
        {MenuAndToolBar, allButStrength, true, {"activeToolManualAssist"}},
        {MenuAndToolBar, singleHoleOnly, false, {"actionViewHStretch"}},
        {MenuAction, singleHoleOnly, false, {"actionEditPasteCh1", "actionEditPasteCh2", "actionEditPasteCh12"}},
        {MenuAndToolBar, allButCrossHole, false, {"actionFileExportToExcel"}},
    };
    return rules;
}

// The two flags are the enabled state for each case. Both false means the action is disabled by
// every applyFileActionStates call, so code that enables it has to run again afterwards; both true
// keeps it usable with or without a file.
struct EnabledRule
{
    bool withoutFile;
    bool withFile;
    QStringList names;
};

const QVector<EnabledRule> &enabledRules()
{
    static const QVector<EnabledRule> rules = {
        {false, true,
         {"actionFileSaveAs", "actionFilePrintSetup", "actionFilePrintPreview", "actionFilePrint",
          "actionFileExportToImage", "actionFileExportToWord", "actionFileExportToExcel", "actionInfoProject",
          "actionInfoPile", "actionInfoSample", "actionEditCopy", "actionEditPaste", "actionEditPasteCh1",
          "actionEditPasteCh2", "actionEditPasteCh12", "actionEditSectionCopy", "actionEditSectionPaste",
          "actionEditClear", "actionEditDeleteUp", "actionEditDeleteDn", "actionEditCurInterpretation",
          "actionEditAllInterpretation", "actionEditCurveSmooth", "activeViewSingleWave",
          "activeViewSingleFreq", "activeViewAmpInterpretation", "activeViewThresInterpretation",
          "activeViewManualAssistLine", "activeViewWaveListGraph", "activeViewGrayGraph",
          "activeViewHistogramGraph", "activeViewDataListGraph", "activeViewDispCurveGraph",
          "actionViewHStretch", "actionViewZoomIn", "actionViewZoomOut", "actionViewSpacerAdd",
          "actionViewSectionSwitch", "actionToolTimeAmend", "actionToolPileAmend", "actionToolFilter",
          "activeToolCurveAdjust", "activeToolManualEnable", "activeToolManualAssist"}},
        // The spacing level starts at its minimum when a file opens.
        {false, false,
         {"actionEditFreqRefine", "actionEditDelayNormalize", "actionEditGainNormalize", "activeViewScaleSync",
          "actionViewSpacerSub", "actionToolSpeedAmend", "actionToolDepthAmend", "actionToolCriticalOpt",
          "actionToolLowLimitOpt", "actionToolSectionMerge"}},
        {true, true, {"activeToolRepair", "activeToolFileSplit"}},
    };
    return rules;
}

// Actions that need a file of certain modes, which the two flags of EnabledRule cannot express.
struct KindRule
{
    int modes;
    QStringList names;
};

const QVector<KindRule> &kindRules()
{
    static const QVector<KindRule> rules = {
        {crossHoleOnly, {"activeToolCurveAdjust"}},
    };
    return rules;
}

bool isVisibleIn(const VisibilityRule &rule, DataMode mode, bool manualAssistEnabled)
{
    // activeToolManualAssist shows in cross-hole mode only while manual assist is enabled; in
    // strength mode it stays hidden whatever the flag says.
    return (rule.modes & modeBit(mode)) && (!rule.needsManualAssist || manualAssistEnabled);
}

} // namespace

void applyModeVisibility(const MainWindowActions &actions, const MainToolBar &toolBar, DataMode mode,
                         bool manualAssistEnabled)
{
    for (const VisibilityRule &rule : visibilityRules()) {
        const bool visible = isVisibleIn(rule, mode, manualAssistEnabled);
        for (const QString &name : rule.names) {
            if (rule.target & MenuAction)
                actions.action(name)->setVisible(visible);
            if (rule.target & ToolBarItem)
                toolBar.item(name)->setVisible(visible);
        }
    }
}

void applyFileActionStates(const MainWindowActions &actions, bool noFileOpen)
{
    // Save is switched off whether or not a file is open, so a caller that wants it enabled must
    // do that after this call.
    actions.action(QStringLiteral("actionFileSave"))->setEnabled(false);
    for (const EnabledRule &rule : enabledRules()) {
        for (const QString &name : rule.names)
            actions.action(name)->setEnabled(noFileOpen ? rule.withoutFile : rule.withFile);
    }
}

void applyKindActionStates(const MainWindowActions &actions, DataMode mode, bool pageHoldsFile)
{
    for (const KindRule &rule : kindRules()) {
        for (const QString &name : rule.names)
            actions.action(name)->setEnabled(pageHoldsFile && (rule.modes & modeBit(mode)));
    }
}
