/*
 * Checks the single-wave view by painting it off screen and comparing pixels or recorded texts
 * with values worked out by hand, and by sending it mouse events and counting its signals. init()
 * builds one hand-made point and a widget before each test and each data row; both share the
 * point, so a test may change it after the hand-over and the next paint shows the change.
 * Functions ending in _data fill the table that their namesake fetches. A signal spy has to exist
 * before press() is called, since the event is handled at once.
 */
#include "hvrsinglewaveassistantwidget.h"

#include "scriptedmenus.h"
#include "textrecorder.h"
#include "tmuformat.h"
#include "viewstate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Plot of 512 x 200 pixels at (40, 2); centre line at y 102. With 1024
// samples a sample takes half a pixel and a microsecond.
constexpr int PlotLeft = 40;
constexpr int PlotTop = 2;
constexpr int PlotWidth = 512;
constexpr int PlotHeight = 200;
constexpr int CentreY = PlotTop + PlotHeight / 2;
constexpr int Samples = 1024;
const QColor ThresholdColor(173, 216, 230);

// Scans one pixel row and returns the x of each exact match in ascending order. Pixels blended by
// antialiasing do not match. A row without the colour gives an empty list, which the tests use for
// a line that must be absent. y has to lie inside the image.
QList<int> columnsWithColor(const QImage &image, int y, const QColor &color)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == color)
            columns << x;
    }
    return columns;
}

} // namespace

class TestHvrSingleWaveAssistantWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void curveFollowsTheSamples();
    void pickLinesStandAtTheirSamples_data();
    void pickLinesStandAtTheirSamples();
    void thresholdLinesFollowTheLevel_data();
    void thresholdLinesFollowTheLevel();
    void skippedSectionShowsNoWave();
    void spectrumIsShiftedAndScaled();
    void equalSpectrumLiesAlongTheBottom();
    void readoutShowsTheMousePosition();
    void readoutValuesStandApart();
    void spectrumReadoutShowsTheFrequencies();
    void crossHairFollowsTheMouse();
    void leftClickPicksASample_data();
    void leftClickPicksASample();
    void spectrumClickPicksNothing();
    void controlClickSetsTheThreshold_data();
    void controlClickSetsTheThreshold();
    void menuAsksForTheOtherDisplay_data();
    void menuAsksForTheOtherDisplay();

private:
    QImage paintedImage();
    QStringList paintedTexts();
    void press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pos);

    HvrSingleWaveAssistantWidget *m_pWidget = nullptr;
    FileHeaderPtr m_pHeader;
    WaveAnalyzeInfoPtr m_pPoint;
};

void TestHvrSingleWaveAssistantWidget::initTestCase()
{
    setWaveSampleCount(Samples);
}

// One point focused in section 1: a wave at +1000 from sample 100 to 199,
// t0 = 0 us, 1 us per sample.
void TestHvrSingleWaveAssistantWidget::init()
{
    m_pHeader = FileHeaderPtr::create();
    m_pHeader->setSampleInterval(10);
    m_pHeader->setFirstArrivalThreshold(300);
    m_pHeader->setGain(1, 0);
    m_pPoint = WaveAnalyzeInfoPtr::create();
    m_pPoint->depth = 12340;
    m_pPoint->sampleCount = Samples;
    m_pPoint->sampleInterval = 1.0f;
    // The readout tests expect 3.000 km/s at 200 us: the distance less the amendment, 700 - 100 =
    // 600 mm, over 200 us.
    m_pPoint->holeDistance[1] = 700;
    m_pPoint->holeDistanceAmend[1] = 100;
    m_pPoint->sectionResult[1][QuantityFrequency] = 25000.0f;
    std::fill(m_pPoint->wave[1] + 100, m_pPoint->wave[1] + 200, qint16(1000));
    // NO_VALUE keeps the pick lines out of the picture until a test sets a pick; 0 would be a real
    // pick at the first sample.
    m_pPoint->timePos[1] = NO_VALUE;
    m_pPoint->ampPos[1] = NO_VALUE;

    m_pWidget = new HvrSingleWaveAssistantWidget;
    // The margins are 40 left, 2 right, 2 top and 30 at the bottom, so a widget of 554 x 232
    // leaves just the 512 x 200 plot.
    m_pWidget->resize(PlotLeft + PlotWidth + 2, PlotTop + PlotHeight + 30);
    m_pWidget->setFileHeader(m_pHeader);
    m_pWidget->prependWaveData(m_pPoint);
    // At level 5 a value of 1000 is 50 pixels high; tests that set no level of their own rest on
    // this.
    m_pWidget->setWaveAmpScale(5.0f);
    // The section number sits from bit 16 up and the point index below it, so this is section 1,
    // point 0.
    m_pWidget->setFocusWaveIndex(1 << 16);
}

