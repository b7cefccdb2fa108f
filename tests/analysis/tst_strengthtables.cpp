/*
 * Checks the rebound corrections by angle and by face against a table of expected values. Each row
 * carries the function to call, so one test body serves both. The tables are built once in
 * initTestCase; after that corrections_data supplies the rows, and corrections does the lookup for
 * each row and compares the result. Besides plain table values the rows pin down rounding,
 * interpolation and what an Rm, index or standard outside the range gives.
 */
#include "strengthtables.h"

#include <QtTest>

#include <limits>

using Correction = double (*)(int, double, int);
// Lets a function pointer travel through QVariant, which addColumn and QFETCH need for the
// correction column.
Q_DECLARE_METATYPE(Correction)

class TestStrengthTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void corrections_data();
    void corrections();
};

void TestStrengthTables::initTestCase()
{
    initReboundAngleAmend();
    initReboundAngleAmendList();
    initReboundFaceAmend();
    initReboundFaceAmendList();
}

void TestStrengthTables::corrections_data()
{
    QTest::addColumn<Correction>("correction");
    QTest::addColumn<int>("standard");
    QTest::addColumn<double>("rm");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("expected");

    const auto angle = Correction(reboundAngleAmend);
    const auto face = Correction(reboundFaceAmend);
    const double nan = std::numeric_limits<double>::quiet_NaN();

    // CECS02-2005 angle rows lie on straight lines between the anchors at every fifth Rm.
    QTest::newRow("2005 anchor Rm 50 -90") << angle << 0 << 50.0 << 8 << 2.5;
    // The rows for Rm 20 and 30 at +90 expect -6.0 and -5.0, and 27 lies on that line: -6.0 + 7 *
    // 0.1 = -5.3.
    QTest::newRow("2005 Rm 27 +90") << angle << 0 << 27.0 << 0 << -5.3;
    // -4.0 + (float(-3.8) + 4.0) * 2 / 5: the float error of the anchor stays.
    QTest::newRow("2005 Rm 22 +45") << angle << 0 << 22.0 << 2 << -3.919999980926513672;
    // -4.0 + (float(-3.8) + 4.0) * 1 / 5; an exact -3.96 is about 1e-8 away and would fail the
    // 1e-12 limit.
    QTest::newRow("2005 Rm 41 +90") << angle << 0 << 41.0 << 0 << -3.959999990463256836;
    // Rm is rounded to a whole number before the interpolation: 34.5 becomes 35 and gives -4.5,
    // where the unrounded value would give -4.55.
    QTest::newRow("2005 Rm 34.5 rounds up") << angle << 0 << 34.5 << 0 << -4.5;
    QTest::newRow("2005 Rm 34.49 rounds down") << angle << 0 << 34.49 << 0 << -4.6;
    QTest::newRow("2005 Rm 12 reads Rm 20") << angle << 0 << 12.0 << 1 << -5.0;
    QTest::newRow("2005 Rm 63.7 reads Rm 50") << angle << 0 << 63.7 << 1 << -3.0;
    QTest::newRow("2005 Rm -0.5 reads Rm 20") << angle << 0 << -0.5 << 0 << -6.0;
    QTest::newRow("2005 no mean reads Rm 20") << angle << 0 << -100.0 << 8 << 4.0;
    // Ordered comparisons with NaN are false, so what a range check makes of it depends on how the
    // check is written; this row pins it to the low end.
    QTest::newRow("2005 Rm not a number reads Rm 20") << angle << 0 << nan << 0 << -6.0;
    QTest::newRow("2005 angle -1 reads +90") << angle << 0 << 30.0 << -1 << -5.0;
    QTest::newRow("2005 angle 12 reads -90") << angle << 0 << 30.0 << 12 << 3.5;
    QTest::newRow("2005 horizontal") << angle << 0 << 37.0 << HorizontalAngle << 0.0;

    // CECS02-2020 angle list: one row per Rm up to 39, one row per pair from 40 to 49.
    QTest::newRow("2020 Rm 39 -90") << angle << 1 << 39.0 << 8 << 3.1;
    QTest::newRow("2020 Rm 40 -90") << angle << 1 << 40.0 << 8 << 3.0;
    QTest::newRow("2020 Rm 41 shares row 40") << angle << 1 << 41.0 << 0 << -4.0;
    QTest::newRow("2020 Rm 43") << angle << 1 << 43.0 << 0 << -3.9;
    QTest::newRow("2020 Rm 48.6 reads 49") << angle << 1 << 48.6 << 0 << -3.6;
    QTest::newRow("2020 Rm 50") << angle << 1 << 50.0 << 0 << -3.5;
    QTest::newRow("2020 Rm 31 +60") << angle << 1 << 31.0 << 1 << -4.0;
    QTest::newRow("2020 Rm 80 reads Rm 50") << angle << 1 << 80.0 << 7 << 2.0;
    QTest::newRow("2020 horizontal") << angle << 1 << 37.0 << HorizontalAngle << 0.0;
    // Standards 2 and -1 must give what standard 1 gives; the 2005 line would give about -3.96 at
    // Rm 41.
    QTest::newRow("standard 2 reads 2020") << angle << 2 << 41.0 << 0 << -4.0;
    QTest::newRow("standard -1 reads 2020") << angle << -1 << 43.0 << 0 << -3.9;

    QTest::newRow("2005 face Rm 22 top") << face << 0 << 22.0 << TopFace << 2.3;
    QTest::newRow("2005 face Rm 48 bottom") << face << 0 << 48.0 << BottomFace << -0.2;
    QTest::newRow("2005 face Rm 20 bottom") << face << 0 << 20.0 << BottomFace << -3.0;
    QTest::newRow("2005 face side") << face << 0 << 26.0 << SideFace << 0.0;
    QTest::newRow("2005 face 5 reads side") << face << 0 << 30.0 << 5 << 0.0;
    QTest::newRow("2005 face -3 reads top") << face << 0 << 30.0 << -3 << 1.5;
    QTest::newRow("2020 face Rm 44 top") << face << 1 << 44.0 << TopFace << 0.1;
    QTest::newRow("2020 face Rm 47 top") << face << 1 << 47.0 << TopFace << 0.0;
    QTest::newRow("2020 face Rm 33 bottom") << face << 1 << 33.0 << BottomFace << -1.7;
    QTest::newRow("2020 face Rm 50 bottom") << face << 1 << 50.0 << BottomFace << 0.0;
    // Below the table the lowest row counts, so 10 expects the value for Rm 20.
    QTest::newRow("2020 face Rm 10 top") << face << 1 << 10.0 << TopFace << 2.5;
    QTest::newRow("2020 face side") << face << 1 << 33.0 << SideFace << 0.0;
}

void TestStrengthTables::corrections()
{
    QFETCH(Correction, correction);
    QFETCH(int, standard);
    QFETCH(double, rm);
    QFETCH(int, index);
    QFETCH(double, expected);

    // Close enough to tell the float error of the anchors from exact decimals.
    QVERIFY2(qAbs(correction(standard, rm, index) - expected) < 1e-12,
             qPrintable(QString::number(correction(standard, rm, index), 'g', 17)));
}

QTEST_APPLESS_MAIN(TestStrengthTables)

#include "tst_strengthtables.moc"
