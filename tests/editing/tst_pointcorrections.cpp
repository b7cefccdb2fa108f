/*
 * Makes edits the way the dialogs do, mostly by writing new values into the header and then
 * calling the controller, and checks what follows in the points, the header's change mark, the
 * counters of the views and the undo stack. Before each data row init builds a cross-hole file of
 * eight points and opens a single-hole copy on the same header. The last test sends each kind of
 * Edit through apply and uses fileState to see whether undo or redo disturbs the result.
 */
#include "pointcorrections.h"
#include "listview.h"

#include "focusindex.h"
#include "manualpicks.h"
#include "nametables.h"
#include "pointevaluation.h"
#include "pointlistediting.h"
#include "recordbytes.h"
#include "undocmdhelper.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

namespace {

constexpr int PointCount = 8;
constexpr double millimetresPerMetre = 1000.0;
// Has to lie inside the generated points, and between the two ends that apply sets for the tube
// inclination, 1 and 6.
constexpr int PickedPoint = 4;
constexpr int PickedSection = 1;

// The edits without an undo step of their own that change point records or
// section statistics.
enum class Edit { HoleDistance, Filter, TimeShift, Inclination, ZeroCalibration, DetectDepth, Standard };

} // namespace

// What the information dialogs' answers change in an open cross-hole file,
// on views of the test's own: the detected depth, the zero calibrations and
// the header fields of the page of the file's kind.
class TestPointCorrections : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void detectedDepthMovesByWholeSpacings_data();
    void detectedDepthMovesByWholeSpacings();
    void depthThePointsCannotFollowLeavesTheOtherEdits_data();
    void depthThePointsCannotFollowLeavesTheOtherEdits();
    void changedZeroCalibrationsAloneAreEvaluated_data();
    void changedZeroCalibrationsAloneAreEvaluated();
    void headerEditsReloadThePageOfTheirKind_data();
    void headerEditsReloadThePageOfTheirKind();
    void undoNeverTakesBackALaterEdit_data();
    void undoNeverTakesBackALaterEdit();

private:
    QList<float> sectionTimes(int section) const;
    void apply(Edit edit);
    // Every record without its change mark, and the header's statistics.
    QByteArray fileState() const;

    FileHeaderPtr m_header;
    ListView m_view;
    ListView m_singleHoleView;
    QUndoStack m_undoStack;
    UndocmdHelper m_helper;
    std::unique_ptr<PointListEditing> m_editing;
    std::unique_ptr<PointEvaluation> m_evaluation;
    std::unique_ptr<PointCorrections> m_corrections;
    std::unique_ptr<ManualPicks> m_picks;
};

// Lets Edit be stored in a QVariant, which the test data column needs. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Edit)

void TestPointCorrections::init()
{
    m_undoStack.clear();
    m_header = m_view.openGenerated(PointCount);
    // Change mark and counters are reset once the file is built, so that the tests see the effect
    // of the edit alone. The views are members of the test object and would otherwise carry their
    // counts from row to row.
    m_header->setHeaderChanged(0);
    m_view.infoReloads = 0;
    m_view.repaints = 0;
    // Has to follow openGenerated, whose new file is the source of the copy.
    m_singleHoleView.openCopy(*m_view.file, FileKind::SingleHole);
    m_singleHoleView.infoReloads = 0;
    // Each kind of file has a view of its own here, so a test can tell which page was reloaded.
    const EditingParts parts{m_header, &m_view, &m_view, &m_singleHoleView, &m_undoStack, &m_helper};
    m_editing = std::make_unique<PointListEditing>(parts);
    m_evaluation = std::make_unique<PointEvaluation>(parts, m_editing.get());
    m_corrections = std::make_unique<PointCorrections>(parts, m_editing.get(), m_evaluation.get());
    m_picks = std::make_unique<ManualPicks>(parts, m_editing.get(), m_evaluation.get());
    connect(&m_helper, &UndocmdHelper::sigUpdateWiget, m_editing.get(), &PointListEditing::afterUndoStep);
}