void TestHvrSingleWaveAssistantWidget::cleanup()
{
    delete m_pWidget;
    m_pWidget = nullptr;
}

QImage TestHvrSingleWaveAssistantWidget::paintedImage()
{
    return m_pWidget->grab().toImage();
}

QStringList TestHvrSingleWaveAssistantWidget::paintedTexts()
{
    TextRecorder recorder(m_pWidget->size());
    m_pWidget->render(&recorder);
    return recorder.strings();
}

void TestHvrSingleWaveAssistantWidget::press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                             const QPoint &pos)
{
    // The pressed button is passed as the button state too, as in a real press. sendEvent()
    // returns when the widget has handled the event, so results can be checked without running an
    // event loop.
    QMouseEvent event(QEvent::MouseButtonPress, pos, m_pWidget->mapToGlobal(pos), button, button, modifiers);
    QApplication::sendEvent(m_pWidget, &event);
}

void TestHvrSingleWaveAssistantWidget::curveFollowsTheSamples()
{
    const QImage image = paintedImage();
    // Sample 150 at +1000: a quarter of the plot height above the centre.
    QCOMPARE(image.pixelColor(PlotLeft + 75, CentreY - 50), QColor(Qt::black));
    QCOMPARE(image.pixelColor(PlotLeft + 300, CentreY), QColor(Qt::black));
    QVERIFY(image.pixelColor(PlotLeft + 300, CentreY - 50) != QColor(Qt::black));
}

void TestHvrSingleWaveAssistantWidget::pickLinesStandAtTheirSamples_data()
{
    QTest::addColumn<int>("timePos");
    QTest::addColumn<int>("ampPos");
    QTest::addColumn<bool>("ampLineVisible");
    QTest::addColumn<QList<int>>("redColumns");
    QTest::addColumn<QList<int>>("blueColumns");

    // A pick line two pixels wide covers the sample's column and the one before it: sample 300 is
    // at 40 + 150 = 190, so 189 and 190 are red.
    QTest::newRow("both") << 300 << 400 << true << QList<int>{189, 190} << QList<int>{239, 240};
    QTest::newRow("amplitude line hidden") << 300 << 400 << false << QList<int>{189, 190} << QList<int>{};
    // The casts give the values the type of their columns, which QTest insists on. An unset pick
    // draws no line, unlike -7 in the next row, which is moved to sample 0.
    QTest::newRow("unset") << int(NO_VALUE) << int(NO_VALUE) << true << QList<int>{} << QList<int>{};
    // Picks outside the wave are drawn at its last and first sample.
    QTest::newRow("beyond the wave") << 5000 << -7 << true << QList<int>{551, 552} << QList<int>{39, 40};
}

void TestHvrSingleWaveAssistantWidget::pickLinesStandAtTheirSamples()
{
    QFETCH(int, timePos);
    QFETCH(int, ampPos);
    QFETCH(bool, ampLineVisible);
    m_pPoint->timePos[1] = timePos;
    m_pPoint->ampPos[1] = ampPos;
    m_pWidget->setAmpLineVisible(ampLineVisible);

    const QImage image = paintedImage();
    // 60 pixels below the centre is clear of the curve, which rises upwards here, and of the
    // threshold lines at 15 pixels, so red and blue in this row come from the pick lines.
    const int row = CentreY + 60;
    QTEST(columnsWithColor(image, row, Qt::red), "redColumns");
    QTEST(columnsWithColor(image, row, Qt::blue), "blueColumns");
}

void TestHvrSingleWaveAssistantWidget::thresholdLinesFollowTheLevel_data()
{
    QTest::addColumn<float>("level");
    QTest::addColumn<int>("distance");

    // Threshold 300 is 300 * 50 / 1000 = 15 pixels at level 5; at level 7 the scale is three times
    // as large, which gives 45.
    QTest::newRow("natural level") << 5.0f << 15;
    QTest::newRow("level 7") << 7.0f << 45;
}

