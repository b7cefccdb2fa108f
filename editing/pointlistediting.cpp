/*
 * Edits the point and group lists of the active page's file and keeps header depths, section
 * values, focus and undo history in step with them. Copy commands only note row numbers and a
 * section; a paste or insert uses the note up and goes through runListEdit, as delete and clear
 * do. That method edits a copy of the lists, gives it to the file, evaluates, repaints and pushes
 * a command holding both states. Changing the detected depth bypasses it and clears the undo
 * history. After an undo or redo, afterUndoStep recomputes what depends on the restored points.
 */
#include "pointlistediting.h"

#include "deletedatacommand.h"
#include "emptydatacommand.h"
#include "insertdatacommand.h"
#include "nametables.h"
#include "pastedatacommand.h"
#include "pastesectiondatacommand.h"
#include "openfile.h"
#include "pointresults.h"
#include "pointview.h"
#include "sectionevaluation.h"
#include "settings.h"
#include "undocmdhelper.h"

#include <QUndoStack>

#include <algorithm>

namespace {

constexpr double millimetresPerMetre = 1000.0;

} // namespace

PointListEditing::PointListEditing(const EditingParts &parts, QObject *parent)
    : QObject(parent)
    , m_header(parts.header)
    , m_view(parts.activeView)
    , m_undoStack(parts.undoStack)
    , m_undoHelper(parts.undoHelper)
{
}

OpenFile *PointListEditing::activeFile() const
{
    return m_view->openFile();
}

PointLists PointListEditing::activePointLists() const
{
    const OpenFile *file = activeFile();
    return PointLists{file->points(), file->groups()};
}

void PointListEditing::setActivePointLists(const PointLists &lists)
{
    OpenFile *file = activeFile();
    file->setGroups(lists.groups);
    file->setPoints(lists.points);
}

qint64 PointListEditing::activeFocus() const
{
    return m_view->focusWaveIndex();
}

// Both rows are preset because selectedRange leaves them untouched without a selection; old values
// of the caller could otherwise pass for a selected range.
bool PointListEditing::selectedRows(int *top, int *bottom) const
{
    *top = NO_VALUE;
    *bottom = NO_VALUE;
    m_view->selectedRange(top, bottom);
    return isRowRangeInside(activePointLists(), *top, *bottom);
}

// The buffer is emptied as soon as it is read, so a paste that is refused afterwards uses up the
// copy too.
ClipboardInfo PointListEditing::takeClipboard()
{
    const ClipboardInfo copied = m_clipboardInfo;
    setClipboard(ClipboardInfo());
    return copied;
}

// A row copy whose rows are still in the open list.
void PointListEditing::setClipboard(const ClipboardInfo &copied)
{
    // The buffer is stored before the signal goes out, since hasCopiedRows reads the member.
    m_clipboardInfo = copied;
    emit copyBufferChanged(hasCopiedRows());
}

bool PointListEditing::hasCopiedRows() const
{
    return !m_clipboardInfo.isWholeSection && m_clipboardInfo.sectionIndex != NO_VALUE;
}

// The rows are checked against the list as it is now, not as it was when they were copied: rows
// 8..10 no longer count once the list has shrunk to nine points.
bool PointListEditing::isCopiedRowRange(const ClipboardInfo &copied) const
{
    return !copied.isWholeSection && copied.sectionIndex != NO_VALUE
           && isRowRangeInside(activePointLists(), copied.topRow, copied.bottomRow);
}

int PointListEditing::pointSpacing() const
{
    return sampleStepFromCode(m_header->sampleStep());
}

void PointListEditing::evaluate(const EvaluationStep &step)
{
    // Any kind other than SingleHole is evaluated in cross-hole mode.
    const SectionEvaluation::Mode mode = activeFile()->kind() == FileKind::SingleHole
                                             ? SectionEvaluation::SingleHoleMode
                                             : SectionEvaluation::CrossHoleMode;
    // These lists stay as they were during the step and serve as the reference for the comparison
    // below.
    const PointLists lists = activePointLists();
    SectionEvaluation evaluation(m_header.data(), lists.points, lists.groups, mode, isManualAssistEnabled());
    step(&evaluation);
    // The lists hold shared pointers, so a difference means that a record was replaced by a copy.
    // Records changed in place leave the lists equal, and the file then keeps its own.
    if (evaluation.points() != lists.points || evaluation.groups() != lists.groups)
        setActivePointLists(PointLists{evaluation.points(), evaluation.groups()});
    activeFile()->tellModified();
}

