/*
 * Moves markers, types table values and changes tube distances on generated files, mostly
 * comparing snapshots of all records and the header so that a stray change anywhere fails too.
 * init() opens a fresh cross-hole file and focuses the picked section and point. Cross-hole picks
 * and table values act on that focus, while a single-hole pick names its channel. Undo is tested
 * after the focus has moved and after the list has received new records, so a command has to find
 * its point by itself.
 */
#include "editingbench.h"

#include "firstarrival.h"
#include "focusindex.h"
#include "pointresults.h"
#include "recordbytes.h"
#include "sectionevaluation.h"
#include "tmugenerator.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr int PickedPoint = 5;
constexpr int PickedSection = 1;

// The changed flag is cleared on a copy, leaving the real header alone. An undone edit can then
// compare equal to the start whatever the flag says.
QByteArray headerBytes(const FileHeader &header)
{
    FileHeader copy = header;
    copy.setHeaderChanged(0);
    return QByteArray(reinterpret_cast<const char *>(&copy), int(sizeof(copy)));
}

// A snapshot by value: it stays as taken when records are later changed in place or replaced in
// the list.
struct PageState
{
    QByteArray records;
    QByteArray header;
    bool operator==(const PageState &other) const { return records == other.records && header == other.header; }
};

} // namespace

// Markers moved by hand, typed table values and tube distances, through the
// editing controllers on generated files.
class TestPointPicks : public QObject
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
    void holeDistanceChangesTheFocusedSectionOnly();

private:
    void openFile(GeneratorOptions::Kind kind);
    PageState state() const;
    // Looked up again on each call, because a list edit can put another record at this index. A
    // reference kept from before such an edit does not name the current point.
    WaveAnalyzeInfo &picked() const { return *m_bench->file()->pointAt(PickedPoint); }
    QUndoStack *undoStack() const { return &m_bench->undoStack; }

    QTemporaryDir m_scratch;
    std::unique_ptr<EditingBench> m_bench;
};

void TestPointPicks::initTestCase()
{
    QVERIFY(m_scratch.isValid());
}

void TestPointPicks::init()
{
    openFile(GeneratorOptions::CrossHole);
}

void TestPointPicks::openFile(GeneratorOptions::Kind kind)
{
    GeneratorOptions options;
    options.kind = kind;
    options.points = 20;
    options.sections = 3;
    const QString path = m_scratch.filePath(QStringLiteral("picks-%1.tmu").arg(int(kind)));
    QVERIFY(TmuGenerator(options).write(path));
    const bool singleHole = kind == GeneratorOptions::SingleHole;
    // The previous bench is closed before the next one opens, so two never exist side by side.
    // This matters to the single-hole test, which calls openFile() after init() already has.
    m_bench.reset();
    m_bench = std::make_unique<EditingBench>(path, singleHole ? FileKind::SingleHole : FileKind::CrossHole);
    QVERIFY(m_bench->opened);
    // A single-hole file starts on channel 0, which lets its test pick on a channel that is not
    // focused.
    m_bench->view.focus = focusIndexOf(singleHole ? 0 : PickedSection, PickedPoint);
    QCOMPARE(m_bench->file()->pointCount(), 20);
}

PageState TestPointPicks::state() const
{
    return {recordBytes(m_bench->file()->points()), headerBytes(*m_bench->header)};
}

void TestPointPicks::amplitudePickIsUndoneAndRedone()
{
    const PageState start = state();
    const int newAmp = picked().ampPos[PickedSection] + 9;
    m_bench->picks->pickCrossHole(NO_VALUE, newAmp);
    QCOMPARE(undoStack()->count(), 1);
    QCOMPARE(undoStack()->text(0), QStringLiteral("调整波幅"));
    QCOMPARE(picked().ampPos[PickedSection], newAmp);
    // From here on the local snapshot hides the picked() accessor.
    const PageState picked = state();
    QVERIFY(!(picked == start));

    // With the focus on another section and point, undo and redo can only succeed if the command
    // remembers its own target.
    m_bench->view.focus = focusIndexOf(0, 0);
    undoStack()->undo();
    QVERIFY(state() == start);
    undoStack()->redo();
    QVERIFY(state() == picked);
}

