/*
 * Renders a synthetic pile through the gray picture view and its page, and compares pixels, sizes
 * and signals with values worked out by hand. pile() builds the points, header() their spacing and
 * timing, and showPile() loads both into a bare view at a size that gives round coordinates. The
 * tests of the whole page show its window first and then call setFileHeader(), setWaveData() and
 * updateWaveWidget(), because the view takes its size from the laid-out page. The last test grabs
 * the same area with the picture cache on and then off and expects equal images.
 */
#include "focusindex.h"
#include "hvrgraydatahelperwidget.h"
#include "hvrgraydatawidget.h"
#include "hvrwavelistrulertwidget.h"
#include "rowgeometry.h"
#include "viewstate.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// The same count goes to setWaveSampleCount(), to each point and into the plot width, so that
// sample j falls on pixel 40 + j.
constexpr int Samples = 1024;
constexpr int Section = 1;
constexpr int PointCount = 100;
constexpr int FirstArrival = 100;
constexpr int Amplitude = 300;
// The three special rows lie well apart, at y 500, 200 and 700 in the 990-pixel plot. Row 30 at y
// 300 stays undisturbed and serves as the normal case.
constexpr int MovedPoint = 50;
constexpr int MovedFirstArrival = 200;
constexpr int UnpickedPoint = 20;
constexpr int SkippedPoint = 70;
constexpr int DarkFrom = 500;
constexpr int DarkTo = 600;

// Point spacing 100 mm.
FileHeaderPtr header()
{
    auto fileHeader = FileHeaderPtr::create();
    fileHeader->setSampleStep(2);
    fileHeader->setSampleInterval(4);
    return fileHeader;
}

WaveAnalyzeInfoPtr pointAt(int depthMm)
{
    auto point = WaveAnalyzeInfoPtr::create();
    point->depth = depthMm;
    point->sampleCount = Samples;
    return point;
}

// 100 points from 0.0 to 9.9 m. In the section: every first-arrival pick at
// sample 100, every amplitude pick at 300, samples 500..599 at full scale;
// point 50 picked at sample 200 where its sample is 1000, point 20 without a
// first-arrival pick, point 70 skipped.
QList<WaveAnalyzeInfoPtr> pile()
{
    QList<WaveAnalyzeInfoPtr> points;
    for (int i = 0; i < PointCount; ++i) {
        WaveAnalyzeInfoPtr point = pointAt(i * 100);
        point->timePos[Section] = FirstArrival;
        point->ampPos[Section] = Amplitude;
        for (int j = DarkFrom; j < DarkTo; ++j)
            point->wave[Section][j] = 2000;
        points.append(point);
    }
    points[MovedPoint]->timePos[Section] = MovedFirstArrival;
    points[MovedPoint]->wave[Section][MovedFirstArrival] = 1000;
    // A negative position stands for a missing pick. The amplitude pick of this point stays at
    // 300.
    points[UnpickedPoint]->timePos[Section] = -100;
    points[SkippedPoint]->sectionSkip[Section] = 1;
    return points;
}

// 990-pixel plot: rows every 10 pixels, wave height 160 at the natural level;
// column j of the wave at x = 40 + j.
void showPile(HvrGrayDataHelperWidget *view)
{
    view->setFileHeader(header());
    view->setWaveData(pile());
    // 100 points leave 99 gaps, so 990 pixels give exactly 10 per gap and point i lies at y = 10 *
    // i. Another height or point count shifts the coordinates used in imageAndPickLines().
    view->resize(40 + Samples, 990);
    view->setWaveAmpScale(5.0f);
    // The focus index carries the section as well as the row. The picks and the dark band exist in
    // this section only.
    view->setFocusWaveIndex(focusIndexOf(Section, 0));
}

// A size of -1 x -1 makes grab() take the whole widget. RGB32 has opaque pixels, so they compare
// directly with qRgb() values.
QImage pictureOf(QWidget *widget, const QRect &area = QRect(QPoint(0, 0), QSize(-1, -1)))
{
    return widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Lines of width 2: the colour within one pixel of the vertex.
bool colourNear(const QImage &picture, const QPoint &vertex, QRgb colour)
{
    // The vertex must lie at least one pixel inside the picture, because pixel() needs valid
    // coordinates.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (picture.pixel(vertex + QPoint(dx, dy)) == colour)
                return true;
        }
    }
    return false;
}

// Draws with the cache switched off for one grab and switches it on again, so the view is left in
// cached mode. A picture that should come from the cache has to be grabbed before this call.
QImage uncachedPictureOf(HvrGrayDataHelperWidget *view, const QRect &area = QRect(QPoint(0, 0), QSize(-1, -1)))
{
    view->setPictureCacheEnabled(false);
    const QImage picture = pictureOf(view, area);
    view->setPictureCacheEnabled(true);
    return picture;
}

} // namespace

class TestHvrGrayDataWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void grayRamp_data();
    void grayRamp();
    void imageAndPickLines();
    void clickSelectsTheRow();
    void moreRowsThanTheImageHolds();
    void stretchAndResize();
    void keptPictureEqualsAFreshOne_data();
    void keptPictureEqualsAFreshOne();
};

