/*
 * Tests the gray picture of the waves, in which each point becomes one pixel row and each sample a
 * shade. The shade function is checked first, then a view's image and its painted widget, and last
 * the page with its two channel views. Painted results are compared as pixels, so many tests grab
 * the widget before they read its image or row rectangles. The page reports clicks as a channel
 * and a row.
 */
#include "dkgraydatahelperwidget.h"
#include "dkgraydatawidget.h"
#include "dkviewfixture.h"
#include "grayrowimage.h"
#include "viewstate.h"

#include <QtTest>

namespace {

// Also sets the view width in the pixel test: 40 pixels to the left of the waves plus 1024 give
// one pixel per sample.
constexpr int Samples = 1024;

QImage uncachedGrab(DkGrayDataHelperWidget *view)
{
    // The cache is off for a single grab, which forces a fresh painting to compare with, and is
    // switched on again so that the next step tests it once more.
    view->setPictureCacheEnabled(false);
    const QImage image = grabbed(view);
    view->setPictureCacheEnabled(true);
    return image;
}

} // namespace

class TestDkGrayDataWidget : public QObject
{
    Q_OBJECT

private slots:
    // The sample count is set outside the widgets, so it is set again before each test.
    void init() { setWaveSampleCount(Samples); }
    void grayRamp_data();
    void grayRamp();
    void rowsPicksAndSkippedPoints();
    void cachedEqualsUncached();
    void clickSelectsOnlyWithAPlainLeftButton();
    void moreRowsThanTheImageHolds();
};

void TestDkGrayDataWidget::grayRamp_data()
{
    QTest::addColumn<int>("sample");
    QTest::addColumn<int>("gray");
    // Weak samples up to 738 stay white whatever their sign.
    for (int sample : {0, 400, -400, 738})
        QTest::addRow("%d", sample) << sample << 255;
    // At 739 the shade jumps from 255 to 200 and then falls evenly, by about 80 for each 500, down
    // to black at 2000. Larger samples stay at 0.
    QTest::newRow("739") << 739 << 200;
    QTest::newRow("1000") << 1000 << 159;
    QTest::newRow("1500") << 1500 << 79;
    QTest::newRow("2000") << 2000 << 0;
    QTest::newRow("-2000") << -2000 << 0;
    QTest::newRow("2500") << 2500 << 0;
}

void TestDkGrayDataWidget::grayRamp()
{
    QFETCH(int, sample);
    QTEST(int(GrayRowImage::grayOfSample(sample)), "gray");
}

// Three points from 1 to 3 m, dark samples 400..499 in channel 2 only,
// first arrivals at 200 (point 1 unset), point 2 skipped in channel 2.
void TestDkGrayDataWidget::rowsPicksAndSkippedPoints()
{
    QList<WaveAnalyzeInfoPtr> points;
    for (int i = 0; i < 3; ++i) {
        // The points hold 1000 samples on a 1024 sample axis, which leaves a tail without data
        // that must be painted white.
        WaveAnalyzeInfoPtr point = singleHolePoint(1000 * (i + 1), Samples - 24);
        for (int j = 400; j < 500; ++j)
            point->wave[1][j] = 2000;
        point->timePos[1] = 200;
        points.append(point);
    }
    points[1]->timePos[1] = NO_VALUE;
    // Point 2 has the same dark samples as the others, so a white pixel in its row can only come
    // from the skip flag.
    points[2]->sectionSkip[1] = 1;
    DkGrayDataHelperWidget view;
    view.setChannel(1);
    view.resize(40 + Samples, 300);
    view.setFileHeader(singleHoleHeader());
    view.setWaveData(points);
    const QImage image = grabbed(&view);
    const QImage &gray = view.grayImage();
    QCOMPARE(gray.pixelColor(450, 0), QColor(0, 0, 0));
    QCOMPARE(gray.pixelColor(450, 2), QColor(Qt::white)); // skipped
    QCOMPARE(gray.pixelColor(Samples - 10, 0), QColor(Qt::white)); // beyond the point's samples
    // Sample 450 is at x = 490 in the widget, and y = 60 falls into the row of point 0.
    QCOMPARE(image.pixelColor(40 + 450, 60), QColor(Qt::black));
    // From the pick of point 0 at sample 200 to the unset pick of point 1 at
    // sample 0, each at its depth: 1 m at the top, 2 m half way down.
    const double y = view.drawRect().top() + view.drawRect().height() / 4.0;
    // A quarter of the way down is the middle of that line, so the pick has moved from sample 200
    // to 100. The pixel above is accepted as well because the line may round either way.
    const QColor onLine = image.pixelColor(40 + 100, qRound(y));
    QVERIFY(onLine == QColor(Qt::red) || image.pixelColor(40 + 100, qRound(y) - 1) == QColor(Qt::red));
}

