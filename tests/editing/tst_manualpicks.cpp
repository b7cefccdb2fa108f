/*
 * Moves a marker or types a value in a generated file, then steps the undo stack back and forth
 * and compares markers, whole records and the focus. Before each data row init builds a new file
 * and new controllers, and connects the file's focus requests to the view and the helper's signal
 * to the list editing.
 */
#include "manualpicks.h"
#include "listview.h"

#include "focusindex.h"
#include "pointevaluation.h"
#include "pointlistediting.h"
#include "recordbytes.h"
#include "undocmdhelper.h"

#include <QUndoStack>
#include <QtTest>

namespace {

// Both indices count from zero and have to stay inside the generated file of six points and three
// sections.
constexpr int PickedPoint = 3;
constexpr int PickedSection = 1;

} // namespace

// A marker moved by hand on an open file and a view of the test's own: the
// undo commands hold the file alone, so undo finds the point there and asks
// the file's views for the focus.
class TestManualPicks : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void undoPutsTheMarkerBackAndFocusesItsPoint_data();
    void undoPutsTheMarkerBackAndFocusesItsPoint();
    void typedValueIsAnUndoStepOfItsOwn_data();
    void typedValueIsAnUndoStepOfItsOwn();

private:
    qint32 &marker(bool amplitude) const;
    // The picked point's record without its change mark.
    QByteArray pickedRecord() const;

    FileHeaderPtr m_header;
    ListView m_view;
    QUndoStack m_undoStack;
    UndocmdHelper m_helper;
    std::unique_ptr<PointListEditing> m_editing;
    std::unique_ptr<PointEvaluation> m_evaluation;
    std::unique_ptr<ManualPicks> m_picks;
};

// The undo history is emptied before openGenerated replaces the file its commands hold.
void TestManualPicks::init()
{
    m_undoStack.clear();
    m_header = m_view.openGenerated(6);
    // Each row has a new file, so this connection is made anew; it ends with the file that sends
    // the signal.
    connect(m_view.file.get(), &OpenFile::focusRequested, [this](qint64 focus) { m_view.focus = focus; });
    const EditingParts parts{m_header, &m_view, &m_view, &m_view, &m_undoStack, &m_helper};
    m_editing = std::make_unique<PointListEditing>(parts);
    m_evaluation = std::make_unique<PointEvaluation>(parts, m_editing.get());
    m_picks = std::make_unique<ManualPicks>(parts, m_editing.get(), m_evaluation.get());
    // The helper lives on from row to row, but replacing m_editing destroyed the old receiver and
    // its connection, so afterUndoStep runs once per signal.
    connect(&m_helper, &UndocmdHelper::sigUpdateWiget, m_editing.get(), &PointListEditing::afterUndoStep);
}

// Gives a reference into the file's own record, so a caller who needs the old position has to copy
// it before the pick.
qint32 &TestManualPicks::marker(bool amplitude) const
{
    WaveAnalyzeInfo *point = m_view.file->pointAt(PickedPoint).data();
    return amplitude ? point->ampPos[PickedSection] : point->timePos[PickedSection];
}

QByteArray TestManualPicks::pickedRecord() const
{
    return recordBytes({m_view.file->pointAt(PickedPoint)});
}

void TestManualPicks::undoPutsTheMarkerBackAndFocusesItsPoint_data()
{
    QTest::addColumn<bool>("amplitude");
    QTest::newRow("first arrival") << false;
    QTest::newRow("amplitude") << true;
}

void TestManualPicks::undoPutsTheMarkerBackAndFocusesItsPoint()
{
    QFETCH(bool, amplitude);
    const qint64 pickedFocus = focusIndexOf(PickedSection, PickedPoint);
    m_view.focus = pickedFocus;
    const qint32 before = marker(amplitude);
    const qint32 moved = before + 6;

    // NO_VALUE stands in for the marker that is not being moved.
    if (amplitude)
        m_picks->pickCrossHole(NO_VALUE, moved);
    else
        m_picks->pickCrossHole(moved, NO_VALUE);

    QCOMPARE(m_undoStack.count(), 1);
    QCOMPARE(marker(amplitude), moved);
    // The focus is moved away before undo, and again before redo; otherwise the focus checks would
    // pass without any request from the file.
    m_view.focus = focusIndexOf(0, 0);
    m_undoStack.undo();
    QCOMPARE(marker(amplitude), before);
    QCOMPARE(m_view.focus, pickedFocus);
    m_view.focus = focusIndexOf(0, 0);
    m_undoStack.redo();
    QCOMPARE(marker(amplitude), moved);
    QCOMPARE(m_view.focus, pickedFocus);
}

void TestManualPicks::typedValueIsAnUndoStepOfItsOwn_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("sound time") << 2;
    QTest::newRow("amplitude") << 4;
}

// A first arrival picked with the mouse, then a value typed into the data
// table for the same point: undo takes back the typed value alone, and redo
// brings it back.
void TestManualPicks::typedValueIsAnUndoStepOfItsOwn()
{
    QFETCH(int, column);
    m_view.focus = focusIndexOf(PickedSection, PickedPoint);
    const QByteArray start = pickedRecord();
    m_picks->pickCrossHole(marker(false) + 6, NO_VALUE);
    const QByteArray picked = pickedRecord();
    const WaveAnalyzeInfo &point = *m_view.file->pointAt(PickedPoint);
    // A sound time 4.0 above the present one is sure to differ from what the pick left behind.
    const float typed = column == 2 ? point.sectionResult[PickedSection][QuantityTime] + 4.0f : 77.5f;

    m_picks->tableValueChanged(PickedPoint, column, typed);
    const QByteArray afterTyping = pickedRecord();
    QVERIFY(afterTyping != picked);
    // Two steps, so the typed value was not merged into the pick before it.
    QCOMPARE(m_undoStack.count(), 2);

    m_undoStack.undo();
    QCOMPARE(pickedRecord(), picked);
    m_undoStack.redo();
    QCOMPARE(pickedRecord(), afterTyping);
    // Now both steps go back and forth in a row, down to the record as it was before the pick.
    m_undoStack.undo();
    m_undoStack.undo();
    QCOMPARE(pickedRecord(), start);
    m_undoStack.redo();
    m_undoStack.redo();
    QCOMPARE(pickedRecord(), afterTyping);
}

QTEST_MAIN(TestManualPicks)
#include "tst_manualpicks.moc"