void TestHvrSingleWaveAssistantWidget::thresholdLinesFollowTheLevel()
{
    QFETCH(float, level);
    QFETCH(int, distance);
    m_pWidget->setWaveAmpScale(level);

    const QImage image = paintedImage();
    for (const int y : {CentreY - distance, CentreY + distance}) {
        const int dashPixels = columnsWithColor(image, y, ThresholdColor).size();
        // A dashed line fills more than half of the row but not all of it: 257 to 511 pixels pass,
        // while a solid line of 512 or a missing one fails.
        QVERIFY2(dashPixels > PlotWidth / 2 && dashPixels < PlotWidth, qPrintable(QString::number(dashPixels)));
    }
    m_pWidget->setThresholdLineVisible(false);
    QVERIFY(columnsWithColor(paintedImage(), CentreY - distance, ThresholdColor).isEmpty());
}

void TestHvrSingleWaveAssistantWidget::skippedSectionShowsNoWave()
{
    m_pPoint->sectionSkip[1] = 1;
    // init() leaves this pick unset; without a value here the missing red line would say nothing
    // about the skip.
    m_pPoint->timePos[1] = 300;
    const QImage image = paintedImage();
    QCOMPARE(image.pixelColor(PlotLeft + 75, CentreY - 50), QColor(Qt::white));
    QVERIFY(columnsWithColor(image, CentreY + 60, Qt::red).isEmpty());
    QCOMPARE(image.pixelColor(PlotLeft + 75, CentreY), ThresholdColor);
}

// Bin 10 at 100 over bins at 0: mid 50, so the peak stands at
// c - (100 - 45.5 - 50) * 200 / 100 = c - 9, the rest falls below the plot.
void TestHvrSingleWaveAssistantWidget::spectrumIsShiftedAndScaled()
{
    m_pPoint->spectrum[1][10] = 100.0f;
    m_pWidget->setWaveDispType(HvrSingleWaveAssistantWidget::SpectrumDisplay);

    const QImage image = paintedImage();
    QCOMPARE(image.pixelColor(PlotLeft + 10, CentreY - 9), QColor(Qt::black));
    // A bin at 0 comes to c - (0 - 45.5 - 50) * 2 = c + 191, below the plot, and is drawn on the
    // bottom edge at c + 100.
    QCOMPARE(image.pixelColor(PlotLeft + 100, PlotTop + PlotHeight), QColor(Qt::black));
    QVERIFY(columnsWithColor(image, PlotTop + PlotHeight + 2, Qt::black).size() < 3); // no time axis
}

void TestHvrSingleWaveAssistantWidget::equalSpectrumLiesAlongTheBottom()
{
    // The bins stay equal, so highest and lowest coincide and there is no range to scale by; the
    // trace is expected on the bottom edge over the full width.
    m_pWidget->setWaveDispType(HvrSingleWaveAssistantWidget::SpectrumDisplay);
    const QImage image = paintedImage();
    QCOMPARE(columnsWithColor(image, PlotTop + PlotHeight, Qt::black).size(), PlotWidth);
    QCOMPARE(columnsWithColor(image, CentreY, Qt::black).size(), 1); // the axis line only
}

// Mouse 100 pixels into the plot: sample 200 (at +0), 200 us.
// The view is narrower than on a 1280 px wide screen: the values move left
// into the free band over the plot, whole and apart.
void TestHvrSingleWaveAssistantWidget::readoutValuesStandApart()
{
    m_pWidget->setMousePos(PlotLeft + 100, CentreY);
    TextRecorder recorder(m_pWidget->size());
    m_pWidget->render(&recorder);
    const QVector<TextRecorder::Text> readout = recorder.rowsAbove(30.0);
    const QString misplaced = TextRecorder::misplaced(readout, PlotLeft, m_pWidget->width());
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    QString line;
    for (const TextRecorder::Text &text : readout)
        line += text.text;
    for (const char *expected : {"H:12.34 m", "A:0.0 dB", "V:3.000 km/s", "T:200.0 μs", "G:1 x"})
        QVERIFY2(line.contains(QString::fromUtf8(expected)), qPrintable(line));
}

