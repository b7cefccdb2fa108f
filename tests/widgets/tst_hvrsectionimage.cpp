/*
 * Renders a HvrSectionImage into a QImage and probes pixels at points worked out by hand, to check
 * outline, tubes, section line, north mark and labels. Most tests configure the widget with
 * setUp(), draw it with renderWidget() and ask isDarkNear() or hasDarkPixelIn() whether something
 * dark lies at a point. The data rows hold the expected geometry for a 200 x 200 widget, so a
 * change to the margins or the tube size means working those points out again. The remaining tests
 * cover drawing on another painter, export to a pixmap, angles from a point and extreme settings.
 */
#include "hvrsectionimage.h"

#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Untouched pixels keep this colour, so a widget that paints nothing is seen.
const QRgb UNPAINTED = qRgb(255, 0, 255);
// The coordinates in the data rows hold for this size only.
constexpr int SIDE = 200;

// Searches the 3 x 3 block around the point, which absorbs a pixel of rounding. Dark means a grey
// value below 128: the frame's Qt::darkGray is exactly 128 and does not count, while UNPAINTED
// gives (255 * 11 + 255 * 5) / 32 = 127 and does, so a check for "not dark" also demands a painted
// background.
bool isDarkNear(const QImage &image, const QPoint &at)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p) && qGray(image.pixel(p)) < 128)
                return true;
        }
    }
    return false;
}

bool hasDarkPixelIn(const QImage &image, const QRect &area)
{
    // QRect's bottom() and right() are the last row and column inside it, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

// The four outermost points of a ring: for centre (100, 17) and radius 8 these are (108, 17), (92,
// 17), (100, 25) and (100, 9).
QVector<QPoint> ringPoints(const QPoint &centre, int radius)
{
    return { centre + QPoint(radius, 0), centre - QPoint(radius, 0), centre + QPoint(0, radius),
             centre - QPoint(0, radius) };
}

QPoint alongLine(const QPoint &from, const QPoint &to)
{
    const QPointF at = QPointF(from) + 0.6 * QPointF(to - from);
    return at.toPoint();
}

QImage renderWidget(HvrSectionImage &image)
{
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(UNPAINTED);
    // Leaving out DrawWindowBackground keeps Qt from filling the background, so UNPAINTED survives
    // wherever the widget itself paints nothing.
    image.render(&out, QPoint(), QRegion(), QWidget::DrawChildren);
    return out;
}

// Shape numbers are those named in outline_data(): 0 circle, 1 square, 2 ellipse, 3 rectangle, 4
// slot wall. The widget paints only once shape, count and style are all set.
void setUp(HvrSectionImage &image, int shape, int count, int style)
{
    image.resize(SIDE, SIDE);
    image.setSectionShape(shape);
    image.setSectionCount(count);
    image.setPipeNameStyle(style);
}

using Points = QVector<QPoint>;
using TubePair = QPair<int, int>;

// Tube centres of the 200 x 200 widget: centre (100, 100), radius 93.
const Points CIRCLE_THREE = { { 100, 17 }, { 171, 141 }, { 28, 141 } };
// Four tubes a quarter turn apart, clockwise from the top and 83 pixels from the centre. The name
// counts the sections: four tubes form 4 * 3 / 2 = 6 pairs.
const Points CIRCLE_SIX = { { 100, 17 }, { 183, 100 }, { 100, 183 }, { 17, 100 } };
// With labels of 30 pixels the rings (radius 17) would reach past the frame:
// the pile takes radius 84.5, which keeps them 6 pixels, a fifth of the
// labels' size, inside it.
const Points CIRCLE_THREE_LARGE_LABELS = { { 100, 25 }, { 164, 137 }, { 35, 137 } };
// Equals no pair of tube indices, so every line between two tubes is expected to be missing.
const TubePair NO_LINE(-1, -1);

} // namespace

class TestHvrSectionImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void staysBlankUntilSet_data();
    void staysBlankUntilSet();
    void frameFollowsTheSmallerSide();
    void outline_data();
    void outline();
    void tubesAndSectionLine_data();
    void tubesAndSectionLine();
    void northMark_data();
    void northMark();
    void namingStyleChangesTheLabels();
    void drawsOnAForeignPainter();
    void toPixmapDrawsInTheLastSquare();
    void angleFromPoint_data();
    void angleFromPoint();
    void absurdValuesDrawWithoutHarm();
};

