/*
 * Checks a view of one channel's wave at the focused point, and the pane that holds such a view
 * per channel. Cases change points or header in place, send mouse and key input, and then compare
 * readout texts, emitted signals or pixels of a grabbed image. The view draws one sample per pixel
 * at the chosen size, so positions in the cases are plain sums of margin and sample number. It
 * needs its data and one grab before mouse positions mean anything, and init() sees to that.
 */
#include "dkfocusedwavewidget.h"
#include "dksinglewaveassistantwidget.h"
#include "dkviewfixture.h"
#include "textrecorder.h"
#include "viewstate.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

constexpr int Samples = 1024;
// Margins 40, 30, 2, 30 around a plot of 1024 x 400 pixels.
constexpr int ViewWidth = 40 + Samples + 2;
// The full height is 460, which puts the centre line Mid at y = 230.
constexpr int ViewHeight = 30 + 400 + 30;
constexpr int Mid = 30 + 200;

// Asks for the layout of a readout band without painting it. The order of the texts matters to the
// callers: in the curve display 0 is the depth, 1 the velocity, 3 the time and 4 the gain.
QStringList readoutTexts(const DkSingleWaveAssistantWidget &view, int width)
{
    QStringList texts;
    for (const PlacedReadout &value : view.readout(QRect(0, 0, width, 30)).values)
        texts.append(value.text);
    return texts;
}

} // namespace

class TestDkSingleWaveWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every test function and every data row, so a case
    // may alter view, points and header freely.
    void init();
    void cleanup();
    void curveReadout();
    void spectrumReadout();
    void readoutFitsANarrowView();
    void picksFromClicks_data();
    void picksFromClicks();
    void controlClickSetsTheThreshold();
    void menuAsksForTheOtherDisplay();
    void curveMarkersAndThreshold();
    void stretchFollowsTheSamples();
    void focusedPaneKeysAndSize();

private:
    DkSingleWaveAssistantWidget *m_view = nullptr;
    // Shared pointers: the view reads the same points, and a case that edits one here changes what
    // the view shows.
    QList<WaveAnalyzeInfoPtr> m_points;
    FileHeaderPtr m_header;
};

void TestDkSingleWaveWidget::init()
{
    // Set anew each time because stretchFollowsTheSamples() leaves 2048 behind.
    setWaveSampleCount(Samples);
    m_header = singleHoleHeader();
    m_points = burstPoints(3, 12345, 500, Samples);
    m_view = new DkSingleWaveAssistantWidget;
    m_view->setChannel(1);
    m_view->resize(ViewWidth, ViewHeight);
    m_view->setFileHeader(m_header);
    m_view->setWaveData(m_points);
    m_view->setWaveAmpScale(5.0f);
    m_view->setFocusWaveIndex(0);
    grabbed(m_view); // lays the plot out
}

void TestDkSingleWaveWidget::cleanup()
{
    // The view has no parent that would delete it.
    delete m_view;
}

void TestDkSingleWaveWidget::curveReadout()
{
    WaveAnalyzeInfo &point = *m_points[0];
    point.holeDistance[1] = 500;
    point.holeDistanceAmend[1] = 0;
    point.sectionExtra3[1] = 7;
    // t0 = 25 - 5 = 20 us, 0.4 us per pixel: x = 40 + 263 reads 125.2 us.
    moveMouse(m_view, QPoint(40 + 263, 100));
    QStringList texts = readoutTexts(*m_view, 1000);
    QCOMPARE(texts.at(0), QString("H:12.35 m"));
    QCOMPARE(texts.at(1), QString("V:3.994 km/s")); // 500 mm over 125.2 us
    QCOMPARE(texts.at(3), QString("T:125.2 μs"));
    QCOMPARE(texts.at(4), QString("G:80 x"));
    // The box layout follows the width of the band: of 1000 pixels the velocity gets 300.
    QCOMPARE(m_view->readout(QRect(0, 0, 1000, 30)).values.at(1).box.width(), 300);

    // 40 lies outside the gain codes and falls back to 1 x, where 7 gave 80 x.
    point.sectionExtra3[1] = 40;
    // This is 60 pixels left of the plot's edge, 20 - 60 x 0.4 = -4 us. No velocity can be formed
    // from a time that is not positive, so 0 is shown.
    moveMouse(m_view, QPoint(-20, 100)); // left of the time zero
    texts = readoutTexts(*m_view, 1000);
    QCOMPARE(texts.at(1), QString("V:0.000 km/s"));
    QCOMPARE(texts.at(4), QString("G:1 x"));
}

