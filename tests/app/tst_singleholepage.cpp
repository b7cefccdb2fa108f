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

private:
    void open(const QString &path);
    ShowDkWaveDataWidget *page() const { return m_window->findChild<ShowDkWaveDataWidget *>(); }
    // A plain left click in the upper half of channel 2's focused wave.
    void clickChannel2(double fraction);

    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
};

void TestSingleHolePage::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

void TestSingleHolePage::open(const QString &path)
{
    setSingleHoleMode(false);
    setStrengthMode(false);
    m_window.reset();
    m_window = std::make_unique<MainWindow>(path, std::make_unique<ScriptedPrompts>());
    m_window->resize(1400, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(isSingleHoleMode());
}

void TestSingleHolePage::clickChannel2(double fraction)
{
    DkSingleWaveAssistantWidget *view = page()->waveWidget()->waveWidget()->focusedWaveWidget()->waveView(1);
    view->grab();
    const QRectF plot = view->drawRect();
    QVERIFY(plot.width() > 10);
    const QPoint at(int(plot.left() + plot.width() * fraction), int(plot.top() + plot.height() / 4));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
}

void TestSingleHolePage::mousePickIsUndoneSavedAndReopened()
{
    GeneratorOptions options;
    options.kind = GeneratorOptions::SingleHole;
    options.analysed = true;
    options.points = 20;
    options.samples = 512;
    const QString path = m_scratch.filePath(QStringLiteral("hole.tmu"));
    QVERIFY(TmuGenerator(options).write(path));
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
    QCOMPARE(undo->count(), 1);

    m_window->on_actionEditUndo_triggered();
    QCOMPARE(page()->waveDataAt(0)->timePos[1], before);
    clickChannel2(0.8);
    QCOMPARE(page()->waveDataAt(0)->timePos[1], picked);
    QVERIFY(page()->isModified() != 0);

    m_window->on_actionFileSave_triggered();
    QCOMPARE(page()->isModified(), 0);
    open(path);
    QCOMPARE(page()->waveDataAt(0)->timePos[1], picked);
    QCOMPARE(page()->waveDataAt(0)->timePos[0], channel1);
}

QTEST_MAIN(TestSingleHolePage)
#include "tst_singleholepage.moc"