void TestHvrGrayDataWidget::initTestCase()
{
    // Runs once before the other tests. The count is set outside any widget, so it holds for all
    // widgets created later in this program.
    setWaveSampleCount(Samples);
}

void TestHvrGrayDataWidget::grayRamp_data()
{
    QTest::addColumn<int>("sample");
    QTest::addColumn<int>("gray");
    QTest::newRow("0") << 0 << 255;
    QTest::newRow("400") << 400 << 255;
    QTest::newRow("-400") << -400 << 255;
    // White holds up to 738 and the ramp sets in with a jump to 200 at 739. From there the grays
    // fit 255 * (2000 - |sample|) / 1600 rounded down: 739 gives 200, 1000 gives 159 and 1500
    // gives 79. Beyond 2000 the gray stays at 0, and the sign of the sample makes no difference.
    QTest::newRow("738") << 738 << 255;
    QTest::newRow("739") << 739 << 200;
    QTest::newRow("-739") << -739 << 200;
    QTest::newRow("1000") << 1000 << 159;
    QTest::newRow("1500") << 1500 << 79;
    QTest::newRow("2000") << 2000 << 0;
    QTest::newRow("2100") << 2100 << 0;
    QTest::newRow("-2100") << -2100 << 0;
}

void TestHvrGrayDataWidget::grayRamp()
{
    QFETCH(int, sample);
    QFETCH(int, gray);
    HvrGrayDataHelperWidget view;
    // Writes a row of two equal samples straight into the image, with no header or points loaded.
    // Reading column 1 of row 3 checks that the row number is used and that the second sample is
    // converted too.
    const qint16 samples[] = {qint16(sample), qint16(sample)};
    view.waveToGrayRow(3, samples, 2);
    QCOMPARE(view.grayImage().pixel(1, 3), qRgb(gray, gray, gray));
}

void TestHvrGrayDataWidget::imageAndPickLines()
{
    HvrGrayDataHelperWidget view;
    showPile(&view);
    const QImage picture = pictureOf(&view);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);

    // Row 30 has sample value 0 at both picks, so its two vertices stand on the row centre without
    // any lift.
    QVERIFY(colourNear(picture, QPoint(40 + FirstArrival, 300), red));
    QVERIFY(colourNear(picture, QPoint(40 + Amplitude, 300), blue));
    // Point 50 (row centre 500): its sample 1000 lifts the vertex by 1000 x 160 / 4000.
    QVERIFY(colourNear(picture, QPoint(40 + MovedFirstArrival, 460), red));
    // Point 20 (row centre 200) without a pick: its vertex stands on the left edge.
    QVERIFY(colourNear(picture, QPoint(40, 200), red));
    // The line reaches x = 40 at this row, so no red may remain at the usual pick column.
    QVERIFY(!colourNear(picture, QPoint(40 + FirstArrival, 200), red));
    // Image rows spread over the plot: row 70 (skipped) covers y 693..702.
    const int darkX = 41 + (DarkFrom + DarkTo) / 2 * (Samples - 2) / Samples;
    QCOMPARE(picture.pixel(darkX, 650), black);
    QCOMPARE(picture.pixel(darkX, 698), white);
    // x = 689 lies right of the band, which ends near 41 + 598 = 639.
    QCOMPARE(picture.pixel(darkX + 100, 650), white);
    // Point 70 adds no vertex: the red line runs straight past its row.
    QVERIFY(colourNear(picture, QPoint(40 + FirstArrival, 700), red));
}

void TestHvrGrayDataWidget::clickSelectsTheRow()
{
    HvrGrayDataWidget page;
    // 30 pixels of the page height do not go to the plot, which leaves the view the 990 pixels
    // needed for rows 10 pixels apart.
    page.resize(40 + Samples, 990 + 30);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.setFileHeader(header());
    page.setWaveData(pile());
    page.updateWaveWidget(true);
    page.setFocusWaveIndex(focusIndexOf(Section, 0));
    HvrGrayDataHelperWidget *view = page.grayImageWidget();
    view->grab();
    QSignalSpy spy(&page, SIGNAL(focusWaveIndexChanged(qlonglong)));

    // A click with Ctrl held must not move the focus. The two plain clicks that follow hit the
    // same row, and both are expected to emit, even though the second changes nothing.
    QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, QPoint(500, 300));
    QCOMPARE(spy.count(), 0);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));

    const qint64 row30 = focusIndexOf(Section, 300 / 10);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toLongLong(), row30);
    QCOMPARE(view->focusWaveIndex(), row30);
    float t0 = 0.0f;
    float t1 = 0.0f;
    page.rulerWidget()->timeRange(&t0, &t1);
    // 1024 samples at interval setting 4, in units of 0.1, give a ruler span of 409.6.
    QCOMPARE(t1 - t0, float(Samples * 4 * 0.1));
}

