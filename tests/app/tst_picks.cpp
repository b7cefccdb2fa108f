#include "appresources.h"
#include "datafolder.h"
#include "datatablewidget.h"
#include "firstarrival.h"
#include "focusindex.h"
#include "mainwindow.h"
#include "pointresults.h"
#include "recordbytes.h"
#include "scratchfolder.h"
#include "sectionevaluation.h"
#include "settings.h"
#include "showdkwavedatawidget.h"
#include "showhvrwavedatawidget.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidgetSelectionRange>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr int PickedPoint = 5;
constexpr int PickedSection = 1;

QByteArray headerBytes(const FileHeader &header)
{
    FileHeader copy = header;
    copy.setHeaderChanged(0);
    return QByteArray(reinterpret_cast<const char *>(&copy), int(sizeof(copy)));
}

struct PageState
{
    QByteArray records;
    QByteArray header;
    bool operator==(const PageState &other) const { return records == other.records && header == other.header; }
};

} // namespace

// Markers moved by hand, typed table values and tube distances, through the
// main window's slots on generated files.
class TestPicks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void amplitudePickIsUndoneAndRedone();
    void timePickMovesTheAmplitudeToTheNearerExtremum();
    void pickResultsEqualAFullRecomputation();
    void pickIsUndoneAfterTheListWasReplaced_data();
    void pickIsUndoneAfterTheListWasReplaced();
    void refusedPicksChangeNothing_data();
    void refusedPicksChangeNothing();
    void singleHolePickTakesTheChannel();
    void typedTimeMapsToASample_data();
    void typedTimeMapsToASample();
    void typedAmplitudeBecomesManual();
    void timeTypedAfterAPickIsUndoneAlone();
    void holeDistanceChangesTheFocusedSectionOnly();

private:
    void openFile(GeneratorOptions::Kind kind);
    PageState state() const;
    WaveAnalyzeInfo &picked() const { return *m_page->waveDataAt(PickedPoint); }
    QUndoStack *undoStack() const { return m_window->findChild<QUndoStack *>(); }

    QTemporaryDir m_scratch;
    std::unique_ptr<MainWindow> m_window;
    DataPageWidget *m_page = nullptr;
    ShowHvrWaveDataWidget *m_hvrPage = nullptr;
};

void TestPicks::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    useScratchFolder(m_scratch);
}

void TestPicks::init()
{
    openFile(GeneratorOptions::CrossHole);
}

void TestPicks::openFile(GeneratorOptions::Kind kind)
{
    GeneratorOptions options;
    options.kind = kind;
    options.points = 20;
    options.sections = 3;
    const QString path = m_scratch.filePath(QStringLiteral("picks-%1.tmu").arg(int(kind)));
    QVERIFY(TmuGenerator(options).write(path));
    setSingleHoleMode(false);
    setStrengthMode(false);
    m_window.reset();
    m_window = std::make_unique<MainWindow>(path);
    m_hvrPage = m_window->findChild<ShowHvrWaveDataWidget *>();
    if (kind == GeneratorOptions::SingleHole) {
        auto *page = m_window->findChild<ShowDkWaveDataWidget *>();
        page->setFocusWaveIndex(focusIndexOf(0, PickedPoint));
        m_page = page;
    } else {
        m_hvrPage->setFocusWaveIndex(focusIndexOf(PickedSection, PickedPoint));
        m_page = m_hvrPage;
    }
    QCOMPARE(m_page->waveCount(), 20);
}

PageState TestPicks::state() const
{
    return {recordBytes(*m_hvrPage->waveData()), headerBytes(**m_hvrPage->fileHeader())};
}

void TestPicks::amplitudePickIsUndoneAndRedone()
{
    const PageState start = state();
    const int newAmp = picked().ampPos[PickedSection] + 9;
    m_window->onCustomFirstPoint(NO_VALUE, newAmp);
    QCOMPARE(undoStack()->count(), 1);
    QCOMPARE(undoStack()->text(0), QStringLiteral("调整波幅"));
    QCOMPARE(picked().ampPos[PickedSection], newAmp);
    const PageState picked = state();
    QVERIFY(!(picked == start));

    m_hvrPage->setFocusWaveIndex(focusIndexOf(0, 0));
    m_window->on_actionEditUndo_triggered();
    QVERIFY(state() == start);
    m_window->on_actionEditRedo_triggered();
    QVERIFY(state() == picked);
}

