// Editing in the main window: change marks and the forwards to the editing
// controllers (evaluation and interpretation, picks, list edits, undo).
#include "mainwindow.h"

#include "datapagewidget.h"
#include "mainwindowactions.h"
#include "manualpicks.h"
#include "pendingedit.h"
#include "pointcorrections.h"
#include "pointevaluation.h"
#include "pointlistedit.h"
#include "pointlistediting.h"
#include "strengthediting.h"
#include "viewstate.h"

#include <QAction>
#include <QUndoStack>

// Section evaluation

void MainWindow::calcSectionFirstArrival(int section, bool keepFlags)
{
    m_pointEvaluation->calcSectionFirstArrival(section, keepFlags);
}

void MainWindow::calcSectionMainFreq(int section, bool keepFlags)
{
    m_pointEvaluation->calcSectionMainFreq(section, keepFlags);
}

void MainWindow::calcSectionPsd(int section, bool keepFlags) { m_pointEvaluation->calcSectionPsd(section, keepFlags); }

void MainWindow::calcSectionCriticalValues(int section, int standard, bool keepFlags)
{
    m_pointEvaluation->calcSectionCriticalValues(section, standard, keepFlags);
}

// When a raw file is opened, handOverPoints() calls this with keepFlags false before the view is
// reset. A file that was already analysed is not recalculated there; it gets the two calls below
// instead, version first, then the empty sections.
void MainWindow::calcAllProfileParams(bool keepFlags) { m_pointEvaluation->calcAllProfileParams(keepFlags); }
void MainWindow::modifiedFileVersion2Newest() { m_pointEvaluation->modifiedFileVersion2Newest(); }
void MainWindow::markEmptySections() { m_pointEvaluation->markEmptySections(); }

// Opening a cross-hole or single-hole file runs this after a raw file has been evaluated and
// before the page redraws its waves. The undo stack is cleared later in that same step, so no
// command pushed up to then can be undone.
void MainWindow::checkDepthConsistency()
{
    m_pointListEditing->checkDepthConsistency();
}

// Change marks

void MainWindow::markHeaderChanged()
{
    // The mark must be set before the page's file is told, since tellChangeMarks() sets none
    // itself. It sits on the header that cross-hole and single-hole files share and stays until
    // clearHeaderChanged() resets it after a successful save.
    m_fileHeader->setHeaderChanged(1);
    tellChangeMarks();
}

void MainWindow::tellChangeMarks()
{
    activePage()->openFile()->tellModified();
}

// These slots receive no value and write none: they raise the header mark, whichever field was
// edited.
void MainWindow::onProjectNameChanged() { markHeaderChanged(); }

void MainWindow::onWorkNameChanged()
{
    qDebug("onWorkNameChanged: 工地名称更改!");
    markHeaderChanged();
}

void MainWindow::onDetectUnitChanged() { markHeaderChanged(); }
void MainWindow::onDetectNameChanged() { markHeaderChanged(); }
void MainWindow::onDetectDataChanged() { markHeaderChanged(); }
void MainWindow::onPileNumChanged() { markHeaderChanged(); }
void MainWindow::onPileLengthChanged() { markHeaderChanged(); }
void MainWindow::onPileDiameterChanged() { markHeaderChanged(); }
void MainWindow::onSectionShapeChanged() { markHeaderChanged(); }
void MainWindow::onIntegrityChanged() { markHeaderChanged(); }
void MainWindow::onPileNameChanged() { markHeaderChanged(); }

void MainWindow::onPileLeanPosChanged()
{
    qDebug("管斜位置改变!");
    markHeaderChanged();
}

void MainWindow::onPrintCtrlParamsChanged()
{
    qDebug("打印控制信息改变");
    markHeaderChanged();
}

// The header mark stays as it is here: the file is told to report its state again, so a change
// that should count has to be marked before this runs.
void MainWindow::onWaveAnaDataChanged() { tellChangeMarks(); }

void MainWindow::onManualAssistChanged()
{
    qDebug("辅助判读线位置改变!");
    m_pointListEditing->forgetUndoHistory();
    tellChangeMarks();
}

void MainWindow::onFileDataChanged() { tellChangeMarks(); }

void MainWindow::onStdTypeChanged() { m_pointEvaluation->standardChanged(); }

// Point-list editing and undo

ClipboardInfo MainWindow::clipboardInfo() const { return m_pointListEditing->clipboardInfo(); }

// The slot name is the binding: bindCommands() looks for on_<objectName>_triggered, so renaming a
// slot without its action leaves the menu entry doing nothing.
void MainWindow::on_actionEditCopy_triggered() { m_pointListEditing->copyRows(); }
void MainWindow::on_actionEditSectionCopy_triggered() { m_pointListEditing->copySection(); }
void MainWindow::on_actionEditPaste_triggered() { m_pointListEditing->pasteRows(); }
void MainWindow::on_actionEditSectionPaste_triggered() { m_pointListEditing->pasteSection(); }

void MainWindow::on_actionEditPasteCh1_triggered()
{
    qDebug("粘贴剖面1数据");
    // Channels count from 0 while the action names count from 1: Ch1 passes 0, Ch2 passes 1, and
    // -1 stands for both. The text handed over is the message for a file that is not single-hole.
    m_pointListEditing->pasteChannel(0, "粘贴剖面1: 非单孔声波文件！");
}