void TestHvrGrayDataWidget::moreRowsThanTheImageHolds()
{
    constexpr int Count = 4500;
    // The list repeats two shared points 4500 times, so the test gets its row count without 4500
    // separate waves. The first 4400 rows are blank and the last 100 are at full scale in section
    // 0.
    const WaveAnalyzeInfoPtr blank = pointAt(0);
    const WaveAnalyzeInfoPtr last = pointAt(Count * 100);
    for (int j = 0; j < Samples; ++j)
        last->wave[0][j] = 2000;
    QList<WaveAnalyzeInfoPtr> points;
    for (int i = 0; i < Count; ++i)
        points.append(i < Count - 100 ? blank : last);

    HvrGrayDataHelperWidget view;
    view.setFileHeader(header());
    view.setWaveData(points);
    view.resize(400, 300);
    view.setFocusWaveIndex(0);
    const QImage picture = pictureOf(&view);

    QVERIFY(view.grayImage().height() >= Count);
    QCOMPARE(view.grayImage().pixel(5, Count - 1), qRgb(0, 0, 0));
    // The dark rows take 100 / 4500 of 300 pixels, about 6.7, so they start near y = 293 and cover
    // y = 297. A picture that dropped the last rows would be white here.
    QCOMPARE(picture.pixel(200, 297), qRgb(0, 0, 0));
}

void TestHvrGrayDataWidget::stretchAndResize()
{
    HvrGrayDataWidget page;
    page.resize(900, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.setFileHeader(header());
    page.setWaveData(pile());
    page.updateWaveWidget(true);
    HvrGrayDataHelperWidget *view = page.grayImageWidget();
    QCOMPARE(view->size(), QSize(900, 670));
    QSignalSpy spy(&page, SIGNAL(stretchScaleReset(bool, bool)));

    page.setWaveSpaceScale(2.0f);
    // Twice the 670 visible pixels make 1340, and the width shrinks by 20. Changing only the page
    // width afterwards keeps the stretch and sends no signal.
    QCOMPARE(view->size(), QSize(880, 1340));
    page.resize(800, 700);
    QCOMPARE(view->size(), QSize(780, 1340));
    QCOMPARE(page.waveSpaceScale(), 2.0f);
    QCOMPARE(spy.count(), 0);

    page.setWaveAmpScale(7.0f);
    // A changed page height resets both scales, 2.0 to 1.0 and 7.0 to 5.0, and reports them in one
    // signal with both flags true. The view then fits the page again, at 600 - 30 = 570.
    page.resize(800, 600);
    QCOMPARE(view->size(), QSize(800, 570));
    QCOMPARE(page.waveSpaceScale(), 1.0f);
    QCOMPARE(page.waveAmpScale(), 5.0f);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(0).at(1).toBool(), true);
}

void TestHvrGrayDataWidget::keptPictureEqualsAFreshOne_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("pictureChanges");
    // Moving the focus within a section must leave the view's pixels as they were. The other rows
    // need a different picture.
    QTest::newRow("focus") << "focus" << false;
    QTest::newRow("section") << "section" << true;
    QTest::newRow("edit") << "edit" << true;
    QTest::newRow("resize") << "resize" << true;
    QTest::newRow("stretched and scrolled") << "scroll" << true;
}

void TestHvrGrayDataWidget::keptPictureEqualsAFreshOne()
{
    QFETCH(QString, change);
    QFETCH(bool, pictureChanges);
    HvrGrayDataWidget page;
    page.resize(900, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QList<WaveAnalyzeInfoPtr> points = pile();
    page.setFileHeader(header());
    page.setWaveData(points);
    page.updateWaveWidget(true);
    page.setWaveAmpScale(7.0f);
    page.setFocusWaveIndex(focusIndexOf(Section, 3));
    HvrGrayDataHelperWidget *view = page.grayImageWidget();
    const QImage before = pictureOf(view);

    QRect area(QPoint(0, 0), QSize(-1, -1));
    if (change == "focus") {
        page.setFocusWaveIndex(focusIndexOf(Section, 40));
    } else if (change == "section") {
        page.setFocusWaveIndex(focusIndexOf(0, 40));
    } else if (change == "edit") {
        // The page holds the same shared points, so these edits reach its data directly.
        // updateWaveWidget() is what tells the page to draw them.
        points[10]->timePos[Section] = 700;
        for (int j = 0; j < 200; ++j)
            points[80]->wave[Section][j] = -1800;
        page.updateWaveWidget(false);
    } else if (change == "resize") {
        page.resize(700, 700);
    } else {
        page.setWaveSpaceScale(3.0f);
        QScrollBar *bar = page.findChild<QScrollArea *>()->verticalScrollBar();
        // At scale 3 the view is 2010 high and about 670 of it shows. Half the scroll range puts y
        // 670 to 1340 on screen, and the strip grabbed below, y 1155 to 1274, lies within that.
        bar->setValue(bar->maximum() / 2);
        area = QRect(0, view->height() / 2 + 150, view->width(), 120);
    }
    const QImage kept = pictureOf(view, area);

    // Images of different size compare unequal, which covers the resized view and the scrolled
    // strip.
    QCOMPARE(kept != before, pictureChanges);
    QVERIFY(kept == uncachedPictureOf(view, area));
}

QTEST_MAIN(TestHvrGrayDataWidget)
#include "tst_hvrgraydatawidget.moc"