void PointListEditing::evaluateSection(int section)
{
    const int standard = m_header->checkStandard();
    // Only values that follow from the picks and waves are computed again here; first arrivals and
    // main frequencies are left as they are.
    evaluate([section, standard](SectionEvaluation *evaluation) {
        evaluation->calcSectionPsd(section, false);
        evaluation->calcSectionCriticalValues(section, standard, false);
    });
}

void PointListEditing::detachRecords(int first, int last)
{
    activeFile()->detachHeldRecords(first, last);
}

void PointListEditing::forgetUndoHistory()
{
    m_undoStack->clear();
}

// The instrument records the depths of the points; the header's start depth,
// end depth and pile length are taken from them.
void PointListEditing::checkDepthConsistency()
{
    const OpenFile *file = activeFile();
    const QList<WaveGroupPtr> groups = file->groups();
    if (groups.isEmpty() || file->isEmpty())
        return;
    // Groups hold millimetres and the header metres, so 12500 becomes 12.5. The first group gives
    // the end depth, the last one the detected depth and the pile length.
    const float first = float(groups.first()->depth / millimetresPerMetre);
    const float last = float(groups.last()->depth / millimetresPerMetre);
    auto align = [this](float stored, float measured, void (FileHeader::*set)(float), const char *logText) {
        // qFuzzyCompare measures the difference relative to the smaller value, so close to 0 even
        // a tiny one would count. Adding 1 to both sides avoids that for depths at the zero point.
        if (qFuzzyCompare(double(stored) + 1.0, double(measured) + 1.0))
            return;
        qDebug("%s ... %f, %f", logText, double(stored), double(measured));
        (m_header.data()->*set)(measured);
        // The header is marked only when a value really moves, so a file with matching depths
        // gains no change mark here.
        activeFile()->markHeaderChanged();
    };
    align(m_header->detectDepth(), last, &FileHeader::setDetectDepth, "初始深度不一致，以实际测量为准 d0, d1");
    align(m_header->endDepth(), first, &FileHeader::setEndDepth, "结束深度不一致，以实际测量为准 d0, d1");
    align(m_header->pileLength(), last, &FileHeader::setPileLength, "桩长不一致，以实际测量为准 d0, d1");
}

void PointListEditing::runListEdit(int section, bool checkDepth, const ListEdit &edit,
                                   const ListCommandMaker &makeCommand, qint64 focusAfterEdit)
{
    // The edit gets its own copy of the lists, while the record keeps the lists as they were.
    PointLists working = activePointLists();
    const auto record = ModifiedDataRecordPtr::create();
    record->setBefore(working);
    record->setHeader(m_header);
    // The statistics are taken before evaluateSection, which works on the same header and can
    // change them.
    record->setStatisticsBefore(SectionStatistics::of(*m_header));
    edit(&working);
    // The file must have the new lists before the evaluation, the depth check and the focus
    // change, because these read the file and not the local copy.
    setActivePointLists(working);
    evaluateSection(section);
    if (checkDepth)
        checkDepthConsistency();
    if (focusAfterEdit != NoFocus)
        m_view->setFocusWaveIndex(focusAfterEdit);
    m_view->updateWaveWidget(false);
    // The after state is read back from the file instead of from the working copy, since the
    // evaluation may have put copied records into the file's lists.
    record->setAfter(activePointLists());
    record->setStatisticsAfter(SectionStatistics::of(*m_header));
    record->setFile(activeFile());
    // The command is made last, when the record is complete and the header has its final values.
    // Pushing it runs its redo at once, although the edit is already applied.
    m_undoStack->push(makeCommand(record, m_undoHelper));
}

// A copy notes rows of the focused section; without a selected or current
// row nothing is noted and the buffer keeps what it held.
void PointListEditing::copyRows()
{
    qDebug("复制数据");
    int topRow = NO_VALUE;
    int bottomRow = NO_VALUE;
    m_view->selectedRange(&topRow, &bottomRow);
    if (topRow < 0 || bottomRow < 0) {
        qDebug("复制数据: 没有选中的测点, 不复制");
        return;
    }
    ClipboardInfo copied;
    // The section is noted with the rows because pasteRows and insertCopiedPoints accept the copy
    // only while the same section has the focus.
    copied.sectionIndex = focusSection(activeFocus());
    copied.topRow = topRow;
    copied.bottomRow = bottomRow;
    setClipboard(copied);
    qDebug("用户复制操作: section, topRow, bottomRow ... %d, %d, %d", m_clipboardInfo.sectionIndex, topRow, bottomRow);
}

