#include "sectionlayout.h"
#include "sectionsketch.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

class TestSectionSketch : public QObject
{
    Q_OBJECT

private slots:
    void pileStaysInsideItsFrame_data();
    void pileStaysInsideItsFrame();
};

void TestSectionSketch::pileStaysInsideItsFrame_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("sections");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("fontPixelSize");
    QTest::addColumn<QSize>("size");
    // The window's picture; the single-pile report's, the head's and the
    // Word report's, in their page-image pixels.
    const struct
    {
        const char *use;
        int pen;
        int font;
        QSize size;
    } uses[] = {{"window", 1, 13, QSize(130, 80)},
                {"pile report", 4, 28, QSize(300, 290)},
                {"head", 2, 28, QSize(310, 230)},
                {"Word", 3, 31, QSize(385, 222)}};
    for (const auto &use : uses) {
        for (const int shape : {0, 1, 2, 3, SHAPE_SLOT_WALL}) {
            for (const int sections : {3, 6}) {
                for (const double angle : {0.0, 30.0, 45.0, 300.0})
                    QTest::newRow(qPrintable(QStringLiteral("%1, shape %2, %3 sections, %4°")
                                                 .arg(use.use)
                                                 .arg(shape)
                                                 .arg(sections)
                                                 .arg(angle)))
                        << shape << sections << angle << use.pen << use.font << use.size;
            }
        }
    }
}

// Outline, tube rings and their labels stay inside the grey frame, whatever
// the pile's turn and however thick the report's pens and large its letters:
// nothing covers the lines around the picture, no label is cut at the
// picture's edge, and a ring keeps clear of the frame by a seventh of its
// letters' size, so that it does not read as touching it.
void TestSectionSketch::pileStaysInsideItsFrame()
{
    QFETCH(int, shape);
    QFETCH(int, sections);
    QFETCH(double, angle);
    QFETCH(int, penWidth);
    QFETCH(int, fontPixelSize);
    QFETCH(QSize, size);
    SectionSketch sketch;
    sketch.shape = shape;
    sketch.sectionCount = sections;
    sketch.pipeNameStyle = 2;
    sketch.currentSection = 6;
    sketch.northAngle = angle;
    sketch.penWidth = penWidth;
    sketch.fontPixelSize = fontPixelSize;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The painted square lies 5 pixels inside the frame.
    const QRect frame = sketch.draw(painter, image.rect()).adjusted(-5, -5, 5, 5).toRect();
    painter.end();
    const int gap = 1 + fontPixelSize / 7;
    const QRect inside = frame.adjusted(gap, gap, -gap, -gap);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 100 && !inside.contains(x, y))
                QFAIL(qPrintable(QStringLiteral("ink at %1, %2 on or near the frame").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestSectionSketch)
#include "tst_sectionsketch.moc"