// Returns the values themselves, so a list taken before an edit still holds the old times
// afterwards.
QList<float> TestPointCorrections::sectionTimes(int section) const
{
    QList<float> times;
    for (const WaveAnalyzeInfoPtr &point : m_view.file->points())
        times.append(point->sectionResult[section][QuantityTime]);
    return times;
}

void TestPointCorrections::detectedDepthMovesByWholeSpacings_data()
{
    QTest::addColumn<double>("spacings"); // from the last point to the typed depth
    QTest::addColumn<int>("pointsAdded");
    // Only whole spacings count: 2.5 spacings deeper turn eight points into ten, 0.5 leaves eight,
    // and one spacing shallower leaves seven.
    QTest::newRow("deeper, part of a spacing dropped") << 2.5 << 2;
    QTest::newRow("less than a spacing") << 0.5 << 0;
    QTest::newRow("shallower") << -1.0 << -1;
}

void TestPointCorrections::detectedDepthMovesByWholeSpacings()
{
    QFETCH(double, spacings);
    QFETCH(int, pointsAdded);
    const int spacing = sampleStepFromCode(m_header->sampleStep());
    // With a spacing of zero the typed depth would equal the last point's in every row.
    QVERIFY(spacing > 0);
    const qint32 lastDepth = m_view.file->pointAt(PointCount - 1)->depth;
    // Points store their depth in millimetres, the header in metres. With a spacing of 100, for
    // example, 2.5 spacings put the typed depth 250 mm below the last point.
    m_header->setDetectDepth(float((lastDepth + spacings * spacing) / millimetresPerMetre));
    QSignalSpy fileChanged(m_view.file.get(), &OpenFile::modifiedChanged);

    m_corrections->crossHoleDepthEdited();

    QCOMPARE(m_view.file->pointCount(), PointCount + pointsAdded);
    // The header counts as changed even where no point is added or removed, since the depth itself
    // was edited.
    QCOMPARE(m_header->headerChanged(), quint8(1));
    QVERIFY(!fileChanged.isEmpty());
}

void TestPointCorrections::depthThePointsCannotFollowLeavesTheOtherEdits_data()
{
    QTest::addColumn<int>("paramBits");
    QTest::newRow("the depth alone") << PointCorrections::SingleHoleDepthBit;
    // The project name, typed in the same dialog.
    QTest::newRow("the depth and a text") << (PointCorrections::SingleHoleDepthBit | 0x01);
}

// A single-hole dialog asked for a depth one spacing deeper than copies of
// every point reach: the points and the depth stay, what else was typed is
// a header edit like any other.
void TestPointCorrections::depthThePointsCannotFollowLeavesTheOtherEdits()
{
    QFETCH(int, paramBits);
    const int spacing = sampleStepFromCode(m_header->sampleStep());
    const qint32 lastDepth = m_view.file->pointAt(PointCount - 1)->depth;
    // Copies of the eight points reach eight spacings deeper; nine are asked for.
    m_header->setDetectDepth(float((lastDepth + (PointCount + 1) * spacing) / millimetresPerMetre));

    m_corrections->singleHoleProjectEdited(paramBits);

    // A refused depth is no edit: alone it sets no change mark and reloads no page, while a
    // further bit does both.
    const bool otherEdits = paramBits != PointCorrections::SingleHoleDepthBit;
    QCOMPARE(m_view.file->pointCount(), PointCount);
    // The header goes back to the depth of the last point, so that it agrees with the points
    // again.
    QCOMPARE(m_header->detectDepth(), float(lastDepth / millimetresPerMetre));
    QCOMPARE(m_header->headerChanged(), quint8(otherEdits ? 1 : 0));
    QCOMPARE(m_singleHoleView.infoReloads, otherEdits ? 1 : 0);
}

