/*
 * Drives the single-hole page through a real main window with mouse, keyboard and menu, and checks
 * the points, the undo stack, the header and the saved file. Each test generates a file that is
 * already analysed and opens it with open(), which replaces the window and its prompts. The
 * helpers look the page up afresh through page(), so they work on whichever window is open. Row
 * numbers of the table and indices of points are used as the same numbers.
 */
#include "datatablewidget.h"
#include "dkdatatablewidget.h"
#include "dkfocusedwavewidget.h"
#include "dksinglewaveassistantwidget.h"
#include "dkwavewidget.h"
#include "focusindex.h"
#include "mainwindow.h"
#include "scratchfolder.h"
#include "scriptedprompts.h"
#include "showdkwavedatawidget.h"
#include "showdkwavewidget.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidgetSelectionRange>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// The single-hole page as a user drives it through the main window: a pick
// by mouse on channel 2, undone, made again, saved and found after reopening.
class TestSingleHolePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mousePickIsUndoneSavedAndReopened();
    void menuPastesChannel1Rows();
    void holeDepthMovesWholePointsOrIsRefused_data();
    void holeDepthMovesWholePointsOrIsRefused();

private:
    void open(const QString &path);
    ShowDkWaveDataWidget *page() const { return m_window->findChild<ShowDkWaveDataWidget *>(); }
    // A plain left click in the upper half of channel 2's focused wave.
    void clickChannel2(double fraction);
    void selectRows(int top, int bottom);
    void triggerMenuItem(int item);
    QString generate(int points = 20, double topDepth = 0.5);

    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    ScriptedPrompts *m_prompts = nullptr; // owned by m_window
};

void TestSingleHolePage::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

void TestSingleHolePage::open(const QString &path)
{
    // The modes are global and are cleared first, so the check at the end of open() shows that
    // this file switched the single-hole mode on, not an earlier one.
    setSingleHoleMode(false);
    setStrengthMode(false);
    m_window.reset();
    auto prompts = std::make_unique<ScriptedPrompts>();
    // The raw pointer is taken before the prompts move into the window; it stays valid until that
    // window is destroyed.
    m_prompts = prompts.get();
    m_window = std::make_unique<MainWindow>(path, std::move(prompts));
    m_window->resize(1400, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(isSingleHoleMode());
}

void TestSingleHolePage::clickChannel2(double fraction)
{
    // Views count from 0, so view 1 is channel 2.
    DkSingleWaveAssistantWidget *view = page()->waveWidget()->waveWidget()->focusedWaveWidget()->waveView(1);
    // grab() makes the view paint itself now, before drawRect() is read for the position of the
    // click.
    view->grab();
    const QRectF plot = view->drawRect();
    QVERIFY(plot.width() > 10);
    // A plot that starts at 40 and is 500 wide gives x = 440 for a fraction of 0.8; y lies a
    // quarter of the way down.
    const QPoint at(int(plot.left() + plot.width() * fraction), int(plot.top() + plot.height() / 4));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
}

QString TestSingleHolePage::generate(int points, double topDepth)
{
    GeneratorOptions options;
    options.kind = GeneratorOptions::SingleHole;
    // The points carry picks from the start, so a test can compare a pick made by hand with the
    // one before it.
    options.analysed = true;
    options.points = points;
    options.topDepth = topDepth;
    options.samples = 512;
    const QString path = m_scratch.filePath(QStringLiteral("hole.tmu"));
    if (!TmuGenerator(options).write(path))
        qFatal("the generator could not write %s", qPrintable(path));
    return path;
}

void TestSingleHolePage::selectRows(int top, int bottom)
{
    DataTableWidget *table = page()->waveWidget()->waveWidget()->dataTableWidget()->table();
    // Rows selected earlier would otherwise stay selected and be copied or pasted over as well.
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, 0), true);
}

// Runs an item of the views' right-click menu, whose signal travels up
// through the page to the window.
void TestSingleHolePage::triggerMenuItem(int item)
{
    QMenu menu;
    page()->waveWidget()->waveWidget()->buildContextMenu(&menu);
    // Items are found by their position: 0 copies the selected rows and 1 pastes channel 1, so a
    // new item put ahead of them shifts the numbers. trigger() runs the slots connected directly
    // before the local menu goes away.
    menu.actions().at(item)->trigger();
}

void TestSingleHolePage::menuPastesChannel1Rows()
{
    open(generate());
    page()->setViewType(2);
    // Both points are copied by value, because the paste changes the page's own data and a
    // reference would then show the new state.
    const WaveAnalyzeInfo source = *page()->waveDataAt(2);
    const WaveAnalyzeInfo target = *page()->waveDataAt(6);
    selectRows(2, 2);
    triggerMenuItem(0);
    selectRows(6, 6);
    triggerMenuItem(1);

    const WaveAnalyzeInfo &pasted = *page()->waveDataAt(6);
    QCOMPARE(pasted.timePos[0], source.timePos[0]);
    QCOMPARE(pasted.wave[0][100], source.wave[0][100]);
    // Channel 2 and the depth have to remain those of the target row.
    QCOMPARE(pasted.timePos[1], target.timePos[1]);
    QCOMPARE(pasted.wave[1][100], target.wave[1][100]);
    QCOMPARE(pasted.depth, target.depth);

    m_window->on_actionEditUndo_triggered();
    QCOMPARE(page()->waveDataAt(6)->wave[0][100], target.wave[0][100]);
}

