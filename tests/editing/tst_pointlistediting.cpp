/*
 * Drives PointListEditing with a ListView, an undo stack and a helper that the test owns. A test
 * writes selection and focus straight into the view, calls an edit, then reads back the points,
 * the undo count, the header's changed flag and the collected notices. The list edits are commands
 * on the stack, whereas a detect-depth change leaves the stack empty. The controller borrows its
 * parts by raw pointer, so init() builds it after them and cleanup() takes everything down in a
 * set order.
 */
#include "pointlistediting.h"
#include "listview.h"

#include "focusindex.h"
#include "pointdepths.h"
#include "undocmdhelper.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

constexpr int PointCount = 8;

} // namespace

// The list edits on an open file and a view of their own, with the undo
// stack the test holds; no window and no page take part.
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
    void detectDepthThePointsCannotFollowChangesNothing_data();
    void detectDepthThePointsCannotFollowChangesNothing();
    void focusFollowsTheRemovedLastPoints();
    void deleteOfEveryPointIsRefused();
    void channelPasteRefusalSaysWhy();

private:
    void select(int top, int bottom);

    FileHeaderPtr m_header;
    std::unique_ptr<ListView> m_view;
    // Borrowed from the view, which owns the open file; never delete it here.
    OpenFile *m_file = nullptr;
    std::unique_ptr<QUndoStack> m_undoStack;
    std::unique_ptr<PointListEditing> m_editing;
    std::unique_ptr<UndocmdHelper> m_helper;
    // Every information box asked for, as "title|text".
    QStringList m_notices;
};

void TestPointListEditing::init()
{
    m_view = std::make_unique<ListView>();
    m_header = m_view->openGenerated(PointCount);
    m_file = m_view->file.get();
    m_undoStack = std::make_unique<QUndoStack>();
    m_helper = std::make_unique<UndocmdHelper>();
    // One ListView fills three of the roles, so what the controller does to any of them shows up
    // in the same object.
    const EditingParts parts{m_header, m_view.get(), m_view.get(), m_view.get(), m_undoStack.get(), m_helper.get()};
    m_editing = std::make_unique<PointListEditing>(parts);
    // Undo steps reach the controller through this signal, so it must be connected before a test
    // undoes anything.
    connect(m_helper.get(), &UndocmdHelper::sigUpdateWiget, m_editing.get(), &PointListEditing::afterUndoStep);
    // The test object is reused for every test and data row, so old notices would otherwise still
    // be in the list.
    m_notices.clear();
    connect(m_editing.get(), &PointListEditing::notice, [this](const QString &title, const QString &text) {
        m_notices << title + QLatin1Char('|') + text;
    });
}

void TestPointListEditing::cleanup()
{
    // The stack goes first, taking its commands along while the rest still exists, and the view
    // last. Without these resets the next init() would replace the view while the old controller
    // still pointed at it.
    m_undoStack.reset();
    m_helper.reset();
    m_editing.reset();
    m_view.reset();
}

void TestPointListEditing::select(int top, int bottom)
{
    m_view->selectedTop = top;
    m_view->selectedBottom = bottom;
}

void TestPointListEditing::editsAreUndoable_data()
{
    QTest::addColumn<QByteArray>("edit");
    QTest::addColumn<int>("count"); // points after the edit
    // Rows 1 to 2 are copied and rows 4 to 6 selected. An insert therefore adds two points (8 to
    // 10), a delete removes three (8 to 5), and paste and clear keep the count.
    QTest::newRow("paste rows") << QByteArray("paste") << PointCount;
    QTest::newRow("insert up") << QByteArray("insertUp") << PointCount + 2;
    QTest::newRow("delete down") << QByteArray("deleteDown") << PointCount - 3;
    QTest::newRow("clear") << QByteArray("clear") << PointCount;
}

// Each edit replaces the file's records, is one command on the stack, and
// its undo gives back the records as they were.
void TestPointListEditing::editsAreUndoable()
{
    QFETCH(QByteArray, edit);
    QFETCH(int, count);
    // Holding the shared pointers keeps the old records alive, so the address comparison after the
    // edit cannot meet a reused address.
    const QList<WaveAnalyzeInfoPtr> before = m_file->points();
    const QList<qint32> depthsBefore = depthsOf(before);
    QList<WaveAnalyzeInfoPtr> handedOn;
    // Read inside the signal: equality with the file's list afterwards means the last announcement
    // already showed the final points.
    connect(m_file, &OpenFile::pointsReplaced, [this, &handedOn] { handedOn = m_file->points(); });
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
    QCOMPARE(m_file->pointCount(), count);
    // A finished edit also drops the copied rows, so they cannot be pasted a second time.
    QCOMPARE(m_editing->clipboardInfo().sectionIndex, NO_VALUE);
    QCOMPARE(handedOn, m_file->points());
    // Addresses are compared, not contents: even point 0, outside the selection, gets a new
    // record.
    QVERIFY(m_file->pointAt(0) != before.first());

    m_undoStack->undo();
    QCOMPARE(m_file->pointCount(), PointCount);
    QCOMPARE(depthsOf(m_file->points()), depthsBefore);
}

