/*
 * Checks the critical-value statistics against worked numbers: the lambda lookup, the rules chosen
 * by standard and quantity, the criteria of a window of values, and two descending sorts. Most
 * tests are table-driven, with a _data slot supplying rows that the slot of the same name fetches
 * and checks. The rule tests also cover side effects, since calcCriticalValue() sorts the caller's
 * array in place and fills only part of the stats structure. Expected figures are mostly literals,
 * so a changed constant in a rule shows up as a failing row.
 */
#include "criticalvalue.h"
#include "tmuformat.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// Relative tolerance: the rules compute in extended precision and store floats.
bool near(double actual, double expected)
{
    // The floor of 1.0 makes the tolerance absolute for small numbers, so an expected 0 can be
    // tested. For 4200 the allowed gap is 0.042. A NaN result fails, because its comparison is
    // false.
    return std::abs(actual - expected) <= 1e-5 * qMax(1.0, std::abs(expected));
}

QVector<float> repeated(float value, int count)
{
    return QVector<float>(count, value);
}

} // namespace

// Qt Test runs the private slots as tests and pairs them with their _data slots by name, so a
// renamed test needs its data slot renamed too.
class TestCriticalValue : public QObject
{
    Q_OBJECT

private slots:
    void lambdaLookup_data();
    void lambdaLookup();
    void rules_data();
    void rules();
    void noValuesWriteNothing();
    void equalValuesGiveNoNegativeVariance();
    void sortedAsTheStableComparisonSort_data();
    void sortedAsTheStableComparisonSort();
    void windowCriteria_data();
    void windowCriteria();
    void truncatingQuickSort_data();
    void truncatingQuickSort();
};

void TestCriticalValue::lambdaLookup_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("table");
    QTest::addColumn<double>("lambda");
    // An empty set still gets the smallest lambda instead of 0.
    QTest::newRow("no values") << 0 << 0 << 1.64;
    QTest::newRow("20") << 20 << 0 << 1.64;
    // The pairs around a step pin where it lies: 21 values still use the entry for 20, and 22 move
    // on to 1.69. Rows 280 and 300 show the value staying at 2.69.
    QTest::newRow("21") << 21 << 0 << 1.64;
    QTest::newRow("22") << 22 << 0 << 1.69;
    QTest::newRow("100") << 100 << 0 << 2.33;
    QTest::newRow("125") << 125 << 0 << 2.41;
    QTest::newRow("151") << 151 << 0 << 2.47;
    QTest::newRow("200") << 200 << 0 << 2.58;
    QTest::newRow("280") << 280 << 0 << 2.69;
    QTest::newRow("300") << 300 << 0 << 2.69;
    QTest::newRow("table 1, 20") << 20 << 1 << 1.65;
    QTest::newRow("table 1, 125") << 125 << 1 << 2.41;
    QTest::newRow("table 1, 126") << 126 << 1 << 2.43;
    QTest::newRow("table 1, 170") << 170 << 1 << 2.50;
    QTest::newRow("table 2") << 170 << 2 << 1.05;
}

void TestCriticalValue::lambdaLookup()
{
    QFETCH(int, count);
    QFETCH(int, table);
    QFETCH(double, lambda);
    // QCOMPARE on doubles allows only a relative gap of about 1e-12, so a lambda rounded through
    // float would fail here.
    QCOMPARE(lookupLambda(count, table), lambda);
}

