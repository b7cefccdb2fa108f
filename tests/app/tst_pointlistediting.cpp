/*
 * Applies list edits to eight generated points held by a stand-alone page and checks the resulting
 * records, undo stack, signals and prompt texts. init() rebuilds the whole set-up for each data
 * row and wires the undo helper back to the editing object, which reaches the page through a
 * callback. A test sets the selection on the page, calls one or more edits and reads the outcome
 * from the page, the stack and the scripted prompts. The single-hole and strength modes are shared
 * by the whole process, so init() resets both.
 */
#include "pointlistediting.h"
#include "scriptedprompts.h"

#include "datapagewidget.h"
#include "focusindex.h"
#include "pointdepths.h"
#include "tmugenerator.h"
#include "undocmdhelper.h"
#include "viewstate.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

constexpr int PointCount = 8;

// A page with the lists, a focus and a selection, and nothing to show.
class ListPage : public DataPageWidget
{
public:
    ListPage()
        : DataPageWidget(FileKind::CrossHole, QStringLiteral("test"), QStringList{QString(), QString()}, nullptr)
    {
    }

    qint64 focusWaveIndex() const override { return focus; }
    void setFocusWaveIndex(qint64 index) override { focus = index; }
    void selectedRange(int *top, int *bottom) override
    {
        *top = selectedTop;
        *bottom = selectedBottom;
    }
    // Counted so that a test can tell that an edit asked for a redraw; the flag is ignored.
    void updateWaveWidget(bool) override { ++repaints; }
    void updateInfoWidget() override {}
    void setWaveDispType(int) override {}

    qint64 focus = 0;
    int selectedTop = NO_VALUE;
    int selectedBottom = NO_VALUE;
    int repaints = 0;
};

} // namespace

// The list edits on a page of their own, with the undo stack and prompts the
// test holds; no window takes part.
class TestPointListEditing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editsAreUndoable_data();
    void editsAreUndoable();
    void detectDepthChangeIsNotUndoable_data();
    void detectDepthChangeIsNotUndoable();
    void channelPasteRefusalSaysWhy();

private:
    // Both ends belong to the selection: 4 to 6 means three points.
    void select(int top, int bottom);

    FileHeaderPtr m_header;
    std::unique_ptr<ListPage> m_page;
    std::unique_ptr<QUndoStack> m_undoStack;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<PointListEditing> m_editing;
    std::unique_ptr<UndocmdHelper> m_helper;
};

void TestPointListEditing::init()
{
    setSingleHoleMode(false);
    setStrengthMode(false);
    GeneratorOptions options;
    options.points = PointCount;
    options.sections = 3;
    options.samples = 512;
    options.analysed = true;
    m_header = FileHeaderPtr(new FileHeader);
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> points;
    TmuGenerator(options).build(m_header.data(), &groups, &points);
    m_page = std::make_unique<ListPage>();
    m_page->setWaveGroupList(groups);
    m_page->setWaveData(points);
    m_page->setFileHeader(m_header);
    m_undoStack = std::make_unique<QUndoStack>();
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_helper = std::make_unique<UndocmdHelper>();
    // The editing object gets plain pointers to the stack, helper and prompts, which stay owned by
    // the fixture.
    m_editing = std::make_unique<PointListEditing>(m_header, [this] { return m_page.get(); }, m_undoStack.get(),
                                                   m_helper.get(), m_prompts.get());
    connect(m_helper.get(), &UndocmdHelper::sigUpdateWiget, m_editing.get(), &PointListEditing::afterUndoStep);
}

void TestPointListEditing::cleanup()
{
    // The stack goes first, while the objects its commands may refer to still exist, and the page
    // last, because the callback hands it out. The prompts stay until the next init() replaces
    // them.
    m_undoStack.reset();
    m_helper.reset();
    m_editing.reset();
    m_page.reset();
}

void TestPointListEditing::select(int top, int bottom)
{
    m_page->selectedTop = top;
    m_page->selectedBottom = bottom;
}

void TestPointListEditing::editsAreUndoable_data()
{
    QTest::addColumn<QByteArray>("edit");
    QTest::addColumn<int>("count"); // points after the edit
    // The test copies rows 1 to 2 and then selects rows 4 to 6. Inserting adds the two copied
    // points, 8 + 2 = 10; deleting removes the three selected, 8 - 3 = 5; pasting and clearing
    // keep all 8.
    QTest::newRow("paste rows") << QByteArray("paste") << PointCount;
    QTest::newRow("insert up") << QByteArray("insertUp") << PointCount + 2;
    QTest::newRow("delete down") << QByteArray("deleteDown") << PointCount - 3;
    QTest::newRow("clear") << QByteArray("clear") << PointCount;
}