// The marker moves to the nearer extremum after the typed first arrival;
// undoing puts both markers and the results back.
void TestPointPicks::timePickMovesTheAmplitudeToTheNearerExtremum()
{
    // The reference may be held through pick and undo because both write into the existing record.
    WaveAnalyzeInfo &point = picked();
    const int oldTime = point.timePos[PickedSection];
    const int oldAmp = point.ampPos[PickedSection];
    const float oldAmplitude = point.sectionResult[PickedSection][QuantityAmplitude];
    const int newTime = oldTime + 6;
    // The expected position comes from the same search, run over the usable samples with the
    // header's threshold. Its offset counts from the new time, not from the start of the wave.
    const AmplitudeSearch search = searchAmplitudeAfter(point.wave[PickedSection], point.usableSampleCount(), newTime,
                                                        m_bench->header->firstArrivalThreshold());
    // An extremum must exist behind the new first arrival, otherwise the expected amplitude
    // position would not lie after it.
    QVERIFY(search.offset() > 0);
    m_bench->picks->pickCrossHole(newTime, NO_VALUE);
    QCOMPARE(undoStack()->text(0), QStringLiteral("调整声时"));
    QCOMPARE(point.timePos[PickedSection], newTime);
    QCOMPARE(point.ampPos[PickedSection], newTime + search.offset());

    undoStack()->undo();
    QCOMPARE(point.timePos[PickedSection], oldTime);
    QCOMPARE(point.ampPos[PickedSection], oldAmp);
    QCOMPARE(point.sectionResult[PickedSection][QuantityAmplitude], oldAmplitude);
}

void TestPointPicks::pickResultsEqualAFullRecomputation()
{
    m_bench->picks->pickCrossHole(picked().timePos[PickedSection] - 4, NO_VALUE);

    // The header is copied after the pick, so the recomputation starts from values the pick has
    // already updated and must arrive at them again.
    FileHeader header = *m_bench->header;
    QList<WaveAnalyzeInfoPtr> copies;
    for (const WaveAnalyzeInfoPtr &point : m_bench->file()->points()) {
        // Each record is copied, not just its pointer; otherwise the recomputation would write
        // into the file's own records and the comparison would hold trivially.
        copies << WaveAnalyzeInfoPtr(new WaveAnalyzeInfo(*point));
        if (!point->sectionSkip[PickedSection])
            updatePointResults(copies.last().data(), PickedSection, header.calibZero(PickedSection));
    }
    // The evaluation works on the copied header and records. The point results above must be ready
    // before the section's frequency, PSD and critical values are formed.
    SectionEvaluation evaluation(&header, copies, {}, SectionEvaluation::CrossHoleMode, false);
    evaluation.calcSectionMainFreq(PickedSection, false);
    evaluation.calcSectionPsd(PickedSection, false);
    evaluation.calcSectionCriticalValues(PickedSection, header.checkStandard(), false);

    QCOMPARE(recordBytes(m_bench->file()->points()), recordBytes(copies));
    QCOMPARE(headerBytes(*m_bench->header), headerBytes(header));
}

void TestPointPicks::pickIsUndoneAfterTheListWasReplaced_data()
{
    QTest::addColumn<bool>("paste");
    QTest::newRow("interpretation") << false;
    QTest::newRow("paste") << true;
}

