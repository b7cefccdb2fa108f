/*
 * Paints the curve column of a cross-hole section into images and checks lines, labels and values
 * at pixel positions worked out from the axes; it also tests clicks, the context menu, the info
 * panel and the widget that holds the columns. init builds a new pile and column for each slot and
 * each table row, so a slot may alter header and points freely. The test and the widgets share
 * these objects through pointers: a slot changes them, then grabs a new image, and the widget has
 * to read the present values when it paints. Requests travel upward as signals; a column or the
 * outer widget does not move its own focus because of a click.
 */
#include "focusindex.h"
#include "hvranalysiscurvewidget.h"
#include "hvranalysisinfowidget.h"
#include "hvrcurvewidget.h"
#include "inkonwhite.h"
#include "scriptedmenus.h"
#include "textrecorder.h"
#include "tmugenerator.h"
#include "viewstate.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

namespace {

// The curve widget at 206 x 460 has a plot of 200 x 400 pixels at (0, 30).
constexpr int WidgetWidth = 206;
// 30 pixels lie above the plot and 30 below it: 30 + 400 + 30.
constexpr int WidgetHeight = 460;
constexpr int PlotTop = 30;
constexpr int PlotWidth = 200;
constexpr int PlotHeight = 400;
// 41 points have 40 gaps, and 400 / 40 is exactly 10. Another number of points must also divide
// the height evenly, or rowY drifts away from the painted rows.
constexpr int Points = 41; // rows every 10 pixels
constexpr int RowPitch = PlotHeight / (Points - 1);
// With points from 500 mm down every 100 mm, the zone holds rows 24 (2900 mm) to 28 (3300 mm),
// five rows.
constexpr int FlawTopMm = 2900;
constexpr int FlawBottomMm = 3300;

int rowY(int row)
{
    return PlotTop + row * RowPitch;
}

bool isRed(const QColor &c)
{
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

bool isBlue(const QColor &c)
{
    return c.blue() > 150 && c.red() < 100 && c.green() < 100;
}

// The three channels must all be low, which keeps pure red and pure blue text out of the count and
// leaves the black flaw labels.
bool isDark(const QColor &c)
{
    return c.red() < 120 && c.green() < 120 && c.blue() < 120;
}

// Both ends are included, so the default range looks at 201 pixels. The image has to be wider than
// toX.
int countInRow(const QImage &image, int y, bool (*match)(const QColor &), int fromX = 0, int toX = PlotWidth)
{
    int count = 0;
    for (int x = fromX; x <= toX; ++x)
        count += match(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

int countInColumn(const QImage &image, int x, bool (*match)(const QColor &))
{
    int count = 0;
    for (int y = PlotTop; y <= PlotTop + PlotHeight; ++y)
        count += match(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// QRect's right and bottom are the last pixels inside it, so the inclusive loops cover the
// rectangle exactly.
int countInRect(const QImage &image, const QRect &rect, bool (*match)(const QColor &))
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        count += countInRow(image, y, match, rect.left(), rect.right());
    return count;
}

} // namespace

class TestHvrCurveWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void criticalLinesStandAtTheirValues_data();
    void criticalLinesStandAtTheirValues();
    void flawZoneLiesLeftOfTheCriticalSpeed();
    void focusLineAndValuesFollowTheFocus();
    void flawMarksAreDashedLinesWithTheirLabel_data();
    void flawMarksAreDashedLinesWithTheirLabel();
    void focusDepthKeepsClearOfFlawLabels_data();
    void focusDepthKeepsClearOfFlawLabels();
    void focusValuesReadOverTheLinesTheyCross();
    void pileLeanRangeShowsOnlyWhenItHasALength();
    void degenerateDataPaintsSafely();
    void leftClickAsksForTheClickedRow_data();
    void leftClickAsksForTheClickedRow();
    void menuActsOnTheFocusedPoint_data();
    void menuActsOnTheFocusedPoint();
    void infoShowsPointAndSection_data();
    void infoShowsPointAndSection();
    void infoWithoutDataKeepsItsTexts();
    void columnsFollowFocusAndView();
    void columnsPassTheirRequestsUp();

private:
    QImage paintedCurves();
    void showOnly(int curve);

    FileHeaderPtr m_pHeader;
    QList<WaveAnalyzeInfoPtr> m_points;
    QScopedPointer<HvrAnalysisCurveWidget> m_pCurves;
};

// The smoothing setting is held outside the widgets, so it is made once for the whole run; init
// does not touch it.
void TestHvrCurveWidget::initTestCase()
{
    setCurveSmooth(false);
}

// A pile of three sections, 41 points from 0.5 m down, every 0.1 m, with a
// weak zone from 2.9 to 3.3 m; axes 0..8 km/s, 0..120 dB, PSD 0..1000.
void TestHvrCurveWidget::init()
{
    GeneratorOptions options;
    options.analysed = true;
    options.sections = 3;
    options.points = Points;
    options.flaws = {{FlawTopMm / 1000.0, FlawBottomMm / 1000.0}};
    m_pHeader = FileHeaderPtr::create();
    // build fills this list as well, but the raw waves are not used here.
    QList<WaveGroupPtr> groups;
    m_points.clear();
    TmuGenerator(options).build(m_pHeader.data(), &groups, &m_points);
    for (int s = 0; s < 3; ++s) {
        // Curve 0 is the speed, 1 the amplitude and 2 the PSD. The pixel positions expected below
        // are worked out from these fixed axes.
        m_pHeader->setCurveMax(s, 0, 8.0f);
        m_pHeader->setCurveMax(s, 1, 120.0f);
        m_pHeader->setCurveMax(s, 2, 1000.0f);
        for (int curve = 0; curve < 3; ++curve) {
            m_pHeader->setCurveShow(s, curve, 1);
            m_pHeader->setCurveMin(s, curve, 0.0f);
        }
        // Equal begin and end give the lean range no length, so no lean lines disturb the slots
        // that count blue pixels.
        m_pHeader->setPileLeanBegin(s, 0);
        m_pHeader->setPileLeanEnd(s, 0);
    }
    m_pCurves.reset(new HvrAnalysisCurveWidget);
    m_pCurves->resize(WidgetWidth, WidgetHeight);
    m_pCurves->setFileHeader(m_pHeader);
    m_pCurves->setWaveData(m_points);
    // showOnly and the slots that set flaws or lean ranges work on section 1 too; the index must
    // be changed in all of them together.
    m_pCurves->setSection(1);
    m_pCurves->setFocusWaveIndex(0);
}

// grab paints the widget without its being shown on a screen.
QImage TestHvrCurveWidget::paintedCurves()
{
    return m_pCurves->grab().toImage();
}

// -1 matches none of the curves and hides all three, leaving just the lines and labels.
void TestHvrCurveWidget::showOnly(int curve)
{
    for (int q = 0; q < 3; ++q)
        m_pHeader->setCurveShow(1, q, q == curve ? 1 : 0);
}

void TestHvrCurveWidget::criticalLinesStandAtTheirValues_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<float>("minimum");
    QTest::addColumn<float>("critical");
    QTest::addColumn<int>("lineX");

    // 4 / 8 of 200 pixels is 100. With the axis starting at 3 the line moves to (4 - 3) / (8 - 3)
    // * 200 = 40.
    QTest::newRow("speed") << 0 << 0.0f << 4.0f << 100;
    QTest::newRow("speed from 3 km/s") << 0 << 3.0f << 4.0f << 40;
    // Reversed: 120 dB at the left edge.
    QTest::newRow("amplitude") << 1 << 0.0f << 90.0f << 50;
    // The amplitude counts from the right-hand value: (120 - 90) / (120 - 60) * 200 = 100, and
    // with an axis from 0 it is 30 / 120 * 200 = 50.
    QTest::newRow("amplitude from 60 dB") << 1 << 60.0f << 90.0f << 100;
}

void TestHvrCurveWidget::criticalLinesStandAtTheirValues()
{
    QFETCH(int, curve);
    QFETCH(float, minimum);
    QFETCH(float, critical);
    QFETCH(int, lineX);
    showOnly(curve);
    m_pHeader->setCurveMin(1, curve, minimum);
    // The statistics are read, changed in one field and written back, so mean and deviation stay
    // as generated.
    QuantityStats stats = m_pHeader->quantityStats(1, curve == 0 ? QuantitySpeed : QuantityAmplitude);
    stats.critical = critical;
    m_pHeader->setQuantityStats(1, curve == 0 ? QuantitySpeed : QuantityAmplitude, stats);

    const QImage image = paintedCurves();

    auto *match = curve == 0 ? isRed : isBlue;
    // The line must fill more than 360 of the 401 pixels in its column, while 3 pixels to either
    // side fewer than 200 may match. That pins its position and still lets the curve of the same
    // colour cross.
    QVERIFY2(countInColumn(image, lineX, match) > PlotHeight * 9 / 10, "critical line");
    QVERIFY(countInColumn(image, lineX - 3, match) < PlotHeight / 2);
    QVERIFY(countInColumn(image, lineX + 3, match) < PlotHeight / 2);
}

void TestHvrCurveWidget::flawZoneLiesLeftOfTheCriticalSpeed()
{
    showOnly(0);
    // The axis runs from 0 to 8, so one km/s is 25 pixels wide.
    const int criticalX = int(m_pHeader->quantityStats(1, QuantitySpeed).critical * PlotWidth / 8.0f);
    QVERIFY(criticalX > 0 && criticalX < PlotWidth);

    const QImage image = paintedCurves();

    // The values of the focused first point are written down to about y 100.
    constexpr int FirstFreeRow = 8;
    int flawRows = 0;
    for (int row = FirstFreeRow; row < Points; ++row) {
        const int depth = m_points.at(row)->depth;
        const int y = rowY(row);
        // Two pixels on either side of the critical line are left out, as the line is red like the
        // curve.
        const bool leftOfLine = countInRow(image, y, isRed, 0, criticalX - 2) > 0;
        const bool rightOfLine = countInRow(image, y, isRed, criticalX + 2, PlotWidth - 1) > 0;
        if (depth >= FlawTopMm && depth <= FlawBottomMm) {
            QVERIFY2(leftOfLine && !rightOfLine, qPrintable(QStringLiteral("flaw at %1 mm").arg(depth)));
            ++flawRows;
        } else if (depth < FlawTopMm - 500 || depth > FlawBottomMm + 500) {
            // Rows less than 500 mm outside the zone are not judged, because there the curve may
            // be on its way from one side to the other.
            QVERIFY2(rightOfLine && !leftOfLine, qPrintable(QStringLiteral("sound at %1 mm").arg(depth)));
        }
    }
    // Guards against a loop that met no weak rows and therefore checked nothing.
    QVERIFY(flawRows >= 5);
}

void TestHvrCurveWidget::focusLineAndValuesFollowTheFocus()
{
    showOnly(1);
    QuantityStats stats = m_pHeader->quantityStats(1, QuantityAmplitude);
    stats.critical = 60.0f; // line at x 100
    m_pHeader->setQuantityStats(1, QuantityAmplitude, stats);
    m_pCurves->setFocusWaveIndex(20);

    const QImage image = paintedCurves();

    // The speed curve is hidden, so the red pixels in this row come from the focus line, which
    // must cover more than 190 of them. Row 10 has to be free of red for the same reason.
    QVERIFY(countInRow(image, rowY(20), isRed) > PlotWidth * 95 / 100);
    QCOMPARE(countInRow(image, rowY(10), isRed), 0);
    // The amplitude value runs down from the focus line, left of the line.
    QVERIFY(countInRect(image, QRect(86, rowY(20) + 2, 12, 40), isBlue) > 10);
    // The mirrored box above the focus line must be empty, which shows that the value is written
    // downward only and that the amplitude curve does not run through the box.
    QCOMPARE(countInRect(image, QRect(86, rowY(20) - 42, 12, 40), isBlue), 0);
}

void TestHvrCurveWidget::flawMarksAreDashedLinesWithTheirLabel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mark");
    QTest::addColumn<bool>("lineDrawn");
    QTest::addColumn<bool>("labelAbove");

    // A flaw type of NO_VALUE means no flaw, even though the mark says 1.
    QTest::newRow("no flaw") << int(NO_VALUE) << 1 << false << false;
    QTest::newRow("begin: label above") << 5 << 1 << true << true;
    QTest::newRow("end: label below") << 0 << 2 << true << false;
    // Only mark 1 puts the label above the line; a mark outside the known values is treated like
    // an end.
    QTest::newRow("unknown words: label below") << 99 << 9 << true << false;
}

void TestHvrCurveWidget::flawMarksAreDashedLinesWithTheirLabel()
{
    QFETCH(int, type);
    QFETCH(int, mark);
    QFETCH(bool, lineDrawn);
    QFETCH(bool, labelAbove);
    showOnly(-1);
    m_points.at(30)->flawType[1] = qint16(type);
    m_points.at(30)->flawMark[1] = qint8(mark);

    const QImage image = paintedCurves();

    // The curves are hidden and the focus is at row 0, so red in row 30 can only come from the
    // flaw line.
    const int red = countInRow(image, rowY(30), isRed);
    if (!lineDrawn) {
        QCOMPARE(red, 0);
        return;
    }
    // A solid line would give about 200 red pixels; more than 50 and fewer than 180 means that
    // there are gaps.
    QVERIFY2(red > PlotWidth / 4 && red < PlotWidth * 9 / 10, "dashed");
    // Each box is 90 wide at the right edge of the plot and 12 high. One ends 3 pixels above the
    // line and the other begins 2 below it, so the line itself is in neither.
    const QRect above(PlotWidth - 90, rowY(30) - 14, 90, 12);
    const QRect below(PlotWidth - 90, rowY(30) + 2, 90, 12);
    QVERIFY(countInRect(image, labelAbove ? above : below, isDark) > 20);
    QCOMPARE(countInRect(image, labelAbove ? below : above, isDark), 0);
}

void TestHvrCurveWidget::focusDepthKeepsClearOfFlawLabels_data()
{
    QTest::addColumn<QVector<int>>("flawMarks"); // of rows 29, 30 and 31; -1: no flaw
    QTest::addColumn<int>("focusLabelTop");      // from the focus line at row 30

    QTest::newRow("no flaw: above") << QVector<int>{-1, -1, -1} << -14;
    QTest::newRow("end at the focus: above") << QVector<int>{-1, 2, -1} << -14;
    // The flaw's own label takes the place above the line, so the depth goes below it.
    QTest::newRow("begin at the focus: below") << QVector<int>{-1, 1, -1} << 2;
    // Both sides taken: above the flaw labels that reach above the line.
    QTest::newRow("begin on the row below") << QVector<int>{-1, -1, 1} << -16;
    // The flaw label of row 29 covers y 322 to 333. The depth would take 316 to 327 above the
    // focus line or 332 to 343 below it, and both meet the label. Directly above the label its top
    // is 322 - 12 = 310, 20 above the line at 330.
    QTest::newRow("end on the row above") << QVector<int>{2, -1, -1} << -20;
    // Two labels are stacked here, at 316 and at 326. The depth has to clear the upper one: 316 -
    // 12 = 304, which is 26 above the line.
    QTest::newRow("begin at the focus, begin below it") << QVector<int>{-1, 1, 1} << -26;
}

// The red depth of the focused point never stands on a flaw label, whose
// text it would hide.
void TestHvrCurveWidget::focusDepthKeepsClearOfFlawLabels()
{
    QFETCH(QVector<int>, flawMarks);
    QFETCH(int, focusLabelTop);
    showOnly(-1);
    for (int i = 0; i < flawMarks.size(); ++i) {
        if (flawMarks.at(i) < 0)
            continue;
        // Entry i belongs to row 29 + i, so the middle entry is the row that gets the focus.
        m_points.at(29 + i)->flawType[1] = 5;
        m_points.at(29 + i)->flawMark[1] = qint8(flawMarks.at(i));
    }
    m_pCurves->setFocusWaveIndex(30);

    const QImage image = paintedCurves();

    // Red pixels of a label at top, off the focus line and the dashed lines of
    // the flaws next to it.
    const auto redText = [&image](int top) {
        // The lines at y 320, 330 and 340 are skipped, as they are red themselves. The other pixel
        // rows of the 12 are counted over the right-hand 60 pixels.
        int red = 0;
        for (int y = top; y < top + 12; ++y) {
            if (y < rowY(29) || y > rowY(31) || (y - rowY(29)) % RowPitch != 0)
                red += countInRow(image, y, isRed, PlotWidth - 60, PlotWidth);
        }
        return red;
    };
    const int labelTop = rowY(30) + focusLabelTop;
    QVERIFY(redText(labelTop) > 20);
    QCOMPARE(countInRect(image, QRect(PlotWidth - 60, labelTop, 60, 12), isDark), 0);
    // Looks at the place of each flaw label, above the line for mark 1 and below it for mark 2,
    // and allows no red there.
    for (int i = 0; i < flawMarks.size(); ++i) {
        if (flawMarks.at(i) >= 0)
            QCOMPARE(redText(flawMarks.at(i) == 1 ? rowY(29 + i) - 14 : rowY(29 + i) + 2), 0);
    }
}

// The values of the focused point, written down from its line, stand over
// the curves and the flaw and tube-lean lines below it, which would cross
// their letters: nothing but their own colour shows within them.
void TestHvrCurveWidget::focusValuesReadOverTheLinesTheyCross()
{
    // The flaw line lies one row below the focus, at y 240, and the lean lines at 250 and 380, so
    // the values written down from y 230 have lines to cross.
    m_points.at(21)->flawType[1] = 5;
    m_points.at(21)->flawMark[1] = 2;
    m_pHeader->setPileLeanBegin(1, 22);
    m_pHeader->setPileLeanEnd(1, 35);
    m_pCurves->setFocusWaveIndex(20);

    const QImage image = paintedCurves();
    // The image gives the pixels and the recorder tells where each text was drawn; both come from
    // the same state of the widget.
    TextRecorder recorder(m_pCurves->size());
    m_pCurves->render(&recorder);

    // Amplitude, speed and PSD, each written downward.
    const QList<QPair<QString, QColor>> values{
        {"dB$", Qt::blue}, {"km/s$", Qt::red}, {"^\\d+\\.\\d+$", Qt::darkYellow}};
    for (const auto &value : values) {
        const QRegularExpression pattern(value.first);
        // Being taller than wide picks out the texts written downward. The PSD has no unit, so it
        // is recognised as a bare decimal number.
        const auto text = std::find_if(recorder.texts().cbegin(), recorder.texts().cend(), [&](const auto &t) {
            return pattern.match(t.text).hasMatch() && t.ink.height() > t.ink.width();
        });
        QVERIFY2(text != recorder.texts().cend(), qPrintable(value.first));
        const QRect letters = text->ink.toAlignedRect();
        // The text must reach past row 22, or it would cross neither the flaw line nor the first
        // lean line and the pixel check would prove nothing.
        QVERIFY(letters.bottom() > rowY(22));
        // Each pixel of the box has to be white or a shade of the text's own colour, so a single
        // pixel of a crossing line fails the test.
        for (int y = letters.top(); y <= letters.bottom(); ++y) {
            for (int x = letters.left(); x <= letters.right(); ++x)
                QVERIFY2(isInkOnWhite(image.pixelColor(x, y), value.second),
                         qPrintable(QStringLiteral("%1 at %2, %3").arg(text->text).arg(x).arg(y)));
        }
    }
}

void TestHvrCurveWidget::pileLeanRangeShowsOnlyWhenItHasALength()
{
    showOnly(-1);
    m_pHeader->setPileLeanBegin(1, 12);
    m_pHeader->setPileLeanEnd(1, 12);
    QCOMPARE(countInRow(paintedCurves(), rowY(12), isBlue), 0);

    // With a real length both ends are drawn as dashed lines, and row 18 between them stays free:
    // the range is two lines, not a filled band.
    m_pHeader->setPileLeanEnd(1, 25);
    const QImage image = paintedCurves();
    for (int row : {12, 25}) {
        const int blue = countInRow(image, rowY(row), isBlue);
        QVERIFY(blue > PlotWidth / 4 && blue < PlotWidth * 9 / 10);
    }
    QCOMPARE(countInRow(image, rowY(18), isBlue), 0);
}

void TestHvrCurveWidget::degenerateDataPaintsSafely()
{
    // One point: it and the focus line lie at the top.
    m_pCurves->setWaveData({m_points.at(0)});
    // One point has no gaps, so the height cannot be divided by their number to get a row
    // distance.
    QVERIFY(countInRow(paintedCurves(), PlotTop, isRed) > PlotWidth * 95 / 100);

    // A focus outside the list draws no focus line.
    m_pCurves->setWaveData(m_points);
    showOnly(-1);
    // 46 is past the last index, 40, and must be ignored rather than used to read the list.
    m_pCurves->setFocusWaveIndex(Points + 5);
    const QImage image = paintedCurves();
    for (int row = 0; row < Points; ++row)
        QCOMPARE(countInRow(image, rowY(row), isRed), 0);

    // No section: nothing is painted.
    m_pCurves->setSection(NO_VALUE);
    // Empty render flags keep Qt from filling the background or drawing children, so a pixel that
    // is no longer green was painted by the widget itself.
    QImage blank(WidgetWidth, WidgetHeight, QImage::Format_ARGB32);
    blank.fill(Qt::green);
    m_pCurves->render(&blank, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(blank.pixelColor(100, 200), QColor(Qt::green));
}

void TestHvrCurveWidget::leftClickAsksForTheClickedRow_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("emitted");

    // y 104 is 4 pixels below row 7, whose neighbour is 10 away, so the click still belongs to row
    // 7.
    QTest::newRow("row 7") << rowY(7) + 4 << Qt::KeyboardModifiers() << 7;
    // y 430 is the last line of the plot and still counts as inside it; it gives row 40.
    QTest::newRow("bottom edge") << PlotTop + PlotHeight << Qt::KeyboardModifiers() << Points - 1;
    // The column cannot tell whether its section is the focused one.
    QTest::newRow("the focused row") << rowY(3) << Qt::KeyboardModifiers() << 3;
    // -1 stands for no signal at all.
    QTest::newRow("with Ctrl") << rowY(7) << Qt::KeyboardModifiers(Qt::ControlModifier) << -1;
    QTest::newRow("above the plot") << PlotTop - 5 << Qt::KeyboardModifiers() << -1;
}

void TestHvrCurveWidget::leftClickAsksForTheClickedRow()
{
    QFETCH(int, y);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, emitted);
    m_pCurves->setFocusWaveIndex(3);
    QSignalSpy spy(m_pCurves.data(), SIGNAL(focusWaveIndexChanged(qint16)));

