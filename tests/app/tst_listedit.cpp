/*
 * Runs list edits (paste, insert, delete, clear) through the main window on generated piles and
 * compares whole-list states after the edit, undo, redo, save and reopening. A test gets its file
 * from generate and its window from open, picks section and rows with focusSection and select, and
 * fires the command by slot name or by its action. ListState snapshots carry the comparison, so a
 * test needs no knowledge of single records. The page is looked up anew through the current mode
 * flag, which opening a file is relied on to set.
 */
#include "numberedpile.h"
#include "scratchfolder.h"
#include "scriptedprompts.h"
#include "liststate.h"

#include "appresources.h"
#include "applicationlanguage.h"
#include "datafolder.h"
#include "datatablewidget.h"
#include "focusindex.h"
#include "mainwindow.h"
#include "printeroperation.h"
#include "settings.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"
#include "undocmdhelper.h"
#include "viewstate.h"

#include <QAction>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// The row numbers in the test data assume this count: valid rows are 0 to 11, and the delete at
// the end takes 9 to 11.
constexpr int PointCount = 12;

} // namespace

// List edits through the window's commands, saved and opened again; the
// edits themselves are tested beside their controller.
class TestListEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void editUndoRedoAndSave_data();
    void editUndoRedoAndSave();
    void undoAfterASaveIsSavedToo_data();
    void undoAfterASaveIsSavedToo();
    void helperCountStaysConstant();
    void commandsFollowWhatTheyActOn_data();
    void commandsFollowWhatTheyActOn();
    void insertShortcutWorksInTheDataTable_data();
    void insertShortcutWorksInTheDataTable();

private:
    QString generate(GeneratorOptions::Kind kind, int points = PointCount);
    DataPageWidget *page(MainWindow *window) const;
    DataTableWidget *table() const;
    ListState state(MainWindow *window) const;
    void select(int top, int bottom);
    void focusSection(int section);
    int undoCount() const;
    void run(const char *slot);
    QAction *action(const char *name) const;
    // A first-arrival (time) or amplitude marker of one point moved by hand.
    void pick(int section, int point, bool time, int shift);

    // A window on the file, whose print controller holds its header.
    std::unique_ptr<MainWindow> open(const QString &fileName);

    // Declared before the window, so it is destroyed after it and the folder outlives whatever the
    // window still has open.
    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    ScriptedPrompts *m_prompts = nullptr; // of the window opened last, which owns them
    int m_fileNumber = 0;
};

void TestListEdit::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
    installApplicationLanguage(QStringLiteral("zh_CN"));
}

// Runs after every data row as well, so a window with unsaved edits does not live on into the next
// row.
void TestListEdit::cleanup()
{
    m_window.reset();
}

// A raw file: opening evaluates every point, so each stored result is one
// that the recomputation after an undo gives again.
QString TestListEdit::generate(GeneratorOptions::Kind kind, int points)
{
    GeneratorOptions options;
    options.kind = kind;
    options.points = points;
    // The counter goes up with each call, so no two files of a run are given the same number.
    return writeNumberedPile(m_scratch, options, ++m_fileNumber);
}

std::unique_ptr<MainWindow> TestListEdit::open(const QString &fileName)
{
    auto prompts = std::make_unique<ScriptedPrompts>();
    // The raw pointer is taken before the move, which leaves the local owner empty. It is valid
    // just as long as the window returned here: once a temporary window is gone, call open again
    // before using m_prompts.
    m_prompts = prompts.get();
    return std::make_unique<MainWindow>(fileName, std::move(prompts));
}

DataPageWidget *TestListEdit::page(MainWindow *window) const
{
    // The mode flag is shared by all windows, so this answers rightly for a second window too, as
    // long as both show files of the same kind.
    if (isSingleHoleMode())
        return window->findChild<ShowDkWaveDataWidget *>();
    return window->findChild<ShowHvrWaveDataWidget *>();
}

DataTableWidget *TestListEdit::table() const
{
    return page(m_window.get())->findChild<DataTableWidget *>();
}

ListState TestListEdit::state(MainWindow *window) const
{
    // Takes the window as a parameter because a reopened file is compared while m_window is still
    // there. The header comes from the print controller and the points from the page, so both must
    // have followed an edit.
    return ListState::of(*page(window)->openFile(), *window->printController()->fileHeader());
}