// A list edit that changes the picked point hands the file a new record for
// it; undoing the pick after undoing the edit still finds its point by index
// and section.
void TestPointPicks::pickIsUndoneAfterTheListWasReplaced()
{
    QFETCH(bool, paste);
    const PageState start = state();
    const int oldAmp = picked().ampPos[PickedSection];
    m_bench->picks->pickCrossHole(NO_VALUE, oldAmp + 5);
    const PageState afterPick = state();
    // Kept only to compare addresses later, showing that the list edit really put another record
    // in place.
    const WaveAnalyzeInfo *pickedRecord = &picked();
    // Both branches hit the picked point: the paste covers rows 4 to 6 with three copied rows, and
    // the interpretation covers the whole section although point 0 is focused.
    if (paste) {
        m_bench->select(10, 12);
        m_bench->editing->copyRows();
        m_bench->select(PickedPoint - 1, PickedPoint + 1);
        m_bench->editing->pasteRows();
    } else {
        // The interpretation throws the pick away.
        m_bench->view.focus = focusIndexOf(PickedSection, 0);
        m_bench->evaluation->interpretSection();
    }
    QCOMPARE(undoStack()->count(), 2);
    QVERIFY(&picked() != pickedRecord);

    undoStack()->undo();
    QVERIFY(state() == afterPick);
    undoStack()->undo();
    QVERIFY(state() == start);
    // The interpretation branch had moved the focus to point 0, so it ends on point 5 only if
    // undoing puts it back.
    QCOMPARE(m_bench->view.focus, focusIndexOf(PickedSection, PickedPoint));
}

void TestPointPicks::refusedPicksChangeNothing_data()
{
    QTest::addColumn<qint64>("focus");
    QTest::addColumn<int>("timePoint");
    QTest::addColumn<int>("ampPoint");
    QTest::addColumn<bool>("skipped");
    // Each row breaks one condition. With 20 points index 20 is the first one past the end, and
    // with three sections index 6 does not exist. A pick must give exactly one marker, with
    // NO_VALUE for the other, so passing both is refused as well.
    QTest::newRow("skipped section") << focusIndexOf(PickedSection, PickedPoint) << 300 << NO_VALUE << true;
    QTest::newRow("no focus") << NoFocus << 300 << NO_VALUE << false;
    QTest::newRow("point past the list") << focusIndexOf(0, 20) << NO_VALUE << 300 << false;
    QTest::newRow("section past the file") << focusIndexOf(6, 2) << 300 << NO_VALUE << false;
    QTest::newRow("beyond the wave") << focusIndexOf(PickedSection, PickedPoint) << 5000 << NO_VALUE << false;
    QTest::newRow("negative position") << focusIndexOf(PickedSection, PickedPoint) << NO_VALUE << -3 << false;
    QTest::newRow("both markers") << focusIndexOf(PickedSection, PickedPoint) << 300 << 310 << false;
}

void TestPointPicks::refusedPicksChangeNothing()
{
    QFETCH(qint64, focus);
    QFETCH(int, timePoint);
    QFETCH(int, ampPoint);
    QFETCH(bool, skipped);
    // The skip flag is set before the snapshot, so it belongs to the start state and does not
    // count as a change.
    picked().sectionSkip[PickedSection] = skipped ? 1 : 0;
    m_bench->view.focus = focus;
    const PageState start = state();
    m_bench->picks->pickCrossHole(timePoint, ampPoint);
    QVERIFY(state() == start);
    QCOMPARE(undoStack()->count(), 0);
}

void TestPointPicks::singleHolePickTakesTheChannel()
{
    openFile(GeneratorOptions::SingleHole);
    QVERIFY(isSingleHoleMode());
    const int oldAmp = picked().ampPos[1];
    const int oldOther = picked().ampPos[0];
    // The focus is on channel 0 but the pick names channel 1, so the argument decides and channel
    // 0 keeps its marker.
    m_bench->picks->pickSingleHole(1, NO_VALUE, oldAmp + 3);
    QCOMPARE(picked().ampPos[1], oldAmp + 3);
    QCOMPARE(picked().ampPos[0], oldOther);
    QCOMPARE(undoStack()->count(), 1);
    undoStack()->undo();
    QCOMPARE(picked().ampPos[1], oldAmp);
}

void TestPointPicks::typedTimeMapsToASample_data()
{
    QTest::addColumn<float>("samplesAfterOffset");
    QTest::addColumn<int>("expected");
    // The sample is cut off, not rounded: 212.7 gives 212. A typed time outside the wave is
    // clamped to sample 0 or 1023, whereas a marker moved there is refused.
    QTest::newRow("inside") << 212.7f << 212;
    QTest::newRow("negative") << -40.0f << 0;
    QTest::newRow("beyond the wave") << 9000.0f << 1023;
}