void TestCriticalValue::rules_data()
{
    QTest::addColumn<QVector<float>>("values");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("critical");
    QTest::addColumn<double>("sd");
    QTest::addColumn<double>("cvPercent");

    // The first three sets have the same size but different spread. Their coefficients of
    // variation, about 3.76 %, 0.39 % and 19.8 %, fall between, below and above the clamps of 1.5
    // % and 4.5 % that the two-sided rows exercise.
    const QVector<float> spread{4200, 4000, 4400, 4100, 4300};
    const QVector<float> close{4000, 4010, 4020, 4030, 4040};
    const QVector<float> wide{3000, 3500, 4000, 4500, 5000};
    const QVector<float> oneLow{4400, 3000, 4400, 4400, 4400};
    const QVector<float> twoLow = repeated(4000, 10) + QVector<float>{100, 100};
    const QVector<float> farLow{4000, 4100, 100, 4200, 4300, 4400};

    // The deviation divides by n - 1: 100000 / 4 = 25000, root 158.11388. The critical value is
    // 4200 - 2 * 158.11388 = 3883.7722.
    QTest::newRow("two sigma") << spread << 1 << int(QuantitySpeed) << 4200.0 << 3883.7722 << 158.11388 << 3.7646163;
    // The quantity can outrank the standard: time under standard 0 gives the two-sigma result,
    // while speed under the same standard takes the two-sided rule.
    QTest::newRow("two sigma for time under a two-sided standard")
        << spread << 0 << int(QuantityTime) << 4200.0 << 3883.7722 << 158.11388 << 3.7646163;
    QTest::newRow("two sigma, one value") << QVector<float>{4321} << 2 << int(QuantitySpeed) << 4321.0 << 4321.0 << 0.0 << 0.0;
    // The two-sided bound is mean - lambda * sd - 0.105 * mean, here 4200 - 1.64 * 158.11388 - 441
    // = 3499.6932.
    QTest::newRow("two-sided, Cv between the clamps")
        << spread << 0 << int(QuantitySpeed) << 4200.0 << 3499.6932 << 158.11388 << 3.7646163;
    // The clamp replaces the coefficient by 0.015 in the bound only: 4020 * (1 - 1.64 * 0.015 -
    // 0.105) = 3499.008. The reported sd and cv keep their measured values.
    QTest::newRow("two-sided, Cv below the clamp")
        << close << 12 << int(QuantitySpeed) << 4020.0 << 3499.008 << 15.811388 << 0.39331812;
    QTest::newRow("two-sided without clamps, Cv below 0.015")
        << close << 6 << int(QuantitySpeed) << 4020.0 << 3571.9693 << 15.811388 << 0.39331812;
    // The upper clamp of 0.045 gives 4000 * (1 - 1.64 * 0.045 - 0.105) = 3284.8.
    QTest::newRow("two-sided, Cv above the clamp")
        << wide << 14 << int(QuantitySpeed) << 4000.0 << 3284.8 << 790.56942 << 19.764235;
    QTest::newRow("two-sided table 1 uses its lambda")
        << spread << 8 << int(QuantitySpeed) << 4200.0 << 4200.0 - 1.65 * 158.11388 - 441.0 << 158.11388 << 3.7646163;
    // The lowest value falls below the bound and the next one does not: the
    // results are those of the pass that still held it.
    QTest::newRow("two-sided drop keeps the pass's results")
        << oneLow << 0 << int(QuantitySpeed) << 4120.0 << 3383.344 << 626.09903 << 15.196578;
    // The expected mean is that of eleven values, 40100 / 11 = 3645.4545: one of the two 100s has
    // been dropped and the other is still counted.
    QTest::newRow("two-sided, two passes")
        << twoLow << 6 << int(QuantitySpeed) << 3645.4545 << 1334.2153 << 1175.8942 << 32.256451;
    // The deviation is 0, yet the lower clamp still pulls the bound down: 4000 * (1 - 0.0246 -
    // 0.105) = 3481.6.
    QTest::newRow("two-sided, one value") << QVector<float>{4000} << 0 << int(QuantitySpeed) << 4000.0 << 3481.6 << 0.0 << 0.0;
    // Without the 100 the remaining five values match the spread set, and the bound is 4200 - 1.64
    // * 158.11388, with no 0.105 term.
    QTest::newRow("one-sided drops to the final window")
        << farLow << 5 << int(QuantitySpeed) << 4200.0 << 3940.6932 << 158.11388 << 3.7646163;
    QTest::newRow("one-sided, one value") << QVector<float>{4000} << 5 << int(QuantitySpeed) << 4000.0 << 4000.0 << 0.0 << 0.0;
    // Here the 100 is counted again, so the mean is 21100 / 6 = 3516.6667, and lambda is 1.65. The
    // rows of the re-add rule expect cv to be 0 even where the deviation is not.
    QTest::newRow("one-sided with re-add puts the last drop back")
        << farLow << 3 << int(QuantitySpeed) << 3516.6667 << 745.02681 << 1679.7817 << 0.0;
    QTest::newRow("one-sided with re-add, nothing dropped")
        << spread << 4 << int(QuantitySpeed) << 4200.0 << 3939.1121 << 158.11388 << 0.0;
    QTest::newRow("one-sided with re-add, one value")
        << QVector<float>{4000} << 4 << int(QuantitySpeed) << 4000.0 << 4000.0 << 0.0 << 0.0;
    QTest::newRow("no rule") << spread << 17 << int(QuantitySpeed) << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("no rule for amplitude either") << spread << 15 << int(QuantityAmplitude) << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("standard out of range") << spread << -1 << int(QuantityTime) << 0.0 << 0.0 << 0.0 << 0.0;
    // A zero mean must give cv 0 instead of a division by zero, while the bound is still -2 *
    // 1.4142136.
    QTest::newRow("mean of zero") << QVector<float>{1, -1} << 1 << int(QuantityPsd) << 0.0 << -2.8284271 << 1.4142136 << 0.0;
}

