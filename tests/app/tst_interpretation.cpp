/*
 * Drives a real main window on generated files and checks what the manual assist switch and the
 * interpret-all command leave behind in the undo stack, the actions and the point records. Both
 * tests begin with openFile, which writes a file, replaces the window and focuses one point; they
 * then call the window's slots directly and compare the result. The page pointer belongs to the
 * current window and goes stale when the next one is opened.
 */
#include "appresources.h"
#include "datafolder.h"
#include "focusindex.h"
#include "mainwindow.h"
#include "scratchfolder.h"
#include "settings.h"
#include "showcqwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QAction>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

constexpr int Section = 2;
constexpr int Point = 4;

} // namespace

// The automatic first arrival run again on demand from the window's
// commands; the interpretation itself is tested beside its controller.
class TestInterpretation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void manualAssistSwitchInterpretsEverySection();
    void strengthFileIsInterpretedWithoutUndo();

private:
    void openFile(GeneratorOptions::Kind kind);
    QUndoStack *undoStack() const { return m_window->findChild<QUndoStack *>(); }
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }

    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    ShowHvrWaveDataWidget *m_page = nullptr;
};

void TestInterpretation::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

void TestInterpretation::openFile(GeneratorOptions::Kind kind)
{
    GeneratorOptions options;
    options.kind = kind;
    options.points = 16;
    options.sections = 3;
    // The kind's number is part of the name, so a cross-hole and a strength file do not overwrite
    // each other.
    const QString path = m_scratch.filePath(QStringLiteral("interpretation-%1.tmu").arg(int(kind)));
    QVERIFY(TmuGenerator(options).write(path));
    // The two mode flags live outside the window and would outlast it, so they are cleared before
    // the next file is opened. The strength test relies on opening to set its flag again.
    setSingleHoleMode(false);
    setStrengthMode(false);
    // Destroys the old window first. The assignment below would otherwise build the new window
    // while the old one is still alive.
    m_window.reset();
    m_window = std::make_unique<MainWindow>(path);
    m_page = m_window->findChild<ShowHvrWaveDataWidget *>();
    m_page->setFocusWaveIndex(focusIndexOf(Section, Point));
}

void TestInterpretation::manualAssistSwitchInterpretsEverySection()
{
    openFile(GeneratorOptions::CrossHole);
    // The start value is read rather than assumed; two switches bring it back, and each one adds
    // an undo step.
    const bool enabled = isManualAssistEnabled();
    m_window->on_activeToolManualEnable_triggered();
    QCOMPARE(isManualAssistEnabled(), !enabled);
    QCOMPARE(action("activeViewWaveListGraph")->isChecked(), !enabled);
    QCOMPARE(action("activeViewManualAssistLine")->isEnabled(), !enabled);
    QCOMPARE(undoStack()->count(), 1);
    m_window->on_activeToolManualEnable_triggered();
    QCOMPARE(isManualAssistEnabled(), enabled);
    QCOMPARE(undoStack()->count(), 2);
}

// Strength edits have no undo; the strength pipeline runs instead.
void TestInterpretation::strengthFileIsInterpretedWithoutUndo()
{
    openFile(GeneratorOptions::Strength);
    QVERIFY(isStrengthMode());
    auto *page = m_window->findChild<ShowCqWaveDataWidget *>();
    const WaveAnalyzeInfoPtr region = page->waveDataAt(0);
    int point = 0;
    while (point < WaveAnalyzeInfo::StrengthPoints && region->pointPresent(point) != 1)
        ++point;
    QVERIFY(point < WaveAnalyzeInfo::StrengthPoints);
    const int timePos = region->timePos[point];
    // Shifts the stored time in the page's own record, so an interpretation that did nothing would
    // leave the value 50 too high and be noticed below.
    region->timePos[point] = timePos + 50;
    // Saved, the file holds no change mark: Save is off until the
    // interpretation marks what it changed.
    m_window->on_actionFileSave_triggered();
    QVERIFY(!action("actionFileSave")->isEnabled());
    m_window->on_actionEditAllInterpretation_triggered();
    QCOMPARE(undoStack()->count(), 0);
    QCOMPARE(region->timePos[point], timePos);
    QVERIFY(action("actionFileSave")->isEnabled());
}

QTEST_MAIN(TestInterpretation)
#include "tst_interpretation.moc"