void PointListEditing::copySection()
{
    qDebug("全剖面复制");
    ClipboardInfo copied;
    copied.sectionIndex = focusSection(activeFocus());
    // With this flag hasCopiedRows and isCopiedRowRange are false, so row pastes and inserts
    // refuse the copy and only pasteSection takes it.
    copied.isWholeSection = true;
    setClipboard(copied);
}

void PointListEditing::pasteCopiedRows(int section, const ClipboardInfo &copied, int dstTop, int dstBottom)
{
    qDebug("粘贴 srcTop, srcBottom, dstTop, dstBottom ... %d, %d, %d, %d", copied.topRow, copied.bottomRow, dstTop,
           dstBottom);
    // The member holds the direction of the last insertCopiedPoints; it is MoveUp at the start and
    // again after changeDetectDepth has appended points. The lambda gets values, so the edit does
    // not read members.
    const int direction = m_insertDirection;
    const int spacing = pointSpacing();
    // Rows pasted beyond the destination are inserted and move the depths of
    // every section.
    const bool inserts = copied.bottomRow - copied.topRow > dstBottom - dstTop;
    // Rows 3..6 pasted onto 10..11 give 3 > 1, so points are inserted and every section is
    // evaluated. Pasted onto 10..13 they give 3 > 3, which is false, and only the given section
    // is.
    runListEdit(
        inserts ? AllSections : section, true,
        [=](PointLists *lists) {
            ::pasteRows(lists, section, copied.topRow, copied.bottomRow, dstTop, dstBottom, direction, spacing);
        },
        [](const ModifiedDataRecordPtr &record, UndocmdHelper *helper) { return new PasteDataCommand(record, helper); });
}

void PointListEditing::pasteRows()
{
    qDebug("粘贴数据");
    const int section = focusSection(activeFocus());
    qDebug("curSection, m_clipboardInfo.sectionIndex ... %d, %d", section, m_clipboardInfo.sectionIndex);
    const ClipboardInfo copied = takeClipboard();
    int dstTop = NO_VALUE;
    int dstBottom = NO_VALUE;
    if (!isCopiedRowRange(copied) || copied.sectionIndex != section || !selectedRows(&dstTop, &dstBottom)) {
        qDebug("无效粘贴 1！");
        return;
    }
    // Pasting rows onto themselves would change nothing but still leave an undo step.
    if (dstTop == copied.topRow && dstBottom == copied.bottomRow) {
        qDebug("无效粘贴 2！");
        return;
    }
    pasteCopiedRows(section, copied, dstTop, dstBottom);
}

void PointListEditing::pasteChannel(int channel, const char *notSingleHoleLog)
{
    // The kind is checked before the buffer is taken, so a call on another kind of file keeps the
    // copy.
    if (activeFile()->kind() != FileKind::SingleHole) {
        qDebug("%s", notSingleHoleLog);
        return;
    }
    const ClipboardInfo copied = takeClipboard();
    int dstTop = NO_VALUE;
    int dstBottom = NO_VALUE;
    auto refuse = [this](int code) {
        emit notice(tr("提示"), tr("无效粘贴，错误代码 %1!").arg(code));
    };
    // Unlike pasteRows, this does not compare the section of the copy with the focused one;
    // channel alone decides where the rows go. Code 1 stands for no usable copy or selection, code
    // 2 for a copy onto itself.
    if (!isCopiedRowRange(copied) || !selectedRows(&dstTop, &dstBottom))
        return refuse(1);
    if (dstTop == copied.topRow && dstBottom == copied.bottomRow)
        return refuse(2);
    pasteCopiedRows(channel, copied, dstTop, dstBottom);
}

void PointListEditing::pasteSection()
{
    qDebug("全剖面粘贴");
    const int section = focusSection(activeFocus());
    qDebug("curSection, m_clipboardInfo.sectionIndex ... %d, %d", section, m_clipboardInfo.sectionIndex);
    const ClipboardInfo copied = takeClipboard();
    const int source = copied.sectionIndex;
    // A row copy is refused here, as is a section pasted onto itself. The bounds keep an unset or
    // too large section index away from the lists and the header.
    if (!copied.isWholeSection || source == section || source < 0 || source >= MAX_SECTIONS
        || activePointLists().count() == 0) {
        qDebug("无效粘贴！");
        return;
    }
    // The header is copied by value because the edit gets a pointer to the live one. The command
    // maker runs after the edit and so finds the new values in m_header; it runs before
    // runListEdit returns, which keeps the captured reference valid.
    const FileHeader headerBefore = *m_header;
    runListEdit(
        section, false,
        [this, source, section](PointLists *lists) { ::pasteSection(lists, m_header.data(), source, section); },
        [this, &headerBefore](const ModifiedDataRecordPtr &record, UndocmdHelper *helper) {
            return new PasteSectionDataCommand(record, helper, m_header, headerBefore, *m_header);
        });
}