void TestHvrSingleWaveAssistantWidget::readoutShowsTheMousePosition()
{
    m_pWidget->setMousePos(PlotLeft + 100, CentreY);
    const QStringList texts = paintedTexts();
    // Glyphs of another font (the micro sign) come as separate pieces.
    const QString readout = texts.join(QString());
    for (const char *expected : {"H:12.34 m", "A:0.0 dB", "V:3.000 km/s", "T:200.0 μs", "G:1 x"})
        QVERIFY2(readout.contains(QString::fromUtf8(expected)), expected);
    QVERIFY(texts.contains("0")); // start time
    QVERIFY(texts.contains("150"));

    m_pWidget->setMousePos(PlotLeft + 75, CentreY);
    // Column 75 is sample 150 at 1000: 20 * log10(1000) is 60, and 45.5 on top gives 105.5. A
    // sample at 0 has no logarithm and reads 0.0.
    QVERIFY(paintedTexts().contains("A:105.5 dB"));

    m_pWidget->setMousePos(2, CentreY); // left of the plot: time below 0
    // x 2 is (2 - 40) * 2 = -76 us; dividing by it would give a negative speed, so 0 is expected.
    QVERIFY(paintedTexts().contains("V:0.000 km/s"));
}

// Bin under x 100: 100 * 512 / 512 = 100; 100 * 1000 / 1 / 1023 kHz.
void TestHvrSingleWaveAssistantWidget::spectrumReadoutShowsTheFrequencies()
{
    m_pWidget->setWaveDispType(HvrSingleWaveAssistantWidget::SpectrumDisplay);
    m_pWidget->setMousePos(PlotLeft + 100, CentreY);
    // The whole list is compared, so neither the wave readout nor time axis labels may be drawn
    // here. 100000 / 1023 = 97.75 reads 97.8.
    QCOMPARE(paintedTexts(), (QStringList{"Fmax:25.0 kHz", "F:97.8 kHz"}));
}

void TestHvrSingleWaveAssistantWidget::crossHairFollowsTheMouse()
{
    paintedImage(); // the first paint turns mouse tracking on
    QMouseEvent move(QEvent::MouseMove, QPointF(200.4, 150.5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_pWidget, &move);
    // The position is rounded, not cut: 150.5 becomes 151.
    QCOMPARE(m_pWidget->mousePos(), QPoint(200, 151));
    const QImage image = paintedImage();
    // An event sent directly arrives with or without tracking, so tracking is checked on its own;
    // without it real moves with no button held would not come.
    QVERIFY(m_pWidget->hasMouseTracking());
    QCOMPARE(image.pixelColor(PlotLeft + 10, 151), QColor(Qt::green));
    QCOMPARE(image.pixelColor(200, PlotTop + 10), QColor(Qt::green));
}

void TestHvrSingleWaveAssistantWidget::leftClickPicksASample_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("timePoint");
    QTest::addColumn<int>("ampPoint");

    // A click on or above the centre line picks the time, one below it the amplitude. The signal
    // carries both values, with NO_VALUE for the one not picked.
    QTest::newRow("on the centre line") << QPoint(PlotLeft + 100, CentreY) << 200 << int(NO_VALUE);
    QTest::newRow("below the centre line") << QPoint(PlotLeft + 100, CentreY + 1) << int(NO_VALUE) << 200;
    // Clicks in the margins go to the nearest sample: x 5 gives 0, and x 553 would be sample 1026
    // but gives 1023.
    QTest::newRow("left margin") << QPoint(5, 10) << 0 << int(NO_VALUE);
    QTest::newRow("right margin") << QPoint(PlotLeft + PlotWidth + 1, 150) << int(NO_VALUE) << Samples - 1;
}

