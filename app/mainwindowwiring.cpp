/*
 * Holds the tables that tie each kind of data page to the main window, as pairs of signal and slot
 * text. The cross-hole and single-hole tables are joined from their own entries and two shared
 * lists, while the strength table stands alone and leads mostly to the slots that forward to
 * StrengthEditing. Each table is built on the first call of its function and the same object is
 * returned from then on. Because the entries are text, a wrong name or parameter type compiles and
 * is noticed only when the connection is attempted.
 */
#include "mainwindowwiring.h"

#include <QObject>

namespace {

// The context-menu commands that the cross-hole and single-hole pages share,
// apart from their paste.
QVector<SignalSlotPair> sharedMenuWiring()
{
    // Paste is kept out because its signal differs: the cross-hole page sends it without an
    // argument, the single-hole page with an int. An entry added here must exist as a signal on
    // both pages.
    return {
        {SIGNAL(menuCopyTriggered()), SLOT(on_actionEditCopy_triggered())},
        {SIGNAL(menuSectionCopyTriggered()), SLOT(on_actionEditSectionCopy_triggered())},
        {SIGNAL(menuSectionPasteTriggered()), SLOT(on_actionEditSectionPaste_triggered())},
        {SIGNAL(menuInsertUpTriggered()), SLOT(on_actionEditInsertUp_triggered())},
        {SIGNAL(menuInsertDnTriggered()), SLOT(on_actionEditInsertDn_triggered())},
        {SIGNAL(menuClearTriggered()), SLOT(on_actionEditClear_triggered())},
        {SIGNAL(menuDeleteUpTriggered()), SLOT(on_actionEditDeleteUp_triggered())},
        {SIGNAL(menuDeleteDnTriggered()), SLOT(on_actionEditDeleteDn_triggered())},
        {SIGNAL(menuZoomInTriggered()), SLOT(on_actionViewZoomIn_triggered())},
        {SIGNAL(menuZoomOutTriggered()), SLOT(on_actionViewZoomOut_triggered())},
        {SIGNAL(menuSpacerAddTriggered()), SLOT(on_actionViewSpacerAdd_triggered())},
        {SIGNAL(menuSpacerSubTriggered()), SLOT(on_actionViewSpacerSub_triggered())},
        {SIGNAL(menuCurInterpretationTriggered()), SLOT(on_actionEditCurInterpretation_triggered())},
        {SIGNAL(menuAllInterpretationTriggered()), SLOT(on_actionEditAllInterpretation_triggered())},
        {SIGNAL(menuSingleWaveTriggered()), SLOT(on_activeViewSingleWave_triggered())},
        {SIGNAL(menuSingleFreqTriggered()), SLOT(on_activeViewSingleFreq_triggered())},
    };
}

// Header texts that the information panels of both pages edit.
QVector<SignalSlotPair> sharedHeaderTextWiring()
{
    // Only signals that both pages declare belong here. The pile name is wired for the cross-hole
    // page alone and the work name for the single-hole page alone, so each stands in its own
    // table.
    return {
        {SIGNAL(projectNameChanged()), SLOT(onProjectNameChanged())},
        {SIGNAL(detectUnitChanged()), SLOT(onDetectUnitChanged())},
        {SIGNAL(detectNameChanged()), SLOT(onDetectNameChanged())},
        {SIGNAL(detectDataChanged()), SLOT(onDetectDataChanged())},
        {SIGNAL(pileNumChanged()), SLOT(onPileNumChanged())},
    };
}

} // namespace

// The longest table: only this page reports edited measure points, pile dimensions and
// inclination. Its pileLeanAmendStart() runs the same slot as the pile correction command, which
// does nothing while the page is empty.
const QVector<SignalSlotPair> &crossHolePageWiring()
{
    // Being static, the joined vector is built once and the returned reference stays valid after
    // the call. The stored pointers refer to string literals, so nothing has to be freed. The type
    // is written out before each brace list because a bare list cannot be an operand of +.
    static const QVector<SignalSlotPair> wiring = QVector<SignalSlotPair>{
        {SIGNAL(selectedFile(QString,QString)), SLOT(onSelectedFile(QString,QString))},
        {SIGNAL(stretchScaleReset(bool,bool)), SLOT(onStretchScaleReset(bool,bool))},
    } + sharedHeaderTextWiring() + QVector<SignalSlotPair>{
        {SIGNAL(pileLengthChanged()), SLOT(onPileLengthChanged())},
        {SIGNAL(detectDepthChanged(int)), SLOT(onDetectDepthChanged(int))},
        {SIGNAL(holeDistanceChanged()), SLOT(onHoleDistanceChanged())},
        {SIGNAL(pileDiameterChanged()), SLOT(onPileDiameterChanged())},
        {SIGNAL(sectionShapeChanged()), SLOT(onSectionShapeChanged())},
        {SIGNAL(integrityChanged()), SLOT(onIntegrityChanged())},
        {SIGNAL(stdTypeChanged()), SLOT(onStdTypeChanged())},
        {SIGNAL(pileNameChanged()), SLOT(onPileNameChanged())},
        {SIGNAL(customFirstPoint(int,int)), SLOT(onCustomFirstPoint(int,int))},
        {SIGNAL(firstLimenChanged()), SLOT(onFirstLimenChanged())},
        {SIGNAL(menuPasteTriggered()), SLOT(on_actionEditPaste_triggered())},
    } + sharedMenuWiring() + QVector<SignalSlotPair>{
        {SIGNAL(waveAnaDataChanged()), SLOT(onWaveAnaDataChanged())},
        {SIGNAL(measurePointDataChanged(int,int,float)), SLOT(onMeasurePointDataChanged(int,int,float))},
        {SIGNAL(pileLeanPosChanged()), SLOT(onPileLeanPosChanged())},
        {SIGNAL(pileLeanAmendStart()), SLOT(on_actionToolPileAmend_triggered())},
        {SIGNAL(manualAssistChanged()), SLOT(onManualAssistChanged())},
    };
    return wiring;
}