void PointListEditing::insertCopiedPoints(int direction)
{
    const int section = focusSection(activeFocus());
    const ClipboardInfo copied = takeClipboard();
    int top = NO_VALUE;
    int bottom = NO_VALUE;
    if (!isCopiedRowRange(copied) || copied.sectionIndex != section || !selectedRows(&top, &bottom)) {
        qDebug("无效粘贴！");
        return;
    }
    // The direction is kept for later row pastes that have to insert points.
    m_insertDirection = direction;
    const int spacing = pointSpacing();
    // Both rows belong to the range, so rows 3..6 make 4 points.
    const int count = copied.bottomRow - copied.topRow + 1;
    runListEdit(
        AllSections, true,
        [=](PointLists *lists) { insertPoints(lists, copied.topRow, bottom, count, direction, spacing); },
        [direction](const ModifiedDataRecordPtr &record, UndocmdHelper *helper) {
            return new InsertDataCommand(direction, record, helper);
        });
}

// Deletes the selected rows from the list that all sections share, so every section is evaluated.
// After deleting rows 5..7 the focus goes to 4; after rows 0..2 it goes to 0, because -1 is raised
// to 0.
void PointListEditing::deleteSelectedPoints(int direction)
{
    const int section = focusSection(activeFocus());
    // The buffer holds row numbers, which would name other points after the deletion. It is
    // emptied even when the deletion is refused below.
    setClipboard(ClipboardInfo());
    int top = NO_VALUE;
    int bottom = NO_VALUE;
    if (!selectedRows(&top, &bottom)) {
        qDebug("删除测点: 没有选中的测点");
        return;
    }
    // A file without points could be neither shown nor saved.
    if (bottom - top + 1 == activePointLists().count()) {
        emit notice(tr("提示"), tr("不能删除全部测点，至少保留一个测点。"));
        return;
    }
    m_deleteDirection = direction;
    const int spacing = pointSpacing();
    // The point before the deleted ones keeps the focus; the first point when
    // the list lost its first points.
    runListEdit(
        AllSections, true, [=](PointLists *lists) { deletePoints(lists, top, bottom - top + 1, direction, spacing); },
        [direction](const ModifiedDataRecordPtr &record, UndocmdHelper *helper) {
            return new DeleteDataCommand(direction, record, helper);
        },
        focusIndexOf(section, std::max(top - 1, 0)));
}

// Clears the waves of the selected rows in every section. Unlike deletion it accepts the whole
// list, since the points remain, and for the same reason the header depths are not checked.
void PointListEditing::clearSelectedPoints()
{
    qDebug("清空测点波形!");
    setClipboard(ClipboardInfo());
    int top = NO_VALUE;
    int bottom = NO_VALUE;
    if (!selectedRows(&top, &bottom)) {
        qDebug("清空测点波形: 没有选中的测点");
        return;
    }
    runListEdit(
        AllSections, false, [=](PointLists *lists) { clearPointWaves(lists, top, bottom - top + 1); },
        [](const ModifiedDataRecordPtr &record, UndocmdHelper *helper) { return new EmptyDataCommand(record, helper); });
}

DetectDepthRange PointListEditing::detectDepthRange() const
{
    const OpenFile *file = activeFile();
    // The range is counted from the depth of the last group; a null group counts as depth 0.
    const WaveGroupPtr &last = file->groupAt(file->groupCount() - 1);
    return ::detectDepthRange(file->pointCount(), last ? last->depth : 0, pointSpacing());
}

