#include "scratchfolder.h"
#include "scriptedwindow.h"
#include "liststate.h"

#include "datatablewidget.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"

#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

constexpr int PointCount = 12;

} // namespace

// An edit after a save shares with the undo state before it what it does
// not change; the other undo states are tested beside the controllers.
class TestUndoStates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void editAfterASaveSharesWhatItLeaves();

private:
    void openFile(bool analysed = false);
    PageBytes bytes() const;
    void select(int top, int bottom);
    void copyRows(int top, int bottom);
    void run(const char *slot);

    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    ScriptedDialogs *m_dialogs = nullptr; // owned by m_window
    ShowHvrWaveDataWidget *m_page = nullptr;
    int m_fileNumber = 0;
};

void TestUndoStates::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

void TestUndoStates::cleanup()
{
    m_window.reset();
}

void TestUndoStates::openFile(bool analysed)
{
    GeneratorOptions options;
    options.analysed = analysed;
    options.points = PointCount;
    options.sections = 3;
    options.samples = 512;
    options.seed = quint64(++m_fileNumber);
    const QString path = m_scratch.filePath(QStringLiteral("states%1.tmu").arg(m_fileNumber));
    QVERIFY(TmuGenerator(options).write(path));
    m_window = openScriptedWindow(path, &m_dialogs);
    m_page = m_window->findChild<ShowHvrWaveDataWidget *>();
    QCOMPARE(m_page->waveCount(), PointCount);
}

PageBytes TestUndoStates::bytes() const
{
    return PageBytes::of(*m_page->openFile(), **m_page->fileHeader());
}

void TestUndoStates::select(int top, int bottom)
{
    auto *table = m_page->findChild<DataTableWidget *>();
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, 0), true);
}

void TestUndoStates::copyRows(int top, int bottom)
{
    select(top, bottom);
    m_window->on_actionEditCopy_triggered();
}

void TestUndoStates::run(const char *slot)
{
    QVERIFY2(QMetaObject::invokeMethod(m_window.get(), slot), slot);
}

// After a save no point carries a change mark; the next edit copies and
// marks only the points whose values it changed, and every other point stays
// shared with the state before, as it was. (The first edit of the generated
// file evaluates the section's stored results anew.)
void TestUndoStates::editAfterASaveSharesWhatItLeaves()
{
    openFile(true);
    copyRows(2, 3);
    select(6, 7);
    run("on_actionEditPaste_triggered");
    m_window->on_actionFileSave_triggered();
    const QList<WaveAnalyzeInfoPtr> before = *m_page->waveData();
    const PageBytes bytesBefore = bytes();
    for (const WaveAnalyzeInfoPtr &point : before)
        QCOMPARE(point->modified, quint8(0));

    copyRows(2, 3);
    select(9, 10);
    run("on_actionEditPaste_triggered");
    int shared = 0;
    for (int i = 0; i < PointCount; ++i) {
        const WaveAnalyzeInfoPtr &point = m_page->waveDataAt(i);
        const bool kept = point == before.at(i);
        QCOMPARE(point->modified, quint8(kept ? 0 : 1));
        QCOMPARE(ListState::bytesOf(*before.at(i)), bytesBefore.points.at(i));
        shared += kept ? 1 : 0;
    }
    QVERIFY(m_page->waveDataAt(9) != before.at(9) && m_page->waveDataAt(10) != before.at(10));
    QVERIFY2(shared >= PointCount / 2, qPrintable(QString::number(shared)));
}

QTEST_MAIN(TestUndoStates)

#include "tst_undostates.moc"
