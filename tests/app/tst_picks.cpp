#include "datatablewidget.h"
#include "focusindex.h"
#include "mainwindow.h"
#include "recordbytes.h"
#include "scratchfolder.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

constexpr int PickedPoint = 5;
constexpr int PickedSection = 1;

} // namespace

// A value typed into the data table of the window reaches the picks; the
// picks themselves are tested beside their controller.
class TestPicks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void timeTypedAfterAPickIsUndoneAlone();

private:
    // The records, and the header without its change mark.
    QByteArray state() const;
    WaveAnalyzeInfo &picked() const { return *m_hvrPage->waveDataAt(PickedPoint); }

    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    ShowHvrWaveDataWidget *m_hvrPage = nullptr;
};

void TestPicks::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
    GeneratorOptions options;
    options.points = 20;
    options.sections = 3;
    const QString path = m_scratch.filePath(QStringLiteral("picks.tmu"));
    QVERIFY(TmuGenerator(options).write(path));
    setSingleHoleMode(false);
    setStrengthMode(false);
    m_window = std::make_unique<MainWindow>(path);
    m_hvrPage = m_window->findChild<ShowHvrWaveDataWidget *>();
    m_hvrPage->setFocusWaveIndex(focusIndexOf(PickedSection, PickedPoint));
    QCOMPARE(m_hvrPage->waveCount(), 20);
}

QByteArray TestPicks::state() const
{
    FileHeader header = **m_hvrPage->fileHeader();
    header.setHeaderChanged(0);
    return recordBytes(*m_hvrPage->waveData()) + QByteArray(reinterpret_cast<const char *>(&header), int(sizeof(header)));
}

// A first arrival picked with the mouse, then a time typed into the data
// table for that point: undo takes back the typed time alone, redo brings it
// back as it was.
void TestPicks::timeTypedAfterAPickIsUndoneAlone()
{
    m_window->onCustomFirstPoint(picked().timePos[PickedSection] - 5, NO_VALUE);
    const QByteArray afterPick = state();
    m_window->setViewType(2);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    DataTableWidget *table = nullptr;
    for (DataTableWidget *candidate : m_hvrPage->findChildren<DataTableWidget *>()) {
        if (candidate->isVisible())
            table = candidate;
    }
    QVERIFY(table);
    QTableWidgetItem *cell = table->item(PickedPoint, 2);
    table->scrollToItem(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(cell).center());
    const float typed = picked().sectionResult[PickedSection][QuantityTime] + 30.0f;
    for (const QChar character : QString::number(double(typed), 'f', 0))
        QTest::keyClick(m_window->windowHandle(), character.toLatin1());
    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(m_window->findChild<QUndoStack *>()->count(), 2);
    const QByteArray afterTyping = state();
    QVERIFY(afterTyping != afterPick);

    m_window->on_actionEditUndo_triggered();
    QVERIFY(state() == afterPick);
    m_window->on_actionEditRedo_triggered();
    QVERIFY(state() == afterTyping);
}

QTEST_MAIN(TestPicks)
#include "tst_picks.moc"
