/*
 * Checks the single wave view by pressing the mouse at chosen pixels and by reading pixels of the
 * painted image. Plot sets up a view of fixed size, focused on region 1 and point 2, so a test
 * changes index 2 of that region's arrays and can work out positions by hand. Picks come back
 * through customFirstPoint and threshold changes through the header and firstLimenChanged. After
 * changing a record, tests call grab() to paint it before they rely on the result.
 */
#include "cqsinglewavehelperwidget.h"
#include "scriptedmenus.h"
#include "strengthfixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

// A plot rectangle of 512 x 400 pixels from (40, 30): a record of 1024
// samples puts sample 2 (x - 40) under x, and the middle line at y = 230.
constexpr int PlotWidth = 512;
// Half the height is 200 pixels for a full scale of 2000, so one pixel is 10 units at natural
// size. The middle line is 30 + 400 / 2 = 230.
constexpr int PlotHeight = 400;
constexpr int MiddleY = 230;

struct Plot
{
    explicit Plot(int regions = 3)
        : fixture(regions)
    {
        fixture.feed(&view);
        // The widget is 554 x 460 pixels: the plot with 40 pixels free on its left, 2 on its right
        // and 30 above and below. The tests' coordinates depend on these margins.
        view.resize(40 + PlotWidth + 2, 30 + PlotHeight + 30);
        // The focus is set after feed(), because a view without regions refuses it.
        view.setFocusRegion(1);
        view.setFocusPoint(2);
        // Paints the view at once without showing a window.
        view.grab();
    }

    void press(int x, int y, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(&view, button, modifiers, QPoint(x, y));
    }

    // Declared before the view, so the fixture is built first and destroyed last and outlives the
    // view that was fed from it.
    StrengthFixture fixture;
    CqSingleWaveHelperWidget view;
};

} // namespace

class TestCqSingleWaveHelperWidget : public QObject
{
    Q_OBJECT

private slots:
    void clicksPickFirstArrivalOrAmplitude_data();
    void clicksPickFirstArrivalOrAmplitude();
    void ctrlClickSetsTheThreshold_data();
    void ctrlClickSetsTheThreshold();
    void timeBaseFollowsTheRecord();
    void levelsScaleTheWaveButNotTheThreshold_data();
    void levelsScaleTheWaveButNotTheThreshold();
    void unusableSampleCountsDrawAxesOnly_data();
    void unusableSampleCountsDrawAxesOnly();
    void focusSettersRefuseUnknownRegionsAndPoints();
    void menuFollowsTheDisplayType();
};

void TestCqSingleWaveHelperWidget::clicksPickFirstArrivalOrAmplitude_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("displayType");
    QTest::addColumn<QVariantList>("pick");

    // x = 140 gives sample 2 * (140 - 40) = 200. The middle line itself still counts as the upper
    // half, which picks the first arrival; the lower half picks the amplitude. The value not
    // picked is NO_VALUE.
    QTest::newRow("on the middle line") << 140 << MiddleY << 0 << QVariantList{200, NO_VALUE};
    QTest::newRow("one pixel below") << 140 << MiddleY + 1 << 0 << QVariantList{NO_VALUE, 200};
    // x = 552 would give sample 1024, one past the end, so the pick is held at 1023.
    QTest::newRow("right edge") << 40 + PlotWidth << 40 << 0 << QVariantList{1023, NO_VALUE};
    QTest::newRow("left of the plot") << 20 << 100 << 0 << QVariantList{};
    // y = 445 is inside the widget, which is 460 high, but below the plot's bottom edge at 430.
    QTest::newRow("below the plot") << 140 << 445 << 0 << QVariantList{};
    // The same press would be a pick on the wave, but the spectrum takes none.
    QTest::newRow("spectrum") << 140 << 100 << 1 << QVariantList{};
}

void TestCqSingleWaveHelperWidget::clicksPickFirstArrivalOrAmplitude()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, displayType);
    QFETCH(QVariantList, pick);

    Plot plot;
    plot.view.setWaveDispType(displayType);
    QSignalSpy spy(&plot.view, &CqSingleWaveHelperWidget::customFirstPoint);
    plot.press(x, y);

    QCOMPARE(spy.count(), pick.isEmpty() ? 0 : 1);
    if (!pick.isEmpty())
        QCOMPARE(spy.first(), pick);
}