    QTest::mouseClick(m_pCurves.data(), Qt::LeftButton, modifiers, QPoint(50, y));

    QCOMPARE(spy.count(), emitted < 0 ? 0 : 1);
    if (emitted >= 0)
        QCOMPARE(spy.at(0).at(0).value<qint16>(), qint16(emitted));
    // The column merely asks. Its focus stays at 3 until its owner sets another one.
    QCOMPARE(m_pCurves->focusWaveIndex(), qint16(3));
}

void TestHvrCurveWidget::menuActsOnTheFocusedPoint_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("arguments");

    // The signals are kept as SIGNAL strings so that each row can name its own; a wrong signature
    // shows up only when the test runs. The arguments are the section, 1, and the focused point,
    // 3.
    QTest::newRow("flaw") << QStringLiteral("标记缺陷") << QByteArray(SIGNAL(flawTypeTriggered(int, int)))
                          << QVariantList{1, 3};
    QTest::newRow("undo flaws") << QStringLiteral("撤销当前剖面缺陷")
                                << QByteArray(SIGNAL(undoAllFlawTriggered(int))) << QVariantList{1};
    QTest::newRow("lean begin") << QStringLiteral("设置管斜起点")
                                << QByteArray(SIGNAL(pileLeanBeginTriggered(int, int))) << QVariantList{1, 3};
    QTest::newRow("lean end") << QStringLiteral("设置管斜终点")
                              << QByteArray(SIGNAL(pileLeanEndTriggered(int, int))) << QVariantList{1, 3};
    QTest::newRow("lean amend") << QStringLiteral("启动管斜修正") << QByteArray(SIGNAL(pileLeanAmendStart()))
                                << QVariantList{};
}