void TestHvrSectionImage::initTestCase()
{
    // Labels are dark pixels too, so the font decides which probes they can touch; one family is
    // set for all tests.
    QApplication::setFont(QFont(QStringLiteral("WenQuanYi Micro Hei")));
}

// Each row leaves one of the three settings at -100 and gives the other two usable values, so each
// of them alone must keep the widget blank.
void TestHvrSectionImage::staysBlankUntilSet_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("style");
    QTest::newRow("no shape") << -100 << 6 << 0;
    QTest::newRow("no section count") << 0 << -100 << 0;
    QTest::newRow("no naming style") << 0 << 6 << -100;
}

void TestHvrSectionImage::staysBlankUntilSet()
{
    QFETCH(int, shape);
    QFETCH(int, count);
    QFETCH(int, style);
    HvrSectionImage image;
    setUp(image, shape, count, style);
    image.setCurrentSection(0);

    const QImage out = renderWidget(image);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            QCOMPARE(out.pixel(x, y), UNPAINTED);
}

void TestHvrSectionImage::frameFollowsTheSmallerSide()
{
    HvrSectionImage image;
    // The smaller side decides: 80 - 4 = 76 for the frame and 76 - 10 = 66 for the drawing square,
    // which gives the circle a radius of 33.
    image.resize(130, 80);
    image.setSectionShape(0);
    image.setSectionCount(1);
    image.setPipeNameStyle(0);

    // Side 76 centred: x 27..103; drawing square 66 wide, centre (65, 40).
    const QImage out = renderWidget(image);
    QCOMPARE(out.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(out.pixel(129, 79), qRgb(255, 255, 255));
    QCOMPARE(QColor(out.pixel(27, 40)), QColor(Qt::darkGray));
    QCOMPARE(out.pixel(25, 40), qRgb(255, 255, 255));
    // The circle's left and right ends, 65 + 33 = 98 and 65 - 33 = 32.
    QVERIFY(isDarkNear(out, QPoint(98, 40)));
    QVERIFY(isDarkNear(out, QPoint(32, 40)));
    QCOMPARE(out.pixel(90, 40), qRgb(255, 255, 255));
}

void TestHvrSectionImage::outline_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<Points>("drawn");
    QTest::addColumn<Points>("clear");

    // Circle radius 93; ellipse and rectangles 93 across, 73 down.
    const QPoint circleDiagonal(166, 34);
    // The diagonal points lie at 45 degrees: 100 + 93 * 0.707 = 166 across for both, 100 - 93 *
    // 0.707 = 34 up for the circle and 100 - 73 * 0.707 = 48 for the ellipse.
    const QPoint ellipseDiagonal(166, 48);
    const QPoint rightSide(193, 60);
    const QPoint oblongTop(150, 27);
    const QPoint squareTop(150, 7);
    // Four pixels inside the circle's edge at x 193: clear of a pen 1 wide, but covered by one 9
    // wide, which reaches 4.5 pixels to either side.
    const QPoint insideCircleEdge(189, 100);
    QTest::newRow("circle") << 0 << 1 << Points{ circleDiagonal }
                            << Points{ rightSide, oblongTop, insideCircleEdge };
    QTest::newRow("wide pen") << 0 << 9 << Points{ circleDiagonal, insideCircleEdge } << Points{};
    QTest::newRow("square") << 1 << 1 << Points{ rightSide, squareTop } << Points{ circleDiagonal };
    QTest::newRow("ellipse") << 2 << 1 << Points{ ellipseDiagonal }
                             << Points{ oblongTop, rightSide, circleDiagonal };
    QTest::newRow("rectangle") << 3 << 1 << Points{ oblongTop, rightSide }
                               << Points{ ellipseDiagonal, squareTop };
    QTest::newRow("slot wall") << 4 << 1 << Points{ oblongTop, rightSide }
                               << Points{ ellipseDiagonal, squareTop };
    // An unknown shape gets no outline, though its tubes are still placed as on a circle, as
    // tubesAndSectionLine_data() expects.
    QTest::newRow("unknown shape") << 7 << 1 << Points{}
                                   << Points{ circleDiagonal, ellipseDiagonal, rightSide,
                                              oblongTop, squareTop };
}