void TestPointPicks::typedTimeMapsToASample()
{
    QFETCH(float, samplesAfterOffset);
    QFETCH(int, expected);
    WaveAnalyzeInfo &point = picked();
    // A time is sample position * interval + offset, the offset being delay minus zero calibration
    // minus time amendment. Building the typed value from it lets the data rows speak in samples.
    const float offset = point.sectionResult[PickedSection][QuantityDelay] - m_bench->header->calibZero(PickedSection)
            - point.timeAmend[PickedSection];
    m_bench->picks->tableValueChanged(PickedPoint, 2, offset + samplesAfterOffset * point.sampleInterval);
    QCOMPARE(point.timePos[PickedSection], expected);
    // The stored time is that of the whole sample, so typing 212.7 samples yields 212 * interval +
    // offset and not the typed figure.
    QCOMPARE(point.sectionResult[PickedSection][QuantityTime], expected * point.sampleInterval + offset);
    QCOMPARE(undoStack()->count(), 1);

    // Another row than the focused one, and a record without sample interval, are left alone.
    const PageState typed = state();
    m_bench->picks->tableValueChanged(PickedPoint + 1, 2, 100.0f);
    QVERIFY(state() == typed);
    // Without an interval a time cannot be divided into samples. The zero is written before the
    // next snapshot, so only the typed value could make a difference.
    point.sampleInterval = 0.0f;
    const PageState withoutInterval = state();
    m_bench->picks->tableValueChanged(PickedPoint, 2, 100.0f);
    QVERIFY(state() == withoutInterval);
}

void TestPointPicks::typedAmplitudeBecomesManual()
{
    m_bench->picks->tableValueChanged(PickedPoint, 4, 77.5f);
    // The typed value is kept twice, as the manual amplitude and as the section's result, and both
    // must agree.
    QCOMPARE(picked().manualAmp[PickedSection], 77.5f);
    QCOMPARE(picked().sectionResult[PickedSection][QuantityAmplitude], 77.5f);
    const PageState typed = state();
    // Column 5 takes no typed value, so even the focused row stays unchanged.
    m_bench->picks->tableValueChanged(PickedPoint, 5, 1.0f);
    QVERIFY(state() == typed);
}

void TestPointPicks::holeDistanceChangesTheFocusedSectionOnly()
{
    FileHeader *header = m_bench->header.data();
    const float otherSpeed = picked().sectionResult[0][QuantitySpeed];
    // Both distances are doubled in the header, but only the focused section may pass its own on
    // to the points. The unchanged speed of section 0 shows that the other one waits.
    header->setHoleDistance(0, header->holeDistance(0) * 2);
    header->setHoleDistance(PickedSection, header->holeDistance(PickedSection) * 2);
    m_bench->corrections->holeDistancesChanged();
    for (const WaveAnalyzeInfoPtr &point : m_bench->file()->points())
        QCOMPARE(point->holeDistance[PickedSection], header->holeDistance(PickedSection));
    // The distance has to reach the group record as well as the point made from it.
    QCOMPARE(m_bench->file()->groupAt(PickedPoint)->holeDistance[PickedSection], header->holeDistance(PickedSection));
    QCOMPARE(picked().sectionResult[0][QuantitySpeed], otherSpeed);
    const WaveAnalyzeInfo &point = picked();
    // Speed is the amended distance * 1000 / time: a distance of 600 and a time of 150 give 4000.
    // The tolerance is relative, one part in ten thousand, to allow for float rounding.
    const float expected = float(point.holeDistance[PickedSection] - point.holeDistanceAmend[PickedSection]) * 1000.0f
            / point.sectionResult[PickedSection][QuantityTime];
    QVERIFY(std::abs(point.sectionResult[PickedSection][QuantitySpeed] - expected) <= 1e-4f * expected);
}

QTEST_MAIN(TestPointPicks)
#include "tst_pointpicks.moc"
