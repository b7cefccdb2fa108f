#ifndef DETECTDEPTHROWS_H
#define DETECTDEPTHROWS_H

#include <QtTest>

// The rows of a detected-depth edit, shared by the pile panel and the pile
// dialog: stored depth and point-spacing code, the typed text, the depth
// stored afterwards, the spacings moved, and whether the dialog reports the
// depth as edited. How far the points can follow is not theirs to say.
inline void addDetectDepthRows()
{
    QTest::addColumn<float>("storedDepth");
    QTest::addColumn<int>("spacingCode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("expectedDepth");
    QTest::addColumn<int>("stepCount");
    QTest::addColumn<bool>("depthEdited");

    constexpr int mm100 = 2;
    constexpr int mm200 = 4;
    QTest::newRow("up, cut to spacings") << 10.0f << mm100 << "10.26" << 10.2f << 2 << true;
    QTest::newRow("less than a spacing") << 10.0f << mm100 << "10.05" << 10.0f << 0 << true;
    QTest::newRow("down, cut toward zero") << 10.0f << mm100 << "9.73" << 9.8f << -2 << true;
    QTest::newRow("one spacing up in mm") << 10.0f << mm100 << "10.2" << 10.2f << 2 << true;
    QTest::newRow("one spacing down in mm") << 10.0f << mm100 << "9.8" << 9.8f << -2 << true;
    QTest::newRow("beyond twice the depth") << 10.0f << mm100 << "25" << 25.0f << 150 << true;
    QTest::newRow("below zero is refused") << 10.0f << mm100 << "-3" << 10.0f << 0 << false;
    QTest::newRow("typed zero") << 10.0f << mm100 << "0" << 0.0f << -100 << true;
    QTest::newRow("text is refused") << 10.0f << mm100 << "abc" << 10.0f << 0 << false;
    QTest::newRow("empty is refused") << 10.0f << mm100 << "" << 10.0f << 0 << false;
    QTest::newRow("comma is refused") << 10.0f << mm100 << "10,5" << 10.0f << 0 << false;
    QTest::newRow("from a zero depth") << 0.0f << mm100 << "5" << 5.0f << 50 << true;
    QTest::newRow("exactly on a spacing") << 10.0f << mm100 << "10.70" << 10.7f << 7 << true;
    QTest::newRow("back from a stored float") << 10.2f << mm100 << "10.00" << 10.0f << -2 << true;
    QTest::newRow("unchanged") << 10.0f << mm100 << "10.00" << 10.0f << 0 << false;
    QTest::newRow("200 mm, 21.3") << 20.0f << mm200 << "21.3" << 21.2f << 6 << true;
    QTest::newRow("200 mm, 45") << 20.0f << mm200 << "45" << 45.0f << 125 << true;
    QTest::newRow("200 mm, -5 is refused") << 20.0f << mm200 << "-5" << 20.0f << 0 << false;
    QTest::newRow("200 mm, 20.1") << 20.0f << mm200 << "20.1" << 20.0f << 0 << true;
}

#endif // DETECTDEPTHROWS_H
