#include "editingbench.h"
#include "liststate.h"

#include "focusindex.h"
#include "heldrecords.h"
#include "tmugenerator.h"

#include <QTemporaryDir>
#include <QtTest>

#include <iterator>
#include <memory>

namespace {

constexpr int PointCount = 12;
constexpr int Section = 0;
constexpr int ChangedPoint = 7; // one of the pasted rows

} // namespace

// What an undo state holds stays as it was taken: changes made in place
// afterwards, and the recomputation that runs after undo and redo, go into
// copies of the records. The edits run on the editing controllers.
class TestPointUndoStates : public QObject
{
    Q_OBJECT

public:
    // The roads from TubeDistance on have no undo step of their own.
    enum Road { TimePick, AmplitudePick, TableTime, TableAmplitude, TubeDistance, Filter, TimeShift, TubeInclination };
    Q_ENUM(Road)

private slots:
    void initTestCase();
    void init();

    void heldRecordIsCopiedBeforeItChanges();
    void changeInPlaceLeavesTheStateAsItWas_data();
    void changeInPlaceLeavesTheStateAsItWas();
    void undoAwayFromTheEditedSection_data();
    void undoAwayFromTheEditedSection();

private:
    PageBytes bytes() const;
    void copyRows(int top, int bottom);
    void run(const QByteArray &edit);
    void changeInPlace(Road road);

    QTemporaryDir m_scratch;
    QString m_path;
    std::unique_ptr<EditingBench> m_bench;
};

void TestPointUndoStates::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    GeneratorOptions options;
    options.points = PointCount;
    options.sections = 3;
    options.samples = 512;
    options.seed = 1;
    m_path = m_scratch.filePath(QStringLiteral("states.tmu"));
    QVERIFY(TmuGenerator(options).write(m_path));
}

void TestPointUndoStates::init()
{
    m_bench.reset();
    m_bench = std::make_unique<EditingBench>(m_path, FileKind::CrossHole);
    QVERIFY(m_bench->opened);
    QCOMPARE(m_bench->file()->pointCount(), PointCount);
}

PageBytes TestPointUndoStates::bytes() const
{
    return PageBytes::of(*m_bench->file(), *m_bench->header);
}

void TestPointUndoStates::copyRows(int top, int bottom)
{
    m_bench->select(top, bottom);
    m_bench->editing->copyRows();
}

void TestPointUndoStates::run(const QByteArray &edit)
{
    QVERIFY2(m_bench->run(edit), edit.constData());
}

// A held record is copied into the list before it changes; released, it is
// changed where it is; a change that alters nothing leaves the held record.
void TestPointUndoStates::heldRecordIsCopiedBeforeItChanges()
{
    QList<WaveAnalyzeInfoPtr> list{WaveAnalyzeInfoPtr::create(), WaveAnalyzeInfoPtr::create()};
    list[0]->depth = 100;
    const WaveAnalyzeInfoPtr first = list.at(0);
    {
        const HeldList<WaveAnalyzeInfo> state(list);
        changeAt(&list, 0, [](WaveAnalyzeInfo *point) { point->depth = 100; });
        QCOMPARE(list.at(0), first);
        writableAt(&list, 0)->depth = 200;
        QVERIFY(list.at(0) != first);
        QCOMPARE(state.records().at(0)->depth, 100);
        QCOMPARE(list.at(0)->depth, 200);
        changeAt(&list, 1, [](WaveAnalyzeInfo *point) { point->depth = 300; });
        QVERIFY(list.at(1) != state.records().at(1));
        QCOMPARE(state.records().at(1)->depth, WaveAnalyzeInfo().depth);
    }
    const WaveAnalyzeInfoPtr second = list.at(1);
    writableAt(&list, 1)->depth = 400;
    QCOMPARE(list.at(1), second);
    QCOMPARE(second->depth, 400);
}

void TestPointUndoStates::changeInPlaceLeavesTheStateAsItWas_data()
{
    QTest::addColumn<Road>("road");
    QTest::newRow("time pick") << TimePick;
    QTest::newRow("amplitude pick") << AmplitudePick;
    QTest::newRow("table time") << TableTime;
    QTest::newRow("table amplitude") << TableAmplitude;
    QTest::newRow("tube distance") << TubeDistance;
    QTest::newRow("filter") << Filter;
    QTest::newRow("time shift") << TimeShift;
    QTest::newRow("tube inclination") << TubeInclination;
}