// Each edit replaces the page's records, is one command on the stack, and
// its undo gives back the records as they were.
void TestPointListEditing::editsAreUndoable()
{
    QFETCH(QByteArray, edit);
    QFETCH(int, count);
    // This copies the pointers, not the records, so identity can be compared after the edit. The
    // depths are taken as values for the comparison after undo.
    const QList<WaveAnalyzeInfoPtr> before = *m_page->waveData();
    const QList<qint32> depthsBefore = depthsOf(before);
    QList<WaveAnalyzeInfoPtr> handedOn;
    connect(m_editing.get(), &PointListEditing::pointsReplaced,
            [&handedOn](const QList<WaveAnalyzeInfoPtr> &points) { handedOn = points; });
    select(1, 2);
    m_editing->copyRows();
    QCOMPARE(m_editing->clipboardInfo().topRow, 1);
    select(4, 6);

    if (edit == "paste")
        m_editing->pasteRows();
    else if (edit == "insertUp")
        m_editing->insertCopiedPoints(MoveUp);
    else if (edit == "deleteDown")
        m_editing->deleteSelectedPoints(MoveDown);
    else
        m_editing->clearSelectedPoints();

    QCOMPARE(m_undoStack->count(), 1);
    QCOMPARE(m_page->waveCount(), count);
    QCOMPARE(m_editing->clipboardInfo().sectionIndex, NO_VALUE);
    QCOMPARE(handedOn, *m_page->waveData());
    // Row 0 lies outside both selections, yet its record is a different object: an edit swaps in a
    // new list instead of changing records in place.
    QVERIFY(m_page->waveDataAt(0) != before.first());

    m_undoStack->undo();
    QCOMPARE(m_page->waveCount(), PointCount);
    QCOMPARE(depthsOf(*m_page->waveData()), depthsBefore);
}

void TestPointListEditing::detectDepthChangeIsNotUndoable_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("count");
    QTest::newRow("two more") << 2 << PointCount + 2;
    QTest::newRow("three fewer") << -3 << PointCount - 3;
    // A change is limited by the number of points: 40 more on 8 points gives 8 + 8 = 16, and 40
    // fewer gives 0.
    QTest::newRow("more than the points") << 40 << 2 * PointCount;
    QTest::newRow("fewer than the points") << -40 << 0;
}

void TestPointListEditing::detectDepthChangeIsNotUndoable()
{
    QFETCH(int, change);
    QFETCH(int, count);
    // Cleared first, so that the 1 expected below can come only from the depth change.
    m_header->setHeaderChanged(0);
    QSignalSpy changed(m_editing.get(), &PointListEditing::fileChanged);

    m_editing->changeDetectDepth(change);

    QCOMPARE(m_page->waveCount(), count);
    QCOMPARE(m_undoStack->count(), 0);
    QCOMPARE(m_header->headerChanged(), quint8(1));
    QVERIFY(!changed.isEmpty());
    QVERIFY(m_page->repaints > 0);
}

// Outside single-hole mode a channel paste is ignored without a box. In that mode the same call on
// copied rows is refused twice with different codes, 2 and then 1, so the order of the expected
// texts matters.
void TestPointListEditing::channelPasteRefusalSaysWhy()
{
    m_editing->pasteChannel(0, "not single-hole");
    QVERIFY(m_prompts->boxes.isEmpty());

    setSingleHoleMode(true);
    select(1, 2);
    m_editing->copyRows();
    m_editing->pasteChannel(1, "not single-hole");
    m_editing->pasteChannel(1, "not single-hole");
    // Put back before the comparisons, because a failing QCOMPARE leaves the function at once.
    setSingleHoleMode(false);

    QCOMPARE(m_prompts->boxes,
             (QStringList{QStringLiteral("提示|无效粘贴，错误代码 2!"), QStringLiteral("提示|无效粘贴，错误代码 1!")}));
    QCOMPARE(m_undoStack->count(), 0);
}

QTEST_MAIN(TestPointListEditing)
#include "tst_pointlistediting.moc"
