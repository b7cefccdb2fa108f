/*
 * Looks up a correction by angle and by face for both standards without building the tables first,
 * in a program of its own because a process has just one first lookup and an earlier init call
 * would hide a missing build.
 */
#include "strengthtables.h"

#include <QtTest>

// The corrections are right on the very first lookup of a process that never
// asked for the tables to be built.
class TestStrengthTablesFirstUse : public QObject
{
    Q_OBJECT

private slots:
    void correctionsReadyWithoutBuilding_data();
    void correctionsReadyWithoutBuilding();
};

void TestStrengthTablesFirstUse::correctionsReadyWithoutBuilding_data()
{
    QTest::addColumn<bool>("face");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("expected");

    QTest::newRow("angle, CECS02-2005, +90") << false << 0 << 0 << -6.0;
    QTest::newRow("angle, CECS02-2020, -90") << false << 1 << 8 << 4.0;
    QTest::newRow("face, CECS02-2005, bottom") << true << 0 << BottomFace << -3.0;
    QTest::newRow("face, CECS02-2020, top") << true << 1 << TopFace << 2.5;
}

void TestStrengthTablesFirstUse::correctionsReadyWithoutBuilding()
{
    QFETCH(bool, face);
    QFETCH(int, standard);
    QFETCH(int, index);
    QFETCH(double, expected);

    constexpr double Rm = 20.0;
    // QCOMPARE compares doubles with a relative tolerance, which works here because none of the
    // expected values is zero.
    QCOMPARE(face ? reboundFaceAmend(standard, Rm, index) : reboundAngleAmend(standard, Rm, index), expected);
}

QTEST_GUILESS_MAIN(TestStrengthTablesFirstUse)
#include "tst_strengthtablesfirstuse.moc"