// The corrections get what their dialogs hand on when answered: both filter
// boxes checked on the header's band, 2 us for the first section, the
// inclination between points 3 and 10.
void TestPointUndoStates::changeInPlace(Road road)
{
    m_bench->view.focus = focusIndexOf(Section, ChangedPoint);
    const WaveAnalyzeInfo &point = *m_bench->file()->pointAt(ChangedPoint);
    FileHeader *header = m_bench->header.data();
    ManualPicks *picks = m_bench->picks.get();
    PointCorrections *corrections = m_bench->corrections.get();
    switch (road) {
    case TimePick:
        picks->pickCrossHole(point.timePos[Section] + 6, NO_VALUE);
        break;
    case AmplitudePick:
        picks->pickCrossHole(NO_VALUE, point.ampPos[Section] + 5);
        break;
    case TableTime:
        picks->tableValueChanged(ChangedPoint, 2, point.sectionResult[Section][QuantityTime] + 20.0f);
        break;
    case TableAmplitude:
        picks->tableValueChanged(ChangedPoint, 4, 99.5f);
        break;
    case TubeDistance:
        header->setHoleDistance(Section, header->holeDistance(Section) + 100);
        corrections->holeDistancesChanged();
        break;
    case Filter:
        corrections->filterWaves(
            {true, true, header->filterHighPass(), header->filterLowPass(), header->filterOrder()});
        break;
    case TimeShift: {
        float times[MAX_SECTIONS];
        std::fill(std::begin(times), std::end(times), NO_VALUE_F);
        times[Section] = 2.0f;
        corrections->shiftTimes(times);
        break;
    }
    case TubeInclination:
        header->setPileLeanBegin(Section, 3);
        header->setPileLeanEnd(Section, 10);
        corrections->correctInclination(Section);
        break;
    }
}

// After a paste the file works on the records of the paste's state after;
// a change made in place then leaves that state, and the one before, as they
// were taken, so undo and redo give them back byte for byte. A change without
// an undo step of its own clears the history instead: no undo puts older
// values back over it.
void TestPointUndoStates::changeInPlaceLeavesTheStateAsItWas()
{
    QFETCH(Road, road);
    const PageBytes original = bytes();
    copyRows(2, 4);
    m_bench->select(6, 8);
    run("paste");
    const PageBytes pasted = bytes();
    QVERIFY(!(pasted == original));
    QUndoStack *stack = &m_bench->undoStack;
    const int commands = stack->count();

    changeInPlace(road);
    const PageBytes changed = bytes();
    QVERIFY(!(changed == pasted));
    if (road >= TubeDistance) {
        QVERIFY(!stack->canUndo());
        stack->undo();
        QVERIFY(bytes() == changed);
        return;
    }
    // A pick or a typed value has an undo step of its own, which goes first.
    QCOMPARE(stack->count(), commands + 1);
    stack->undo();
    QVERIFY(bytes() == pasted);

    stack->undo();
    QVERIFY(bytes() == original);
    stack->redo();
    QVERIFY(bytes() == pasted);
}

void TestPointUndoStates::undoAwayFromTheEditedSection_data()
{
    QTest::addColumn<QByteArray>("edit");
    QTest::addColumn<int>("copyTop"); // -1: no copy
    QTest::addColumn<int>("copyBottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");

    QTest::newRow("paste longer than the rows") << QByteArray("paste") << 2 << 5 << 9 << 10;
    QTest::newRow("clear") << QByteArray("clear") << -1 << -1 << 3 << 4;
    QTest::newRow("insert up") << QByteArray("insert up") << 3 << 4 << 8 << 8;
    QTest::newRow("insert down") << QByteArray("insert down") << 3 << 5 << 0 << 0;
    QTest::newRow("delete up") << QByteArray("delete up") << -1 << -1 << 4 << 6;
    QTest::newRow("delete down") << QByteArray("delete down") << -1 << -1 << 4 << 6;
}

// These edits change every section; undone and redone with another section
// in focus, the recomputation that follows gives every byte back as the edit
// left it.
void TestPointUndoStates::undoAwayFromTheEditedSection()
{
    QFETCH(QByteArray, edit);
    QFETCH(int, copyTop);
    QFETCH(int, copyBottom);
    QFETCH(int, top);
    QFETCH(int, bottom);
    m_bench->focusSection(1);
    const PageBytes original = bytes();
    if (copyTop >= 0)
        copyRows(copyTop, copyBottom);
    m_bench->select(top, bottom);
    run(edit);
    const PageBytes edited = bytes();
    QVERIFY(!(edited == original));

    m_bench->focusSection(2);
    m_bench->undoStack.undo();
    QVERIFY(bytes() == original);
    m_bench->focusSection(0);
    m_bench->undoStack.redo();
    QVERIFY(bytes() == edited);
}

QTEST_MAIN(TestPointUndoStates)
#include "tst_pointundostates.moc"