void TestDkGrayDataWidget::cachedEqualsUncached()
{
    DkGrayDataWidget page;
    page.resize(900, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.setFileHeader(singleHoleHeader());
    QList<WaveAnalyzeInfoPtr> points = burstPoints(150, 500, 500, Samples);
    page.setWaveData(points);
    page.updateWaveWidget(true);
    DkGrayDataHelperWidget *view = page.grayView(0);
    // Compares the cached picture, taken first, with a fresh one. QFAIL returns from the lambda
    // alone, so the later steps still run after a failure is recorded.
    const auto check = [view](const char *step) {
        const QImage cached = grabbed(view);
        if (cached != uncachedGrab(view))
            QFAIL(step);
    };
    check("start");
    page.setFocusWaveIndex(90);
    check("focus");
    moveMouse(view, QPoint(200, 200));
    check("mouse");
    points.removeAt(3);
    // The point is changed in place, behind the same pointer, and the list is one shorter. A cache
    // that compared pointers alone could miss the new sample.
    points[10]->wave[0][400] = 2000;
    page.setWaveData(points);
    check("data");
    page.setWaveSpaceScale(2.0f);
    check("stretch");
    view->setChannel(1);
    check("view channel");
    view->setChannel(0);
    page.resize(700, 500);
    // Lets the layout pass the page's new size on to the view before it is grabbed.
    QCoreApplication::processEvents();
    check("size");
}

void TestDkGrayDataWidget::clickSelectsOnlyWithAPlainLeftButton()
{
    DkGrayDataWidget page;
    page.resize(800, 400);
    page.setFileHeader(singleHoleHeader());
    page.setWaveData(burstPoints(10, 1000, 500, Samples));
    page.updateWaveWidget(true);
    DkGrayDataHelperWidget *view = page.grayView(1);
    // The page is never shown here, so this grab makes it lay out and paint before the row
    // rectangles are read.
    grabbed(view);
    QSignalSpy chosen(&page, SIGNAL(focusWaveIndexChanged(int, int)));
    const QPoint onRow4 = view->rowRects().at(4).center().toPoint();
    QTest::mouseClick(view, Qt::LeftButton, Qt::ControlModifier, onRow4);
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, onRow4);
    QCOMPARE(chosen.count(), 0);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, onRow4);
    QCOMPARE(chosen.count(), 1);
    // The first argument is the channel of the clicked view, the second its row.
    QCOMPARE(chosen.at(0).at(0).toInt(), 1);
    QCOMPARE(chosen.at(0).at(1).toInt(), 4);
}

void TestDkGrayDataWidget::moreRowsThanTheImageHolds()
{
    DkGrayDataHelperWidget view;
    view.resize(300, 600);
    view.setFileHeader(singleHoleHeader());
    QList<WaveAnalyzeInfoPtr> points;
    // 4100 points are far more than the 600 pixels of the view's height, yet the image must keep a
    // row for each.
    for (int i = 0; i < 4100; ++i)
        points.append(singleHolePoint(20 * i, 512));
    // One dark sample in the last point proves that the last row was really filled and not merely
    // allocated.
    points.last()->wave[0][10] = 2000;
    view.setWaveData(points);
    grabbed(&view);
    QVERIFY(view.grayImage().height() >= 4100);
    QCOMPARE(view.grayImage().pixelColor(10, 4099), QColor(0, 0, 0));
}

QTEST_MAIN(TestDkGrayDataWidget)
#include "tst_dkgraydatawidget.moc"