void TestListEdit::select(int top, int bottom)
{
    DataTableWidget *rows = table();
    // setRangeSelected adds to what is already selected. Without clearing, rows 2 to 3 selected
    // for a copy would still be selected when rows 7 to 9 are chosen for the paste.
    rows->clearSelection();
    if (top < 0) {
        rows->setCurrentCell(-1, -1);
        return;
    }
    rows->setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, 0), true);
}

void TestListEdit::focusSection(int section)
{
    // The two pages are steered differently: the cross-hole page switches its section, while the
    // single-hole page moves its focus to point 0 of the wanted one.
    if (auto *crossHole = qobject_cast<ShowHvrWaveDataWidget *>(page(m_window.get())))
        crossHole->switchSection(section);
    else
        qobject_cast<ShowDkWaveDataWidget *>(page(m_window.get()))->setFocusWaveIndex(focusIndexOf(section, 0));
}

int TestListEdit::undoCount() const
{
    return m_window->findChild<QUndoStack *>()->count();
}

void TestListEdit::run(const char *slot)
{
    // Calls the slot by its bare name, so it runs even if the matching action is disabled. An
    // unknown name makes invokeMethod return false and fails the test, but the macro returns from
    // this helper only, not from the calling test.
    QVERIFY2(QMetaObject::invokeMethod(m_window.get(), slot), slot);
}

QAction *TestListEdit::action(const char *name) const
{
    // Looks at direct children only, so an action of the same name deeper in the window, for
    // example on a page, is not picked up.
    return m_window->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void TestListEdit::editUndoRedoAndSave_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("copySection");
    QTest::addColumn<int>("copyTop"); // -1: whole-section copy
    QTest::addColumn<int>("copyBottom");
    QTest::addColumn<int>("section"); // focus section of the edit
    QTest::addColumn<int>("top"); // selected rows of the edit
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("countChange");

    const int crossHole = GeneratorOptions::CrossHole;
    // Two rows are copied and three selected: the shorter paste removes nothing, so the count
    // stays at 12.
    QTest::newRow("paste") << crossHole << 1 << 2 << 3 << 1 << 7 << 9 << QByteArray("on_actionEditPaste_triggered")
                           << 0;
    // Four copied rows (2 to 5) replace two selected ones (9 and 10), so the list grows by 4 - 2 =
    // 2, from 12 to 14 points.
    QTest::newRow("paste longer than the rows") << crossHole << 0 << 2 << 5 << 0 << 9 << 10
                                                << QByteArray("on_actionEditPaste_triggered") << 2;
    // The -1 makes the test use the whole-section copy; section 0 is then pasted onto section 2
    // and the number of points is unchanged.
    QTest::newRow("section paste") << crossHole << 0 << -1 << -1 << 2 << 0 << 0
                                   << QByteArray("on_actionEditSectionPaste_triggered") << 0;
    QTest::newRow("insert up") << crossHole << 0 << 3 << 4 << 0 << 8 << 8
                               << QByteArray("on_actionEditInsertUp_triggered") << 2;
    // An insert adds as many points as were copied, here rows 3 to 5 and so three, whatever the
    // selection is.
    QTest::newRow("insert down") << crossHole << 1 << 3 << 5 << 1 << 0 << 0
                                 << QByteArray("on_actionEditInsertDn_triggered") << 3;
    // Deleting needs no copied rows, yet row 0 is copied first. That fills the copy buffer, so the
    // later check that the edit emptied it means something for the delete and clear rows too.
    QTest::newRow("delete up") << crossHole << 0 << 0 << 0 << 0 << 4 << 6
                               << QByteArray("on_actionEditDeleteUp_triggered") << -3;
    QTest::newRow("delete down at the end") << crossHole << 0 << 0 << 0 << 1 << 9 << 11
                                            << QByteArray("on_actionEditDeleteDn_triggered") << -3;
    QTest::newRow("clear") << crossHole << 0 << 0 << 0 << 2 << 2 << 3 << QByteArray("on_actionEditClear_triggered")
                           << 0;
    QTest::newRow("single-hole channel paste") << int(GeneratorOptions::SingleHole) << 0 << 1 << 2 << 0 << 6 << 7
                                               << QByteArray("on_actionEditPasteCh2_triggered") << 0;
    // Copies four rows and selects two, so the list grows by two just as in the cross-hole paste
    // above.
    QTest::newRow("single-hole both channels") << int(GeneratorOptions::SingleHole) << 0 << 1 << 4 << 0 << 9 << 10
                                               << QByteArray("on_actionEditPasteCh12_triggered") << 2;
}

