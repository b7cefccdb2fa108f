/*
 * Runs evaluation steps on the active page's file and turns an automatic interpretation into one
 * undo command. The evaluating methods hold no results themselves: they wrap a SectionEvaluation
 * call in a lambda for PointListEditing::evaluate, which builds the evaluation, puts replaced
 * records back into the file and reports the marks. An interpretation captures header and points
 * first, runs its steps, repaints, captures again and pushes both states. A new standard or
 * threshold must already be in the shared header when its handler is called.
 */
#include "pointevaluation.h"

#include "focusindex.h"
#include "interpretationcommand.h"
#include "openfile.h"
#include "pointlistediting.h"
#include "pointview.h"
#include "sectionevaluation.h"

#include <QUndoStack>

namespace {

// ASTM D6760-14.
constexpr int astmStandard = 17;

} // namespace

PointEvaluation::PointEvaluation(const EditingParts &parts, PointListEditing *lists, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_lists(lists)
{
}

void PointEvaluation::calcSectionFirstArrival(int section, bool keepFlags)
{
    m_lists->evaluate(
        [=](SectionEvaluation *evaluation) { return evaluation->calcSectionFirstArrival(section, keepFlags); });
}

void PointEvaluation::calcSectionMainFreq(int section, bool keepFlags)
{
    m_lists->evaluate([=](SectionEvaluation *evaluation) { return evaluation->calcSectionMainFreq(section, keepFlags); });
}

void PointEvaluation::calcSectionPsd(int section, bool keepFlags)
{
    m_lists->evaluate([=](SectionEvaluation *evaluation) { return evaluation->calcSectionPsd(section, keepFlags); });
}

void PointEvaluation::calcSectionCriticalValues(int section, int standard, bool keepFlags)
{
    m_lists->evaluate([=](SectionEvaluation *evaluation) {
        return evaluation->calcSectionCriticalValues(section, standard, keepFlags);
    });
}

void PointEvaluation::calcAllProfileParams(bool keepFlags)
{
    m_lists->evaluate([=](SectionEvaluation *evaluation) { return evaluation->calcAllProfileParams(keepFlags); });
}

void PointEvaluation::modifiedFileVersion2Newest()
{
    m_lists->evaluate([](SectionEvaluation *evaluation) { return evaluation->modifiedFileVersion2Newest(); });
}

void PointEvaluation::markEmptySections()
{
    m_lists->evaluate([](SectionEvaluation *evaluation) { return evaluation->markEmptySections(); });
}

void PointEvaluation::recalibrateSection(int section)
{
    const int standard = m_parts.header->checkStandard();
    // All three steps share one evaluation, so the lists go back to the file once and the marks
    // are reported once. The first arrival step is left out because it would replace the picks.
    m_lists->evaluate([section, standard](SectionEvaluation *evaluation) {
        evaluation->calcSectionResults(section, false);
        evaluation->calcSectionPsd(section, false);
        evaluation->calcSectionCriticalValues(section, standard, false);
    });
}

// Reports after ASTM D6760-14 carry no data table.
void PointEvaluation::standardChanged()
{
    const int standard = m_parts.header->checkStandard();
    m_lists->forgetUndoHistory();
    calcSectionCriticalValues(-1, standard, false);
    m_parts.crossHoleView->updateWaveWidget(false);
    m_parts.header->setPrintDataTable(standard == astmStandard ? 0 : 1);
}

void PointEvaluation::thresholdChanged()
{
    OpenFile *file = m_parts.activeView->openFile();
    // The mark is set before the interpretation, which returns early for an empty file; the
    // changed threshold still counts as a header change then.
    file->markHeaderChanged();
    if (file->kind() == FileKind::SingleHole)
        interpretAllSections();
    else
        interpretSection();
}

void PointEvaluation::interpretSection()
{
    // The strength page has no sections; its edits have no undo.
    PointView *view = m_parts.activeView;
    if (view->openFile()->kind() == FileKind::Strength || view->openFile()->isEmpty())
        return;
    // This must come before the first step, or undo would bring back values that are already new.
    const InterpretationStatePtr before = beginInterpretation();
    const int s = focusSection(view->focusWaveIndex());
    // Each call builds its own evaluation from the lists of the file, so a later step works on the
    // records that the earlier one put back.
    calcSectionFirstArrival(s, false);
    calcSectionMainFreq(s, false);
    calcSectionPsd(s, false);
    calcSectionCriticalValues(s, m_parts.header->checkStandard(), false);
    view->updateWaveWidget(false);
    pushInterpretation(before);
}

void PointEvaluation::interpretAllSections()
{
    if (m_parts.activeView->openFile()->isEmpty())
        return;
    const InterpretationStatePtr before = beginInterpretation();
    calcAllProfileParams(false);
    m_parts.activeView->updateWaveWidget(false);
    pushInterpretation(before);
}

// The interpretation shares the records of its state before; the evaluation
// copies each one it changes, so that state stays as it was.
InterpretationStatePtr PointEvaluation::beginInterpretation() const
{
    return captureInterpretationState(m_parts.header, m_parts.activeView->openFile()->points());
}

void PointEvaluation::pushInterpretation(const InterpretationStatePtr &before)
{
    OpenFile *file = m_parts.activeView->openFile();
    // The state after the interpretation comes second and the state before it third. The after
    // state is read here, when all steps have put their records into the file.
    const InterpretationRecordPtr record(
        new InterpretationRecord{file, captureInterpretationState(m_parts.header, file->points()), before});
    // QUndoStack owns the command from here on and runs its redo at once, over a file that already
    // holds the after state.
    m_parts.undoStack->push(new InterpretationCommand(record, m_parts.undoHelper));
}
