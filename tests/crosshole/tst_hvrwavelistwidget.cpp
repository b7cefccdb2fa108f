/*
 * Checks the page that shows the waves of many points in rows: traces, pick lines, time ruler,
 * focus, stretching, the hand-drawn assist line and the picture cache. init() shows a real page,
 * finds the image widget inside it and loads five hand-made points through load(). Settings go to
 * the page and mouse events to the image; results are read from grabbed pixels, signals and the
 * shared points themselves. Painting lays the rows out, so the click tests paint once first. The
 * assist mode is a program-wide switch and is therefore reset before and after each test.
 */
#include "hvrwavelistassistantwidget.h"
#include "hvrwavelistrulertwidget.h"
#include "hvrwavelistwidget.h"

#include "appresources.h"
#include "focusindex.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The page is 600 x 430: the image fills the 600 x 400 scroll area, the plot
// runs from x 40 over 560 pixels and over the full 400 pixels of height.
// Five points 250 mm apart at 0 .. 1 m: rows 100 pixels apart, their traces
// at 0, 100, .. 400 where the depth ruler has their depths; their bands are
// cut to the plot, so that the first and last are 50 pixels high. At
// amplitude level 1 a full-scale wave is 320 pixels high.
constexpr int PlotLeft = 40;
constexpr int PlotWidth = 560;
constexpr int Samples = 1024;
constexpr int PointCount = 5;
constexpr int Section = 1;
constexpr int RowPitch = 100;
constexpr int HalfWave = 160;
constexpr int FirstArrival = 512; // x 320
constexpr int Amplitude = 768;    // x 460

// The last point's centre is 4 * 100 = 400, one pixel below the image, whose rows end at 399;
// loops that read pixels at the centres stop before it.
int rowCentre(int point)
{
    return point * RowPitch;
}

// Multiplies before dividing, so the integer division loses less than a pixel: 256 * 560 / 1024 +
// 40 = 180. Dividing first would give 0 for samples below 1024.
int sampleX(int sample)
{
    return sample * PlotWidth / Samples + PlotLeft;
}

FileHeaderPtr handHeader()
{
    auto header = FileHeaderPtr::create();
    header->setSampleStep(5); // 250 mm
    header->setSampleInterval(4);
    return header;
}

// Flat waves with one full-scale sample at 256.
QList<WaveAnalyzeInfoPtr> handPoints()
{
    QList<WaveAnalyzeInfoPtr> points;
    for (int i = 0; i < PointCount; ++i) {
        auto point = WaveAnalyzeInfoPtr::create();
        point->depth = i * 250;
        point->sampleCount = Samples;
        for (int s = 0; s < MAX_SECTIONS; ++s) {
            point->wave[s][256] = 2000;
            point->timePos[s] = FirstArrival;
            point->ampPos[s] = Amplitude;
        }
        points.append(point);
    }
    return points;
}

bool isColour(const QImage &image, int x, int y, const QColor &colour)
{
    return image.pixelColor(x, y) == colour;
}

// A width-2 line may fall on either of two columns.
bool hasColourNear(const QImage &image, int x, int y, const QColor &colour)
{
    for (int dx = -1; dx <= 1; ++dx) {
        if (isColour(image, x + dx, y, colour))
            return true;
    }
    return false;
}

// A release reports no button as held, since the button has just gone up; the other types report
// their button as held.
QMouseEvent mouseEvent(QEvent::Type type, const QPoint &position, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return QMouseEvent(type, position, position, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                       modifiers);
}

} // namespace

class TestHvrWaveListWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tracesAndPickLinesStandInTheirRows();
    void skippedPointLeavesAGapThatTheLinesBridge();
    void rulerScaleFollowsTheRange_data();
    void rulerScaleFollowsTheRange();
    void rulerWithoutRangePaintsNothing();
    void plainLeftClickFocusesTheRow_data();
    void plainLeftClickFocusesTheRow();
    void keysMoveTheFocus();
    void stretchAndHeightChange();
    void assistLineWritesPositions();
    void assistLineIsDroppedWithListOrSection();
    void cachedPictureEqualsAFreshOne();

