/*
 * Checks the list view that draws a channel's waves as rows over depth, its time ruler, and the
 * widget that joins two such views as columns. Most cases feed a view with synthetic points, grab
 * it and look at pixels or computed layout values. The widget passes data and focus on to both
 * columns and handles keys and assist strokes. Sample count and manual assist mode are settings
 * outside the widgets, which init() puts back because some cases change them. Points are held by
 * shared pointer, so edits in a case and strokes in a view act on the same records.
 */
#include "dkviewfixture.h"
#include "dkwavelistassistantwidget.h"
#include "dkwavelistrulertwidget.h"
#include "dkwavelistwidget.h"
#include "hvrwavelistrulertwidget.h"
#include "viewstate.h"

#include <QScrollArea>
#include <QtTest>

#include <limits>

namespace {

constexpr int Samples = 1024;
constexpr int Left = 40;
// Five rows from the top edge to the bottom edge of 400 pixels lie 100 apart.
constexpr int PlotHeight = 400;

// Looks for an exact match in the 3 x 3 pixels around the position, since a slanted or rounded
// line may miss the computed pixel by one.
bool hasColourNear(const QImage &image, int x, int y, QColor colour)
{
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (image.pixelColor(x + dx, y + dy) == colour)
                return true;
        }
    }
    return false;
}

// Five points from 1 to 5 m, rows centred at y = 0, 100, .. 400; flat waves.
// Channel 1: first arrivals at 300 (point 4 unset), amplitudes at 600,
// assists at 800, point 3 skipped; channel 2: first arrivals at 500.
QList<WaveAnalyzeInfoPtr> fivePoints()
{
    // Each call builds new records, so a second call counts as another list with no edits in it.
    QList<WaveAnalyzeInfoPtr> points;
    for (int i = 0; i < 5; ++i) {
        WaveAnalyzeInfoPtr point = singleHolePoint(1000 * (i + 1), Samples);
        point->timePos[0] = 300;
        point->ampPos[0] = 600;
        point->assistPos[0] = 800;
        point->timePos[1] = 500;
        points.append(point);
    }
    points[4]->timePos[0] = NO_VALUE;
    points[3]->sectionSkip[0] = 1;
    return points;
}

} // namespace

class TestDkWaveListWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void baseKeepsTheFocusRules();
    void pointSpacingFollowsTheCode_data();
    void pointSpacingFollowsTheCode();
    void tracesAndPickLinesOfBothChannels();
    void depthAxisStepFollowsTheRange();
    void rowPitchIsOnePointSpacing();
    void rulerEqualsTheCrossHoleRuler();
    void cachedEqualsUncached();
    void upAndDownMoveBothColumns();
    void assistStrokeWritesAndIsDroppedWithTheList();
    void longRecordsAndFocusPastTheEnd();
    void timeRangeOfTheLongestInterval();

private:
    QImage uncachedGrab(DkWaveListAssistantWidget *view);
};

void TestDkWaveListWidget::init()
{
    setWaveSampleCount(Samples);
    setManualAssist(false);
}

// Before there are points a focus is ignored, and a later -1 does not clear one that is set.
// focusWithPoint() swaps the point in the lower 16 bits and keeps the channel above them. An index
// past the end is kept as set; just the row derived from it is clamped, 40 to 4.
void TestDkWaveListWidget::baseKeepsTheFocusRules()
{
    DkWaveListAssistantWidget view;
    QCOMPARE(view.focusWaveIndex(), qint64(-1));
    view.setFocusWaveIndex(3);
    QCOMPARE(view.focusWaveIndex(), qint64(-1)); // no points yet
    view.setWaveData(fivePoints());
    view.setFocusWaveIndex((1 << 16) | 3);
    view.setFocusWaveIndex(-1);
    QCOMPARE(view.focusWaveIndex(), qint64((1 << 16) | 3));
    QCOMPARE(view.focusWithPoint(7), qint64((1 << 16) | 7));
    QCOMPARE(view.focusedListIndex(), 3);
    view.setFocusWaveIndex(40); // past the end
    QCOMPARE(view.focusedListIndex(), 4);
}