// As wide as one channel's view on a 1600 px wide screen: every value
// shows, none over another or past the view.
void TestDkSingleWaveWidget::readoutFitsANarrowView()
{
    m_view->resize(257, ViewHeight);
    grabbed(m_view);
    moveMouse(m_view, QPoint(40 + 100, 100));
    TextRecorder recorder(m_view->size());
    // Rendering into a recorder yields the texts with their places, so overlaps can be computed
    // instead of being looked for in pixels.
    m_view->render(&recorder);
    const QVector<TextRecorder::Text> readout = recorder.rowsAbove(30.0);
    const QString misplaced = TextRecorder::misplaced(readout, 0.0, m_view->width());
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    QString line;
    for (const TextRecorder::Text &text : readout)
        line += text.text;
    // Without this check a view that dropped values to gain room would pass, since the remaining
    // ones are well placed. The pieces are joined first, as a label may be drawn apart from its
    // number.
    for (const char *label : {"H:", "V:", "A:", "T:", "G:"})
        QVERIFY2(line.contains(QLatin1String(label)), qPrintable(line));
}

void TestDkSingleWaveWidget::spectrumReadout()
{
    m_view->setWaveDispType(DkSingleWaveAssistantWidget::SpectrumDisplay);
    WaveAnalyzeInfo &point = *m_points[0];
    point.sectionResult[1][4] = 45000.0f;
    // The spectrum has half as many bins as the wave has samples, so a bin is two pixels wide
    // here: 512 / 2 = 256.
    moveMouse(m_view, QPoint(40 + 512, 100)); // bin 256
    QStringList texts = readoutTexts(*m_view, 900);
    QCOMPARE(texts.at(0), QString("Fmax:45.0 kHz"));
    // The sampling rate of 1000 / 0.4 = 2500 kHz over 1023 intervals gives 2.444 kHz per bin, and
    // bin 256 reads 625.6 kHz.
    QCOMPARE(texts.at(1), QString("F:%1 kHz").arg(256 * (1000.0 / 0.4) / 1023.0, 0, 'f', 1));
    point.sampleCount = 1; // one sample: no spacing of the bins
    QCOMPARE(readoutTexts(*m_view, 900).at(1), QString("F:0.0 kHz"));
    // Restored so that the interval of zero alone has to lead to the 0.0.
    point.sampleCount = Samples;
    point.sampleInterval = 0.0f;
    QCOMPARE(readoutTexts(*m_view, 900).at(1), QString("F:0.0 kHz"));
}

// A click on or above the centre line picks the first arrival, one below it the amplitude; the
// other value is sent as -100. Clicks in the margins are clamped to the first or last sample, 0 or
// 1023.
void TestDkSingleWaveWidget::picksFromClicks_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("firstArrival");
    QTest::addColumn<int>("amplitude");
    QTest::newRow("upper half") << QPoint(40 + 300, Mid - 50) << 300 << -100;
    QTest::newRow("on the centre line") << QPoint(40 + 300, Mid) << 300 << -100;
    QTest::newRow("lower half") << QPoint(40 + 300, Mid + 50) << -100 << 300;
    QTest::newRow("left margin") << QPoint(3, Mid - 50) << 0 << -100;
    QTest::newRow("right margin") << QPoint(ViewWidth - 1, Mid + 50) << -100 << Samples - 1;
}

void TestDkSingleWaveWidget::picksFromClicks()
{
    QSignalSpy picks(m_view, SIGNAL(customFirstPoint(int, int, int)));
    QFETCH(QPoint, position);
    QTest::mouseClick(m_view, Qt::LeftButton, Qt::NoModifier, position);
    QCOMPARE(picks.count(), 1);
    QCOMPARE(picks.at(0).at(0).toInt(), 1);
    QTEST(picks.at(0).at(1).toInt(), "firstArrival");
    QTEST(picks.at(0).at(2).toInt(), "amplitude");

    // The horizontal axis is a frequency now, so a click must not be taken for a sample: the count
    // stays at 1.
    m_view->setWaveDispType(DkSingleWaveAssistantWidget::SpectrumDisplay);
    QTest::mouseClick(m_view, Qt::LeftButton, Qt::NoModifier, position);
    QCOMPARE(picks.count(), 1);
}

// The height over the centre line becomes the threshold, 4000 units over 400 pixels at amplitude
// scale 5: 100 pixels give 1000. Scale 6 doubles the drawing, so the same click means 500. Clicks
// below the centre line change nothing.
void TestDkSingleWaveWidget::controlClickSetsTheThreshold()
{
    QSignalSpy changed(m_view, SIGNAL(firstLimenChanged()));
    QTest::mouseClick(m_view, Qt::LeftButton, Qt::ControlModifier, QPoint(200, Mid - 100));
    QCOMPARE(m_header->firstArrivalThreshold(), 1000);
    QTest::mouseClick(m_view, Qt::LeftButton, Qt::ControlModifier, QPoint(200, Mid - 100));
    QCOMPARE(changed.count(), 1); // the same threshold again
    m_view->setWaveAmpScale(6.0f);
    QTest::mouseClick(m_view, Qt::LeftButton, Qt::ControlModifier, QPoint(200, Mid - 100));
    QCOMPARE(m_header->firstArrivalThreshold(), 500);
    QTest::mouseClick(m_view, Qt::LeftButton, Qt::ControlModifier, QPoint(200, Mid + 10));
    QCOMPARE(m_header->firstArrivalThreshold(), 500);
    QCOMPARE(changed.count(), 2);
}