private:
    void load(const FileHeaderPtr &header, const QList<WaveAnalyzeInfoPtr> &points);
    QImage picture() const;
    // The picture painted without the cache, then the cache switched on again.
    QImage freshPicture(const QRect &rect = QRect()) const;
    QImage cachedPicture(const QRect &rect = QRect()) const;

    QScopedPointer<HvrWaveListWidget> m_page;
    // Belongs to the page, so it is valid until m_page is reset; init() looks it up again.
    HvrWaveListAssistantWidget *m_image = nullptr;
    QList<WaveAnalyzeInfoPtr> m_points;
};

void TestHvrWaveListWidget::initTestCase()
{
    initAppResources();
}

void TestHvrWaveListWidget::init()
{
    setWaveSampleCount(Samples);
    setManualAssist(false);
    m_page.reset(new HvrWaveListWidget);
    m_page->resize(600, 430);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.data()));
    m_image = m_page->findChild<HvrWaveListAssistantWidget *>("m_pWaveListWidget");
    QVERIFY(m_image);
    m_points = handPoints();
    load(handHeader(), m_points);
    m_page->setWaveAmpScale(1.0f);
    m_page->setFocusWaveIndex(focusIndexOf(Section, 0));
}

void TestHvrWaveListWidget::cleanup()
{
    m_page.reset();
    setManualAssist(false);
}

void TestHvrWaveListWidget::load(const FileHeaderPtr &header, const QList<WaveAnalyzeInfoPtr> &points)
{
    m_page->clearData();
    // Prepending puts a point before those already there, so the list is walked from the back to
    // end up in its own order.
    for (auto it = points.crbegin(); it != points.crend(); ++it)
        m_page->prependWaveData(*it);
    m_page->setFileHeader(header);
    // The tests pass true here, after a change of list and header, and false after edits inside
    // points already loaded.
    m_page->updateWaveWidget(true);
}

QImage TestHvrWaveListWidget::picture() const
{
    return m_image->grab().toImage();
}

QImage TestHvrWaveListWidget::freshPicture(const QRect &rect) const
{
    m_image->setPictureCacheEnabled(false);
    // A size of -1 x -1 tells grab() to take the whole widget.
    const QImage image = m_image->grab(rect.isNull() ? QRect(QPoint(0, 0), QSize(-1, -1)) : rect).toImage();
    m_image->setPictureCacheEnabled(true);
    return image;
}

QImage TestHvrWaveListWidget::cachedPicture(const QRect &rect) const
{
    return m_image->grab(rect.isNull() ? QRect(QPoint(0, 0), QSize(-1, -1)) : rect).toImage();
}

void TestHvrWaveListWidget::tracesAndPickLinesStandInTheirRows()
{
    m_page->setFocusWaveIndex(focusIndexOf(Section, 2));
    const QImage image = picture();
    QCOMPARE(image.size(), QSize(600, 400));
    for (int i = 0; i < PointCount - 1; ++i) {
        const int centre = rowCentre(i);
        // The focused trace is red, the others black. At x 100, near sample 110, the wave is flat
        // and lies on the row's centre. Row 0 is exempt from the height check that follows, since
        // 0 - 80 is above the image.
        const QColor traceColour = i == 2 ? Qt::red : Qt::black;
        QVERIFY2(isColour(image, 100, centre, traceColour), qPrintable(QString::number(i)));
        // Half way up to the full-scale sample, which reaches the band's edge.
        QVERIFY(i == 0 || hasColourNear(image, sampleX(256), centre - HalfWave / 2, traceColour));
        // Half way between two rows no flat trace runs, so colour there comes from the pick lines,
        // which join equal picks and are therefore vertical.
        const int between = (centre + rowCentre(i + 1)) / 2;
        QVERIFY(hasColourNear(image, sampleX(FirstArrival), between, Qt::red));
        QVERIFY(hasColourNear(image, sampleX(Amplitude), between, Qt::blue));
        QVERIFY(isColour(image, 100, between, Qt::white));
    }
}