// Two signals look like those of the cross-hole page but differ in their parameters.
// customFirstPoint has three ints here and so selects the overload of onCustomFirstPoint with
// three, and paste carries an int and goes to onMenuPasteTriggered.
const QVector<SignalSlotPair> &singleHolePageWiring()
{
    // There is no stretchScaleReset entry, so only the cross-hole page can ask the main window to
    // reset the zoom and spacing levels.
    static const QVector<SignalSlotPair> wiring = QVector<SignalSlotPair>{
        {SIGNAL(selectedFile(QString,QString)), SLOT(onSelectedFile(QString,QString))},
        {SIGNAL(workNameChanged()), SLOT(onWorkNameChanged())},
    } + sharedHeaderTextWiring() + QVector<SignalSlotPair>{
        {SIGNAL(detectDepthChanged(int)), SLOT(onDetectDepthChanged(int))},
        {SIGNAL(customFirstPoint(int,int,int)), SLOT(onCustomFirstPoint(int,int,int))},
        {SIGNAL(firstLimenChanged()), SLOT(onFirstLimenChanged())},
        {SIGNAL(menuPasteTriggered(int)), SLOT(onMenuPasteTriggered(int))},
    } + sharedMenuWiring() + QVector<SignalSlotPair>{
        {SIGNAL(manualAssistChanged()), SLOT(onManualAssistChanged())},
    };
    return wiring;
}

// selectedFile, customFirstPoint and firstLimenChanged have the same names as on the other pages
// but lead to strength slots here. Using this table for another page, or another table for this
// one, would send edits to the wrong handlers. Of the context menu, only the switch between
// waveform and spectrum is wired.
const QVector<SignalSlotPair> &strengthPageWiring()
{
    // No shared list is joined in, so the braces initialize the vector directly. The slot
    // onStrReboundthDataChanged is spelled differently from its signal, and both must match their
    // declarations letter for letter.
    static const QVector<SignalSlotPair> wiring = {
        {SIGNAL(selectedFile(QString,QString)), SLOT(onSelectedStrFile(QString,QString))},
        {SIGNAL(strReboundDataChanged(int,int,float)), SLOT(onStrReboundthDataChanged(int,int,float))},
        {SIGNAL(strTestAngleChanged(int,int)), SLOT(onStrTestAngleChanged(int,int))},
        {SIGNAL(strTestMethodChanged(int,int)), SLOT(onStrTestMethodChanged(int,int))},
        {SIGNAL(strTestSideChanged(int,int)), SLOT(onStrTestSideChanged(int,int))},
        {SIGNAL(strComponentNameChanged(QString)), SLOT(onStrComponentNameChanged(QString))},
        {SIGNAL(strRegionIndexChanged(int)), SLOT(onStrRegionIndexChanged(int))},
        {SIGNAL(strTestStandardChanged(int)), SLOT(onStrTestStandardChanged(int))},
        {SIGNAL(strAggregateTypeChanged(int)), SLOT(onStrAggregateTypeChanged(int))},
        {SIGNAL(strStrengthCoeffChanged(float,float,float)), SLOT(onStrStrengthCoeffChanged(float,float,float))},
        {SIGNAL(strSideSpeedCoeffChanged(float)), SLOT(onStrSideSpeedCoeffChanged(float))},
        {SIGNAL(strPlanarSpeedCoeffChanged(float)), SLOT(onStrPlanarSpeedCoeffChanged(float))},
        {SIGNAL(strStrengthAmendCoeffChanged(float)), SLOT(onStrStrengthAmendCoeffChanged(float))},
        {SIGNAL(customFirstPoint(int,int)), SLOT(onStrCustomFirstPoint(int,int))},
        {SIGNAL(firstLimenChanged()), SLOT(onStrFirstLimenChanged())},
        {SIGNAL(menuSingleWaveTriggered()), SLOT(on_activeViewSingleWave_triggered())},
        {SIGNAL(menuSingleFreqTriggered()), SLOT(on_activeViewSingleFreq_triggered())},
        {SIGNAL(holeDistanceChanged(int,int,float)), SLOT(onStrHoleDistanceChanged(int,int,float))},
        {SIGNAL(sonicTimeChanged(int,int,float)), SLOT(onStrSonicTimeChanged(int,int,float))},
    };
    return wiring;
}