void TestDkWaveListWidget::pointSpacingFollowsTheCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("spacing");
    QTest::newRow("0") << 0 << 20;
    QTest::newRow("1") << 1 << 50;
    QTest::newRow("6") << 6 << 500;
    QTest::newRow("7") << 7 << 1000;
    // The codes end at 7; one beyond them falls back to the spacing of code 0.
    QTest::newRow("8") << 8 << 20;
}

void TestDkWaveListWidget::pointSpacingFollowsTheCode()
{
    QFETCH(int, code);
    DkWaveListAssistantWidget view;
    FileHeaderPtr header = singleHoleHeader();
    header->setSampleStep(code);
    view.setFileHeader(header);
    QTEST(view.pointSpacing(), "spacing");
}

// Both views get the same points and the same focus, so differences between the images come from
// the channel. Traces are probed on their rows at multiples of 100, pick lines at y = 150 between
// two rows, where no flat trace runs.
void TestDkWaveListWidget::tracesAndPickLinesOfBothChannels()
{
    DkWaveListAssistantWidget views[2];
    QImage images[2];
    for (int c = 0; c < 2; ++c) {
        views[c].setChannel(short(c));
        views[c].resize(Left + Samples, PlotHeight);
        views[c].setFileHeader(singleHoleHeader());
        views[c].setWaveData(fivePoints());
        views[c].setWaveAmpScale(5.0f);
        views[c].setFocusWaveIndex(2);
        images[c] = grabbed(&views[c]);
    }
    const QImage &first = images[0];
    QCOMPARE(first.pixelColor(Left + 100, 200), QColor(Qt::red)); // focused trace
    QCOMPARE(first.pixelColor(Left + 100, 100), QColor(Qt::black));
    // The pick line crosses this row too, but at sample 150, so sample 100 shows whether the trace
    // itself was left out.
    QCOMPARE(first.pixelColor(Left + 100, 300), QColor(Qt::white)); // skipped in channel 1
    QVERIFY(hasColourNear(first, Left + 300, 150, Qt::red));
    QVERIFY(hasColourNear(first, Left + 600, 150, Qt::blue));
    QVERIFY(hasColourNear(first, Left + 800, 150, Qt::darkGreen));
    // From the pick of point 2 at (340, 200) past the skipped point to the
    // unset pick of point 4 drawn at sample 0, (40, 400).
    QVERIFY(hasColourNear(first, Left + 150, 300, Qt::red));

    const QImage &second = images[1];
    QCOMPARE(second.pixelColor(Left + 100, 200), QColor(Qt::red)); // the same point index
    QCOMPARE(second.pixelColor(Left + 100, 300), QColor(Qt::black));
    QVERIFY(hasColourNear(second, Left + 500, 150, Qt::red));
    QVERIFY(!hasColourNear(second, Left + 300, 150, Qt::red));
}

void TestDkWaveListWidget::depthAxisStepFollowsTheRange()
{
    DkWaveListAssistantWidget view;
    view.resize(400, 400);
    view.setFileHeader(singleHoleHeader());
    QList<WaveAnalyzeInfoPtr> points;
    for (int i = 0; i <= 70; ++i)
        points.append(singleHolePoint(100000 + 500 * i, Samples)); // 100 m to 135 m
    view.setWaveData(points);
    // The tick step is read after a paint. The points span 35 m, and steps of 4 m divide that into
    // about nine parts.
    grabbed(&view);
    QCOMPARE(view.depthTickStep(), 4.0f);
}

// The pitch comes from the header's spacing and the depth range, not from the number of rows. Two
// points 10 m apart share 400 pixels, and a spacing of 0.5 m takes 400 x 0.5 / 10 = 20 of them.
void TestDkWaveListWidget::rowPitchIsOnePointSpacing()
{
    DkWaveListAssistantWidget view;
    view.resize(400, 400);
    view.setFileHeader(singleHoleHeader());
    view.setWaveData({singleHolePoint(2000, Samples), singleHolePoint(12000, Samples)});
    QCOMPARE(view.rowPitch(), 20);
    view.setWaveData({singleHolePoint(2000, Samples), singleHolePoint(2000, Samples)});
    QCOMPARE(view.rowPitch(), 400); // no depth range: one row fills the plot
    grabbed(&view);                 // and paints without dividing by it
}