void TestCriticalValue::rules()
{
    QFETCH(QVector<float>, values);
    QFETCH(int, standard);
    QFETCH(int, quantity);
    QFETCH(double, mean);
    QFETCH(double, critical);
    QFETCH(double, sd);
    QFETCH(double, cvPercent);

    QuantityStats stats;
    // Marker values in the fields the calculation must leave alone; the last three checks would
    // expose a write to them.
    stats.reserved = 0xABCD;
    stats.min = 1.0f;
    stats.max = 2.0f;
    const float returned = calcCriticalValue(values.data(), values.size(), &stats, standard, quantity);

    // The order is checked for every row, so the array must end up descending even where no rule
    // applies.
    QVERIFY(std::is_sorted(values.cbegin(), values.cend(), std::greater<float>()));
    QCOMPARE(returned, stats.critical);
    QVERIFY2(near(stats.mean, mean), qPrintable(QString::number(stats.mean)));
    QVERIFY2(near(stats.critical, critical), qPrintable(QString::number(stats.critical)));
    QVERIFY2(near(stats.sd, sd), qPrintable(QString::number(stats.sd)));
    QVERIFY2(near(stats.cv, cvPercent), qPrintable(QString::number(stats.cv)));
    QCOMPARE(stats.reserved, 0xABCDu);
    QCOMPARE(stats.min, 1.0f);
    QCOMPARE(stats.max, 2.0f);
}

// Zero count and null data both return 0 and must leave the stats as they were, so a caller keeps
// its earlier results.
void TestCriticalValue::noValuesWriteNothing()
{
    QuantityStats stats;
    stats.mean = 5.0f;
    stats.critical = 4.0f;
    float value = 3.0f;
    QCOMPARE(calcCriticalValue(&value, 0, &stats, 0, QuantitySpeed), 0.0f);
    QCOMPARE(calcCriticalValue(nullptr, 3, &stats, 0, QuantitySpeed), 0.0f);
    QCOMPARE(stats.mean, 5.0f);
    QCOMPARE(stats.critical, 4.0f);
}

// Summed squares of nearly equal values lose to the squared mean by a hair;
// the deviation must come out as 0, not as the root of a negative number.
void TestCriticalValue::equalValuesGiveNoNegativeVariance()
{
    const float base = 1492.64905f;
    QVector<float> values = repeated(base, 236);
    // Raises one value by the smallest step a float allows here, about 0.00012. The true deviation
    // is then near 0.000008, well inside the limit of 0.001 checked below.
    values[0] = std::nextafter(base, 2000.0f);
    QuantityStats stats;
    calcCriticalValue(values.data(), values.size(), &stats, 3, QuantitySpeed);
    QVERIFY(std::isfinite(stats.sd) && stats.sd >= 0.0f && stats.sd < 1e-3f);
    QVERIFY(std::isfinite(stats.critical) && std::abs(stats.critical - base) < 1e-3f);
}

// The values end in the order that std::stable_sort with std::greater gives
// them, bit for bit: the two zeros compare equal and keep their order.
void TestCriticalValue::sortedAsTheStableComparisonSort_data()
{
    QTest::addColumn<QVector<float>>("values");
    const float infinity = std::numeric_limits<float>::infinity();
    QTest::newRow("both zeros among equal values")
        << QVector<float>{0.0f, -0.0f, 3.5f, -0.0f, 0.0f, 3.5f, 0.0f, -0.0f, -1.0f};
    QTest::newRow("signs, infinities, tiny values")
        << QVector<float>{-2.0f, infinity, 1e-45f, -1e-45f, -infinity, 2.0f, -0.5f, 1e38f, -1e38f, 0.5f};
    QVector<float> speeds;
    // The term (i * 7919) % 900 runs through 900 different remainders before repeating, so 2000
    // entries are sure to contain duplicates. Every 97th entry is negative, starting with the
    // first.
    for (int i = 0; i < 2000; ++i)
        speeds << float(3600 + (i * 7919) % 900) / 1000.0f * (i % 97 == 0 ? -1.0f : 1.0f);
    // The negative zero stands before the positive one, and a stable sort must leave them that way
    // round.
    speeds[10] = -0.0f;
    speeds[20] = 0.0f;
    QTest::newRow("a section of speeds with repeats and zeros") << speeds;
    QTest::newRow("NaN among the values") << QVector<float>{1.0f, std::nanf(""), 2.0f, 1.0f};
}

void TestCriticalValue::sortedAsTheStableComparisonSort()
{
    QFETCH(QVector<float>, values);
    QVector<float> expected = values;
    std::stable_sort(expected.begin(), expected.end(), std::greater<float>());
    QuantityStats stats;
    calcCriticalValue(values.data(), values.size(), &stats, 3, QuantitySpeed);
    // Compares raw bytes because a float comparison treats 0.0 and -0.0 as equal and would miss a
    // swap of the two.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(values.constData()), int(values.size() * sizeof(float))),
             QByteArray(reinterpret_cast<const char *>(expected.constData()), int(expected.size() * sizeof(float))));
}

