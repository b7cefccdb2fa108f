/*
 * Checks TraceLayerKey, which remembers what a picture of traces was drawn from and tells whether
 * given inputs would show the same. take() stores the inputs, matches() compares others with them
 * and clear() forgets them. The data rows each change something after take() and state whether the
 * picture is still good.
 */
#include "tracelayerkey.h"

#include <QtTest>

#include <functional>

namespace {

constexpr int Points = 4;
// A data row writes to Section + 1, so the records need a section after this one.
constexpr int Section = 1;
// Has to stay below MAX_WAVE_SAMPLES, since a data row writes to index Samples, the first sample
// not shown.
constexpr int Samples = 64;

// Each call makes new records with the same contents, so two piles differ in their pointers only.
QList<WaveAnalyzeInfoPtr> pile()
{
    QList<WaveAnalyzeInfoPtr> points;
    for (int i = 0; i < Points; ++i) {
        auto point = WaveAnalyzeInfoPtr::create();
        point->depth = 1000 * (i + 1);
        point->sampleCount = Samples;
        // Fills the section's whole wave, also past the samples shown. Values run from -200 to 199
        // and differ between points: sample 10 of point 2 is (370 + 22) % 400 - 200 = 192.
        for (int s = 0; s < MAX_WAVE_SAMPLES; ++s)
            point->wave[Section][s] = qint16((s * 37 + i * 11) % 400 - 200);
        points.append(point);
    }
    return points;
}

TraceLayerKey::Layout layout()
{
    TraceLayerKey::Layout layout;
    layout.area = QRect(0, 0, 300, 200);
    layout.widgetSize = QSize(300, 800);
    layout.plot = QRectF(40, 0, 260, 800);
    layout.section = Section;
    layout.sampleCount = Samples;
    layout.stretchLevel = 1.0f;
    layout.ampLevel = 5.0f;
    layout.geometry.rowPitch = 200.0;
    layout.geometry.waveHeight = 150.0;
    layout.geometry.rowRects = {QRectF(40, 0, 260, 200), QRectF(40, 200, 260, 200)};
    return layout;
}

} // namespace

class TestTraceLayerKey : public QObject
{
    Q_OBJECT

public:
    using Change = std::function<void(TraceLayerKey::Layout *, QList<WaveAnalyzeInfoPtr> *)>;

private slots:
    void sameInputsMatch();
    void whatTheTracesShowDecides_data();
    void whatTheTracesShowDecides();
};

// Change is nested in the class, so this can only follow the class; it has to come before the
// functions that use Change as a test column.
Q_DECLARE_METATYPE(TestTraceLayerKey::Change)

void TestTraceLayerKey::sameInputsMatch()
{
    TraceLayerKey key;
    const QList<WaveAnalyzeInfoPtr> points = pile();
    // A key that has taken nothing matches nothing, and clear() below must lead back to this
    // state.
    QVERIFY(!key.matches(layout(), points));
    key.take(layout(), points);
    QVERIFY(key.matches(layout(), points));
    // Other records with the same samples show the same traces.
    QVERIFY(key.matches(layout(), pile()));
    key.clear();
    QVERIFY(!key.matches(layout(), points));
}

void TestTraceLayerKey::whatTheTracesShowDecides_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("matches");

    // Each change gets both the layout and the points and leaves the one it does not need unnamed.
    // The values written here belong to the shown section but are not part of its trace.
    QTest::newRow("picks and results") << Change([](TraceLayerKey::Layout *, QList<WaveAnalyzeInfoPtr> *points) {
        points->at(2)->timePos[Section] = 12;
        points->at(2)->ampPos[Section] = 20;
        points->at(2)->sectionResult[Section][QuantitySpeed] = 4.2f;
    }) << true;
    QTest::newRow("another section's wave") << Change([](TraceLayerKey::Layout *, QList<WaveAnalyzeInfoPtr> *points) {
        points->at(2)->wave[Section + 1][3] = 999;
    }) << true;
    QTest::newRow("a sample beyond those shown")
        << Change([](TraceLayerKey::Layout *, QList<WaveAnalyzeInfoPtr> *points) {
               // Indexes 0 to 63 are shown, so this is the first one past them.
               points->at(1)->wave[Section][Samples] = 999;
           })
        << true;
    QTest::newRow("a sample changed in place")
        << Change([](TraceLayerKey::Layout *, QList<WaveAnalyzeInfoPtr> *points) {
               // Changes the last sample shown. The list still holds the same pointers, so a key
               // that kept only those would miss it; it has to keep something of the samples
               // themselves.
               points->at(3)->wave[Section][Samples - 1] += 1;
           })
        << false;
    QTest::newRow("a skipped point") << Change([](TraceLayerKey::Layout *, QList<WaveAnalyzeInfoPtr> *points) {
        points->at(0)->sectionSkip[Section] = 1;
    }) << false;
    QTest::newRow("fewer samples") << Change([](TraceLayerKey::Layout *, QList<WaveAnalyzeInfoPtr> *points) {
        points->at(0)->sampleCount = Samples / 2;
    }) << false;
    QTest::newRow("a point less") << Change([](TraceLayerKey::Layout *, QList<WaveAnalyzeInfoPtr> *points) {
        points->removeLast();
    }) << false;
    // Only the layout names another section; the records stay as they were.
    QTest::newRow("another section") << Change([](TraceLayerKey::Layout *layout, QList<WaveAnalyzeInfoPtr> *) {
        layout->section = Section + 1;
    }) << false;
    QTest::newRow("another area") << Change([](TraceLayerKey::Layout *layout, QList<WaveAnalyzeInfoPtr> *) {
        layout->area.translate(0, 100);
    }) << false;
    QTest::newRow("amplitude level") << Change([](TraceLayerKey::Layout *layout, QList<WaveAnalyzeInfoPtr> *) {
        layout->ampLevel = 6.0f;
    }) << false;
    // Moves the second row from 200 to 201 and keeps its height, so a shift of one pixel is enough
    // to make the picture stale.
    QTest::newRow("rows") << Change([](TraceLayerKey::Layout *layout, QList<WaveAnalyzeInfoPtr> *) {
        layout->geometry.rowRects[1].moveTop(201);
    }) << false;
}

// The traces show the shown samples of the section in the layout: picks,
// results and samples not shown leave the picture good.
void TestTraceLayerKey::whatTheTracesShowDecides()
{
    QFETCH(Change, change);
    QFETCH(bool, matches);
    TraceLayerKey key;
    QList<WaveAnalyzeInfoPtr> points = pile();
    // Has to come before the change: the records are altered in place, and a key taken later would
    // hold the changed values.
    key.take(layout(), points);
    // A fresh layout equals the one taken, so the row's change is the only difference left.
    TraceLayerKey::Layout changed = layout();
    change(&changed, &points);
    QCOMPARE(key.matches(changed, points), matches);
}

QTEST_APPLESS_MAIN(TestTraceLayerKey)
#include "tst_tracelayerkey.moc"