void TestHvrWaveListWidget::skippedPointLeavesAGapThatTheLinesBridge()
{
    // Point 2 is skipped but keeps its picks; point 3 keeps its trace but loses its time pick. The
    // amplitude picks on both sides of the gap are equal, so that line crosses row 2 at an
    // unchanged x.
    m_points.at(2)->sectionSkip[Section] = 1;
    m_points.at(3)->timePos[Section] = NO_VALUE;
    m_page->updateWaveWidget(false);
    const QImage image = picture();
    QVERIFY(isColour(image, 100, 2 * RowPitch, Qt::white));
    QVERIFY(isColour(image, 100, RowPitch, Qt::black));
    QVERIFY(hasColourNear(image, sampleX(Amplitude), 2 * RowPitch, Qt::blue));
    // From row 1 the first-arrival line runs to the unset pick of row 3 at
    // the plot's left edge, passing row 2 half way.
    QVERIFY(hasColourNear(image, (sampleX(FirstArrival) + PlotLeft) / 2, 2 * RowPitch, Qt::red));
    QVERIFY(hasColourNear(image, PlotLeft + 1, 3 * RowPitch, Qt::red));
}

void TestHvrWaveListWidget::rulerScaleFollowsTheRange_data()
{
    QTest::addColumn<float>("span");
    QTest::addColumn<QVector<int>>("minorTimes");
    QTest::addColumn<QVector<int>>("majorTimes");
    QTest::addColumn<QVector<int>>("bareTimes");
    // Below 400 us the ticks are 10 apart and the long ones 50; from 400 us on they are 20 and
    // 100. 10 us has a tick in the first row of the table and none in the second, which pins the
    // switch.
    QTest::newRow("399 us") << 399.0f << QVector<int>{10, 20, 390} << QVector<int>{50, 100, 350}
                            << QVector<int>{25, 35};
    QTest::newRow("400 us") << 400.0f << QVector<int>{20, 40, 380} << QVector<int>{100, 200, 300}
                            << QVector<int>{10, 30, 50};
}

void TestHvrWaveListWidget::rulerScaleFollowsTheRange()
{
    QFETCH(float, span);
    QFETCH(QVector<int>, minorTimes);
    QFETCH(QVector<int>, majorTimes);
    QFETCH(QVector<int>, bareTimes);
    HvrWaveListRulertWidget ruler;
    ruler.resize(440, 30);
    ruler.setMargins(40, 0, 0, 0);
    ruler.setTimeRange(0.0f, span);
    const QImage image = ruler.grab().toImage();
    // The scale is 440 - 40 = 400 pixels wide and positions are cut, not rounded: 390 us of 399
    // lies at 430.98 and has to be found in column 430.
    const auto xOf = [span](int time) { return int(time * 400.0 / span + 40.0); };
    for (int time : minorTimes) {
        // A short tick covers y 3 but not y 8, a long one reaches y 8, so the two heights tell
        // them apart.
        QVERIFY2(isColour(image, xOf(time), 3, Qt::black), qPrintable(QString::number(time)));
        QVERIFY2(isColour(image, xOf(time), 8, Qt::white), qPrintable(QString::number(time)));
    }
    for (int time : majorTimes)
        QVERIFY2(isColour(image, xOf(time), 8, Qt::black), qPrintable(QString::number(time)));
    for (int time : bareTimes)
        QVERIFY2(isColour(image, xOf(time), 3, Qt::white), qPrintable(QString::number(time)));
}

void TestHvrWaveListWidget::rulerWithoutRangePaintsNothing()
{
    HvrWaveListRulertWidget ruler;
    ruler.resize(440, 30);
    ruler.setMargins(40, 0, 0, 0);
    // Start and end are equal, so scaling a time would divide by 0. Neither the black scale nor
    // the white ground may appear: painting has to stop before the background is filled.
    ruler.setTimeRange(12.0f, 12.0f);
    const QImage image = ruler.grab().toImage();
    QVERIFY(!isColour(image, 40, 10, Qt::black));
    QVERIFY(!isColour(image, 200, 10, Qt::white));
}