void TestCqSingleWaveHelperWidget::ctrlClickSetsTheThreshold_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("expected");

    // 30 pixels above the middle line at 10 units a pixel make a threshold of 300.
    QTest::newRow("30 pixels above") << MiddleY - 30 << 100 << 300;
    // A click that gives the stored value changes nothing and so must not send the signal.
    QTest::newRow("same value") << MiddleY - 30 << 300 << 300;
    // A click on or below the middle line gives no threshold above zero, and the stored 100 stays.
    QTest::newRow("on the middle line") << MiddleY << 100 << 100;
    QTest::newRow("below") << MiddleY + 40 << 100 << 100;
}

void TestCqSingleWaveHelperWidget::ctrlClickSetsTheThreshold()
{
    QFETCH(int, y);
    QFETCH(int, stored);
    QFETCH(int, expected);

    Plot plot;
    plot.fixture.header->setFirstArrivalThreshold(stored);
    QSignalSpy limen(&plot.view, &CqSingleWaveHelperWidget::firstLimenChanged);
    QSignalSpy picks(&plot.view, &CqSingleWaveHelperWidget::customFirstPoint);
    plot.press(140, y, Qt::LeftButton, Qt::ControlModifier);

    QCOMPARE(plot.fixture.header->firstArrivalThreshold(), expected);
    QCOMPARE(limen.count(), expected == stored ? 0 : 1);
    // With Ctrl held the press must not also pick a first arrival.
    QCOMPARE(picks.count(), 0);
}

// The time at the left edge is the record's delay less its zero calibration,
// the span its samples times its interval.
void TestCqSingleWaveHelperWidget::timeBaseFollowsTheRecord()
{
    Plot plot;
    WaveAnalyzeInfo &region = *plot.fixture.regions.at(1);
    // The delay and the calibration are set for index 2, the focused point: 20 - 5 = 15 at the
    // left edge.
    region.sectionResult[2][QuantityDelay] = 20.0f;
    region.calibZero[2] = 5.0f;
    region.sampleCount = 512;
    region.sampleInterval = 0.4f;
    plot.view.grab();

    float t0 = 0.0f;
    float t1 = 0.0f;
    plot.view.timeRange(&t0, &t1);
    QCOMPARE(t0, 15.0f);
    // 512 samples of 0.4 span 204.8, so the right edge is at 219.8.
    QCOMPARE(t1, 15.0f + 512 * 0.4f);

    QSignalSpy spy(&plot.view, &CqSingleWaveHelperWidget::customFirstPoint);
    // The record now has 512 samples on 512 pixels, one for each, so the centre at x = 296 is
    // sample 256. With the former 1024 samples it would be 512.
    plot.press(40 + PlotWidth / 2, 40);
    QCOMPARE(spy.first(), (QVariantList{256, NO_VALUE}));
}

void TestCqSingleWaveHelperWidget::levelsScaleTheWaveButNotTheThreshold_data()
{
    QTest::addColumn<float>("level");
    QTest::addColumn<int>("sample");
    QTest::addColumn<int>("y");

    QTest::newRow("natural size, full scale") << 5.0f << 2000 << 30;
    QTest::newRow("natural size, half scale") << 5.0f << 1000 << 130;
    // Level 9 enlarges five times: 400 becomes 2000, which is 200 pixels above the middle, at y =
    // 30.
    QTest::newRow("five times") << 9.0f << 400 << 30;
    // 1500 would become 7500, far above the plot, and is drawn on the top edge instead.
    QTest::newRow("beyond the edge") << 9.0f << 1500 << 30;
    // Level 1 shrinks to a fifth: 2000 becomes 400, which is 40 pixels, so y = 230 - 40 = 190.
    QTest::newRow("a fifth") << 1.0f << 2000 << 190;
}

// A constant wave lies on one row of the plot, the full scale of 2000 at the
// top edge at natural size; the threshold lines ignore the level.
void TestCqSingleWaveHelperWidget::levelsScaleTheWaveButNotTheThreshold()
{
    QFETCH(float, level);
    QFETCH(int, sample);
    QFETCH(int, y);

    Plot plot;
    WaveAnalyzeInfo &region = *plot.fixture.regions.at(1);
    std::fill(std::begin(region.wave[2]), std::end(region.wave[2]), qint16(sample));
    // Without picks the sampled pixels cannot depend on where this point's picks are.
    region.timePos[2] = NO_VALUE;
    region.ampPos[2] = NO_VALUE;
    plot.fixture.header->setFirstArrivalThreshold(300);
    plot.view.setWaveAmpScale(level);
    const QImage image = plot.view.grab().toImage();

    QCOMPARE(image.pixelColor(300, y), QColor(Qt::black));
    // The pixel below the line is background, so the line ends exactly at y.
    QCOMPARE(image.pixelColor(300, y + 1), QColor(Qt::white));
    // The threshold of 300 lies 30 pixels to both sides of the middle at each level. It is read at
    // x = 41, just inside the left edge.
    QCOMPARE(image.pixelColor(41, MiddleY - 30), QColor(173, 216, 230));
    QCOMPARE(image.pixelColor(41, MiddleY + 30), QColor(173, 216, 230));
}

