/*
 * Draws a ProbeSketch and judges what arrives on the paint device. One test paints into an image
 * and tells box lines from letters by their colour, pixel by pixel; the other paints on a
 * TextRecorder and reads the pixel size of each text. In both the painter is ended before the
 * result is read.
 */
#include "probesketch.h"
#include "textrecorder.h"

#include <QPainter>
#include <QtTest>

namespace {

// Takes strong red only: a line pixel blended half with white has green and blue near 128 and does
// not count.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

// Text ink: grey to black, never the red of the boxes.
bool isText(QRgb pixel)
{
    // The grey limit alone would let pure red through, as its grey value is about 87. The channel
    // differences keep it out, and the limit of 200 drops white and the palest edges of letters.
    return qGray(pixel) < 200 && std::abs(qRed(pixel) - qGreen(pixel)) < 40
        && std::abs(qGreen(pixel) - qBlue(pixel)) < 40;
}

// Looks at the pixel and its eight neighbours. Neighbours beyond the edge are skipped, because
// pixel() may only be asked for positions inside the image.
bool redNear(const QImage &image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.rect().contains(x + dx, y + dy) && isRed(image.pixel(x + dx, y + dy)))
                return true;
        }
    }
    return false;
}

int textPixels(const QImage &image, const QRectF &area)
{
    // The area grows outward to whole pixels and is then cut to the image. QRect's right and
    // bottom are the last pixels inside, hence the <= in the loops; an empty cut gives no passes
    // and a count of 0.
    const QRect r = area.toAlignedRect().intersected(image.rect());
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            count += isText(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

} // namespace

class TestProbeSketch : public QObject
{
    Q_OBJECT

private slots:
    void textsStayClearOfTheBoxes_data();
    void textsStayClearOfTheBoxes();
    void noLabelIsSmallerThanAsked_data();
    void noLabelIsSmallerThanAsked();
};

void TestProbeSketch::textsStayClearOfTheBoxes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("fontPixelSize");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("minFontPixelSize");
    QTest::newRow("page head") << QSize(319, 236) << 2 << 28 << 0 << 25;
    QTest::newRow("Word head picture") << QSize(373, 245) << 3 << 31 << 1 << 25;
    QTest::newRow("hole information panel") << QSize(200, 140) << 1 << 15 << 0 << 1;
    // The size asked for is far larger than the picture, so the texts only pass if the sketch
    // brings it down itself.
    QTest::newRow("large font asked") << QSize(200, 300) << 1 << 100000 << 1 << 1;
}

// Every text is written, and no text pixel touches a box line.
void TestProbeSketch::textsStayClearOfTheBoxes()
{
    QFETCH(QSize, size);
    QFETCH(int, penWidth);
    QFETCH(int, fontPixelSize);
    QFETCH(int, type);
    QFETCH(int, minFontPixelSize);
    ProbeSketch sketch;
    sketch.type = type;
    sketch.distance1 = 1364;
    sketch.distance2 = 872;
    sketch.penWidth = penWidth;
    sketch.fontPixelSize = fontPixelSize;
    sketch.minFontPixelSize = minFontPixelSize;
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const QRectF inner = sketch.draw(&painter, QRectF(image.rect()));
    painter.end();

    const double h = inner.height();
    // The height is read in eighths: bands of two eighths at 0, 3/8 and 3/4, with bands of one
    // eighth between them. For a height of 240 the tall ones start at 0, 90 and 180, the low ones
    // at 60 and 150.
    for (const double top : {0.0, 3 * h / 8, 3 * h / 4})
        QVERIFY(textPixels(image, QRectF(inner.x(), inner.y() + top, inner.width(), h / 4)) > 0);
    for (const double top : {h / 4, 5 * h / 8})
        QVERIFY(textPixels(image, QRectF(inner.x(), inner.y() + top, inner.width(), h / 8)) > 0);
    // Goes over the whole image, not just the inner rectangle, so a letter straying outside it is
    // checked too.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isText(image.pixel(x, y)))
                QVERIFY2(!redNear(image, x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

void TestProbeSketch::noLabelIsSmallerThanAsked_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("minFontPixelSize");
    QTest::newRow("page head") << QSize(319, 236) << 25;
    QTest::newRow("Word head picture") << QSize(373, 245) << 25;
    // An eighth of this height is 20 pixels, less than the 25 asked for the letters, so a gap of
    // that share could not hold a spacing.
    QTest::newRow("low picture") << QSize(373, 160) << 25;
}

// The gaps between the boxes grow to take the spacings at the smallest size.
void TestProbeSketch::noLabelIsSmallerThanAsked()
{
    QFETCH(QSize, size);
    QFETCH(int, minFontPixelSize);
    ProbeSketch sketch;
    sketch.type = 0;
    sketch.penWidth = 2;
    sketch.fontPixelSize = 31;
    sketch.minFontPixelSize = minFontPixelSize;
    TextRecorder recorder(size);
    QPainter painter(&recorder);
    sketch.draw(&painter, QRectF(QPointF(), size));
    painter.end();
    // A text whose characters come from two fonts is painted in two runs.
    QVERIFY(recorder.texts().size() >= 5);
    for (const TextRecorder::Text &text : recorder.texts())
        QVERIFY2(text.pixelSize >= minFontPixelSize, qPrintable(text.text));
}

QTEST_MAIN(TestProbeSketch)
#include "tst_probesketch.moc"