void TestHvrCurveWidget::menuActsOnTheFocusedPoint()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, arguments);
    m_pCurves->setFocusWaveIndex(3);
    QSignalSpy spy(m_pCurves.data(), signal.constData());

    ScriptedMenus menus;
    // The scripted runner picks the entry by its text and records what was offered, so no real
    // menu opens and waits for the user. It has to be set before the click.
    menus.choices << entry;
    m_pCurves->setMenuRunner(&menus);
    // The click falls on row 30 while the focus is at 3; the expected arguments carry 3, so the
    // place of the click does not matter.
    QTest::mouseClick(m_pCurves.data(), Qt::RightButton, Qt::NoModifier, QPoint(50, rowY(30)));

    const QStringList entries{QStringLiteral("标记缺陷"), QStringLiteral("撤销当前剖面缺陷"), QStringLiteral("设置管斜起点"),
                              QStringLiteral("设置管斜终点"), QStringLiteral("启动管斜修正")};
    // One menu was shown, with exactly these five entries in this order. A new entry in the widget
    // has to be added here as well.
    QCOMPARE(menus.shown, QList<QStringList>{entries});
    QCOMPARE(spy.count(), 1);
    QCOMPARE(QVariantList(spy.at(0)), arguments);
}

void TestHvrCurveWidget::infoShowsPointAndSection_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("label");

    QTest::newRow("digits") << 0 << 4 << QStringLiteral("2 - 4");
    QTest::newRow("capitals") << 1 << 2 << QStringLiteral("B - C");
    // Styles other than 0 and 1 give small letters.
    QTest::newRow("any other style") << 7 << 2 << QStringLiteral("b - c");
}