void TestHvrSingleWaveAssistantWidget::leftClickPicksASample()
{
    QFETCH(QPoint, pos);
    paintedImage();
    QSignalSpy picks(m_pWidget, &HvrSingleWaveAssistantWidget::customFirstPoint);
    press(Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(picks.size(), 1);
    QTEST(picks.at(0).at(0).toInt(), "timePoint");
    QTEST(picks.at(0).at(1).toInt(), "ampPoint");
}

void TestHvrSingleWaveAssistantWidget::spectrumClickPicksNothing()
{
    m_pWidget->setWaveDispType(HvrSingleWaveAssistantWidget::SpectrumDisplay);
    paintedImage();
    QSignalSpy picks(m_pWidget, &HvrSingleWaveAssistantWidget::customFirstPoint);
    press(Qt::LeftButton, Qt::NoModifier, QPoint(PlotLeft + 100, CentreY));
    press(Qt::LeftButton, Qt::ShiftModifier, QPoint(PlotLeft + 100, CentreY));
    QVERIFY(picks.isEmpty());
}

void TestHvrSingleWaveAssistantWidget::controlClickSetsTheThreshold_data()
{
    QTest::addColumn<float>("level");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("changes");

    // The distance from the centre is turned back into a sample value: 50 pixels are 1000 at level
    // 5 but 3000 at level 3, where a pixel counts three times as much.
    QTest::newRow("natural level") << 5.0f << CentreY - 50 << 1000 << 1;
    QTest::newRow("level 3") << 3.0f << CentreY - 50 << 3000 << 1;
    // 15 pixels are 300, the value already set, so no change is signalled. A click on the centre
    // line would mean 0, which is not taken over: 300 stays.
    QTest::newRow("same threshold") << 5.0f << CentreY - 15 << 300 << 0;
    QTest::newRow("on the centre line") << 5.0f << CentreY << 300 << 0;
}

void TestHvrSingleWaveAssistantWidget::controlClickSetsTheThreshold()
{
    QFETCH(float, level);
    QFETCH(int, y);
    m_pWidget->setWaveAmpScale(level);
    paintedImage();
    QSignalSpy changes(m_pWidget, &HvrSingleWaveAssistantWidget::firstLimenChanged);
    QSignalSpy picks(m_pWidget, &HvrSingleWaveAssistantWidget::customFirstPoint);
    press(Qt::LeftButton, Qt::ControlModifier, QPoint(PlotLeft + 100, y));
    QTEST(m_pHeader->firstArrivalThreshold(), "threshold");
    QTEST(int(changes.size()), "changes");
    QVERIFY(picks.isEmpty());
}

void TestHvrSingleWaveAssistantWidget::menuAsksForTheOtherDisplay_data()
{
    QTest::addColumn<qint16>("displayType");
    QTest::addColumn<QString>("actionText");
    QTest::addColumn<bool>("asksForSpectrum");

    QTest::newRow("curve") << HvrSingleWaveAssistantWidget::CurveDisplay << "显示频谱波形" << true;
    QTest::newRow("spectrum") << HvrSingleWaveAssistantWidget::SpectrumDisplay << "显示曲线波形" << false;
}

void TestHvrSingleWaveAssistantWidget::menuAsksForTheOtherDisplay()
{
    QFETCH(qint16, displayType);
    QFETCH(QString, actionText);
    QFETCH(bool, asksForSpectrum);
    m_pWidget->setWaveDispType(displayType);
    m_pWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWidget));
    QSignalSpy spectrum(m_pWidget, &HvrSingleWaveAssistantWidget::menuSingleFreqTriggered);
    QSignalSpy curve(m_pWidget, &HvrSingleWaveAssistantWidget::menuSingleWaveTriggered);

    ScriptedMenus menus;
    // The runner takes the place of a real menu, which would block until a user chose; this is the
    // entry it is to choose.
    menus.choices << actionText;
    m_pWidget->setMenuRunner(&menus);
    press(Qt::RightButton, Qt::NoModifier, QPoint(PlotLeft + 100, CentreY));
    QCOMPARE(menus.shown, QList<QStringList>{QStringList{actionText}});
    QCOMPARE(spectrum.size(), asksForSpectrum ? 1 : 0);
    QCOMPARE(curve.size(), asksForSpectrum ? 0 : 1);
    // Actions made for the menu must be gone afterwards, or they would pile up on the widget with
    // each right click.
    QVERIFY(m_pWidget->findChildren<QAction *>().isEmpty());

    // The view does not switch itself: the same menu comes again.
    menus.shown.clear();
    press(Qt::RightButton, Qt::NoModifier, QPoint(PlotLeft + 100, CentreY));
    QCOMPARE(menus.shown, QList<QStringList>{QStringList{actionText}});
}

QTEST_MAIN(TestHvrSingleWaveAssistantWidget)
#include "tst_hvrsinglewavewidget.moc"