void TestDkWaveListWidget::rulerEqualsTheCrossHoleRuler()
{
    DkWaveListRulertWidget ruler;
    HvrWaveListRulertWidget crossHoleRuler;
    // The casts give the list one element type, as the two rulers are different classes.
    for (QWidget *widget : {static_cast<QWidget *>(&ruler), static_cast<QWidget *>(&crossHoleRuler)})
        widget->resize(600, 30);
    ruler.setMargins(40, 0, 0, 0);
    crossHoleRuler.setMargins(40, 0, 0, 0);
    ruler.setTimeRange(-3.6f, 406.1f);
    crossHoleRuler.setTimeRange(-3.6f, 406.1f);
    const QImage image = grabbed(&ruler);
    QCOMPARE(image, grabbed(&crossHoleRuler));
    // The time axis has 600 - 40 = 560 pixels for 409.7 us and starts at -3.6 us, so 100 us lies
    // 103.6 us in: 141.6, rounded to 142 pixels right of the margin.
    QVERIFY(hasColourNear(image, 40 + qRound(103.6 * 560 / 409.7), 8, Qt::black)); // major tick at 100 us
    ruler.setTimeRange(10.0f, 5.0f); // reversed: no ticks, no fault
    grabbed(&ruler);
}

// Paints once with the picture cache off and leaves it on again, whatever it was before, so the
// next plain grab goes through the cache.
QImage TestDkWaveListWidget::uncachedGrab(DkWaveListAssistantWidget *view)
{
    view->setPictureCacheEnabled(false);
    const QImage image = grabbed(view);
    view->setPictureCacheEnabled(true);
    return image;
}

// Each step changes one thing the cached picture depends on, then compares it with a fresh
// painting. A difference means that the cache kept a picture it should have dropped.
void TestDkWaveListWidget::cachedEqualsUncached()
{
    DkWaveListWidget list;
    list.resize(900, 600);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setFileHeader(singleHoleHeader());
    QList<WaveAnalyzeInfoPtr> points = burstPoints(120, 500, 500, Samples);
    list.setWaveData(points);
    list.updateWaveWidget(true);
    list.setWaveAmpScale(7.0f);
    DkWaveListAssistantWidget *view = list.listView(1);
    const auto check = [&](const char *step) {
        // The cached grab has to come first: switching the cache off and on might discard the very
        // picture under test.
        const QImage cached = grabbed(view);
        if (cached != uncachedGrab(view))
            QFAIL(step);
    };
    check("start");

    list.setFocusWaveIndex(37);
    check("focus");
    list.setFocusWaveIndex((1 << 16) | 80);
    check("channel bits");
    // Alters a sample of a record the view already holds. The removal after it touches just the
    // local list, which is why the list is handed over again.
    points[80]->wave[1][300] = -2000;
    points.removeAt(5);
    list.setWaveData(points);
    check("data");
    list.setWaveSpaceScale(2.0f);
    check("stretch");
    view->setChannel(0);
    check("view channel");
    view->setChannel(1);
    list.resize(700, 500);
    // Lets pending resize and layout events take effect before the comparison.
    QCoreApplication::processEvents();
    check("size");
}