void TestHvrCurveWidget::infoShowsPointAndSection()
{
    QFETCH(int, style);
    QFETCH(int, section);
    QFETCH(QString, label);
    HvrAnalysisInfoWidget info;
    m_pHeader->setPipeNameStyle(quint8(style));
    // Three decimals are shown for these: 4.1234 becomes 4.123 and 0.25 becomes 0.250.
    QuantityStats speed;
    speed.mean = 4.1234f;
    speed.sd = 0.25f;
    speed.critical = 3.5f;
    m_pHeader->setQuantityStats(section, QuantitySpeed, speed);
    // Depths are kept in millimetres, so 12340 is shown as 12.34m.
    m_points.at(2)->depth = 12340;
    m_points.at(2)->sectionResult[section][QuantityTime] = 123.46f;
    // A quantity without a value leaves only its prefix, "V: ", with neither number nor unit.
    m_points.at(2)->sectionResult[section][QuantitySpeed] = NO_VALUE_F;
    m_points.at(2)->sectionResult[section][QuantityAmplitude] = 98.76f;
    info.setFileHeader(m_pHeader);
    info.setWaveData(m_points);
    info.setSection(qint16(section));
    info.setFocusWaveIndex(2);

    info.grab();

    // The labels are found by object name. findChild returns null for an unknown name and the call
    // of text would then crash, so names have to change here and in the widget together.
    const auto text = [&info](const char *name) { return info.findChild<QLabel *>(name)->text(); };
    QCOMPARE(text("labelSectionName"), label);
    QCOMPARE(text("labelRealDepth"), QStringLiteral("H: 12.34m"));
    QCOMPARE(text("labelRealTime"), QStringLiteral("T: 123.5μs"));
    QCOMPARE(text("labelRealSpeed"), QStringLiteral("V: "));
    QCOMPARE(text("labelRealAmp"), QStringLiteral("A: 98.8dB"));
    QCOMPARE(text("labelAveSpeed"), QStringLiteral("4.123"));
    QCOMPARE(text("labelDeviSpeed"), QStringLiteral("0.250"));
    QCOMPARE(text("labelCriSpeed"), QStringLiteral("3.500"));
    QCOMPARE(text("labelAveName"), QStringLiteral("平均值"));
    QCOMPARE(text("labelNull"), QString());
    // The file has three sections: the whole-pile mean divides by 3.
    double sum = 0.0;
    // The sum takes sections 0 to 2. In the row that shows section 4 the statistics set above lie
    // outside it and do not count; in the rows for section 2 the 4.1234 is part of it.
    for (int s = 0; s < 3; ++s)
        sum += m_pHeader->quantityStats(s, QuantitySpeed).mean;
    QCOMPARE(text("labelPileSpeed"), QStringLiteral("整桩声速: %1km/s").arg(sum / 3, 0, 'f', 3));
    QVERIFY(info.findChild<QLabel *>("labelSectionName")->alignment() == Qt::AlignCenter);
    QVERIFY(info.styleSheet().contains(QStringLiteral("\"Microsoft YaHei\"")));
    // The number of labels is fixed, so adding or removing one in the panel means changing it
    // here.
    QCOMPARE(info.findChildren<QLabel *>().size(), 19);

    // A cleared point keeps zeros and no wave: it shows no values.
    WaveAnalyzeInfo &cleared = *m_points.at(2);
    // sizeof on the element works because the section's data are arrays inside the point; with a
    // pointer it would clear just a few bytes.
    std::memset(cleared.wave[section], 0, sizeof(cleared.wave[section]));
    std::memset(cleared.sectionResult[section], 0, sizeof(cleared.sectionResult[section]));
    cleared.sectionSkip[section] = 1;
    // The point was changed behind the panel's back. Going to point 1 and back makes a real change
    // of focus, which setting 2 again would not.
    info.setFocusWaveIndex(1);
    info.setFocusWaveIndex(2);
    info.grab();
    QCOMPARE(text("labelRealTime"), QStringLiteral("T: "));
    QCOMPARE(text("labelRealAmp"), QStringLiteral("A: "));
    // The depth belongs to the point and not to the section, so it stays when the section is
    // cleared.
    QCOMPARE(text("labelRealDepth"), QStringLiteral("H: 12.34m"));
}

