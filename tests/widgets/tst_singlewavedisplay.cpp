/*
 * Checks what a SingleWaveDisplay offers in its menu, how a click becomes a threshold and which
 * lines it paints. Tables of rows feed the test slots, and each row builds its own display, so no
 * state passes from one row to the next. Menu choices come from a ScriptedMenus runner, threshold
 * changes are read back from the FileHeader and the signal count, and painted lines are found by
 * colour in a QImage.
 */
#include "fileheader.h"
#include "imagecolumns.h"
#include "scriptedmenus.h"
#include "singlewavedisplay.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A plot of 100 x 400 pixels from the origin: the centre line at y = 200.
const QRectF Plot(0.0, 0.0, 100.0, 400.0);

} // namespace

class TestSingleWaveDisplay : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row,
    // so both have to be renamed together.
    void menuAsksForTheOtherDisplay_data();
    void menuAsksForTheOtherDisplay();
    void clickAboveTheCentreSetsTheThreshold_data();
    void clickAboveTheCentreSetsTheThreshold();
    void linesFollowTheSwitches_data();
    void linesFollowTheSwitches();
};

void TestSingleWaveDisplay::menuAsksForTheOtherDisplay_data()
{
    QTest::addColumn<short>("type");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("curveAsked");
    QTest::addColumn<int>("spectrumAsked");

    QTest::newRow("curve shown") << SingleWaveDisplay::CurveDisplay << "显示频谱波形" << "显示频谱波形" << 0 << 1;
    QTest::newRow("spectrum shown") << SingleWaveDisplay::SpectrumDisplay << "显示曲线波形" << "显示曲线波形" << 1 << 0;
    QTest::newRow("closed without a choice") << SingleWaveDisplay::CurveDisplay << "" << "显示频谱波形" << 0 << 0;
}

void TestSingleWaveDisplay::menuAsksForTheOtherDisplay()
{
    QFETCH(short, type);
    QFETCH(QString, choice);
    QFETCH(QString, entry);
    QFETCH(int, curveAsked);
    QFETCH(int, spectrumAsked);
    QWidget view;
    SingleWaveDisplay display(&view);
    display.setType(type);
    QSignalSpy curve(&display, &SingleWaveDisplay::menuSingleWaveTriggered);
    QSignalSpy spectrum(&display, &SingleWaveDisplay::menuSingleFreqTriggered);
    ScriptedMenus menus;
    menus.choices << choice;
    display.setMenuRunner(&menus);

    display.showMenu(QPoint(10, 10));
    QCOMPARE(menus.shown, QList<QStringList>{QStringList{entry}});
    QCOMPARE(curve.count(), curveAsked);
    QCOMPARE(spectrum.count(), spectrumAsked);
    // The window switches the display, not the menu.
    QCOMPARE(display.type(), type);
    // The search goes down through all descendants of view, so an action the closed menu left
    // parented there would be found.
    QVERIFY(view.findChildren<QAction *>().isEmpty());
}

void TestSingleWaveDisplay::clickAboveTheCentreSetsTheThreshold_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<double>("ampFactor");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("told");

    // 50 of the 200 pixels above the centre, on a full scale of 2000, give 500; in the next row
    // the zoom of 2 halves that to 250.
    QTest::newRow("50 above the centre") << 150 << 1.0 << 500 << 1;
    QTest::newRow("zoomed twice") << 150 << 2.0 << 250 << 1;
    QTest::newRow("at the top") << 0 << 1.0 << 2000 << 1;
    QTest::newRow("one above the centre") << 199 << 1.0 << 10 << 1;
    // From here on the header keeps its starting 300 and no signal goes out: two clicks are not
    // above the centre, and y = 170 gives 30 / 200 * 2000 = 300, which is no change.
    QTest::newRow("on the centre line") << 200 << 1.0 << 300 << 0;
    QTest::newRow("below the centre") << 260 << 1.0 << 300 << 0;
    QTest::newRow("the same threshold") << 170 << 1.0 << 300 << 0;
}

void TestSingleWaveDisplay::clickAboveTheCentreSetsTheThreshold()
{
    QFETCH(int, y);
    QFETCH(double, ampFactor);
    QFETCH(int, threshold);
    QFETCH(int, told);
    QWidget view;
    SingleWaveDisplay display(&view);
    FileHeader header;
    header.setFirstArrivalThreshold(300);
    QSignalSpy changed(&display, &SingleWaveDisplay::firstLimenChanged);

    display.setThresholdAt(&header, Plot, y, ampFactor);
    QCOMPARE(header.firstArrivalThreshold(), threshold);
    QCOMPARE(changed.count(), told);
    // Without a header the call has nothing to set, so the signal count must stay as it was.
    display.setThresholdAt(nullptr, Plot, y, ampFactor);
    QCOMPARE(changed.count(), told);
}

void TestSingleWaveDisplay::linesFollowTheSwitches_data()
{
    QTest::addColumn<bool>("ampLine");
    QTest::addColumn<bool>("thresholdLines");

    QTest::newRow("all shown") << true << true;
    QTest::newRow("amplitude line hidden") << false << true;
    QTest::newRow("threshold lines hidden") << true << false;
}

void TestSingleWaveDisplay::linesFollowTheSwitches()
{
    QFETCH(bool, ampLine);
    QFETCH(bool, thresholdLines);
    QWidget view;
    SingleWaveDisplay display(&view);
    display.setAmpLineVisible(ampLine);
    display.setThresholdLineVisible(thresholdLines);
    FileHeader header;
    header.setFirstArrivalThreshold(500);
    QImage image(100, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // 50 samples across 100 pixels: sample 10 at x = 20, sample 30 at x = 60;
    // sample 50 lies past the wave.
    display.drawThresholdLines(&painter, Plot, &header, 1.0);
    display.drawPickLines(&painter, Plot, 50, 10, 30);
    // Neither position may leave a line: the last of 50 samples is 49, and -1 is no sample index.
    display.drawPickLines(&painter, Plot, 50, 50, -1);
    painter.end();

    // Threshold 500 of 2000 over half of 400 pixels: 50 above and below the centre.
    for (const int y : {150, 250})
        QCOMPARE(!columnsWithColor(image, y, display.thresholdColor()).isEmpty(), thresholdLines);
    // Row 100 is where a threshold of 1000 would be drawn, so 500 must leave it free.
    QVERIFY(columnsWithColor(image, 100, display.thresholdColor()).isEmpty());
    const QList<int> red = columnsWithColor(image, 300, Qt::red);
    // The first position is drawn in red whatever the two switches say; only the blue line of the
    // second one follows ampLine.
    QVERIFY(!red.isEmpty());
    QVERIFY(red.first() >= 19 && red.last() <= 21);
    const QList<int> blue = columnsWithColor(image, 300, Qt::blue);
    QCOMPARE(blue.isEmpty(), !ampLine);
    if (ampLine)
        QVERIFY(blue.first() >= 59 && blue.last() <= 61);
}

QTEST_MAIN(TestSingleWaveDisplay)
#include "tst_singlewavedisplay.moc"