void TestPointCorrections::changedZeroCalibrationsAloneAreEvaluated_data()
{
    QTest::addColumn<int>("changedSection"); // -1: none
    QTest::newRow("none changed") << -1;
    QTest::newRow("second section") << 1;
}

void TestPointCorrections::changedZeroCalibrationsAloneAreEvaluated()
{
    QFETCH(int, changedSection);
    // Taken before the header is altered: the controller finds the changed sections by comparing
    // these values with the header's present ones.
    const PointCorrections::ZeroCalibrations before = PointCorrections::zeroCalibrations(*m_header);
    const QList<float> firstTimes = sectionTimes(0);
    const QList<float> secondTimes = sectionTimes(1);
    if (changedSection >= 0)
        m_header->setCalibZero(changedSection, m_header->calibZero(changedSection) + 50);
    // Created after the header is set, so it records only what the controller causes.
    QSignalSpy fileChanged(m_view.file.get(), &OpenFile::modifiedChanged);

    m_corrections->zeroCalibrationsEdited(before);

    const bool changed = changedSection >= 0;
    QCOMPARE(m_header->headerChanged(), quint8(changed ? 1 : 0));
    // An unchanged set of calibrations must have no effect at all: no mark, no signal, no repaint.
    QCOMPARE(fileChanged.isEmpty(), !changed);
    QCOMPARE(m_view.repaints, changed ? 1 : 0);
    // The first section keeps its times in both rows, which shows that a change in the second is
    // not spread to its neighbour.
    QCOMPARE(sectionTimes(0), firstTimes);
    QCOMPARE(sectionTimes(1) != secondTimes, changed);
}

void TestPointCorrections::headerEditsReloadThePageOfTheirKind_data()
{
    QTest::addColumn<bool>("singleHole");
    QTest::newRow("cross-hole") << false;
    QTest::newRow("single-hole") << true;
}

void TestPointCorrections::headerEditsReloadThePageOfTheirKind()
{
    QFETCH(bool, singleHole);
    const ListView &edited = singleHole ? m_singleHoleView : m_view;
    QSignalSpy fileChanged(edited.file.get(), &OpenFile::modifiedChanged);

    // No bit is set, so the depth is left out and the call is a plain header edit, the counterpart
    // of crossHoleHeaderEdited.
    if (singleHole)
        m_corrections->singleHoleProjectEdited(0);
    else
        m_corrections->crossHoleHeaderEdited();

    // Both views hold the same header, yet only the page of the edited kind is reloaded.
    QCOMPARE(m_singleHoleView.infoReloads, singleHole ? 1 : 0);
    QCOMPARE(m_view.infoReloads, singleHole ? 0 : 1);
    QCOMPARE(m_header->headerChanged(), quint8(1));
    QCOMPARE(fileChanged.count(), 1);
}

// Carries out one edit on the picked section or, for the depth and the standard, on the whole
// file. Most cases change the header first and then call the controller, which works from the
// header; the filter and the time shift pass their values as arguments. Every case has to alter
// fileState, or the calling test fails before it reaches undo.
void TestPointCorrections::apply(Edit edit)
{
    const int s = PickedSection;
    switch (edit) {
    case Edit::HoleDistance:
        m_header->setHoleDistance(s, m_header->holeDistance(s) + 50);
        m_corrections->holeDistancesChanged();
        break;
    case Edit::Filter:
        m_corrections->filterWaves({true, true, 80000, 20000, 100});
        break;
    case Edit::TimeShift: {
        float times[MAX_SECTIONS];
        // One shift per section: NO_VALUE_F marks those without one, so section 1 alone gets 2.0.
        std::fill(std::begin(times), std::end(times), NO_VALUE_F);
        times[s] = 2.0f;
        m_corrections->shiftTimes(times);
        break;
    }
    case Edit::Inclination:
        m_header->setPileLeanBegin(s, 1);
        m_header->setPileLeanEnd(s, PointCount - 2);
        m_corrections->correctInclination(s);
        break;
    case Edit::ZeroCalibration: {
        const PointCorrections::ZeroCalibrations before = PointCorrections::zeroCalibrations(*m_header);
        m_header->setCalibZero(s, m_header->calibZero(s) + 30);
        m_corrections->zeroCalibrationsEdited(before);
        break;
    }
    case Edit::DetectDepth:
        // Two spacings deeper, converted to metres: a spacing of 100 adds 0.2.
        m_header->setDetectDepth(m_header->detectDepth() + 2.0f * float(sampleStepFromCode(m_header->sampleStep()))
                                 / float(millimetresPerMetre));
        m_corrections->crossHoleDepthEdited();
        break;
    case Edit::Standard:
        // Switches between 0 and another value, so the standard differs from the present one
        // whatever the generated file holds.
        m_header->setCheckStandard(m_header->checkStandard() == 0 ? 1 : 0);
        m_evaluation->standardChanged();
        break;
    }
}