void TestSingleHolePage::mousePickIsUndoneSavedAndReopened()
{
    const QString path = generate();
    open(path);
    QCOMPARE(page()->waveCount(), 20);
    QCOMPARE(page()->focusWaveIndex(), qint64(0));

    const int before = page()->waveDataAt(0)->timePos[1];
    const int channel1 = page()->waveDataAt(0)->timePos[0];
    clickChannel2(0.8);
    const int picked = page()->waveDataAt(0)->timePos[1];
    QVERIFY(picked != before);
    QCOMPARE(page()->waveDataAt(0)->timePos[0], channel1);
    auto *undo = m_window->findChild<QUndoStack *>();
    // One click must make just one undo step.
    QCOMPARE(undo->count(), 1);

    m_window->on_actionEditUndo_triggered();
    QCOMPARE(page()->waveDataAt(0)->timePos[1], before);
    // The same click at the same place has to give the same pick again after the undo.
    clickChannel2(0.8);
    QCOMPARE(page()->waveDataAt(0)->timePos[1], picked);
    QVERIFY(page()->isModified() != 0);

    m_window->on_actionFileSave_triggered();
    QCOMPARE(page()->isModified(), 0);
    open(path);
    QCOMPARE(page()->waveDataAt(0)->timePos[1], picked);
    QCOMPARE(page()->waveDataAt(0)->timePos[0], channel1);
}

// The points start at 0.3 m with 0.1 m between them, so the depth typed is taken to the nearest
// spacing and gives (depth - 0.3) / 0.1 + 1 points. 3 m gives 28; 0.34 falls back to 0.3, a single
// point, and is refused, while 0.35 goes to 0.4 and leaves two.
void TestSingleHolePage::holeDepthMovesWholePointsOrIsRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("points"); // 0: refused, the 40 points stay

    QTest::newRow("above the first point") << "0.1" << 0;
    QTest::newRow("at the first point") << "0.3" << 0;
    QTest::newRow("nearest spacing at the first point") << "0.34" << 0;
    QTest::newRow("two points left") << "0.35" << 2;
    QTest::newRow("shallower") << "3" << 28;
    QTest::newRow("deeper") << "5" << 48;
    // 8.2 m needs 80 points, the 40 there are and one copy of each; 8.3 m would need an 81st.
    QTest::newRow("as deep as the copies reach") << "8.2" << 80;
    QTest::newRow("beyond the copies") << "8.3" << 0;
    QTest::newRow("far beyond") << "20" << 0;
}

// A hole from 0.3 m to 4.2 m at 100 mm, a pick made, the deepest point
// focused; a depth typed into the panel's hole depth and left with Tab. The
// last points go or copies of them come, and every view follows; or the
// depth is refused aloud and nothing changes. Either way the file still has
// its changes to save.
void TestSingleHolePage::holeDepthMovesWholePointsOrIsRefused()
{
    QFETCH(QString, typed);
    QFETCH(int, points);
    open(generate(40, 0.3));
    // Keyboard focus works only in an active window, and leaving the field is what hands the depth
    // over.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    page()->setViewType(2);
    // The pick leaves one undo step and a changed file, so a refused depth can be seen to lose
    // neither.
    clickChannel2(0.8);
    auto *undo = m_window->findChild<QUndoStack *>();
    QCOMPARE(undo->count(), 1);
    // With the last of the 40 points focused, a shallower hole takes away the very point in focus,
    // and the focus has to move to one that remains.
    page()->setFocusWaveIndex(focusIndexOf(0, 39));

    auto *field = page()->findChild<QLineEdit *>(QStringLiteral("lEditDepth"));
    QCOMPARE(field->text(), QStringLiteral("4.20"));
    field->setFocus();
    // Selected text is replaced by the typing; otherwise the new digits would join the old 4.20.
    field->selectAll();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Tab);

    const FileHeader &header = **page()->fileHeader();
    const QTableWidget *table = page()->waveWidget()->waveWidget()->dataTableWidget()->table();
    if (points == 0) {
        QCOMPARE(page()->waveCount(), 40);
        QCOMPARE(header.detectDepth(), 4.2f);
        QCOMPARE(field->text(), QStringLiteral("4.20"));
        QCOMPARE(m_prompts->boxes.size(), 1);
        // The message has to name both ends of the accepted range, from two points to twice the
        // 40.
        QVERIFY2(m_prompts->lastText().contains(QStringLiteral("0.40"))
                     && m_prompts->lastText().contains(QStringLiteral("8.20")),
                 qPrintable(m_prompts->lastText()));
        QCOMPARE(undo->count(), 1);
    } else {
        // Counted in whole tenths of a metre to keep rounding errors from adding up: 28 points
        // give (3 + 28 - 1) / 10 = 3.0.
        const float deepest = float((3 + points - 1) / 10.0);
        QCOMPARE(page()->waveCount(), points);
        QCOMPARE(header.detectDepth(), deepest);
        QCOMPARE(field->text(), QString::number(double(deepest), 'f', 2));
        QVERIFY2(m_prompts->boxes.isEmpty(), qPrintable(m_prompts->boxes.join(QLatin1Char('\n'))));
    }
    QCOMPARE(table->rowCount(), page()->waveCount());
    // The free function takes the number of the point out of the page's combined focus index.
    QVERIFY(focusWaveIndex(page()->focusWaveIndex()) < page()->waveCount());
    QVERIFY(page()->isModified() != 0);
    QVERIFY(m_window->findChild<QAction *>(QStringLiteral("actionFileSave"))->isEnabled());
}

QTEST_MAIN(TestSingleHolePage)
#include "tst_singleholepage.moc"