void TestHvrWaveListWidget::plainLeftClickFocusesTheRow_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("focusedPoint"); // -1: focus unchanged, no signal
    // A row reaches half a pitch to either side of its centre: y 320 is inside row 3 (250 to 349),
    // and y 51 is just inside row 1, which begins at 50.
    QTest::newRow("row 3") << QPoint(300, 3 * RowPitch + 20) << int(Qt::LeftButton) << int(Qt::NoModifier) << 3;
    QTest::newRow("row 1 upper half") << QPoint(300, RowPitch - 49) << int(Qt::LeftButton) << int(Qt::NoModifier)
                                      << 1;
    QTest::newRow("left margin") << QPoint(10, 3 * RowPitch) << int(Qt::LeftButton) << int(Qt::NoModifier) << -1;
    QTest::newRow("right button") << QPoint(300, 3 * RowPitch) << int(Qt::RightButton) << int(Qt::NoModifier) << -1;
    QTest::newRow("control") << QPoint(300, 3 * RowPitch) << int(Qt::LeftButton) << int(Qt::ControlModifier) << -1;
}

void TestHvrWaveListWidget::plainLeftClickFocusesTheRow()
{
    QFETCH(QPoint, position);
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(int, focusedPoint);
    picture(); // lays the rows out
    QSignalSpy imageFocus(m_image, SIGNAL(focusWaveIndexChanged(qlonglong)));
    QSignalSpy pageFocus(m_page.data(), SIGNAL(focusWaveIndexChanged(qlonglong)));
    // The event is a named variable because its accepted flag is read after sending. A click in
    // the left margin moves no focus but is still accepted, unlike one with the right button or
    // with Control.
    QMouseEvent press = mouseEvent(QEvent::MouseButtonPress, position, Qt::MouseButton(button),
                                   Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(m_image, &press);
    const qint64 expected = focusIndexOf(Section, focusedPoint < 0 ? 0 : focusedPoint);
    QCOMPARE(m_image->focusWaveIndex(), expected);
    QCOMPARE(imageFocus.count(), focusedPoint < 0 ? 0 : 1);
    // The page passes the image's signal on once, so a listener to the page hears of a focus
    // change a single time.
    QCOMPARE(pageFocus.count(), imageFocus.count());
    if (focusedPoint >= 0)
        QCOMPARE(pageFocus.first().first().toLongLong(), expected);
    // Right clicks and modified clicks go on to the parent.
    QCOMPARE(press.isAccepted(), focusedPoint >= 0 || position.x() < PlotLeft);
}

void TestHvrWaveListWidget::keysMoveTheFocus()
{
    auto *scrollArea = m_page->findChild<QScrollArea *>("scrollArea");
    QSignalSpy focus(m_page.data(), SIGNAL(focusWaveIndexChanged(qlonglong)));
    // The focus is on the first row, so Up has nowhere to go and gives no signal; Down at the last
    // row is the same. The keys go to the scroll area, which by itself would scroll on them.
    QTest::keyClick(scrollArea, Qt::Key_Up);
    QCOMPARE(focus.count(), 0);
    for (int i = 1; i < PointCount; ++i)
        QTest::keyClick(scrollArea, Qt::Key_Down);
    QCOMPARE(focus.count(), PointCount - 1);
    QCOMPARE(focus.last().first().toLongLong(), focusIndexOf(Section, PointCount - 1));
    QTest::keyClick(scrollArea, Qt::Key_Down);
    QCOMPARE(focus.count(), PointCount - 1);
    QTest::keyClick(scrollArea, Qt::Key_Up);
    QCOMPARE(m_image->focusWaveIndex(), focusIndexOf(Section, PointCount - 2));
}

void TestHvrWaveListWidget::stretchAndHeightChange()
{
    QSignalSpy reset(m_page.data(), SIGNAL(stretchScaleReset(bool, bool)));
    m_page->setWaveSpaceScale(2.0f);
    // Twice the 400 pixels of height; the vertical scroll bar that is now needed takes 20 of the
    // 600 pixels of width.
    QCOMPARE(m_image->size(), QSize(580, 800));
    QCOMPARE(m_page->findChild<QScrollArea *>("scrollArea")->verticalScrollBar()->singleStep(), 2 * RowPitch);
    // A new width alone keeps the stretch. The new height further down sets the stretch back to 1
    // and the amplitude level, 1 until then, to 5, and reports both in one signal.
    m_page->resize(700, 430);
    QCOMPARE(m_image->height(), 800);
    QCOMPARE(m_page->waveSpaceScale(), 2.0f);
    QCOMPARE(reset.count(), 0);
    m_page->resize(700, 530);
    QCOMPARE(m_image->size(), QSize(700, 500));
    QCOMPARE(m_page->waveSpaceScale(), 1.0f);
    QCOMPARE(m_page->waveAmpScale(), 5.0f);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(reset.first().at(0).toBool(), true);
    QCOMPARE(reset.first().at(1).toBool(), true);
}

void TestHvrWaveListWidget::assistLineWritesPositions()
{
    picture();
    QSignalSpy changed(m_page.data(), SIGNAL(manualAssistChanged()));
    // The points a vertex lands on are announced before they change.
    QSignalSpy announced(m_page.data(), SIGNAL(pointsAboutToChange(int,int)));
    setManualAssist(true);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(m_image, &enter);
    QCOMPARE(m_image->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(m_image->cursor().hotSpot(), QPoint(0, 0));
    QVERIFY(!m_image->cursor().pixmap().isNull());
    // Five points share the 400 rows evenly: 80 rows each.
    QMouseEvent press = mouseEvent(QEvent::MouseButtonPress, QPoint(PlotLeft, -7), Qt::LeftButton);
    // y -7 is above the image and counts as its top, and x 40 is sample 0, so this first vertex
    // touches point 0 alone.
    QApplication::sendEvent(m_image, &press);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(announced.last(), QVariantList({0, 0}));
    QCOMPARE(m_points.at(0)->assistPos[Section], qint16(0));
    QCOMPARE(m_points.at(0)->modified, quint8(1));
    QCOMPARE(m_points.at(1)->modified, quint8(0));
    QMouseEvent move = mouseEvent(QEvent::MouseMove, QPoint(PlotLeft + PlotWidth, 161), Qt::LeftButton);
    // y 161 is just inside the third share, 160 to 239, which is point 2; x 600 would be sample
    // 1024 and is held at 1023. Point 1, passed on the way, gets a value between the two ends.
    QApplication::sendEvent(m_image, &move);
    QCOMPARE(changed.count(), 2);
    // The announced range runs from the point of the last vertex to that of the new one, both
    // included, so a listener can keep the old values of the whole stretch.
    QCOMPARE(announced.last(), QVariantList({0, 2}));
    QCOMPARE(m_points.at(2)->assistPos[Section], qint16(Samples - 1));
    QVERIFY(m_points.at(1)->assistPos[Section] > 0 && m_points.at(1)->assistPos[Section] < Samples - 1);
    QCOMPARE(m_points.at(3)->modified, quint8(0));
    // Back up over covered rows: nothing.
    QMouseEvent moveBack = mouseEvent(QEvent::MouseMove, QPoint(PlotLeft, 80), Qt::LeftButton);
    QApplication::sendEvent(m_image, &moveBack);
    QCOMPARE(changed.count(), 2);
    QMouseEvent release = mouseEvent(QEvent::MouseButtonRelease, QPoint(PlotLeft, 80), Qt::RightButton);
    QApplication::sendEvent(m_image, &release);
    QVERIFY(!isManualAssist());
    QCOMPARE(m_image->cursor().shape(), Qt::ArrowCursor);

    // The line drawn is the one through the stored positions, when shown;
    // points without a position join it at the left edge.
    m_page->setManualAssistLineVisible(true);
    const QImage image = picture();
    // y 390 is in the share of point 4 (320 to 399), which has no position; y 190 is in that of
    // point 2 (160 to 239), which is at the last sample.
    QVERIFY(hasColourNear(image, PlotLeft, rowCentre(4) - 10, Qt::darkGreen));
    QVERIFY(hasColourNear(image, PlotLeft + PlotWidth - 2, rowCentre(2) - 10, Qt::darkGreen));
}

void TestHvrWaveListWidget::assistLineIsDroppedWithListOrSection()
{
    picture();
    setManualAssist(true);
    QMouseEvent press = mouseEvent(QEvent::MouseButtonPress, QPoint(300, 10), Qt::LeftButton);
    QApplication::sendEvent(m_image, &press);
    QVERIFY(!m_image->isManualAssistLineEmpty());
    // Moving the focus within the section keeps the line, since assist positions are stored per
    // section; another section drops it.
    m_page->setFocusWaveIndex(focusIndexOf(Section, 3));
    QVERIFY(!m_image->isManualAssistLineEmpty());
    m_page->setFocusWaveIndex(focusIndexOf(Section + 1, 3));
    QVERIFY(m_image->isManualAssistLineEmpty());

    QApplication::sendEvent(m_image, &press);
    m_page->setWaveData(m_points);
    QVERIFY(m_image->isManualAssistLineEmpty());
    // A move without a press starts afresh instead of extending the old line.
    QMouseEvent move = mouseEvent(QEvent::MouseMove, QPoint(300, 390), Qt::RightButton);
    QApplication::sendEvent(m_image, &move);
    // y 390 belongs to point 4. Had the move extended the old line from point 0, point 3 in
    // between would be marked too. The mark on point 0 comes from the earlier presses.
    QCOMPARE(m_points.at(0)->modified, quint8(1));
    QCOMPARE(m_points.at(3)->modified, quint8(0));
}

void TestHvrWaveListWidget::cachedPictureEqualsAFreshOne()
{
    GeneratorOptions options;
    // Generated waves are used because flat, equal ones would look right even if the wrong trace
    // were reused.
    options.analysed = true;
    options.points = 40;
    options.sections = 3;
    options.samples = Samples;
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    TmuGenerator(options).build(&header, &groups, &infos);
    load(FileHeaderPtr::create(header), infos);
    m_page->setWaveAmpScale(7.0f);

    m_page->setFocusWaveIndex(focusIndexOf(0, 17));
    QCOMPARE(cachedPicture(), freshPicture());
    // The focus moves by one point in the same section: the kept picture has to lose the old red
    // trace and gain the new one.
    m_page->setFocusWaveIndex(focusIndexOf(0, 18));
    QCOMPARE(cachedPicture(), freshPicture());

    // Another section has other traces, so those painted for section 0 must not be reused.
    m_page->setFocusWaveIndex(focusIndexOf(2, 18));
    QCOMPARE(cachedPicture(), freshPicture());

    // An edit of a trace under the focused one shows after updateWaveWidget,
    // not before: the picture is kept.
    std::fill_n(infos.at(5)->wave[2], Samples, qint16(1500));
    QVERIFY(cachedPicture() != freshPicture());
    infos.at(9)->timePos[2] = 100;
    m_page->updateWaveWidget(false);
    QCOMPARE(cachedPicture(), freshPicture());
    // A change of the picks alone keeps the traces drawn before.
    infos.at(12)->ampPos[2] = 150;
    // This skip is in section 0 while section 2 is shown, so it must not blank a trace here.
    infos.at(30)->sectionSkip[0] = 1;
    m_page->updateWaveWidget(false);
    QCOMPARE(cachedPicture(), freshPicture());

    // A band of the stretched image, scrolled into view away from its top.
    m_page->setWaveSpaceScale(3.0f);
    // The image is 3 * 400 = 1200 pixels high, so 800 is the end of the scroll range and y 800 to
    // 1199 is visible; the band from 900 to 1149 lies inside that.
    m_page->findChild<QScrollArea *>("scrollArea")->verticalScrollBar()->setValue(800);
    const QRect band(0, 900, m_image->width(), 250);
    // Qt clips lines at the edge of a partial paint a pixel differently, so
    // the reference is the whole fresh picture.
    QCOMPARE(cachedPicture(band), freshPicture().copy(band));
    // A paint that cuts through the focused trace and the lines over it.
    const int focused = qRound(1000.0 / m_image->rowPitchForHeight(m_image->height()));
    // The index is that of the row nearest to y 1000, found with the pitch at the current height,
    // so the strip of 30 pixels from y 990 meets the focused trace.
    m_page->setFocusWaveIndex(focusIndexOf(2, focused));
    const QRect cut(100, 990, 300, 30);
    QCOMPARE(cachedPicture(cut), freshPicture().copy(cut));
    // The height stays at 430, so the stretch of 3 is kept, but the narrower plot moves the
    // samples to new columns and the old picture no longer fits.
    m_page->resize(500, 430);
    QCOMPARE(cachedPicture(), freshPicture());
}

QTEST_MAIN(TestHvrWaveListWidget)
#include "tst_hvrwavelistwidget.moc"
