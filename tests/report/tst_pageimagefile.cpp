/*
 * Writes page images as PNG and reads them back to check that pixels and resolution survive, and
 * that a page without colour is stored as 8-bit gray. Each data row pairs a page with the format
 * the reader must report. A separate test calls the encoder directly to check which inputs give an
 * empty result.
 */
#include "pageimagefile.h"
#include "pngwriter.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every gray level along the rows, shifted from row to row, so that the
// difference to the row above takes every value; an odd width.
QImage grayLevels(QImage::Format format)
{
    // A row of 257 RGB888 pixels takes 771 bytes, which QImage pads to 772, so padding mistaken
    // for pixels would show up here.
    QImage image(257, 7, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int level = (x * 37 + y * 101) % 256;
            image.setPixelColor(x, y, QColor(level, level, level));
        }
    }
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    return image;
}

// Passing by value makes setPixelColor detach a copy, so the caller's gray page stays gray for the
// next row.
QImage withColour(QImage image, int x, int y)
{
    image.setPixelColor(x, y, QColor(200, 30, 90));
    return image;
}

bool samePixels(const QImage &a, const QImage &b)
{
    // QImage's == fails on differing formats, and a gray page comes back as Grayscale8, so both
    // sides are converted first.
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestPageImageFile : public QObject
{
    Q_OBJECT

private slots:
    void pageIsStoredWithoutLoss_data();
    void pageIsStoredWithoutLoss();
    void writerTakesItsTwoFormatsOnly();
};

void TestPageImageFile::pageIsStoredWithoutLoss_data()
{
    QTest::addColumn<QImage>("page");
    QTest::addColumn<int>("stored");
    const QImage gray = grayLevels(QImage::Format_RGB888);
    QTest::newRow("shades of gray") << gray << int(QImage::Format_Grayscale8);
    // The bottom right pixel catches a search for colour that stops early.
    QTest::newRow("one coloured pixel, last") << withColour(gray, 256, 6) << int(QImage::Format_RGB32);
    QTest::newRow("one coloured pixel, first") << withColour(gray, 0, 0) << int(QImage::Format_RGB32);
    QTest::newRow("another format, gray") << grayLevels(QImage::Format_RGB32) << int(QImage::Format_Grayscale8);
    QImage black(1, 1, QImage::Format_RGB888);
    black.fill(Qt::black);
    QTest::newRow("one pixel") << black << int(QImage::Format_Grayscale8);
}

void TestPageImageFile::pageIsStoredWithoutLoss()
{
    QFETCH(QImage, page);
    QFETCH(int, stored);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.png"));
    QVERIFY(PageImageFile::write(page, path));
    QImageReader reader(path);
    QCOMPARE(int(reader.imageFormat()), stored);
    const QImage read = reader.read();
    QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
    QVERIFY(samePixels(read, page));
    QCOMPARE(read.dotsPerMeterX(), page.dotsPerMeterX());
    QCOMPARE(read.dotsPerMeterY(), page.dotsPerMeterY());
}

void TestPageImageFile::writerTakesItsTwoFormatsOnly()
{
    QVERIFY(PngWriter::encode(grayLevels(QImage::Format_RGB32)).isEmpty());
    QVERIFY(PngWriter::encode(QImage()).isEmpty());
    // Guards against an encoder that returns nothing for any input.
    QVERIFY(!PngWriter::encode(grayLevels(QImage::Format_RGB888)).isEmpty());
}

QTEST_MAIN(TestPageImageFile)
#include "tst_pageimagefile.moc"