// The marker moves to the nearer extremum after the typed first arrival;
// undoing puts both markers and the results back.
void TestPicks::timePickMovesTheAmplitudeToTheNearerExtremum()
{
    WaveAnalyzeInfo &point = picked();
    const int oldTime = point.timePos[PickedSection];
    const int oldAmp = point.ampPos[PickedSection];
    const float oldAmplitude = point.sectionResult[PickedSection][QuantityAmplitude];
    const int newTime = oldTime + 6;
    const AmplitudeSearch search = searchAmplitudeAfter(point.wave[PickedSection], point.usableSampleCount(), newTime,
                                                        (*m_hvrPage->fileHeader())->firstArrivalThreshold());
    QVERIFY(search.offset() > 0);
    m_window->onCustomFirstPoint(newTime, NO_VALUE);
    QCOMPARE(undoStack()->text(0), QStringLiteral("调整声时"));
    QCOMPARE(point.timePos[PickedSection], newTime);
    QCOMPARE(point.ampPos[PickedSection], newTime + search.offset());

    m_window->on_actionEditUndo_triggered();
    QCOMPARE(point.timePos[PickedSection], oldTime);
    QCOMPARE(point.ampPos[PickedSection], oldAmp);
    QCOMPARE(point.sectionResult[PickedSection][QuantityAmplitude], oldAmplitude);
}

void TestPicks::pickResultsEqualAFullRecomputation()
{
    m_window->onCustomFirstPoint(picked().timePos[PickedSection] - 4, NO_VALUE);

    FileHeader header = **m_hvrPage->fileHeader();
    QList<WaveAnalyzeInfoPtr> copies;
    for (const WaveAnalyzeInfoPtr &point : *m_hvrPage->waveData()) {
        copies << WaveAnalyzeInfoPtr(new WaveAnalyzeInfo(*point));
        if (!point->sectionSkip[PickedSection])
            updatePointResults(copies.last().data(), PickedSection, header.calibZero(PickedSection));
    }
    SectionEvaluation evaluation(&header, copies, {}, SectionEvaluation::CrossHoleMode, false);
    evaluation.calcSectionMainFreq(PickedSection, false);
    evaluation.calcSectionPsd(PickedSection, false);
    evaluation.calcSectionCriticalValues(PickedSection, header.checkStandard(), false);

    QCOMPARE(recordBytes(*m_hvrPage->waveData()), recordBytes(copies));
    QCOMPARE(headerBytes(**m_hvrPage->fileHeader()), headerBytes(header));
}

void TestPicks::pickIsUndoneAfterTheListWasReplaced_data()
{
    QTest::addColumn<bool>("paste");
    QTest::newRow("interpretation") << false;
    QTest::newRow("paste") << true;
}

// A list edit that changes the picked point hands the page a new record for
// it; undoing the pick after undoing the edit still finds its point by index
// and section.
void TestPicks::pickIsUndoneAfterTheListWasReplaced()
{
    QFETCH(bool, paste);
    const PageState start = state();
    const int oldAmp = picked().ampPos[PickedSection];
    m_window->onCustomFirstPoint(NO_VALUE, oldAmp + 5);
    const PageState afterPick = state();
    const WaveAnalyzeInfo *pickedRecord = &picked();
    if (paste) {
        auto *table = m_hvrPage->findChild<DataTableWidget *>();
        table->setRangeSelected(QTableWidgetSelectionRange(10, 0, 12, 0), true);
        m_window->on_actionEditCopy_triggered();
        table->clearSelection();
        table->setRangeSelected(QTableWidgetSelectionRange(PickedPoint - 1, 0, PickedPoint + 1, 0), true);
        m_window->on_actionEditPaste_triggered();
    } else {
        // The interpretation throws the pick away.
        m_hvrPage->setFocusWaveIndex(focusIndexOf(PickedSection, 0));
        m_window->on_actionEditCurInterpretation_triggered();
    }
    QCOMPARE(undoStack()->count(), 2);
    QVERIFY(&picked() != pickedRecord);

    m_window->on_actionEditUndo_triggered();
    QVERIFY(state() == afterPick);
    m_window->on_actionEditUndo_triggered();
    QVERIFY(state() == start);
    QCOMPARE(m_hvrPage->focusWaveIndex(), focusIndexOf(PickedSection, PickedPoint));
}

void TestPicks::refusedPicksChangeNothing_data()
{
    QTest::addColumn<qint64>("focus");
    QTest::addColumn<int>("timePoint");
    QTest::addColumn<int>("ampPoint");
    QTest::addColumn<bool>("skipped");
    QTest::newRow("skipped section") << focusIndexOf(PickedSection, PickedPoint) << 300 << NO_VALUE << true;
    QTest::newRow("no focus") << NoFocus << 300 << NO_VALUE << false;
    QTest::newRow("point past the list") << focusIndexOf(0, 20) << NO_VALUE << 300 << false;
    QTest::newRow("section past the file") << focusIndexOf(6, 2) << 300 << NO_VALUE << false;
    QTest::newRow("beyond the wave") << focusIndexOf(PickedSection, PickedPoint) << 5000 << NO_VALUE << false;
    QTest::newRow("negative position") << focusIndexOf(PickedSection, PickedPoint) << NO_VALUE << -3 << false;
    QTest::newRow("both markers") << focusIndexOf(PickedSection, PickedPoint) << 300 << 310 << false;
}