void TestHvrSectionImage::outline()
{
    QFETCH(int, shape);
    QFETCH(int, penWidth);
    QFETCH(Points, drawn);
    QFETCH(Points, clear);
    HvrSectionImage image;
    setUp(image, shape, 1, 0);
    image.setPenWidth(penWidth);

    const QImage out = renderWidget(image);
    // The point goes into the message because a row tests several and the check stops at the first
    // that fails.
    for (const QPoint &p : drawn)
        QVERIFY2(isDarkNear(out, p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint &p : clear)
        QVERIFY2(!isDarkNear(out, p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
}

// The section number selects a pair of tubes: 0 is 1-2, 1 is 1-3, 2 is 2-3, 3 is 1-4, 4 is 2-4 and
// 5 is 3-4. The line column holds the same pair as indices into tubes, counted from zero, so
// section 5 becomes (2, 3). A section draws its line only if its number is below the section
// count.
void TestHvrSectionImage::tubesAndSectionLine_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("tubeRadius");
    QTest::addColumn<Points>("tubes");
    QTest::addColumn<TubePair>("line");
    QTest::addColumn<Points>("absent");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("one section") << 0 << 1 << 0.0 << 0 << 13 << 8
                                 << Points{ { 100, 17 }, { 100, 183 } } << TubePair(0, 1)
                                 << Points{ { 183, 100 }, { 17, 100 } };
    QTest::newRow("three, 1-3 to the lower left") << 0 << 3 << 0.0 << 1 << 13 << 8 << CIRCLE_THREE
                                                  << TubePair(0, 2) << Points{ { 100, 183 } };
    QTest::newRow("six, 3-4") << 0 << 6 << 0.0 << 5 << 13 << 8 << CIRCLE_SIX << TubePair(2, 3)
                              << Points{};
    // Angles turn the drawing clockwise: tube 1 moves from the top, (100, 17), to the right, (183,
    // 100).
    QTest::newRow("turned 90 degrees") << 0 << 3 << 90.0 << 0 << 13 << 8
                                       << Points{ { 183, 100 }, { 59, 171 }, { 59, 28 } }
                                       << TubePair(0, 1) << Points{ { 100, 17 } };
    // An angle that is not a number must leave the tubes where angle 0 puts them.
    QTest::newRow("angle not a number") << 0 << 3 << nan << 0 << 13 << 8 << CIRCLE_THREE
                                        << TubePair(0, 1) << Points{};
    // On a slot wall the tubes alternate between a lower row at y 131 and an upper one at y 37,
    // starting below.
    QTest::newRow("slot wall, three") << 4 << 3 << 0.0 << 2 << 13 << 8
                                      << Points{ { 28, 131 }, { 100, 37 }, { 171, 131 } }
                                      << TubePair(1, 2) << Points{ { 100, 17 } };
    QTest::newRow("slot wall, six")
            << 4 << 6 << 0.0 << 3 << 13 << 8
            << Points{ { 28, 131 }, { 100, 37 }, { 111, 131 }, { 171, 37 } } << TubePair(0, 3)
            << Points{ { 183, 100 } };
    QTest::newRow("unknown shape as a circle") << 7 << 6 << 0.0 << 4 << 13 << 8 << CIRCLE_SIX
                                               << TubePair(1, 3) << Points{};
    QTest::newRow("section 6 draws no line") << 0 << 6 << 0.0 << 6 << 13 << 8 << CIRCLE_SIX
                                             << NO_LINE << Points{};
    QTest::newRow("section beyond the count") << 0 << 3 << 0.0 << 3 << 13 << 8 << CIRCLE_THREE
                                              << NO_LINE << Points{};
    QTest::newRow("two tubes, no profile beyond 1-2") << 0 << 1 << 0.0 << 1 << 13 << 8
                                                      << Points{ { 100, 17 }, { 100, 183 } } << NO_LINE
                                                      << Points{};
    // The count sets the number of tubes: 1 section needs two, 2 or 3 need three, and 4 to 6 need
    // four.
    QTest::newRow("two sections: three tubes") << 0 << 2 << 0.0 << 1 << 13 << 8 << CIRCLE_THREE
                                               << TubePair(0, 2) << Points{};
    QTest::newRow("two sections, no 2-3") << 0 << 2 << 0.0 << 2 << 13 << 8 << CIRCLE_THREE
                                          << NO_LINE << Points{};
    QTest::newRow("four sections: four tubes") << 0 << 4 << 0.0 << 3 << 13 << 8 << CIRCLE_SIX
                                               << TubePair(0, 3) << Points{};
    QTest::newRow("five sections, no 3-4") << 0 << 5 << 0.0 << 5 << 13 << 8 << CIRCLE_SIX
                                           << NO_LINE << Points{};
    // The places of four tubes are probed as absent, since a count of 0 must draw none.
    QTest::newRow("no section: outline only") << 0 << 0 << 0.0 << 0 << 13 << 8 << Points{}
                                              << NO_LINE << CIRCLE_SIX;
    QTest::newRow("larger font, larger tubes") << 0 << 3 << 0.0 << 1 << 30 << 17 << CIRCLE_THREE_LARGE_LABELS
                                               << TubePair(0, 2) << Points{};
}

void TestHvrSectionImage::tubesAndSectionLine()
{
    QFETCH(int, shape);
    QFETCH(int, count);
    QFETCH(double, angle);
    QFETCH(int, section);
    QFETCH(int, fontSize);
    QFETCH(int, tubeRadius);
    QFETCH(Points, tubes);
    QFETCH(TubePair, line);
    QFETCH(Points, absent);
    HvrSectionImage image;
    setUp(image, shape, count, 0);
    image.setNorthAngle(angle);
    image.setCurrentSection(section);
    image.setFontPixelSize(fontSize);

    const QImage out = renderWidget(image);
    for (const QPoint &tube : tubes)
        for (const QPoint &p : ringPoints(tube, tubeRadius))
            QVERIFY2(isDarkNear(out, p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint &tube : absent)
        for (const QPoint &p : ringPoints(tube, tubeRadius))
            QVERIFY2(!isDarkNear(out, p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    // Tries every pair and not just the expected one, so a wrong or additional line fails as well.
    for (int first = 0; first < tubes.size(); ++first) {
        for (int second = first + 1; second < tubes.size(); ++second) {
            const bool expected = line == TubePair(first, second);
            QCOMPARE(isDarkNear(out, alongLine(tubes.at(first), tubes.at(second))), expected);
        }
    }
}

// The mark sits 26 pixels from tube 1 towards the centre, (100, 17) to (100, 43), and turns with
// it. On a slot wall with three sections it goes 26 right and 26 up from (28, 131), to (54, 105);
// notThere is the spot straight below that tube.
void TestHvrSectionImage::northMark_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPoint>("mark");
    QTest::addColumn<QPoint>("notThere");

    QTest::newRow("below tube 1") << 0 << 3 << 0.0 << QPoint(100, 43) << QPoint(157, 100);
    QTest::newRow("turned with the drawing") << 0 << 3 << 90.0 << QPoint(157, 100)
                                             << QPoint(100, 43);
    QTest::newRow("slot wall: above right") << 4 << 3 << 0.0 << QPoint(54, 105)
                                            << QPoint(28, 157);
    QTest::newRow("slot wall, one section: below") << 4 << 1 << 0.0 << QPoint(100, 63)
                                                   << QPoint(126, 11);
}

void TestHvrSectionImage::northMark()
{
    QFETCH(int, shape);
    QFETCH(int, count);
    QFETCH(double, angle);
    QFETCH(QPoint, mark);
    QFETCH(QPoint, notThere);
    HvrSectionImage image;
    setUp(image, shape, count, 0);
    image.setNorthAngle(angle);
    // Section 6 draws no line, so none can darken the squares examined.
    image.setCurrentSection(6);

    const QImage out = renderWidget(image);
    // Reaches 4 pixels to each side of the point it is moved to.
    const QRect glyph(-4, -4, 9, 9);
    QVERIFY(hasDarkPixelIn(out, glyph.translated(mark)));
    QVERIFY(!hasDarkPixelIn(out, glyph.translated(notThere)));
}

// Only the style differs between the pictures, so a difference can come only from the labels.
// Style 5 must look like style 2.
void TestHvrSectionImage::namingStyleChangesTheLabels()
{
    QVector<QImage> images;
    for (int style : { 0, 1, 2, 5 }) {
        HvrSectionImage image;
        setUp(image, 0, 6, style);
        images.append(renderWidget(image));
    }
    QVERIFY(images.at(0) != images.at(1));
    QVERIFY(images.at(1) != images.at(2));
    QVERIFY(images.at(0) != images.at(2));
    QCOMPARE(images.at(3), images.at(2));
}

void TestHvrSectionImage::drawsOnAForeignPainter()
{
    HvrSectionImage image;
    setUp(image, 0, 3, 0);
    image.setCurrentSection(1);
    QImage page(300, 300, QImage::Format_RGB32);
    page.fill(UNPAINTED);
    {
        // The enclosing block ends the painter before the page is read.
        QPainter painter(&page);
        image.drawSection(painter, QRect(50, 50, SIDE, SIDE));
    }

    // The square covers 50 to 249 in both directions, so these two pixels lie just outside its
    // corners.
    QCOMPARE(page.pixel(49, 49), UNPAINTED);
    QCOMPARE(page.pixel(250, 250), UNPAINTED);
    QCOMPARE(page.pixel(51, 51), qRgb(255, 255, 255));
    const QPoint offset(50, 50);
    for (const QPoint &p : ringPoints(CIRCLE_THREE.at(2) + offset, 8))
        QVERIFY(isDarkNear(page, p));
    QVERIFY(isDarkNear(page, alongLine(CIRCLE_THREE.at(0), CIRCLE_THREE.at(2)) + offset));
}

void TestHvrSectionImage::toPixmapDrawsInTheLastSquare()
{
    HvrSectionImage image;
    setUp(image, 0, 6, 0);
    // Before the first rendering there is no square to draw in, and the pixmap stays black.
    const QImage unpainted = image.toPixmap(SIDE, SIDE).toImage();
    QCOMPARE(unpainted.pixel(100, 100), qRgb(0, 0, 0));

    renderWidget(image);
    const QImage drawn = image.toPixmap(SIDE, SIDE).toImage();
    QCOMPARE(drawn.size(), QSize(SIDE, SIDE));
    // Still black after rendering: the drawing does not reach this corner.
    QCOMPARE(drawn.pixel(2, 2), qRgb(0, 0, 0));
    QCOMPARE(drawn.pixel(100, 100), qRgb(255, 255, 255));
    // A width of zero or a negative height gives a null pixmap.
    QVERIFY(image.toPixmap(0, -5).isNull());
}

// Degrees run clockwise from straight up and stay below 360. The centre has no direction and
// counts as 0. QCOMPARE compares doubles relatively, so a row expecting 0.0 passes only on an
// exact zero.
void TestHvrSectionImage::angleFromPoint_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<double>("angle");
    QTest::newRow("up") << QPoint(100, 0) << 0.0;
    QTest::newRow("right") << QPoint(200, 100) << 90.0;
    QTest::newRow("down") << QPoint(100, 200) << 180.0;
    QTest::newRow("left") << QPoint(0, 100) << 270.0;
    QTest::newRow("up left") << QPoint(0, 0) << 315.0;
    QTest::newRow("centre") << QPoint(100, 100) << 0.0;
}

void TestHvrSectionImage::angleFromPoint()
{
    QFETCH(QPoint, point);
    QFETCH(double, angle);
    HvrSectionImage image;
    // The size is all the angle needs; nothing is set or drawn first.
    image.resize(SIDE, SIDE);
    QCOMPARE(image.angleFromPoint(point), angle);
}

// What matters is that each rendering returns at all; the image allocated by renderWidget() is
// then merely looked at.
void TestHvrSectionImage::absurdValuesDrawWithoutHarm()
{
    HvrSectionImage image;
    setUp(image, 0, 6, 0);
    image.setNorthAngle(std::numeric_limits<double>::infinity());
    image.setPenWidth(std::numeric_limits<int>::max());
    image.setFontPixelSize(std::numeric_limits<int>::min());
    image.setCurrentSection(std::numeric_limits<int>::max());
    QVERIFY(!renderWidget(image).isNull());

    image.setFontPixelSize(std::numeric_limits<int>::max());
    image.setPenWidth(-3);
    // Smaller than the margins: 3 - 4 leaves less than nothing for the frame, met here together
    // with the largest font.
    image.resize(3, 3);
    QVERIFY(!renderWidget(image).isNull());
}

QTEST_MAIN(TestHvrSectionImage)
#include "tst_hvrsectionimage.moc"