void TestPointListEditing::detectDepthChangeIsNotUndoable_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("count");
    QTest::newRow("two more") << 2 << PointCount + 2;
    QTest::newRow("three fewer") << -3 << PointCount - 3;
    // This row and the next are the limits still accepted: at most one copy of every point (16),
    // and at least two points left.
    QTest::newRow("a copy of every point") << PointCount << 2 * PointCount;
    QTest::newRow("two points stay") << 2 - PointCount << 2;
}

void TestPointListEditing::detectDepthChangeIsNotUndoable()
{
    QFETCH(int, change);
    QFETCH(int, count);
    m_header->setHeaderChanged(0);
    QSignalSpy changed(m_file, &OpenFile::modifiedChanged);

    m_editing->changeDetectDepth(change);

    QCOMPARE(m_file->pointCount(), count);
    QCOMPARE(m_undoStack->count(), 0);
    QCOMPARE(m_header->headerChanged(), quint8(1));
    QVERIFY(!changed.isEmpty());
    QVERIFY(m_view->repaints > 0);
}

void TestPointListEditing::detectDepthThePointsCannotFollowChangesNothing_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("more copies than points") << PointCount + 1;
    QTest::newRow("one point left") << 1 - PointCount;
    QTest::newRow("no point left") << -PointCount;
    // Negating this value would overflow an int, so it has to be refused before its sign is turned
    // to get a number of points to remove.
    QTest::newRow("beyond the int range") << std::numeric_limits<int>::min();
}

// 8 points from 0.5 m to 1.2 m at 100 mm: the depth the field wrote goes back
// to the last point's, and the user is told which depths the points follow.
void TestPointListEditing::detectDepthThePointsCannotFollowChangesNothing()
{
    QFETCH(int, change);
    // The clear puts one command on the stack, so the count of 1 checked later shows that the
    // refusal neither adds a command nor drops one.
    select(2, 2);
    m_editing->clearSelectedPoints();
    m_header->setHeaderChanged(0);
    const QList<WaveAnalyzeInfoPtr> before = m_file->points();
    m_view->focus = focusIndexOf(1, PointCount - 1);
    // The header already holds the new depth when the controller is called, so a refusal has to
    // write the old one back.
    m_header->setDetectDepth(0.3f);

    QCOMPARE(m_editing->changeDetectDepth(change), false);

    QCOMPARE(m_file->points(), before);
    QCOMPARE(m_header->detectDepth(), 1.2f);
    QCOMPARE(m_header->headerChanged(), quint8(0));
    QCOMPARE(m_undoStack->count(), 1);
    QCOMPARE(m_view->focus, focusIndexOf(1, PointCount - 1));
    QVERIFY(m_view->infoReloads > 0);
    // The limits follow from the first depth of 0.5 m: two points end at 0.5 + 0.1 = 0.60 m,
    // sixteen at 0.5 + 15 * 0.1 = 2.00 m.
    QCOMPARE(m_notices, QStringList{QStringLiteral("提示|检测深度应在 0.60 m 至 2.00 m 之间，测点未改变。")});
}

// Every row selected: the file would have no point to show or save.
void TestPointListEditing::deleteOfEveryPointIsRefused()
{
    const QList<WaveAnalyzeInfoPtr> before = m_file->points();
    select(0, PointCount - 1);
    m_editing->deleteSelectedPoints(MoveDown);
    QCOMPARE(m_file->points(), before);
    QCOMPARE(m_undoStack->count(), 0);
    QCOMPARE(m_notices, QStringList{QStringLiteral("提示|不能删除全部测点，至少保留一个测点。")});

    // Leaving point 0 alone is enough here, although a detect-depth change down to one point is
    // refused.
    select(1, PointCount - 1);
    m_editing->deleteSelectedPoints(MoveDown);
    QCOMPARE(m_file->pointCount(), 1);
}

// The last points go with the focus on them: it moves to the new last point.
void TestPointListEditing::focusFollowsTheRemovedLastPoints()
{
    m_view->focus = focusIndexOf(1, PointCount - 1);
    m_editing->changeDetectDepth(-3);
    // Three of eight points go, so the focus moves from index 7 to index 4 and stays in section 1.
    QCOMPARE(m_view->focus, focusIndexOf(1, PointCount - 4));
}

void TestPointListEditing::channelPasteRefusalSaysWhy()
{
    m_editing->pasteChannel(0, "not single-hole");
    QVERIFY(m_notices.isEmpty());

    m_view->openCopy(*m_file, FileKind::SingleHole);
    select(1, 2);
    m_editing->copyRows();
    // The first paste targets the copied rows themselves, which gives code 2 and drops the copy.
    // The second then finds nothing copied and gives code 1.
    m_editing->pasteChannel(1, "not single-hole");
    m_editing->pasteChannel(1, "not single-hole");

    QCOMPARE(m_notices,
             (QStringList{QStringLiteral("提示|无效粘贴，错误代码 2!"), QStringLiteral("提示|无效粘贴，错误代码 1!")}));
    QCOMPARE(m_undoStack->count(), 0);
}

QTEST_MAIN(TestPointListEditing)
#include "tst_pointlistediting.moc"
