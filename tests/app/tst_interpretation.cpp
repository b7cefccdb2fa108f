#include "appresources.h"
#include "datatablewidget.h"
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
#include <QTableWidgetSelectionRange>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

constexpr int Section = 2;
constexpr int Point = 4;

QByteArray sectionPicks(const QList<WaveAnalyzeInfoPtr> &points, int section)
{
    QByteArray bytes;
    for (const WaveAnalyzeInfoPtr &point : points) {
        const qint32 picks[] = {point->timePos[section], point->ampPos[section]};
        bytes.append(reinterpret_cast<const char *>(picks), int(sizeof(picks)));
        bytes.append(reinterpret_cast<const char *>(point->sectionResult[section]),
                     int(sizeof(point->sectionResult[section])));
    }
    return bytes;
}

} // namespace

// The automatic first arrival run again on demand.
class TestInterpretation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void currentSectionDiscardsItsManualPicksOnly();
    void redoneListEditKeepsItsOwnState();
    void thresholdChangeInterpretsTheFocusedSection();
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
    const QString path = m_scratch.filePath(QStringLiteral("interpretation-%1.tmu").arg(int(kind)));
    QVERIFY(TmuGenerator(options).write(path));
    setSingleHoleMode(false);
    setStrengthMode(false);
    m_window.reset();
    m_window = std::make_unique<MainWindow>(path);
    m_page = m_window->findChild<ShowHvrWaveDataWidget *>();
    m_page->setFocusWaveIndex(focusIndexOf(Section, Point));
}

void TestInterpretation::currentSectionDiscardsItsManualPicksOnly()
{
    openFile(GeneratorOptions::CrossHole);
    const QByteArray automatic = sectionPicks(*m_page->waveData(), Section);
    const int automaticAmp = m_page->waveDataAt(Point)->ampPos[Section];
    m_window->onCustomFirstPoint(NO_VALUE, automaticAmp + 4);
    m_page->setFocusWaveIndex(focusIndexOf(0, Point));
    m_window->onCustomFirstPoint(NO_VALUE, m_page->waveDataAt(Point)->ampPos[0] + 4);
    const QByteArray pickedOther = sectionPicks(*m_page->waveData(), 0);
    const QByteArray picked = sectionPicks(*m_page->waveData(), Section);

    m_page->setFocusWaveIndex(focusIndexOf(Section, 0));
    m_window->on_actionEditCurInterpretation_triggered();
    QCOMPARE(undoStack()->count(), 3);
    QCOMPARE(undoStack()->text(2), QStringLiteral("剖面首波判读"));
    QCOMPARE(sectionPicks(*m_page->waveData(), Section), automatic);
    QCOMPARE(sectionPicks(*m_page->waveData(), 0), pickedOther);

    m_window->on_actionEditUndo_triggered();
    QCOMPARE(sectionPicks(*m_page->waveData(), Section), picked);
    m_window->on_actionEditRedo_triggered();
    QCOMPARE(sectionPicks(*m_page->waveData(), Section), automatic);
}

// Undoing an interpretation and the list edit before it, then redoing the
// edit, gives the list as that edit left it.
void TestInterpretation::redoneListEditKeepsItsOwnState()
{
    openFile(GeneratorOptions::CrossHole);
    m_window->onCustomFirstPoint(NO_VALUE, m_page->waveDataAt(Point)->ampPos[Section] + 4);
    auto *table = m_page->findChild<DataTableWidget *>();
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 0), true);
    m_window->on_actionEditDeleteUp_triggered();
    const QByteArray edited = sectionPicks(*m_page->waveData(), Section);
    m_page->setFocusWaveIndex(focusIndexOf(Section, 0));
    m_window->on_actionEditCurInterpretation_triggered();
    QVERIFY(sectionPicks(*m_page->waveData(), Section) != edited);

    m_window->on_actionEditUndo_triggered();
    m_window->on_actionEditUndo_triggered();
    m_window->on_actionEditRedo_triggered();
    QCOMPARE(sectionPicks(*m_page->waveData(), Section), edited);
}

void TestInterpretation::thresholdChangeInterpretsTheFocusedSection()
{
    openFile(GeneratorOptions::CrossHole);
    FileHeader *header = m_page->fileHeader()->data();
    header->setHeaderChanged(0);
    const QByteArray other = sectionPicks(*m_page->waveData(), 0);
    const QByteArray focused = sectionPicks(*m_page->waveData(), Section);
    header->setFirstArrivalThreshold(header->firstArrivalThreshold() * 3);
    m_window->onFirstLimenChanged();
    QCOMPARE(header->headerChanged(), quint8(1));
    QCOMPARE(undoStack()->count(), 1);
    QCOMPARE(sectionPicks(*m_page->waveData(), 0), other);
    QVERIFY(sectionPicks(*m_page->waveData(), Section) != focused);
}

void TestInterpretation::manualAssistSwitchInterpretsEverySection()
{
    openFile(GeneratorOptions::CrossHole);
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
