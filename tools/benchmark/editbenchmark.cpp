/*
 * Drives the main window through picks, pastes, clears, an interpretation and undo by calling its
 * slots, and prints times and resident memory. run() opens the window and sets the page and table
 * pointers, which the helpers use without checking, so it has to do that first. The timed edits
 * come before the memory readings. From there each reading builds on the edits before it, so the
 * steps cannot change places without changing what the figures mean.
 */
#include "editbenchmark.h"

#include "benchmarkclock.h"

#include "datatablewidget.h"
#include "focusindex.h"
#include "heldrecords.h"
#include "mainwindow.h"
#include "sectionevaluation.h"
#include "settings.h"
#include "showhvrwavedatawidget.h"
#include "viewstate.h"

#include <QFile>
#include <QTableWidgetSelectionRange>
#include <QUndoStack>

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int PickedSection = 2;
constexpr int PickedPoint = 1000;
constexpr int CopiedTop = 100;
constexpr int PastedRows = 100;
constexpr int PasteTop = 1000;
constexpr int Edits = 10;
constexpr double BytesPerMegabyte = 1024.0 * 1024.0;
// Targets: growth after the pastes at most twice the bytes they changed plus
// this much, and a paste with its undo at most this many section evaluations.
constexpr double PasteGrowthAllowanceMegabytes = 10.0;
constexpr double PasteRatioTarget = 4.0;

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    // -1 marks a reading that could not be taken, as on a system without /proc.
    if (!statm.open(QIODevice::ReadOnly))
        return -1.0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm is the resident set in pages: 25600 pages of 4096 bytes make 100
    // MB.
    return fields.value(1).toLongLong() * double(sysconf(_SC_PAGESIZE)) / BytesPerMegabyte;
}

template <typename Record>
qint64 changedBytes(const QList<QSharedPointer<Record>> &before, const QList<QSharedPointer<Record>> &after)
{
    // Records are paired by index, which means something only while both lists have the same
    // length.
    if (before.size() != after.size())
        qFatal("a paste changed the point count");
    qint64 bytes = 0;
    for (int i = 0; i < before.size(); ++i) {
        // Counts a changed record whole, even if one field differs, and by sizeof, so memory that
        // a record might own outside itself is not included.
        if (!isSameRecord(*before.at(i), *after.at(i)))
            bytes += qint64(sizeof(Record));
    }
    return bytes;
}

} // namespace

EditBenchmark::EditBenchmark(const QString &fileName, const QString &workFolder)
    : m_fileName(fileName)
    , m_session(workFolder)
{
}

EditBenchmark::~EditBenchmark() = default;

void EditBenchmark::selectRows(int top, int bottom)
{
    // setRangeSelected() adds to the selection, so the old one has to go first.
    m_table->clearSelection();
    m_table->setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, 0), true);
}

void EditBenchmark::copyRows(int first)
{
    selectRows(CopiedTop, CopiedTop + PastedRows - 1);
    m_window->on_actionEditCopy_triggered();
    // The source rows had to be selected for the copy; this second selection is the target that
    // stays in place for pasteRows().
    selectRows(first, first + PastedRows - 1);
}

void EditBenchmark::pasteRows()
{
    m_window->on_actionEditPaste_triggered();
}

qint64 EditBenchmark::pasteChangingBytes()
{
    // These lists copy the shared pointers, not the records, and keep the old records alive for
    // the comparison. It works only as long as a paste puts new records into the page's lists: one
    // changed in place would be compared with itself and count as unchanged.
    const QList<WaveAnalyzeInfoPtr> points = *m_page->waveData();
    const QList<WaveGroupPtr> groups = *m_page->waveGroupList();
    pasteRows();
    return changedBytes(points, *m_page->waveData()) + changedBytes(groups, *m_page->waveGroupList());
}

double EditBenchmark::pickTime()
{
    m_page->setFocusWaveIndex(focusIndexOf(PickedSection, PickedPoint));
    const int automatic = m_page->waveDataAt(PickedPoint)->timePos[PickedSection];
    int step = 0;
    return BenchmarkClock::bestOfFive([this, automatic, &step] {
        // The five runs pick at +2, +4, +0, +2 and +4 from the position read before the first, so
        // no pick repeats the one before it and the offsets do not add up.
        m_window->onCustomFirstPoint(automatic + 2 * (++step % 3), NO_VALUE);
    });
}

double EditBenchmark::pasteWithUndoTime()
{
    // Copying and selecting go into the prepare step, which keeps them out of the time.
    const int countBefore = m_window->findChild<QUndoStack *>()->count();
    const double seconds = BenchmarkClock::bestOfFive([this] { copyRows(PasteTop); },
                                                      [this] {
                                                          pasteRows();
                                                          m_window->on_actionEditUndo_triggered();
                                                      });
    // count() includes commands that were undone, so a paste that reached the stack still shows
    // after its undo. If it has not grown, the time above measured no paste.
    if (m_window->findChild<QUndoStack *>()->count() <= countBefore)
        qFatal("the paste was refused");
    return seconds;
}