// The menu names the display that is not shown. Triggering it just emits a signal; the view stays
// as it is until somebody calls setWaveDispType().
void TestDkSingleWaveWidget::menuAsksForTheOtherDisplay()
{
    QSignalSpy wave(m_view, SIGNAL(menuSingleWaveTriggered()));
    QSignalSpy spectrum(m_view, SIGNAL(menuSingleFreqTriggered()));
    QCOMPARE(m_view->dispTypeMenuText(), QString("显示频谱波形"));
    m_view->onMenuDispTypeTriggered();
    QCOMPARE(spectrum.count(), 1);
    QCOMPARE(m_view->waveDispType(), short(DkSingleWaveAssistantWidget::CurveDisplay));
    m_view->setWaveDispType(DkSingleWaveAssistantWidget::SpectrumDisplay);
    QCOMPARE(m_view->dispTypeMenuText(), QString("显示曲线波形"));
    m_view->onMenuDispTypeTriggered();
    QCOMPARE(wave.count(), 1);
}

void TestDkSingleWaveWidget::curveMarkersAndThreshold()
{
    WaveAnalyzeInfo &point = *m_points[2];
    point.timePos[1] = 300;
    point.ampPos[1] = 600;
    m_view->setFocusWaveIndex(9); // past the end: the last point
    QImage image = grabbed(m_view);
    // Row 40 is near the top of the plot, far from the trace in the middle, so the colour found is
    // that of the marker.
    QCOMPARE(image.pixelColor(40 + 300, 40), QColor(Qt::red));
    QCOMPARE(image.pixelColor(40 + 600, 40), QColor(Qt::blue));
    // Threshold 200 at factor 1: 200 x 400 / 4000 = 20 pixels off the centre line.
    QCOMPARE(image.pixelColor(40 + 20, Mid - 20), QColor(173, 216, 230));
    point.timePos[1] = NO_VALUE;
    // The amplitude pick is still set to 600, so its line has to vanish through this switch alone,
    // while the first arrival vanishes for want of a value.
    m_view->setAmpLineVisible(false);
    image = grabbed(m_view);
    QVERIFY(image.pixelColor(40 + 300, 40) != QColor(Qt::red));
    QVERIFY(image.pixelColor(40 + 600, 40) != QColor(Qt::blue));
}

// When stretched, the view is as wide as the wave has samples and scrolls back to the start;
// otherwise it fills the viewport. The scroll value of 30 is there to make that reset visible.
void TestDkSingleWaveWidget::stretchFollowsTheSamples()
{
    QScrollArea area;
    area.resize(600, 300);
    auto *view = new DkSingleWaveAssistantWidget;
    area.setWidget(view);
    view->setWaveData(m_points);
    setWaveSampleCount(2048);
    view->setHScrollValue(30);
    view->setHStretch(true);
    QCOMPARE(view->width(), 2048);
    QCOMPARE(view->hScrollValue(), 0);
    view->setHStretch(false);
    QCOMPARE(view->width(), area.viewport()->width());
}

void TestDkSingleWaveWidget::focusedPaneKeysAndSize()
{
    DkFocusedWaveWidget pane;
    QSignalSpy sized(&pane, SIGNAL(widgetSizeChanged(QSize)));
    pane.resize(800, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QVERIFY(sized.count() >= 1);
    QCOMPARE(pane.waveView(1)->width(), pane.scrollArea(1)->width());
    pane.setFileHeader(m_header);
    pane.setWaveData(burstPoints(8, 1000, 500, Samples));
    pane.updateWaveWidget(true);
    // A focus index carries the channel in the bits from 16 up and the point in the lower 16, so
    // this is point 5 of channel 1.
    pane.setFocusWaveIndex((1 << 16) | 5);
    QSignalSpy moved(&pane, SIGNAL(focusWaveIndexChanged(int, int)));
    QTest::keyClick(pane.scrollArea(1), Qt::Key_Up);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 1);
    QCOMPARE(moved.at(0).at(1).toInt(), (1 << 16) | 4);
    // The key press just announces the new focus. The pane's own view keeps point 5 until the
    // receiver of the signal calls setFocusWaveIndex().
    QCOMPARE(pane.waveView(1)->focusWaveIndex(), qint64((1 << 16) | 5)); // the page hands it back
    // At the first point neither Up nor Left moves, and at point 7, the last of eight, Down does
    // not either: no signal is sent.
    pane.setFocusWaveIndex(0);
    QTest::keyClick(pane.scrollArea(0), Qt::Key_Up);
    QTest::keyClick(pane.scrollArea(0), Qt::Key_Left);
    QCOMPARE(moved.count(), 1);
    pane.setFocusWaveIndex(7);
    QTest::keyClick(pane.scrollArea(0), Qt::Key_Down);
    QCOMPARE(moved.count(), 1);
}

QTEST_MAIN(TestDkSingleWaveWidget)
#include "tst_dksinglewavewidget.moc"