// The statistics are included because an edit may change them and not the records. Comparing raw
// bytes is exact, so even a tiny rounding difference after undo and redo would show.
QByteArray TestPointCorrections::fileState() const
{
    QByteArray bytes = recordBytes(m_view.file->points());
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        for (int quantity = QuantitySpeed; quantity <= QuantityPsd; ++quantity) {
            const QuantityStats stats = m_header->quantityStats(s, quantity);
            bytes.append(reinterpret_cast<const char *>(&stats), int(sizeof(stats)));
        }
    }
    return bytes;
}

void TestPointCorrections::undoNeverTakesBackALaterEdit_data()
{
    QTest::addColumn<bool>("interpreted"); // the undo step before: an interpretation, else a pick
    QTest::addColumn<Edit>("edit");
    const QList<QPair<const char *, Edit>> edits = {
        {"tube spacing", Edit::HoleDistance},         {"digital filter", Edit::Filter},
        {"time correction", Edit::TimeShift},         {"tube inclination", Edit::Inclination},
        {"zero calibration", Edit::ZeroCalibration}, {"detected depth", Edit::DetectDepth},
        {"checking standard", Edit::Standard}};
    // Each edit is tried after both kinds of undo step, which makes fourteen rows out of seven
    // edits.
    for (const auto &edit : edits) {
        QTest::addRow("pick, %s", edit.first) << false << edit.second;
        QTest::addRow("interpretation, %s", edit.first) << true << edit.second;
    }
}

// A first arrival picked by hand or a section interpreted, then an edit that
// has no undo step: undo and redo put no older values back over the edit.
void TestPointCorrections::undoNeverTakesBackALaterEdit()
{
    QFETCH(bool, interpreted);
    QFETCH(Edit, edit);
    m_view.focus = focusIndexOf(PickedSection, PickedPoint);
    if (interpreted) {
        // Moved directly in the record, without an undo step, to give the interpretation something
        // to change; the step counted below is then its own.
        m_view.file->pointAt(PickedPoint)->timePos[PickedSection] += 6;
        m_evaluation->interpretSection();
    } else {
        m_picks->pickCrossHole(m_view.file->pointAt(PickedPoint)->timePos[PickedSection] + 6, NO_VALUE);
    }
    QCOMPARE(m_undoStack.count(), 1);
    const QByteArray picked = fileState();

    apply(edit);
    const QByteArray edited = fileState();
    // If the edit changed nothing, the comparison after undo and redo would prove nothing.
    QVERIFY(edited != picked);

    // On an empty QUndoStack both calls do nothing. A step still on the stack would write older
    // values over the edit, first those from before the pick or interpretation, then those from
    // after it.
    m_undoStack.undo();
    m_undoStack.redo();
    QCOMPARE(fileState(), edited);
    // A surviving step would be undoable again after the redo, so this shows that the edit left
    // none behind.
    QVERIFY(!m_undoStack.canUndo());
}

QTEST_MAIN(TestPointCorrections)
#include "tst_pointcorrections.moc"