void MainWindow::on_actionEditPasteCh2_triggered()
{
    qDebug("粘贴剖面2数据");
    m_pointListEditing->pasteChannel(1, "粘贴剖面2: 非单孔声波文件！");
}

void MainWindow::on_actionEditPasteCh12_triggered()
{
    qDebug("粘贴双剖面数据");
    m_pointListEditing->pasteChannel(-1, "粘贴两个剖面数据: 非单孔声波文件！");
}

void MainWindow::onMenuPasteTriggered(int channel)
{
    // Takes the same codes as pasteChannel(): 0, 1, or -1 for both. Another value pastes nothing.
    if (channel == 0)
        on_actionEditPasteCh1_triggered();
    else if (channel == 1)
        on_actionEditPasteCh2_triggered();
    else if (channel == -1)
        on_actionEditPasteCh12_triggered();
}

void MainWindow::on_actionEditInsertUp_triggered()
{
    qDebug("插入后前测点上移!");
    // The direction tells which way the neighbours shift, not where the cursor goes. On inserting,
    // MoveUp shifts the points before the place; on deleting, MoveUp shifts the points after it,
    // to close the gap.
    m_pointListEditing->insertCopiedPoints(MoveUp);
}

void MainWindow::on_actionEditInsertDn_triggered()
{
    qDebug("插入后后测点下移!");
    m_pointListEditing->insertCopiedPoints(MoveDown);
}

void MainWindow::on_actionEditDeleteUp_triggered()
{
    qDebug("删除后后测点上移!");
    m_pointListEditing->deleteSelectedPoints(MoveUp);
}

void MainWindow::on_actionEditDeleteDn_triggered()
{
    qDebug("删除后前测点下移!");
    m_pointListEditing->deleteSelectedPoints(MoveDown);
}

void MainWindow::on_actionEditClear_triggered() { m_pointListEditing->clearSelectedPoints(); }
void MainWindow::onDetectDepthChanged(int dataNum) { m_pointListEditing->changeDetectDepth(dataNum); }
void MainWindow::onUpdateWidget(UndoCommandType cmdType, bool bIsUp)
{
    m_pointListEditing->afterUndoStep(cmdType, bIsUp);
}

// What is still typed is what Undo takes back: a table cell's value becomes
// the newest edit, undone here and brought back by Redo; a panel field shows
// again what it showed. A value that became no edit leaves the older ones
// alone. Only with nothing typed is the newest edit of the file undone.
void MainWindow::on_actionEditUndo_triggered()
{
    // The command undo() would revert next lies just below the index: with index 3 of 5 commands
    // it is command 2, while 3 and 4 wait for Redo. At index 0 this asks for command -1, for which
    // Qt returns null.
    const auto newest = [this] { return m_undoStack->command(m_undoStack->index() - 1); };
    // Read before takeBack(), which may push the typed value as a new command.
    const QUndoCommand *before = newest();
    switch (m_pendingEdit->takeBack()) {
    case PendingEdit::TakeBack::Reverted:
        return;
    case PendingEdit::TakeBack::Taken:
        // The same pointer before and after means the typed value added no command, so undoing now
        // would hit an older edit. A different one is the typed value's own edit, which undo()
        // below reverts and Redo can bring back.
        if (newest() == before)
            return;
        break;
    case PendingEdit::TakeBack::NothingTyped:
        break;
    }
    // On an empty stack, or with everything already undone, Qt's undo() does nothing.
    m_undoStack->undo();
}

// Typed input is taken before this runs. If that pushes a new edit, Qt discards the commands that
// were waiting for Redo, and redo() finds nothing to do.
void MainWindow::on_actionEditRedo_triggered() { m_undoStack->redo(); }

void MainWindow::onUndoStackIndexChanged(int)
{
}

// Manual picks and table edits

void MainWindow::onCustomFirstPoint(int timePoint, int ampPoint) { m_manualPicks->pickCrossHole(timePoint, ampPoint); }

void MainWindow::onCustomFirstPoint(int channel, int timePoint, int ampPoint)
{
    m_manualPicks->pickSingleHole(channel, timePoint, ampPoint);
}

void MainWindow::onMeasurePointDataChanged(int index, int dataType, float value)
{
    m_manualPicks->tableValueChanged(index, dataType, value);
}

void MainWindow::onHoleDistanceChanged() { m_pointCorrections->holeDistancesChanged(); }

// Interpretation: the automatic first arrival run again, discarding the
// manual picks of the sections it covers.

void MainWindow::on_actionEditCurInterpretation_triggered()
{
    qDebug("判读当前剖面!");
    m_pointEvaluation->interpretSection();
}

void MainWindow::on_actionEditAllInterpretation_triggered()
{
    qDebug("判读全部剖面!");
    // The mode was set from the file's kind on opening, before its data was loaded, so it tells
    // which editor holds the data: regions of a strength file, or sections of the other kinds.
    if (isStrengthMode())
        m_strengthEditing->interpretAll();
    else
        m_pointEvaluation->interpretAllSections();
    qDebug("判读全部剖面完成!");
}

void MainWindow::onFirstLimenChanged()
{
    qDebug("首波阈值改变!");
    m_pointEvaluation->thresholdChanged();
}