bool PointListEditing::changeDetectDepth(int dataNum)
{
    qDebug("onDetectDepthChanged: 检测深度改变 dataNum ... %d", dataNum);
    if (activeFile()->groupCount() == 0)
        return false;
    const DetectDepthRange range = detectDepthRange();
    // A refused change returns before the undo history is cleared, so the earlier steps can still
    // be undone.
    if (!range.contains(dataNum)) {
        refuseDetectDepth(range);
        return false;
    }
    forgetUndoHistory();
    activeFile()->markHeaderChanged();
    const qint64 focus = activeFocus();
    const int section = focusSection(focus);
    PointLists lists = activePointLists();
    const int count = lists.count();
    if (dataNum <= 0) {
        // With 50 points and dataNum -3, the deletion starts at 47 and takes 3 points. A dataNum
        // of 0 also comes here and deletes none.
        deletePoints(&lists, count + dataNum, -dataNum, MoveUp, range.spacingMm);
    } else {
        m_insertDirection = MoveDown;
        // With 50 points and dataNum 3, the copies are taken from row 47 onwards and placed at 50,
        // the end of the list.
        insertPoints(&lists, count - dataNum, count, dataNum, MoveDown, range.spacingMm);
        m_insertDirection = MoveUp;
    }
    setActivePointLists(lists);
    evaluateSection(section);
    checkDepthConsistency();
    // The focused point may have been deleted: with 47 points left, a focus on 49 moves to 46.
    // This must happen before the repaint.
    if (focusWaveIndex(focus) >= lists.count())
        m_view->setFocusWaveIndex(focusIndexOf(section, lists.count() - 1));
    m_view->updateWaveWidget(false);
    return true;
}

// The field or dialog that asked has already written the depth into the
// header: it goes back to the last point's, which the fields show again.
void PointListEditing::refuseDetectDepth(const DetectDepthRange &range)
{
    qDebug("onDetectDepthChanged: 测点不能随检测深度改变, 不改变");
    // The header is corrected first, because updateInfoWidget reloads the fields from it.
    m_header->setDetectDepth(float(range.lastDepthMm / millimetresPerMetre));
    m_view->updateInfoWidget();
    const QString shallowest = QString::number(range.shallowest(), 'f', 2);
    const QString deepest = QString::number(range.deepest(), 'f', 2);
    emit notice(tr("提示"), activeFile()->kind() == FileKind::SingleHole
                                ? tr("孔深应在 %1 m 至 %2 m 之间，测点未改变。").arg(shallowest, deepest)
                                : tr("检测深度应在 %1 m 至 %2 m 之间，测点未改变。").arg(shallowest, deepest));
}

// The restored points of the focused section are evaluated again, and list
// changes bring the header depths in line with the list.
void PointListEditing::afterUndoStep(UndoCommandType cmdType, bool bIsUp)
{
    OpenFile *file = activeFile();
    file->markStateRestored();
    const qint64 focus = m_view->focusWaveIndex();
    const int section = focusSection(focus);
    const bool markerMove = cmdType == UNDO_TIME_POS_MOVE || cmdType == UNDO_AMP_POS_MOVE;
    const int index = focusWaveIndex(focus);
    // A marker move touches one point, so only its results are computed directly. The checks keep
    // out a focus without a point and a section index beyond the header's calibration values.
    if (markerMove && file->pointAt(index) && section < MAX_SECTIONS) {
        // An undo state may hold this very record, and changing it in place would alter that
        // state. The point is fetched again afterwards, as detaching can put a copy in its place.
        detachRecords(index, index);
        updatePointResults(file->pointAt(index).data(), section, m_header->calibZero(section));
    }
    // A marker move leaves the waves, and so their main frequencies, as they are.
    if (!markerMove)
        evaluate([section](SectionEvaluation *evaluation) { return evaluation->calcSectionMainFreq(section, false); });
    evaluateSection(section);
    if (cmdType == UNDO_DELETE_UP || cmdType == UNDO_DELETE_DOWN) {
        m_deleteDirection = bIsUp ? MoveUp : MoveDown;
        keepFocusAfterDeletedEnd(section);
    }
    // This relies on the order of UndoCommandType: every value from UNDO_PASTE on is treated as a
    // list change. A new type must be placed on the right side of it.
    if (cmdType >= UNDO_PASTE)
        checkDepthConsistency();
    m_view->updateWaveWidget(false);
}

// When the deleted rows ran to the end of the list the focus goes to the new
// last point of the section.
void PointListEditing::keepFocusAfterDeletedEnd(int section)
{
    int top = NO_VALUE;
    int bottom = NO_VALUE;
    m_view->selectedRange(&top, &bottom);
    const int last = activePointLists().count() - 1;
    // If rows 8..9 are still selected and 8 points remain, last is 7 and the focus moves there; a
    // selection of 3..4 leaves the focus alone. An empty list gives -1 and is skipped.
    if (last >= 0 && bottom >= last)
        m_view->setFocusWaveIndex(focusIndexOf(section, last));
}