void TestPicks::refusedPicksChangeNothing()
{
    QFETCH(qint64, focus);
    QFETCH(int, timePoint);
    QFETCH(int, ampPoint);
    QFETCH(bool, skipped);
    picked().sectionSkip[PickedSection] = skipped ? 1 : 0;
    m_hvrPage->setFocusWaveIndex(focus);
    const PageState start = state();
    m_window->onCustomFirstPoint(timePoint, ampPoint);
    QVERIFY(state() == start);
    QCOMPARE(undoStack()->count(), 0);
}

void TestPicks::singleHolePickTakesTheChannel()
{
    openFile(GeneratorOptions::SingleHole);
    QVERIFY(isSingleHoleMode());
    const int oldAmp = picked().ampPos[1];
    const int oldOther = picked().ampPos[0];
    m_window->onCustomFirstPoint(1, NO_VALUE, oldAmp + 3);
    QCOMPARE(picked().ampPos[1], oldAmp + 3);
    QCOMPARE(picked().ampPos[0], oldOther);
    QCOMPARE(undoStack()->count(), 1);
    m_window->on_actionEditUndo_triggered();
    QCOMPARE(picked().ampPos[1], oldAmp);
}

void TestPicks::typedTimeMapsToASample_data()
{
    QTest::addColumn<float>("samplesAfterOffset");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside") << 212.7f << 212;
    QTest::newRow("negative") << -40.0f << 0;
    QTest::newRow("beyond the wave") << 9000.0f << 1023;
}

void TestPicks::typedTimeMapsToASample()
{
    QFETCH(float, samplesAfterOffset);
    QFETCH(int, expected);
    WaveAnalyzeInfo &point = picked();
    const float offset = point.sectionResult[PickedSection][QuantityDelay]
            - (*m_hvrPage->fileHeader())->calibZero(PickedSection) - point.timeAmend[PickedSection];
    m_window->onMeasurePointDataChanged(PickedPoint, 2, offset + samplesAfterOffset * point.sampleInterval);
    QCOMPARE(point.timePos[PickedSection], expected);
    QCOMPARE(point.sectionResult[PickedSection][QuantityTime], expected * point.sampleInterval + offset);
    QCOMPARE(undoStack()->count(), 1);

    // Another row than the focused one, and a record without sample interval, are left alone.
    const PageState typed = state();
    m_window->onMeasurePointDataChanged(PickedPoint + 1, 2, 100.0f);
    QVERIFY(state() == typed);
    point.sampleInterval = 0.0f;
    const PageState withoutInterval = state();
    m_window->onMeasurePointDataChanged(PickedPoint, 2, 100.0f);
    QVERIFY(state() == withoutInterval);
}

void TestPicks::typedAmplitudeBecomesManual()
{
    m_window->onMeasurePointDataChanged(PickedPoint, 4, 77.5f);
    QCOMPARE(picked().manualAmp[PickedSection], 77.5f);
    QCOMPARE(picked().sectionResult[PickedSection][QuantityAmplitude], 77.5f);
    const PageState typed = state();
    m_window->onMeasurePointDataChanged(PickedPoint, 5, 1.0f);
    QVERIFY(state() == typed);
}

// A first arrival picked with the mouse, then a time typed into the data
// table for that point: undo takes back the typed time alone, redo brings it
// back as it was.
void TestPicks::timeTypedAfterAPickIsUndoneAlone()
{
    m_window->onCustomFirstPoint(picked().timePos[PickedSection] - 5, NO_VALUE);
    const PageState afterPick = state();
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
    QCOMPARE(undoStack()->count(), 2);
    const PageState afterTyping = state();
    QVERIFY(!(afterTyping == afterPick));

    m_window->on_actionEditUndo_triggered();
    QVERIFY(state() == afterPick);
    m_window->on_actionEditRedo_triggered();
    QVERIFY(state() == afterTyping);
}

void TestPicks::holeDistanceChangesTheFocusedSectionOnly()
{
    FileHeader *header = m_hvrPage->fileHeader()->data();
    const float otherSpeed = picked().sectionResult[0][QuantitySpeed];
    header->setHoleDistance(0, header->holeDistance(0) * 2);
    header->setHoleDistance(PickedSection, header->holeDistance(PickedSection) * 2);
    m_window->onHoleDistanceChanged();
    for (const WaveAnalyzeInfoPtr &point : *m_hvrPage->waveData())
        QCOMPARE(point->holeDistance[PickedSection], header->holeDistance(PickedSection));
    QCOMPARE(m_hvrPage->waveGroupAt(PickedPoint)->holeDistance[PickedSection], header->holeDistance(PickedSection));
    QCOMPARE(picked().sectionResult[0][QuantitySpeed], otherSpeed);
    const WaveAnalyzeInfo &point = picked();
    const float expected = float(point.holeDistance[PickedSection] - point.holeDistanceAmend[PickedSection]) * 1000.0f
            / point.sectionResult[PickedSection][QuantityTime];
    QVERIFY(std::abs(point.sectionResult[PickedSection][QuantitySpeed] - expected) <= 1e-4f * expected);
}

QTEST_MAIN(TestPicks)
#include "tst_picks.moc"