void TestDkWaveListWidget::upAndDownMoveBothColumns()
{
    DkWaveListWidget list;
    list.resize(600, 400);
    list.setFileHeader(singleHoleHeader());
    list.setWaveData(fivePoints());
    list.updateWaveWidget(true);
    QSignalSpy moved(&list, SIGNAL(focusWaveIndexChanged(int, int)));
    // The keys go to the scroll area: the view's parent is the viewport, and the viewport's parent
    // is the area.
    QTest::keyClick(list.listView(0)->parentWidget()->parentWidget(), Qt::Key_Up);
    QCOMPARE(moved.count(), 0); // already on the first point
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(list.listView(1)->parentWidget()->parentWidget(), Qt::Key_Down);
    // From point 0 four steps lead to point 4; the other two presses send nothing.
    QCOMPARE(moved.count(), 4); // stops at the last point
    QCOMPARE(moved.last().at(0).toInt(), 1);
    QCOMPARE(moved.last().at(1).toInt(), 4);
    // The widget moves the focus of both columns itself, also in the column that did not get the
    // keys.
    QCOMPARE(list.listView(0)->focusWaveIndex(), qint64(4));
}

// A stroke is a press and a move while manual assist is on. It stores the sample under the mouse
// in the point whose slice of the height holds it, marks that point as modified and announces the
// change. Releasing the button ends the mode, but the stroke stays visible until another list
// arrives.
void TestDkWaveListWidget::assistStrokeWritesAndIsDroppedWithTheList()
{
    DkWaveListWidget list;
    // Wide enough for about one pixel per sample in each column, so a mouse between Left + 100 and
    // Left + 200 has to give a sample between 100 and 200.
    list.resize(2 * (Left + Samples), 400);
    list.setFileHeader(singleHoleHeader());
    QList<WaveAnalyzeInfoPtr> points = fivePoints();
    list.setWaveData(points);
    list.updateWaveWidget(true);
    DkWaveListAssistantWidget *view = list.listView(0);
    grabbed(view);
    QSignalSpy changed(&list, SIGNAL(manualAssistChanged()));
    setManualAssist(true);
    const int sliceTop = view->height() / 5; // the second of five equal slices
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(Left + 100, sliceTop + 10));
    QTest::mouseMove(view, QPoint(Left + 200, sliceTop + 30));
    QVERIFY(changed.count() >= 1);
    QVERIFY(points[1]->assistPos[0] >= 100 && points[1]->assistPos[0] <= 200);
    QCOMPARE(points[1]->modified, quint8(1));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(Left + 200, sliceTop + 30));
    QVERIFY(!isManualAssist());
    QVERIFY(!view->assistStroke().isEmpty());
    list.setWaveData(fivePoints());
    QVERIFY(view->assistStroke().isEmpty());
}

// Three lengths disagree here: 512 samples as the shared setting, 2048 in the points and a claimed
// 100000 in one of them. Painting has to stay inside the record whatever count it names, and the
// focus on 9 with four points must not be used as an index.
void TestDkWaveListWidget::longRecordsAndFocusPastTheEnd()
{
    setWaveSampleCount(512);
    DkWaveListAssistantWidget view;
    view.resize(600, 300);
    view.setFileHeader(singleHoleHeader());
    QList<WaveAnalyzeInfoPtr> points = burstPoints(4, 1000, 500, 2048);
    points[2]->sampleCount = 100000; // more than a record holds
    view.setWaveData(points);
    view.setFocusWaveIndex(9);
    const QImage image = grabbed(&view);
    QVERIFY(!image.isNull());
}

// A file's header may name any sampling interval: the time window of the
// longest one over the most samples is a plain number.
void TestDkWaveListWidget::timeRangeOfTheLongestInterval()
{
    setWaveSampleCount(2048);
    DkWaveListAssistantWidget view;
    const FileHeaderPtr header = singleHoleHeader();
    header->setSampleInterval(std::numeric_limits<qint32>::max());
    view.setFileHeader(header);
    float t0 = 0.0f;
    float t1 = 0.0f;

    view.channelTimeRange(&t0, &t1);

    QCOMPARE(t0, 20.0f);
    // The product must be formed in floating point: 2048 x 2147483647 is near 2^42 and would
    // overflow 32 bits. As a float the end is about 4.4e11 us, where neighbouring values lie 32768
    // apart, so t0 no longer shows in it.
    QCOMPARE(t1, t0 + 2048.0f * float(std::numeric_limits<qint32>::max()) * 0.1f);
}

QTEST_MAIN(TestDkWaveListWidget)
#include "tst_dkwavelistwidget.moc"