void TestCriticalValue::windowCriteria_data()
{
    QTest::addColumn<QVector<float>>("values");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("table");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("sd");
    QTest::addColumn<double>("lambda");

    // Squared deviations from 4200: 40000 + 10000 + 0 + 10000 + 40000.
    const QVector<float> speeds{4400, 4300, 4200, 4100, 4000};
    // Both window ends are included. Table 0 gives 100000 / 5 = 20000 under the root, and the
    // other tables 100000 / 4 = 25000.
    QTest::newRow("table 0 divides by the count") << speeds << 0 << 4 << 0 << 4200.0 << std::sqrt(20000.0) << 1.64;
    QTest::newRow("table 1 divides by one less") << speeds << 0 << 4 << 1 << 4200.0 << std::sqrt(25000.0) << 1.65;
    QTest::newRow("table 2") << speeds << 0 << 4 << 2 << 4200.0 << std::sqrt(25000.0) << 1.05;
    QTest::newRow("inner window") << speeds << 1 << 3 << 0 << 4200.0 << std::sqrt(20000.0 / 3) << 1.64;
    // With one value the n - 1 divisor would be 0, so the deviation is expected to be 0, not NaN.
    QTest::newRow("one value, table 1") << speeds << 2 << 2 << 1 << 4200.0 << 0.0 << 1.65;
    // mean - lambda sd = -364, made positive.
    QTest::newRow("lower bound made positive") << QVector<float>{-100, -300} << 0 << 1 << 0 << -200.0 << 100.0 << 1.64;
    // A window that does not fit the values yields zeros throughout, including lambda, instead of
    // a partial result.
    QTest::newRow("last before first") << speeds << 3 << 2 << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("last beyond the values") << speeds << 0 << 5 << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative first") << speeds << -1 << 2 << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("no values") << QVector<float>{} << 0 << 0 << 0 << 0.0 << 0.0 << 0.0;
}

void TestCriticalValue::windowCriteria()
{
    QFETCH(QVector<float>, values);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, table);
    QFETCH(double, mean);
    QFETCH(double, sd);
    QFETCH(double, lambda);
    const WindowCriteria result = calcWindowCriteria(values.constData(), values.size(), first, last, table);
    QVERIFY2(near(result.mean, mean), qPrintable(QString::number(result.mean)));
    QVERIFY2(near(result.sd, sd), qPrintable(QString::number(result.sd)));
    // The bounds are derived from the row's own mean, sd and lambda. Only the lower one is made
    // positive: for -200, 100 and 1.64 the lower bound is 364 and the upper stays at -36.
    QVERIFY2(near(result.lower, std::abs(mean - lambda * sd)), qPrintable(QString::number(result.lower)));
    QVERIFY2(near(result.upper, mean + lambda * sd), qPrintable(QString::number(result.upper)));
    // The sign of the mean carries over, so that same row expects a cv of -0.5.
    QVERIFY2(near(result.cv, mean != 0.0 ? sd / mean : 0.0), qPrintable(QString::number(result.cv)));
}

// The sort is descending and cuts the fraction off values it moves or uses as pivot, so the output
// can mix whole and fractional numbers: 5.5 becomes 5 while 0.5 stays.
void TestCriticalValue::truncatingQuickSort_data()
{
    QTest::addColumn<QVector<float>>("values");
    QTest::addColumn<QVector<float>>("expected");
    QTest::newRow("whole numbers") << QVector<float>{3, 9, 1, 9, 4} << QVector<float>{9, 9, 4, 3, 1};
    QTest::newRow("pivot truncated, unmoved value kept") << QVector<float>{5.5f, 0.5f} << QVector<float>{5, 0.5f};
    QTest::newRow("moved value truncated") << QVector<float>{0.5f, 2.5f} << QVector<float>{2, 0};
    // Truncation goes toward zero: -1.5 becomes -1, where rounding down would give -2.
    QTest::newRow("toward zero") << QVector<float>{-1.5f, 3.75f} << QVector<float>{3, -1};
    QTest::newRow("one value kept") << QVector<float>{2.5f} << QVector<float>{2.5f};
    QTest::newRow("no values") << QVector<float>{} << QVector<float>{};
}

void TestCriticalValue::truncatingQuickSort()
{
    QFETCH(QVector<float>, values);
    QFETCH(QVector<float>, expected);
    quickSortTruncating(values.data(), values.size());
    QCOMPARE(values, expected);
    // Nothing is compared after this call; it passes by returning from a null array with a
    // non-zero count.
    quickSortTruncating(nullptr, 4);
}

// Runs the tests without an application object, so a test added here cannot rely on an event loop.
// The moc include below is needed because the Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(TestCriticalValue)

#include "tst_criticalvalue.moc"