// Undo gives back what the edit started from and redo the edited state; a
// save after either writes a file that opens with that state.
void TestListEdit::editUndoRedoAndSave()
{
    QFETCH(int, kind);
    QFETCH(int, copySection);
    QFETCH(int, copyTop);
    QFETCH(int, copyBottom);
    QFETCH(int, section);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(QByteArray, slot);
    QFETCH(int, countChange);
    const QString fileName = generate(GeneratorOptions::Kind(kind));
    m_window = open(fileName);
    const ListState original = state(m_window.get());
    QCOMPARE(original.points.size(), PointCount);

    focusSection(copySection);
    if (copyTop < 0) {
        run("on_actionEditSectionCopy_triggered");
    } else {
        select(copyTop, copyBottom);
        run("on_actionEditCopy_triggered");
    }
    focusSection(section);
    select(top, bottom);
    run(slot.constData());

    const ListState edited = state(m_window.get());
    QCOMPARE(edited.points.size(), PointCount + countChange);
    // Guards against a command that did nothing: undo and redo would then compare equal without
    // having been tested.
    QVERIFY(!(edited == original));
    QCOMPARE(undoCount(), 1);
    // The edit has to empty the copy buffer, whether or not it used what was in it.
    QCOMPARE(m_window->clipboardInfo().sectionIndex, NO_VALUE);

    // The file is opened in a second window while m_window stays alive, because its undo stack is
    // still needed: the redo below comes after a save and must still work.
    auto saveAndReopen = [this, &fileName](const ListState &expected) {
        m_window->on_actionFileSave_triggered();
        const auto reopened = open(fileName);
        compareStates(state(reopened.get()), expected);
    };
    m_window->on_actionEditUndo_triggered();
    compareStates(state(m_window.get()), original);
    saveAndReopen(original);
    m_window->on_actionEditRedo_triggered();
    compareStates(state(m_window.get()), edited);
    saveAndReopen(edited);
}

void TestListEdit::undoAfterASaveIsSavedToo_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::newRow("paste") << QByteArray("on_actionEditPaste_triggered");
    QTest::newRow("clear") << QByteArray("on_actionEditClear_triggered");
}

// The records an undo puts back carry the change marks of their own time,
// which say nothing of what the last save wrote.
void TestListEdit::undoAfterASaveIsSavedToo()
{
    QFETCH(QByteArray, slot);
    const QString fileName = generate(GeneratorOptions::CrossHole);
    m_window = open(fileName);
    // Opening a raw file evaluates its points, so the file on disk may lag behind what the window
    // holds. Saving first makes the state taken next the one that is in the file.
    m_window->on_actionFileSave_triggered();
    const ListState saved = state(m_window.get());
    select(1, 2);
    run("on_actionEditCopy_triggered");
    select(6, 7);
    run(slot.constData());
    m_window->on_actionFileSave_triggered();
    // Zero here shows that the save cleared the modified state; only then does the check after the
    // undo prove that the undo set it again.
    QCOMPARE(page(m_window.get())->isModified(), 0);

    m_window->on_actionEditUndo_triggered();
    QVERIFY(page(m_window.get())->isModified() != 0);
    m_window->on_actionFileSave_triggered();
    QCOMPARE(page(m_window.get())->isModified(), 0);
    const auto reopened = open(fileName);
    compareStates(state(reopened.get()), saved);
}

void TestListEdit::pick(int section, int point, bool time, int shift)
{
    DataPageWidget *dataPage = page(m_window.get());
    // onCustomFirstPoint is given positions but neither section nor point, so the focus has to be
    // set first. NO_VALUE stands for the marker that is not moved.
    dataPage->setFocusWaveIndex(focusIndexOf(section, point));
    const WaveAnalyzeInfo &record = *dataPage->waveDataAt(point);
    if (time)
        m_window->onCustomFirstPoint(record.timePos[section] + shift, NO_VALUE);
    else
        m_window->onCustomFirstPoint(NO_VALUE, record.ampPos[section] + shift);
}

