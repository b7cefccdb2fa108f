/*
 * Checks the arithmetic that places measured points on a plot: the step between depth ticks, the
 * spacing behind a code, and layoutRows(), which turns the points' depths into one band each and a
 * wave height. Points carry depths in millimetres while the range is given in metres, so 9900 and
 * 9.9f are the same depth. Nothing is painted or measured in a font, so no application object is
 * needed.
 */
#include "rowgeometry.h"

#include <QtTest>

namespace {

// Makes new records and sets only the depth.
QList<WaveAnalyzeInfoPtr> pointsAt(const QVector<int> &depthsMm)
{
    QList<WaveAnalyzeInfoPtr> points;
    for (int depth : depthsMm) {
        auto point = WaveAnalyzeInfoPtr::create();
        point->depth = depth;
        points.append(point);
    }
    return points;
}

// The depth range is single precision: a few millionths of a pixel off.
bool nearPixels(double actual, double expected)
{
    return qAbs(actual - expected) < 1e-3;
}

} // namespace

class TestRowGeometry : public QObject
{
    Q_OBJECT

private slots:
    void tickStepFollowsTheLastDepth_data();
    void tickStepFollowsTheLastDepth();
    void spacingCodes();
    void rowsAndWaveHeight_data();
    void rowsAndWaveHeight();
    void equalDepthsFillThePlot();
};

void TestRowGeometry::tickStepFollowsTheLastDepth_data()
{
    QTest::addColumn<float>("lastDepth");
    QTest::addColumn<float>("step");
    // A limit belongs to the larger step: 200 gives 40 and so 5 steps, while 199.9 gives 20 and
    // nearly 10. The rows for 50, 20 and 10 also come to 5 steps.
    QTest::newRow("200") << 200.0f << 40.0f;
    QTest::newRow("199.9") << 199.9f << 20.0f;
    QTest::newRow("50") << 50.0f << 10.0f;
    QTest::newRow("20") << 20.0f << 4.0f;
    QTest::newRow("10") << 10.0f << 2.0f;
    QTest::newRow("9.9") << 9.9f << 1.0f;
}

void TestRowGeometry::tickStepFollowsTheLastDepth()
{
    QFETCH(float, lastDepth);
    QFETCH(float, step);
    QCOMPARE(depthTickStep(lastDepth), step);
}

void TestRowGeometry::spacingCodes()
{
    // Codes 0 to 7 have their own spacing. Code 8 and the -1 below lie outside them and fall back
    // to the 20 of code 0.
    const int expected[] = {20, 50, 100, 150, 200, 250, 500, 1000, 20};
    for (int code = 0; code < 9; ++code)
        QCOMPARE(pointSpacingMm(code), expected[code]);
    QCOMPARE(pointSpacingMm(-1), 20);
}

void TestRowGeometry::rowsAndWaveHeight_data()
{
    QTest::addColumn<float>("ampLevel");
    QTest::addColumn<double>("waveHeight");
    // Level 5 is the neutral one. Level 7 gives three times its 160 pixels, level 9 five times,
    // and level 1 a fifth.
    QTest::newRow("natural") << 5.0f << 160.0;
    QTest::newRow("level 7") << 7.0f << 480.0;
    QTest::newRow("level 9") << 9.0f << 800.0;
    QTest::newRow("level 1") << 1.0f << 32.0;
}

void TestRowGeometry::rowsAndWaveHeight()
{
    QFETCH(float, ampLevel);
    QFETCH(double, waveHeight);

    QVector<int> depths;
    // This makes 100 points with 99 gaps, so on a plot 990 pixels high neighbours lie 10 pixels
    // apart.
    for (int depth = 0; depth <= 9900; depth += 100)
        depths.append(depth);
    const QRectF plot(40, 5, 500, 990);
    const RowGeometry geometry = layoutRows(pointsAt(depths), plot, 0.0f, 9.9f, 100, 1.0f, ampLevel);

    QVERIFY(nearPixels(geometry.rowPitch, 10.0));
    QVERIFY(nearPixels(geometry.waveHeight, waveHeight));
    QCOMPARE(geometry.rowRects.size(), 100);
    // The first band is cut at the plot top, the others meet edge to edge.
    QCOMPARE(geometry.rowRects.first().top(), 5.0);
    QVERIFY(nearPixels(geometry.rowRects.first().bottom(), 10.0));
    // The second point lies one pitch below the plot top, 5 + 10 = 15, in the middle of a band
    // from 10 to 20.
    QVERIFY(nearPixels(geometry.rowRects.at(1).center().y(), 15.0));
    QCOMPARE(geometry.rowRects.at(2).top(), geometry.rowRects.at(1).bottom());
    // The last point lies on the plot's bottom, 5 + 990 = 995, so its band is cut there.
    QCOMPARE(geometry.rowRects.last().bottom(), 995.0);
}

void TestRowGeometry::equalDepthsFillThePlot()
{
    const QRectF plot(40, 0, 500, 300);
    // Equal depths make a range of zero. No division by it may reach the result: both points get
    // the whole plot, and the wave height stays finite.
    const RowGeometry geometry = layoutRows(pointsAt({5000, 5000}), plot, 5.0f, 5.0f, 100, 1.0f, 5.0f);

    QCOMPARE(geometry.rowRects.size(), 2);
    QCOMPARE(geometry.rowRects.at(0), plot);
    QCOMPARE(geometry.rowRects.at(1), plot);
    QVERIFY(qIsFinite(geometry.waveHeight));
}

QTEST_APPLESS_MAIN(TestRowGeometry)
#include "tst_rowgeometry.moc"
