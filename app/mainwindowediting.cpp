// Editing in the main window: change marks, section evaluation, manual picks,
// the list edits of PointListEditing, undo notification and interpretation.
#include "mainwindow.h"

#include "ampposmovecommand.h"
#include "firstarrival.h"
#include "focusindex.h"
#include "interpretationcommand.h"
#include "mainwindowactions.h"
#include "pickrules.h"
#include "pointlistedit.h"
#include "pointlistediting.h"
#include "pointresults.h"
#include "sectionevaluation.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "strengthediting.h"
#include "timeposmovecommand.h"
#include "viewstate.h"

#include <QAction>
#include <QUndoStack>

namespace {

// ASTM D6760-14.
constexpr int astmStandard = 17;
constexpr int timeColumn = 2;
constexpr int amplitudeColumn = 4;
constexpr int singleHoleChannels = 2;

bool isSampleOf(const WaveAnalyzeInfo &point, int position)
{
    return !isPickSet(position) || (position >= 0 && position < point.usableSampleCount());
}

} // namespace

// Section evaluation

void MainWindow::calcSectionFirstArrival(int section, bool keepFlags)
{
    m_pointListEditing->evaluate(
        [=](SectionEvaluation *evaluation) { return evaluation->calcSectionFirstArrival(section, keepFlags); });
}

void MainWindow::calcSectionMainFreq(int section, bool keepFlags)
{
    m_pointListEditing->evaluate(
        [=](SectionEvaluation *evaluation) { return evaluation->calcSectionMainFreq(section, keepFlags); });
}

void MainWindow::calcSectionPsd(int section, bool keepFlags)
{
    if (m_pointListEditing->evaluate(
            [=](SectionEvaluation *evaluation) { return evaluation->calcSectionPsd(section, keepFlags); }))
        enableFileSave();
}

void MainWindow::calcSectionCriticalValues(int section, int standard, bool keepFlags)
{
    if (m_pointListEditing->evaluate([=](SectionEvaluation *evaluation) {
            return evaluation->calcSectionCriticalValues(section, standard, keepFlags);
        }))
        enableFileSave();
}

void MainWindow::calcAllProfileParams(bool keepFlags)
{
    if (m_pointListEditing->evaluate(
            [=](SectionEvaluation *evaluation) { return evaluation->calcAllProfileParams(keepFlags); }))
        enableFileSave();
}

void MainWindow::modifiedFileVersion2Newest()
{
    m_pointListEditing->evaluate(
        [](SectionEvaluation *evaluation) { return evaluation->modifiedFileVersion2Newest(); });
}

void MainWindow::markEmptySections()
{
    if (m_pointListEditing->evaluate([](SectionEvaluation *evaluation) { return evaluation->markEmptySections(); }))
        enableFileSave();
}

void MainWindow::checkDepthConsistency()
{
    m_pointListEditing->checkDepthConsistency();
}

// Change marks

void MainWindow::markHeaderChanged()
{
    m_fileHeader->setHeaderChanged(1);
    enableFileSave();
}

void MainWindow::enableFileSave()
{
    action("actionFileSave")->setEnabled(true);
}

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

void MainWindow::onWaveAnaDataChanged() { enableFileSave(); }

void MainWindow::onManualAssistChanged()
{
    qDebug("辅助判读线位置改变!");
    enableFileSave();
}

void MainWindow::onFileDataChanged() { enableFileSave(); }

// Reports after ASTM D6760-14 carry no data table.
void MainWindow::onStdTypeChanged()
{
    const int standard = m_fileHeader->checkStandard();
    calcSectionCriticalValues(-1, standard, false);
    m_pHvrWaveDataWidget->updateWaveWidget(false);
    m_fileHeader->setPrintDataTable(standard == astmStandard ? 0 : 1);
}

// Point-list editing and undo

ClipboardInfo MainWindow::clipboardInfo() const { return m_pointListEditing->clipboardInfo(); }