// Every command reports through the one helper of the window.
void TestListEdit::helperCountStaysConstant()
{
    m_window = open(generate(GeneratorOptions::CrossHole));
    const int helpers = m_window->findChildren<UndocmdHelper *>().size();
    QCOMPARE(helpers, 1);
    // Makes 40 edits over 12 points. As 12 is even, a point with an even number gets time shifts
    // of 3 each time round and one with an odd number amplitude shifts of 2.
    for (int i = 0; i < 40; ++i)
        pick(0, i % PointCount, i % 2 == 0, i % 2 == 0 ? 3 : 2);
    // The stack keeps its last 10 steps, so 40 edits leave a count of 10; the older ones were
    // dropped.
    QCOMPARE(undoCount(), 10);
    QCOMPARE(m_window->findChildren<UndocmdHelper *>().size(), helpers);
}

void TestListEdit::commandsFollowWhatTheyActOn_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("cross-hole") << int(GeneratorOptions::CrossHole);
    QTest::newRow("single-hole") << int(GeneratorOptions::SingleHole);
}

// Undo and Redo follow the undo stack, the two Insert commands the copy
// buffer: each is enabled exactly while it has something to act on.
void TestListEdit::commandsFollowWhatTheyActOn()
{
    QFETCH(int, kind);
    m_window = open(generate(GeneratorOptions::Kind(kind)));
    QAction *undo = action("actionEditUndo");
    QAction *redo = action("actionEditRedo");
    QAction *insertUp = action("actionEditInsertUp");
    QAction *insertDown = action("actionEditInsertDn");
    // Reads the four actions afresh on each call, in the order undo, redo, insert up, insert down;
    // the expected vectors below use the same order.
    const auto states = [&] {
        return QVector<bool>{undo->isEnabled(), redo->isEnabled(), insertUp->isEnabled(), insertDown->isEnabled()};
    };
    QCOMPARE(states(), QVector<bool>({false, false, false, false}));

    select(2, 3);
    action("actionEditCopy")->trigger();
    QCOMPARE(states(), QVector<bool>({false, false, true, true}));

    // Inserting uses up the copy buffer, so both insert commands go off again, and neither undo
    // nor redo brings the copied rows back.
    select(6, 6);
    insertUp->trigger();
    QCOMPARE(undoCount(), 1);
    QCOMPARE(states(), QVector<bool>({true, false, false, false}));

    undo->trigger();
    QCOMPARE(states(), QVector<bool>({false, true, false, false}));
    redo->trigger();
    QCOMPARE(states(), QVector<bool>({true, false, false, false}));

    // A whole-section copy holds no rows to insert.
    if (kind == GeneratorOptions::CrossHole) {
        action("actionEditSectionCopy")->trigger();
        QCOMPARE(states(), QVector<bool>({true, false, false, false}));
    }

    // Another file starts with an empty stack.
    select(2, 3);
    action("actionEditCopy")->trigger();
    // The file has unsaved edits, so the window will ask about them while opening the next one.
    // The answer must be queued before openFile runs.
    m_prompts->saveAnswers << UserPrompts::SaveAnswer::Discard;
    page(m_window.get())->openFile(generate(GeneratorOptions::Kind(kind)));
    // The undo stack is emptied by the new file but the copy buffer is not: rows copied from one
    // file can be inserted into another.
    QCOMPARE(states(), QVector<bool>({false, false, true, true}));
}

void TestListEdit::insertShortcutWorksInTheDataTable_data()
{
    commandsFollowWhatTheyActOn_data();
}

// The menu's shortcut, pressed while the data table has the focus.
void TestListEdit::insertShortcutWorksInTheDataTable()
{
    QFETCH(int, kind);
    m_window = open(generate(GeneratorOptions::Kind(kind)));
    m_window->show();
    // A widget reports focus only in an active window, so activation is requested and waited for
    // before the table is given the focus.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    select(2, 3);
    action("actionEditCopy")->trigger();
    select(6, 6);
    DataTableWidget *rows = table();
    rows->setFocus();
    QVERIFY(rows->hasFocus());
    const int count = page(m_window.get())->waveCount();

    // Ctrl+Shift+Up is the shortcut of the insert-up command, but an item view also uses the Up
    // key to move about. The two new points prove that the shortcut won; rows 2 and 3 were copied,
    // hence count + 2.
    QTest::keyClick(rows, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);

    QCOMPARE(undoCount(), 1);
    QCOMPARE(page(m_window.get())->waveCount(), count + 2);
}

QTEST_MAIN(TestListEdit)
#include "tst_listedit.moc"