void TestHvrCurveWidget::infoWithoutDataKeepsItsTexts()
{
    HvrAnalysisInfoWidget info;
    info.setFileHeader(m_pHeader);
    info.setWaveData(m_points);
    // Header, points and focus are set but no section is, and that alone must leave the depth
    // empty.
    info.setFocusWaveIndex(2);
    info.grab();
    QVERIFY(info.findChild<QLabel *>("labelRealDepth")->text().isEmpty());

    // A focus outside the list leaves the point empty; no sections give 0.
    m_pHeader->setSectionCount(0);
    info.setSection(0);
    // Points is one past the last valid index.
    info.setFocusWaveIndex(Points);
    info.grab();
    QVERIFY(info.findChild<QLabel *>("labelRealDepth")->text().isEmpty());
    // Without sections the whole-pile mean would divide by 0; the panel has to show 0.000.
    QCOMPARE(info.findChild<QLabel *>("labelPileSpeed")->text(), QStringLiteral("整桩声速: 0.000km/s"));
}

void TestHvrCurveWidget::columnsFollowFocusAndView()
{
    HvrCurveWidget columns;
    columns.setWaveData(m_points);
    columns.setFileHeader(m_pHeader);
    const auto visibleColumns = [&columns] {
        QList<int> visible;
        for (int i = 0; i < HvrCurveWidget::ColumnCount; ++i) {
            // The outer widget is never shown, so isVisible would be false for each column.
            // isVisibleTo tells whether a column would appear if its parent did.
            if (columns.curveWidget(i)->isVisibleTo(&columns))
                visible << i;
        }
        return visible;
    };

    columns.refreshColumns(true);
    QCOMPARE(visibleColumns(), QList<int>{0});
    // One number carries both section and point. The outer widget takes it apart: the section
    // picks the visible column and the column gets just the point, 9.
    columns.setFocusWaveIndex(focusIndexOf(2, 9));
    QCOMPARE(visibleColumns(), QList<int>{2});
    QCOMPARE(columns.curveWidget(2)->focusWaveIndex(), qint16(9));
    QCOMPARE(columns.infoWidget(1)->section(), qint16(1));
    columns.setShowAllSections(true);
    QCOMPARE(visibleColumns(), QList<int>({0, 1, 2}));
    columns.setInfoPanelSize(QSize(300, 180));
    // The size is passed on to hidden columns too: column 5 is not visible for this file, yet its
    // panel takes 150 of the 180 pixels.
    QCOMPARE(columns.infoWidget(5)->height(), 150);

    columns.clearData();
    QVERIFY(visibleColumns().isEmpty());
    // Clearing also drops the focus, so no index into the old list remains.
    QCOMPARE(columns.focusWaveIndex(), NoFocus);
    QVERIFY(columns.curveWidget(0)->isEmpty());
}