void MainWindow::on_actionEditCopy_triggered() { m_pointListEditing->copyRows(); }
void MainWindow::on_actionEditSectionCopy_triggered() { m_pointListEditing->copySection(); }
void MainWindow::on_actionEditPaste_triggered() { m_pointListEditing->pasteRows(); }
void MainWindow::on_actionEditSectionPaste_triggered() { m_pointListEditing->pasteSection(); }

void MainWindow::on_actionEditPasteCh1_triggered()
{
    qDebug("粘贴剖面1数据");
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
void MainWindow::on_actionEditUndo_triggered() { m_undoStack->undo(); }
void MainWindow::on_actionEditRedo_triggered() { m_undoStack->redo(); }

void MainWindow::onUndoStackIndexChanged(int)
{
}

// Manual picks and point edits. A marker moved by hand is undoable; table and
// tube-distance edits are not.

struct MainWindow::ManualPick
{
    int index;
    int section;
    int timePoint;
    int ampPoint;
    bool singleHole;
};

void MainWindow::onCustomFirstPoint(int timePoint, int ampPoint)
{
    const qint64 focus = m_pHvrWaveDataWidget->focusWaveIndex();
    const ManualPick pick{focusWaveIndex(focus), focusSection(focus), timePoint, ampPoint, false};
    if (!isPickable(m_pHvrWaveDataWidget->waveDataAt(pick.index), pick))
        return;
    qDebug("启用人工判读 index, section, timePoint, ampPoint ... %d, %d, %d, %d", pick.index, pick.section, timePoint,
           ampPoint);
    applyManualPick(m_pHvrWaveDataWidget, pick);
}

void MainWindow::onCustomFirstPoint(int channel, int timePoint, int ampPoint)
{
    const ManualPick pick{focusWaveIndex(m_pDkWaveDataWidget->focusWaveIndex()), channel, timePoint, ampPoint, true};
    if (!isPickable(m_pDkWaveDataWidget->waveDataAt(pick.index), pick))
        return;
    qDebug("启用单孔人工判读 section, timePoint, ampPoint ... %d, %d, %d", channel, timePoint, ampPoint);
    applyManualPick(m_pDkWaveDataWidget, pick);
}

// A pick needs a point in the list, a section of it that is not left out and
// marker positions inside its wave.
bool MainWindow::isPickable(const WaveAnalyzeInfoPtr &point, const ManualPick &pick) const
{
    const int sections = pick.singleHole ? singleHoleChannels : MAX_SECTIONS;
    if (!point || pick.section < 0 || pick.section >= sections || point->sectionSkip[pick.section])
        return false;
    if (isSampleOf(*point, pick.timePoint) && isSampleOf(*point, pick.ampPoint))
        return true;
    qDebug("人工判读位置超出波形 timePoint, ampPoint ... %d, %d", pick.timePoint, pick.ampPoint);
    return false;
}

void MainWindow::applyManualPick(DataPageWidget *page, const ManualPick &pick)
{
    m_pointListEditing->detachRecords(pick.index, pick.index);
    WaveAnalyzeInfo *point = page->waveDataAt(pick.index).data();
    const int s = pick.section;
    const bool ampMoved = !isPickSet(pick.timePoint) && isPickSet(pick.ampPoint);
    const bool timeMoved = !isPickSet(pick.ampPoint) && isPickSet(pick.timePoint);
    const MovePositionRecordPtr record(new MovePositionRecord{pick.index, s, 0, 0, page, m_fileHeader,
                                                              PickedValues::of(*point, s), {},
                                                              SectionStatistics::of(*m_fileHeader), {}});
    if (ampMoved) {
        record->oldPosition = point->ampPos[s];
        record->newPosition = pick.ampPoint;
        point->ampPos[s] = pick.ampPoint;
    } else if (timeMoved) {
        record->oldPosition = point->timePos[s];
        record->newPosition = pick.timePoint;
        point->timePos[s] = pick.timePoint;
        int crest = NO_VALUE;
        int valley = NO_VALUE;
        const bool found = followFirstArrival(point, s, &crest, &valley);
        logAmplitudeSearch(pick, *point, crest, valley);
        if (!found)
            qDebug("onCustomFirstPoint: 无法找到对应的首波幅值位置!");
    }
    recomputePickedPoint(point, s);
    record->valuesAfter = PickedValues::of(*point, s);
    record->statisticsAfter = SectionStatistics::of(*m_fileHeader);
    // Pushing runs the command at once, whose notification repaints the page.
    if (ampMoved)
        m_undoStack->push(new AmpPosMoveCommand(record, m_pUndoHelper));
    else if (timeMoved)
        m_undoStack->push(new TimePosMoveCommand(record, m_pUndoHelper));
    else
        page->updateWaveWidget(false);
}

void MainWindow::logAmplitudeSearch(const ManualPick &pick, const WaveAnalyzeInfo &point, int crest, int valley) const
{
    if (!pick.singleHole) {
        qDebug("onCustomFirstPoint: idx_crest, idx_valley ... %d, %d", crest, valley);
        return;
    }
    const auto sampleAt = [&point, &pick](int offset) {
        return int(point.wave[pick.section][qBound(0, pick.timePoint + offset, MAX_WAVE_SAMPLES - 1)]);
    };
    qDebug("onCustomFirstPoint: timePoint, idx_crest, idx_valley, threshold ... %d, %d, %d, %d, %d, %d", pick.timePoint,
           pick.timePoint + crest, pick.timePoint + valley, m_fileHeader->firstArrivalThreshold(), sampleAt(crest),
           sampleAt(valley));
}

bool MainWindow::followFirstArrival(WaveAnalyzeInfo *point, int section, int *crest, int *valley) const
{
    const int start = point->timePos[section];
    const AmplitudeSearch search = searchAmplitudeAfter(point->wave[section], point->usableSampleCount(), start,
                                                        m_fileHeader->firstArrivalThreshold());
    *crest = search.crest;
    *valley = search.valley;
    if (search.offset() <= 0)
        return false;
    point->ampPos[section] = start + search.offset();
    return true;
}

void MainWindow::recomputePickedPoint(WaveAnalyzeInfo *point, int section)
{
    updatePointResults(point, section, m_fileHeader->calibZero(section));
    calcSectionPsd(section, false);
    calcSectionCriticalValues(section, m_fileHeader->checkStandard(), false);
}

// A typed time moves the first arrival to the sample of that time; the time
// stored is the sample's.
void MainWindow::onMeasurePointDataChanged(int index, int dataType, float value)
{
    if (index < 0 || index >= m_pHvrWaveDataWidget->waveCount()) {
        qDebug("跨孔声波表格数据改变退出 step 1 ... %d", index);
        return;
    }
    const qint64 focus = m_pHvrWaveDataWidget->focusWaveIndex();
    if (index != focusWaveIndex(focus)) {
        qDebug("跨孔声波表格数据改变退出 step 2 ... %d", index);
        return;
    }
    const int s = qMin(int(focusSection(focus)), MAX_SECTIONS - 1);
    m_pointListEditing->detachRecords(index, index);
    WaveAnalyzeInfo *point = m_pHvrWaveDataWidget->waveDataAt(index).data();
    if (dataType == amplitudeColumn) {
        point->manualAmp[s] = value;
        point->sectionResult[s][QuantityAmplitude] = value;
        point->modified = 1;
        enableFileSave();
    } else if (dataType == timeColumn) {
        if (point->sectionSkip[s])
            return;
        if (point->sampleInterval == 0.0f) {
            qDebug("采样间隔为0, 不修改声时 ... %d", index);
            return;
        }
        const float offset = point->sectionResult[s][QuantityDelay] - m_fileHeader->calibZero(s) - point->timeAmend[s];
        point->timePos[s] = firstArrivalOfTime(value, offset, point->sampleInterval, point->usableSampleCount());
        int crest = NO_VALUE;
        int valley = NO_VALUE;
        followFirstArrival(point, s, &crest, &valley);
        qDebug("onMeasurePointDataChanged: idx_crest, idx_valley ... %d, %d", crest, valley);
        recomputePickedPoint(point, s);
    } else {
        qDebug("跨孔声波不支持的类型的表格数据改变！");
        return;
    }
    m_pHvrWaveDataWidget->updateWaveWidget(false);
}

// The information panel or dialog has written the new distances into the
// header; single-hole files take both channels, cross-hole files the focused
// section.
void MainWindow::onHoleDistanceChanged()
{
    qDebug("管距改变!\r\n");
    if (isSingleHoleMode()) {
        setHoleDistances(0, singleHoleChannels - 1);
        calcSectionCriticalValues(-1, m_fileHeader->checkStandard(), false);
    } else {
        const int s = qMin(int(focusSection(m_pHvrWaveDataWidget->focusWaveIndex())), MAX_SECTIONS - 1);
        setHoleDistances(s, s);
        calcSectionCriticalValues(s, m_fileHeader->checkStandard(), false);
    }
    repaintViewPage();
}

void MainWindow::setHoleDistances(int firstSection, int lastSection)
{
    DataPageWidget *page = activePage();
    m_pointListEditing->detachRecords(0, page->waveCount() - 1);
    for (int i = 0; i < page->waveCount(); ++i) {
        WaveAnalyzeInfo *point = page->waveDataAt(i).data();
        WaveGroup *group = page->waveGroupAt(i).data();
        for (int s = firstSection; s <= lastSection; ++s) {
            const qint32 distance = m_fileHeader->holeDistance(s);
            if (isSingleHoleMode())
                qDebug("nHoleDistance[%02d] ... %d", s, distance);
            point->holeDistance[s] = distance;
            if (group)
                group->holeDistance[s] = distance;
            updatePointSpeed(point, s);
        }
    }
}

// Interpretation: the automatic first arrival run again, discarding the
// manual picks of the sections it covers.

void MainWindow::on_actionEditCurInterpretation_triggered()
{
    qDebug("判读当前剖面!");
    interpretCurrentSection();
}

void MainWindow::interpretCurrentSection()
{
    // The strength page has no sections; its edits have no undo.
    if (isStrengthMode() || activePage()->isEmpty())
        return;
    const InterpretationStatePtr before = beginInterpretation();
    const int s = focusSection(activePage()->focusWaveIndex());
    calcSectionFirstArrival(s, false);
    calcSectionMainFreq(s, false);
    calcSectionPsd(s, false);
    calcSectionCriticalValues(s, m_fileHeader->checkStandard(), false);
    repaintViewPage();
    pushInterpretation(before);
}

// The interpretation shares the records of its state before; the evaluation
// copies each one it changes, so that state stays as it was.
InterpretationStatePtr MainWindow::beginInterpretation()
{
    return captureInterpretationState(m_fileHeader, *activePage()->waveData());
}

void MainWindow::pushInterpretation(const InterpretationStatePtr &before)
{
    DataPageWidget *page = activePage();
    const InterpretationRecordPtr record(
        new InterpretationRecord{page, captureInterpretationState(m_fileHeader, *page->waveData()), before});
    m_undoStack->push(new InterpretationCommand(record, m_pUndoHelper));
}

void MainWindow::on_actionEditAllInterpretation_triggered()
{
    qDebug("判读全部剖面!");
    if (isStrengthMode()) {
        m_strengthEditing->interpretAll();
    } else if (!activePage()->isEmpty()) {
        const InterpretationStatePtr before = beginInterpretation();
        calcAllProfileParams(false);
        repaintViewPage();
        pushInterpretation(before);
    }
    qDebug("判读全部剖面完成!");
}

// The focused-wave view has written the new threshold into the header.
void MainWindow::onFirstLimenChanged()
{
    qDebug("首波阈值改变!");
    markHeaderChanged();
    if (isSingleHoleMode())
        on_actionEditAllInterpretation_triggered();
    else
        interpretCurrentSection();
}