// The section evaluated again on copies of the page's records, as the window does it.
EditBenchmark::SectionTimes EditBenchmark::sectionEvaluationTimes()
{
    FileHeader header = **m_page->fileHeader();
    QList<WaveAnalyzeInfoPtr> points;
    QList<WaveGroupPtr> groups;
    // Copying the lists alone would share the page's records through their pointers; new records
    // keep the evaluation from changing what the later edits work on.
    for (int i = 0; i < m_page->waveCount(); ++i) {
        points << WaveAnalyzeInfoPtr(new WaveAnalyzeInfo(*m_page->waveDataAt(i)));
        groups << WaveGroupPtr(new WaveGroup(*m_page->waveGroupAt(i)));
    }
    SectionEvaluation evaluation(&header, points, groups, SectionEvaluation::CrossHoleMode, isManualAssistEnabled());
    const double whole = BenchmarkClock::bestOfFive([&evaluation, &header] {
        evaluation.calcSectionFirstArrival(PickedSection, false);
        evaluation.calcSectionMainFreq(PickedSection, false);
        evaluation.calcSectionPsd(PickedSection, false);
        evaluation.calcSectionCriticalValues(PickedSection, header.checkStandard(), false);
    });
    // Timed on the same records, after the whole evaluation has already run on them.
    const double mainFrequency =
        BenchmarkClock::bestOfFive([&evaluation] { evaluation.calcSectionMainFreq(PickedSection, false); });
    return {whole, mainFrequency};
}

void EditBenchmark::run()
{
    const double residentAtStart = residentMegabytes();
    m_window = m_session.open(m_fileName);
    m_page = m_window->findChild<ShowHvrWaveDataWidget *>();
    m_table = m_page->findChild<DataTableWidget *>();
    if (!m_table)
        qFatal("the window shows no data table");
    // Hands free heap memory back to the system, so that the reading shows what is still held and
    // not what the allocator kept from finished work.
    malloc_trim(0);
    const double residentOpen = residentMegabytes();

    const SectionTimes section = sectionEvaluationTimes();
    const double pick = pickTime();
    const double paste = pasteWithUndoTime();

    QUndoStack *undoStack = m_window->findChild<QUndoStack *>();
    // clear() deletes the commands without undoing them: the timed picks stay in the page, but
    // what their commands held is out of the baseline read next.
    undoStack->clear();
    malloc_trim(0);
    const double residentBeforeEdits = residentMegabytes();
    qint64 pastedBytes = 0;
    for (int edit = 0; edit < Edits; ++edit) {
        // Edits 0 to 4 paste onto rows 1000 to 1499, a hundred at a time, and edits 5 to 9 onto
        // the same rows again. The source rows are the same too, so a later paste may change
        // little; the bytes are therefore measured and not worked out from the row count.
        copyRows(PasteTop + (edit % 5) * PastedRows);
        pastedBytes += pasteChangingBytes();
    }
    malloc_trim(0);
    const double residentAfterPastes = residentMegabytes();
    const double pastedMegabytes = pastedBytes / BytesPerMegabyte;
    for (int edit = 0; edit < Edits; ++edit) {
        // Here the ranges do not repeat: edit 0 clears rows 1000 to 1099 and edit 9 rows 1900 to
        // 1999, so the table needs 2000 rows for all ten.
        selectRows(PasteTop + edit * PastedRows, PasteTop + edit * PastedRows + PastedRows - 1);
        m_window->on_actionEditClear_triggered();
    }
    malloc_trim(0);
    const double residentAfterClears = residentMegabytes();
    m_window->on_actionEditAllInterpretation_triggered();
    malloc_trim(0);
    const double residentAfterInterpretation = residentMegabytes();
    // The stack was emptied before the pastes, so this goes back to the state at that point and
    // not to the file as opened.
    while (undoStack->canUndo())
        undoStack->undo();
    malloc_trim(0);
    const double residentAfterUndo = residentMegabytes();
    undoStack->clear();
    malloc_trim(0);
    // The position is read anew for each pick, which goes one past where the point then stands.
    for (int edit = 0; edit < Edits; ++edit)
        m_window->onCustomFirstPoint(m_page->waveDataAt(PickedPoint)->timePos[PickedSection] + 1, NO_VALUE);
    const double residentAfterPicks = residentMegabytes();

    std::printf("edits: points: %d, sections: %d\n", m_page->waveCount(), (*m_page->fileHeader())->sectionCount());
    std::printf("edits: one section evaluated from scratch: %.2f ms\n", section.evaluation * 1e3);
    std::printf("edits: main frequencies of one section: %.2f ms\n", section.mainFrequency * 1e3);
    std::printf("edits: manual pick with recomputation: %.2f ms\n", pick * 1e3);
    // The targets are only printed: missing one does not stop the run or change its result.
    std::printf("edits: pick ratio to one section: %.3f (target <= 0.1)\n", pick / section.evaluation);
    std::printf("edits: paste of %d points with its undo: %.2f ms\n", PastedRows, paste * 1e3);
    std::printf("edits: paste ratio to one section: %.3f (target <= %.0f)\n", paste / section.evaluation,
                PasteRatioTarget);
    std::printf("edits: resident before opening: %.0f MB\n", residentAtStart);
    std::printf("edits: resident after opening: %.0f MB\n", residentOpen);
    std::printf("edits: resident after %d pastes: %.0f MB (%.0f MB more)\n", Edits, residentAfterPastes,
                residentAfterPastes - residentBeforeEdits);
    // The growth to hold against this target is the bracketed figure of the line before. With 3.0
    // MB changed the target is 2 * 3.0 + 10.0 = 16.0 MB.
    std::printf("edits: records the pastes really changed: %.1f MB (growth target <= %.1f MB)\n", pastedMegabytes,
                2.0 * pastedMegabytes + PasteGrowthAllowanceMegabytes);
    std::printf("edits: resident after %d clears: %.0f MB\n", Edits, residentAfterClears);
    std::printf("edits: resident after the interpretation of all sections: %.0f MB\n", residentAfterInterpretation);
    std::printf("edits: resident after undoing all of them: %.0f MB\n", residentAfterUndo);
    std::printf("edits: resident after %d picks: %.0f MB\n", Edits, residentAfterPicks);
}