void TestCqSingleWaveHelperWidget::unusableSampleCountsDrawAxesOnly_data()
{
    QTest::addColumn<int>("sampleCount");
    QTest::addColumn<float>("interval");

    QTest::newRow("no samples") << 0 << 0.1f;
    QTest::newRow("more than a wave holds") << 4096 << 0.1f;
    QTest::newRow("negative") << -5 << 0.1f;
    // This record has a usable sample count and lacks only the time step.
    QTest::newRow("no interval") << 1024 << 0.0f;
}

void TestCqSingleWaveHelperWidget::unusableSampleCountsDrawAxesOnly()
{
    QFETCH(int, sampleCount);
    QFETCH(float, interval);

    Plot plot;
    plot.fixture.regions.at(1)->sampleCount = sampleCount;
    plot.fixture.regions.at(1)->sampleInterval = interval;
    // Both display types are painted, and the mouse is moved over the plot, with the unusable
    // record in place; these steps only have to get through.
    plot.view.setWaveDispType(1);
    plot.view.grab();
    plot.view.setWaveDispType(0);
    QTest::mouseMove(&plot.view, QPoint(100, 100));
    plot.view.grab();
    QSignalSpy spy(&plot.view, &CqSingleWaveHelperWidget::customFirstPoint);
    plot.press(140, 100);

    // Only the row with a zero interval still gives a pick, since a sample's place follows from x
    // and the sample count and needs no interval.
    QCOMPARE(spy.count(), interval > 0.0f ? 0 : 1);
}

void TestCqSingleWaveHelperWidget::focusSettersRefuseUnknownRegionsAndPoints()
{
    Plot plot(3);
    // Regions 0 to 2 and points 0 to 2 exist, so 3 is one past the end in both cases. A refused
    // value leaves the former focus.
    plot.view.setFocusRegion(3);
    plot.view.setFocusRegion(-1);
    plot.view.setFocusPoint(3);
    QCOMPARE(plot.view.focusRegion(), 1);
    QCOMPARE(plot.view.focusPoint(), 2);

    CqSingleWaveHelperWidget empty;
    empty.setFocusRegion(0);
    empty.setFocusPoint(0);
    // A view that was never fed has no focus, and -1 says so.
    QCOMPARE(empty.focusRegion(), -1);
    QCOMPARE(empty.focusPoint(), -1);
    // Ten pixels are less than the margins alone, so painting has to cope with no room for a plot.
    empty.resize(10, 10);
    empty.grab();
}

void TestCqSingleWaveHelperWidget::menuFollowsTheDisplayType()
{
    Plot plot;
    QSignalSpy wave(&plot.view, &CqSingleWaveHelperWidget::menuSingleWaveTriggered);
    QSignalSpy spectrum(&plot.view, &CqSingleWaveHelperWidget::menuSingleFreqTriggered);

    ScriptedMenus menus;
    // One choice for each of the two right clicks below, in that order: the spectrum first, then
    // the wave.
    menus.choices << QStringLiteral("显示频谱波形") << QStringLiteral("显示曲线波形");
    plot.view.setMenuRunner(&menus);

    plot.press(140, 100, Qt::RightButton);
    QCOMPARE(menus.shown.last(), QStringList{QStringLiteral("显示频谱波形")});
    QCOMPARE(spectrum.count(), 1);
    // Choosing from the menu only sends a signal. The view does not switch by itself, which is why
    // the test sets the type before the second click.
    QCOMPARE(plot.view.waveDispType(), 0);

    plot.view.setWaveDispType(1);
    plot.press(140, 100, Qt::RightButton);
    QCOMPARE(menus.shown.last(), QStringList{QStringLiteral("显示曲线波形")});
    QCOMPARE(wave.count(), 1);
}

QTEST_MAIN(TestCqSingleWaveHelperWidget)
#include "tst_cqsinglewavehelperwidget.moc"