void TestHvrCurveWidget::columnsPassTheirRequestsUp()
{
    HvrCurveWidget columns;
    columns.setWaveData(m_points);
    columns.setFileHeader(m_pHeader);
    columns.refreshColumns(true);
    QSignalSpy focus(&columns, SIGNAL(focusWaveIndexChanged(qlonglong)));
    QSignalSpy flaw(&columns, SIGNAL(flawTypeTriggered(int, int)));

    // The signals are emitted directly on the columns, which tests the passing on without
    // depending on mouse positions.
    emit columns.curveWidget(2)->focusWaveIndexChanged(5);
    emit columns.curveWidget(1)->flawTypeTriggered(1, 4);
    // The focused depth: in the focused section's column no change, in
    // another column that section.
    emit columns.curveWidget(0)->focusWaveIndexChanged(0);
    emit columns.curveWidget(3)->focusWaveIndexChanged(0);

    // Three requests were made and two come out. Section 0, point 0 is the focus already and is
    // swallowed, while the same point in column 3 is another section and goes up.
    QCOMPARE(focus.count(), 2);
    QCOMPARE(focus.at(0).at(0).toLongLong(), focusIndexOf(2, 5));
    QCOMPARE(focus.at(1).at(0).toLongLong(), focusIndexOf(3, 0));
    // The outer widget's own focus is unchanged after these requests; it waits for its owner to
    // set it.
    QCOMPARE(columns.focusWaveIndex(), qint64(0));
    // value(0) gives an empty list if no signal came, so the comparison fails instead of reading
    // past the end.
    QCOMPARE(QVariantList(flaw.value(0)), QVariantList({1, 4}));
}

// These slots create widgets, so the main function here has to set up a QApplication first.
QTEST_MAIN(TestHvrCurveWidget)
#include "tst_hvrcurvewidget.moc"
