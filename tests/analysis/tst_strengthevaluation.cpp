/*
 * Checks the strength evaluation of a concrete member with Qt Test, from single formulas up to the
 * whole calculation over a list of regions. Most checks are table-driven: a slot ending in _data
 * fills rows, and Qt Test runs the slot of the same name once per row, where QFETCH reads the
 * columns back by name and type. The table set-up in initTestCase runs before the other slots. The
 * later tests build a header and regions, by hand or with the generator, pass them to
 * evaluateStrengthRegions, and read the results back from the same objects it changed.
 */
#include "fileheader.h"
#include "strengthevaluation.h"
#include "strengthnames.h"
#include "strengthtables.h"
#include "tmugenerator.h"
#include "waveanalyzeinfo.h"

#include <QtTest>

#include <cmath>
#include <limits>

using IndexName = QString (*)(int);
using IndexNumber = int (*)(int);
// Test columns travel through QVariant, which needs a registered type. The aliases above give the
// function pointer types a plain name that the macro can take.
Q_DECLARE_METATYPE(IndexName)
Q_DECLARE_METATYPE(IndexNumber)

namespace {

// Serves both as bad input in the tables and as a start value for outputs: a result that was never
// written stays NaN, and closeTo then fails.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// The tolerance is relative above 1 and absolute below it: an expected 40 allows a difference of
// 0.0004, an expected 0 still allows 0.00001. A NaN on either side compares false, so it never
// passes as close.
bool closeTo(double actual, double expected)
{
    return std::fabs(actual - expected) <= 1e-5 * qMax(1.0, std::fabs(expected));
}

bool closeTo(const QVector<float> &actual, const QVector<float> &expected)
{
    // The sizes must match before the loop, since it indexes both vectors by the length of the
    // first. Two empty vectors count as equal.
    if (actual.size() != expected.size())
        return false;
    for (int i = 0; i < actual.size(); ++i) {
        if (!closeTo(actual.at(i), expected.at(i)))
            return false;
    }
    return true;
}

// Taking the array by reference keeps its length in the type, so std::begin and std::end work and
// an array of another size does not compile.
QVector<int> asVector(const qint32 (&entries)[DroppedReadingSlots])
{
    return QVector<int>(std::begin(entries), std::end(entries));
}

QVector<float> repeated(float value, int count)
{
    // The parentheses matter: they select the constructor taking a size and a value, while braces
    // would select the one taking a list of elements.
    return QVector<float>(count, value);
}

// count values first, first + 1, ...
QVector<float> series(float first, int count)
{
    QVector<float> values;
    // series(30, 4) gives 30, 31, 32, 33. Each value is computed from first, so rounding does not
    // build up along the vector.
    for (int i = 0; i < count; ++i)
        values.append(first + float(i));
    return values;
}

// Looks only for NaN and infinity. The -100 that marks a missing result is finite and passes,
// which is why generatedFile also requires speed and strength to be above 0.
bool isFiniteRegion(const WaveAnalyzeInfo &region)
{
    for (float value : {region.speed(), region.speedAmended(), region.reboundAvg(), region.reboundAmended(),
                        region.strength(), region.strengthAmended()}) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

} // namespace

// Qt Test finds the tests through the meta-object, so a test has to be a private slot, and a table
// must carry its test's name plus _data. A misspelt suffix would make the table run as a test of
// its own.
class TestStrengthEvaluation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reboundAverage_data();
    void reboundAverage();
    void siteCoeff_data();
    void siteCoeff();
    void regionSpeed_data();
    void regionSpeed();
    void regionSpeedWithoutPoints();
    void strengthCoeffs_data();
    void strengthCoeffs();
    void strengthStats_data();
    void strengthStats();
    void strengthStatsWithoutRegions();
    void names_data();
    void names();
    void numbers_data();
    void numbers();
    void regionPipeline();
    void generatedFile_data();
    void generatedFile();
};

// Qt Test calls this slot once, before the first test. The correction tables are set up here
// because regionPipeline expects exact angle and face corrections.
void TestStrengthEvaluation::initTestCase()
{
    initReboundAngleAmend();
    initReboundAngleAmendList();
    initReboundFaceAmend();
    initReboundFaceAmendList();
}

// The low and high columns hold positions in the readings array, in ascending order of reading,
// with -1 in unused slots. Standard 0 leaves out three readings at each end, standards 1 and 2 one
// at each end, and a mean of -100 stands for no result.
void TestStrengthEvaluation::reboundAverage_data()
{
    QTest::addColumn<QVector<float>>("readings");
    QTest::addColumn<QVector<int>>("valid");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("standard");
    QTest::addColumn<float>("rm");
    QTest::addColumn<QVector<int>>("low");
    QTest::addColumn<QVector<int>>("high");

    const QVector<int> none = {-1, -1, -1, -1, -1, -1};
    const QVector<int> allValid(16, 1);

    // 30, 31 and 32 go at the low end, 43, 44 and 45 at the high end. The ten left, 33 to 42,
    // average 37.5. The high list reads 4, 2, 0 because 43 is at index 4 and 45 at index 0.
    QTest::newRow("2005 sixteen valid")
        << QVector<float>{45, 30, 44, 31, 43, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42} << allValid << 16 << 0
        << 37.5f << QVector<int>{1, 3, 5, -1, -1, -1} << QVector<int>{4, 2, 0, -1, -1, -1};
    // The third-highest reading equals the one below it: the indices reported
    // are those of the three readings left out of the mean.
    QTest::newRow("2005 tie below the third-highest")
        << QVector<float>{30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 43, 45, 43, 44} << allValid << 16 << 0
        << 37.6f << QVector<int>{0, 1, 2, -1, -1, -1} << QVector<int>{14, 15, 13, -1, -1, -1};
    // Seven is the smallest count from which three can go at both ends: of 30 to 36 only 33
    // remains.
    QTest::newRow("2005 seven valid") << series(30, 16) << QVector<int>{1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}
                                      << 16 << 0 << 33.0f << QVector<int>{0, 1, 2, -1, -1, -1}
                                      << QVector<int>{4, 5, 6, -1, -1, -1};
    // Dropping six of six would leave nothing to average, so all of 30 to 35 count, giving 32.5,
    // and no index is reported.
    QTest::newRow("2005 six valid") << series(30, 16) << QVector<int>{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
                                    << 16 << 0 << 32.5f << none << none;

    // Readings past the count take no part, however valid they are.
    const QVector<float> tenWithTie = {36, 30, 38, 40, 30, 39, 41, 37, 35, 44, 99, 99, 99, 99, 99, 99};
    // The first ten readings sum to 370. Without one 30 and the 44 the other eight sum to 296,
    // which gives 37. Of the two equal lowest readings, the one with the smaller index, 1, is
    // reported, and the other stays in the mean.
    QTest::newRow("2020 ten valid, equal lowest") << tenWithTie << allValid << 10 << 1 << 37.0f
                                                  << QVector<int>{1, -1, -1, -1, -1, -1}
                                                  << QVector<int>{9, -1, -1, -1, -1, -1};
    QTest::newRow("standard 2 drops as 2020") << tenWithTie << allValid << 10 << 2 << 37.0f
                                              << QVector<int>{1, -1, -1, -1, -1, -1}
                                              << QVector<int>{9, -1, -1, -1, -1, -1};
    // The reported indices count the invalid readings too: 30 is at index 2 of the array although
    // it is the second valid reading.
    QTest::newRow("2020 three valid") << QVector<float>{50, 0, 30, 0, 40} << QVector<int>{1, 0, 1, 0, 1} << 5 << 1
                                      << 40.0f << QVector<int>{2, -1, -1, -1, -1, -1}
                                      << QVector<int>{0, -1, -1, -1, -1, -1};
    // Two valid readings are too few to drop from, so 33 and 37 are averaged to 35.
    QTest::newRow("2020 two valid") << series(30, 10) << QVector<int>{0, 0, 0, 1, 0, 0, 0, 1, 0, 0} << 10 << 1
                                    << 35.0f << none << none;
    QTest::newRow("no valid reading") << series(30, 16) << QVector<int>(16, 0) << 16 << 0 << -100.0f << none << none;
    // The flag is compared with 1, not tested for being non-zero: 2 and -1 exclude their readings,
    // leaving 33 alone.
    QTest::newRow("only flag 1 is valid") << QVector<float>{20, 33, 50} << QVector<int>{2, 1, -1} << 3 << 0 << 33.0f
                                          << none << none;
    // The NaN is left out despite its flag of 1. The nine others lose 30 and 38, and 31 to 37
    // average 34. Letting the NaN in would upset the sorting and turn the mean into NaN.
    QTest::newRow("reading not a number is not valid")
        << QVector<float>{NaN, 30, 31, 32, 33, 34, 35, 36, 37, 38} << QVector<int>(10, 1) << 10 << 1 << 34.0f
        << QVector<int>{1, -1, -1, -1, -1, -1} << QVector<int>{9, -1, -1, -1, -1, -1};
    // A negative count behaves like having no valid reading rather than being used as an array
    // length.
    QTest::newRow("negative count") << series(30, 16) << allValid << -4 << 0 << -100.0f << none << none;
}

void TestStrengthEvaluation::reboundAverage()
{
    QFETCH(QVector<float>, readings);
    QFETCH(QVector<int>, valid);
    QFETCH(int, count);
    QFETCH(int, standard);
    QFETCH(float, rm);
    QFETCH(QVector<int>, low);
    QFETCH(QVector<int>, high);

    // 7 appears in none of the expected lists, so a slot the function fails to write shows up as a
    // mismatch. That checks that unused slots are really set to -1.
    qint32 lowDropped[DroppedReadingSlots] = {7, 7, 7, 7, 7, 7};
    qint32 highDropped[DroppedReadingSlots] = {7, 7, 7, 7, 7, 7};
    // QCOMPARE on floats allows a small relative difference, so means such as 37.6 need not match
    // to the last bit.
    QCOMPARE(calcReboundAverage(readings.constData(), count, valid.constData(), lowDropped, highDropped, standard), rm);
    QCOMPARE(asVector(lowDropped), low);
    QCOMPARE(asVector(highDropped), high);
}

// The factor depends on method and face together: the top face gives 1.034 for opposite, 1.05 for
// planar and 1.0 for corner tests.
void TestStrengthEvaluation::siteCoeff_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("face");
    QTest::addColumn<float>("coeff");

    QTest::newRow("opposite, top") << OppositeMethod << TopFace << 1.034f;
    QTest::newRow("opposite, side") << OppositeMethod << SideFace << 1.0f;
    QTest::newRow("planar, top") << PlanarMethod << TopFace << 1.05f;
    QTest::newRow("planar, bottom") << PlanarMethod << BottomFace << 0.95f;
    QTest::newRow("planar, side") << PlanarMethod << SideFace << 1.0f;
    QTest::newRow("corner, top") << CornerMethod << TopFace << 1.0f;
    // Values outside the known range do not fail. They end at 0.95, the same factor as planar on
    // the bottom.
    QTest::newRow("unknown method and face") << 7 << 9 << 0.95f;
}

void TestStrengthEvaluation::siteCoeff()
{
    QFETCH(int, method);
    QFETCH(int, face);
    QFETCH(float, coeff);

    QCOMPARE(getSiteCoeff(method, face), coeff);
}

// The speed of a point is distance over time, so 450 over 100 gives 4.5. The amended speed
// multiplies the mean by the site factor, and for the planar method by lambda as well. Points
// without a positive distance and time do not count.
void TestStrengthEvaluation::regionSpeed_data()
{
    QTest::addColumn<QVector<float>>("distances");
    QTest::addColumn<QVector<float>>("times");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("face");
    QTest::addColumn<float>("lambda");
    QTest::addColumn<float>("speed");
    QTest::addColumn<float>("amended");

    QTest::newRow("one point") << QVector<float>{450, 0, 0} << QVector<float>{100, 0, 0} << OppositeMethod
                               << SideFace << 1.0f << 4.5f << 4.5f;
    QTest::newRow("two points of 4.5 km/s") << QVector<float>{450, 450, 0} << QVector<float>{100, 100, 0}
                                            << OppositeMethod << SideFace << 1.0f << 4.5f << 4.5f;
    // The points give 4.0, 4.5 and 5.0, a mean of 4.5. The factor for opposite tests on the top
    // face then gives 4.5 * 1.034 = 4.653.
    QTest::newRow("three points, opposite on top") << QVector<float>{400, 450, 500} << QVector<float>{100, 100, 100}
                                                   << OppositeMethod << TopFace << 1.0f << 4.5f << 4.653f;
    // Both factors apply here: 4.5 * 0.95 * 1.03 = 4.40325.
    QTest::newRow("planar on the bottom") << QVector<float>{450} << QVector<float>{100} << PlanarMethod << BottomFace
                                          << 1.03f << 4.5f << 4.40325f;
    QTest::newRow("planar on the side") << QVector<float>{450} << QVector<float>{100} << PlanarMethod << SideFace
                                        << 1.03f << 4.5f << 4.635f;
    QTest::newRow("planar on top") << QVector<float>{450} << QVector<float>{100} << PlanarMethod << TopFace << 1.0f
                                   << 4.5f << 4.725f;
    // Lambda is 1.03 but the result stays at 4.5, which shows that the corner method ignores it.
    QTest::newRow("corner on top") << QVector<float>{450} << QVector<float>{100} << CornerMethod << TopFace << 1.03f
                                   << 4.5f << 4.5f;
    // An unknown method takes the 0.95 site factor but not lambda: 4.5 * 0.95 = 4.275.
    QTest::newRow("unknown method on the bottom") << QVector<float>{450} << QVector<float>{100} << 5 << BottomFace
                                                  << 1.03f << 4.5f << 4.275f;
    // The -100 marks a time that was never picked. Were the point counted, its speed of -4.5 would
    // cancel the first one.
    QTest::newRow("time not picked") << QVector<float>{450, 450, 0} << QVector<float>{100, -100, 0}
                                     << OppositeMethod << SideFace << 1.0f << 4.5f << 4.5f;
    QTest::newRow("distance not set") << QVector<float>{-100, 450, 0} << QVector<float>{100, 100, 0}
                                      << OppositeMethod << SideFace << 1.0f << 4.5f << 4.5f;
    // A distance without a matching time is ignored, so the shorter vector sets how many points
    // are read.
    QTest::newRow("more distances than times") << QVector<float>{450, 900, 900} << QVector<float>{100}
                                               << OppositeMethod << SideFace << 1.0f << 4.5f << 4.5f;
    QTest::newRow("no measured point") << QVector<float>{0, 0, 0} << QVector<float>{0, 0, 0} << OppositeMethod
                                       << SideFace << 1.0f << -100.0f << -100.0f;
    // A bad lambda spoils only the amended speed, which becomes -100 instead of NaN. The plain
    // mean is still reported.
    QTest::newRow("lambda not a number") << QVector<float>{450} << QVector<float>{100} << PlanarMethod << TopFace
                                         << NaN << 4.5f << -100.0f;
}

void TestStrengthEvaluation::regionSpeed()
{
    QFETCH(QVector<float>, distances);
    QFETCH(QVector<float>, times);
    QFETCH(int, method);
    QFETCH(int, face);
    QFETCH(float, lambda);
    QFETCH(float, speed);
    QFETCH(float, amended);

    // 0 is not expected in any row, so an output that was left unwritten fails.
    float actualSpeed = 0.0f;
    float actualAmended = 0.0f;
    calcRegionSpeed(distances, times, method, face, lambda, &actualSpeed, &actualAmended);
    QCOMPARE(actualSpeed, speed);
    QCOMPARE(actualAmended, amended);
}

void TestStrengthEvaluation::regionSpeedWithoutPoints()
{
    // The expected message has to be announced before the call. Qt Test compares the whole text,
    // line ending included, and fails the test if the message does not appear.
    QTest::ignoreMessage(QtDebugMsg, "输入参数有误 ... 0, 3\r\n");
    float speed = 0.0f;
    float amended = 0.0f;
    calcRegionSpeed({}, {100, 100, 100}, OppositeMethod, SideFace, 1.0f, &speed, &amended);
    // Empty input still writes both outputs, replacing the zeros they started with.
    QCOMPARE(speed, -100.0f);
    QCOMPARE(amended, -100.0f);
}

// Standard 0 tells pebble, aggregate 0, from other aggregates, while standard 1 uses one set for
// both.
void TestStrengthEvaluation::strengthCoeffs_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("aggregate");
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<float>("c");

    QTest::newRow("2005 pebble") << 0 << 0 << 0.0056f << 1.439f << 1.769f;
    QTest::newRow("2005 crushed stone") << 0 << 1 << 0.0162f << 1.656f << 1.41f;
    QTest::newRow("2005 other aggregate is crushed stone") << 0 << 5 << 0.0162f << 1.656f << 1.41f;
    QTest::newRow("2020 pebble") << 1 << 0 << 0.0286f << 1.999f << 1.155f;
    QTest::newRow("2020 crushed stone") << 1 << 1 << 0.0286f << 1.999f << 1.155f;
    // Standard 2 gets the 2005 set here, although it drops readings as 2020 does in
    // reboundAverage. The two choices are made separately.
    QTest::newRow("standard 2 takes 2005 values") << 2 << 0 << 0.0056f << 1.439f << 1.769f;
}

void TestStrengthEvaluation::strengthCoeffs()
{
    QFETCH(int, standard);
    QFETCH(int, aggregate);
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(float, c);

    float actualA = 0.0f;
    float actualB = 0.0f;
    float actualC = 0.0f;
    getStrengthCoeffs(standard, aggregate, &actualA, &actualB, &actualC);
    QCOMPARE(actualA, a);
    QCOMPARE(actualB, b);
    QCOMPARE(actualC, c);
}

// A region's strength is a * v^b * R^c. The amended strength adds eta for standards 1 and 2 but
// not for 0, and mean, deviation and estimate are taken from the amended values. The deviation
// divides by n - 1.
void TestStrengthEvaluation::strengthStats_data()
{
    QTest::addColumn<QVector<float>>("speeds");
    QTest::addColumn<QVector<float>>("rebounds");
    QTest::addColumn<QVector<float>>("coeffs");
    QTest::addColumn<float>("eta");
    QTest::addColumn<int>("standard");
    QTest::addColumn<QVector<float>>("strengths");
    QTest::addColumn<QVector<float>>("amended");
    QTest::addColumn<float>("mean");
    QTest::addColumn<float>("deviation");
    QTest::addColumn<float>("estimate");

    // With a = b = c = 1 the strength is v * R.
    const QVector<float> product = {1, 1, 1};

    // 0.5 * 4 * 30 = 60, plus eta 1 gives 61. A single region has no spread, so its deviation is 0
    // rather than a division by zero.
    QTest::newRow("one region, 2020") << QVector<float>{4} << QVector<float>{30} << QVector<float>{0.5f, 1, 1}
                                      << 1.0f << 1 << QVector<float>{60} << QVector<float>{61} << 61.0f << 0.0f
                                      << 61.0f;
    // Below ten regions the estimate is the smallest strength. The deviation is the root of 60 /
    // 8, about 2.7386.
    QTest::newRow("nine regions: the minimum") << repeated(1, 9) << series(12, 9) << product << 1.0f << 0
                                               << series(12, 9) << series(12, 9) << 16.0f << 2.7386128f << 12.0f;
    // From ten regions on, the estimate is 15.5 - 1.645 * 3.02765, about 10.5195, which lies below
    // the smallest strength, 11.
    QTest::newRow("ten regions: mean - 1.645 deviation") << repeated(1, 10) << series(11, 10) << product << 1.0f
                                                         << 0 << series(11, 10) << series(11, 10) << 15.5f
                                                         << 3.0276504f << 10.519515f;
    const QVector<float> oneWeak = QVector<float>{9} + series(12, 9);
    // The 9 switches the estimate back to the minimum. The formula for ten regions would have
    // given about 9.71.
    QTest::newRow("ten regions, one below 10 MPa") << repeated(1, 10) << oneWeak << product << 1.0f << 0 << oneWeak
                                                   << oneWeak << 15.3f << 3.4009793f << 9.0f;
    // Ten equal strengths must give a deviation of 0. If rounding pushed the variance below zero,
    // its root would be NaN and the row would fail.
    QTest::newRow("equal strengths") << repeated(4.43f, 10) << repeated(20, 10)
                                     << QVector<float>{0.0162f, 1.656f, 1.41f} << 1.0f << 0
                                     << repeated(13.014030f, 10) << repeated(13.014030f, 10) << 13.014030f << 0.0f
                                     << 13.014030f;
    QTest::newRow("real 2020 formula") << QVector<float>{4.5f} << QVector<float>{40}
                                       << QVector<float>{0.0286f, 1.999f, 1.155f} << 1.0f << 1
                                       << QVector<float>{40.974819f} << QVector<float>{41.974819f} << 41.974819f
                                       << 0.0f << 41.974819f;
    // The region without a speed has strength 0 and, after eta, 1. It is not skipped: it pulls the
    // mean of 31 and 1 down to 16 and sets the estimate.
    QTest::newRow("missing speed counts as eta, 2020") << QVector<float>{1, -100} << QVector<float>{30, 30} << product
                                                       << 1.0f << 1 << QVector<float>{30, 0} << QVector<float>{31, 1}
                                                       << 16.0f << 21.213203f << 1.0f;
    QTest::newRow("missing rebound counts as 0, 2005") << QVector<float>{1, 1} << QVector<float>{30, -100} << product
                                                       << 1.0f << 0 << QVector<float>{30, 0} << QVector<float>{30, 0}
                                                       << 15.0f << 21.213203f << 0.0f;
    QTest::newRow("fewer rebounds than speeds") << QVector<float>{1, 1} << QVector<float>{30} << product << 1.0f << 0
                                                << QVector<float>{30, 0} << QVector<float>{30, 0} << 15.0f
                                                << 21.213203f << 0.0f;
    // A speed of 0 and a rebound of -5 each give strength 0. Raising -5 to 1.41 would otherwise
    // give NaN and spread to the mean. Eta is 2 but standard 0 does not add it.
    QTest::newRow("bad speed and rebound give 0") << QVector<float>{0, 1} << QVector<float>{30, -5}
                                                  << QVector<float>{1, 2, 1.41f} << 2.0f << 0 << QVector<float>{0, 0}
                                                  << QVector<float>{0, 0} << 0.0f << 0.0f << 0.0f;
    QTest::newRow("standard 2 adds eta") << QVector<float>{1} << QVector<float>{30} << product << 2.0f << 2
                                         << QVector<float>{30} << QVector<float>{32} << 32.0f << 0.0f << 32.0f;
}

void TestStrengthEvaluation::strengthStats()
{
    QFETCH(QVector<float>, speeds);
    QFETCH(QVector<float>, rebounds);
    QFETCH(QVector<float>, coeffs);
    QFETCH(float, eta);
    QFETCH(int, standard);
    QFETCH(QVector<float>, strengths);
    QFETCH(QVector<float>, amended);
    QFETCH(float, mean);
    QFETCH(float, deviation);
    QFETCH(float, estimate);

    QVector<float> actualStrengths;
    QVector<float> actualAmended;
    float actualMean = NaN;
    float actualDeviation = NaN;
    float actualEstimate = NaN;
    QCOMPARE(calcStrengthStats(speeds, rebounds, coeffs.at(0), coeffs.at(1), coeffs.at(2), eta, &actualStrengths,
                               &actualAmended, &actualMean, &actualDeviation, &actualEstimate, standard),
             0);
    // value(0) gives 0 for an empty vector, so the failure message can be built even when no
    // strengths came back.
    QVERIFY2(closeTo(actualStrengths, strengths), qPrintable(QString::number(actualStrengths.value(0), 'g', 9)));
    QVERIFY(closeTo(actualAmended, amended));
    QVERIFY2(closeTo(actualMean, mean), qPrintable(QString::number(actualMean, 'g', 9)));
    QVERIFY2(closeTo(actualDeviation, deviation), qPrintable(QString::number(actualDeviation, 'g', 9)));
    QVERIFY2(closeTo(actualEstimate, estimate), qPrintable(QString::number(actualEstimate, 'g', 9)));
}

void TestStrengthEvaluation::strengthStatsWithoutRegions()
{
    // Five distinct start values make any write visible: with no speeds the function must return
    // -1 and leave the outputs as they were, even though a rebound is given.
    QVector<float> strengths = {5};
    QVector<float> amended = {6};
    float mean = 7.0f;
    float deviation = 8.0f;
    float estimate = 9.0f;
    QCOMPARE(calcStrengthStats({}, {30}, 1, 1, 1, 1, &strengths, &amended, &mean, &deviation, &estimate, 0), -1);
    QCOMPARE(strengths, QVector<float>{5});
    QCOMPARE(amended, QVector<float>{6});
    QCOMPARE(mean, 7.0f);
    QCOMPARE(deviation, 8.0f);
    QCOMPARE(estimate, 9.0f);
}

// Out-of-range indices give a single space for angle, method and face, but an empty string for
// grade and integrity class. Callers that test for a missing name have to allow for both.
void TestStrengthEvaluation::names_data()
{
    QTest::addColumn<IndexName>("nameOf");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");

    // The casts fix the exact pointer type of the column, because Qt Test checks the type of each
    // value streamed into a row.
    const auto angle = IndexName(testAngleName);
    const auto method = IndexName(testMethodName);
    const auto side = IndexName(testSideName);
    const auto grade = IndexName(strengthGradeName);
    const auto integrity = IndexName(integrityClassName);
    const auto title = IndexName(strengthStandardTitle);

    QTest::newRow("angle +90") << angle << 0 << QStringLiteral("+90°");
    QTest::newRow("angle horizontal") << angle << 4 << QStringLiteral("水平");
    QTest::newRow("angle -90") << angle << 8 << QStringLiteral("-90°");
    QTest::newRow("angle past end") << angle << 9 << QStringLiteral(" ");
    QTest::newRow("angle negative") << angle << -1 << QStringLiteral(" ");
    QTest::newRow("method opposite") << method << 0 << QStringLiteral("对测");
    QTest::newRow("method corner") << method << 2 << QStringLiteral("角测");
    QTest::newRow("method past end") << method << 3 << QStringLiteral(" ");
    QTest::newRow("face bottom") << side << 1 << QStringLiteral("底面");
    QTest::newRow("face past end") << side << 3 << QStringLiteral(" ");
    QTest::newRow("grade first") << grade << 0 << QStringLiteral("C10");
    QTest::newRow("grade last") << grade << 14 << QStringLiteral("C80");
    QTest::newRow("grade past end") << grade << 15 << QString();
    QTest::newRow("grade negative") << grade << -1 << QString();
    QTest::newRow("integrity first") << integrity << 0 << QStringLiteral("I");
    QTest::newRow("integrity last") << integrity << 3 << QStringLiteral("IV");
    QTest::newRow("integrity past end") << integrity << 4 << QString();
    QTest::newRow("title 2020") << title << 1 << QStringLiteral("超声波回弹综合法检测混凝土抗压强度技术规程CECS02-2020");
    QTest::newRow("title 2005") << title << 0 << QStringLiteral("超声波回弹综合法检测混凝土抗压强度技术规程CECS02-2005");
    // Any change to how standard 2 is treated has to consider this row as well: its title is that
    // of 2005.
    QTest::newRow("title of standard 2") << title << 2
                                         << QStringLiteral("超声波回弹综合法检测混凝土抗压强度技术规程CECS02-2005");
}

// With the function itself as a column, one body covers six lookups, and a further one needs only
// new rows.
void TestStrengthEvaluation::names()
{
    QFETCH(IndexName, nameOf);
    QFETCH(int, index);
    QFETCH(QString, name);

    QCOMPARE(nameOf(index), name);
}

void TestStrengthEvaluation::numbers_data()
{
    QTest::addColumn<IndexNumber>("numberOf");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("number");

    const auto degrees = IndexNumber(testAngleValue);
    const auto readings = IndexNumber(getReboundCount);

    QTest::newRow("angle +90") << degrees << 0 << 90;
    QTest::newRow("angle -30") << degrees << 5 << -30;
    QTest::newRow("angle -90") << degrees << 8 << -90;
    QTest::newRow("angle past end") << degrees << 9 << 0;
    QTest::newRow("readings 2020") << readings << 1 << 10;
    QTest::newRow("readings 2005") << readings << 0 << 16;
    // Called directly with 2 the function gives 16, while regionPipeline expects ten readings in a
    // region evaluated under standard 2.
    QTest::newRow("readings of standard 2") << readings << 2 << 16;
}

void TestStrengthEvaluation::numbers()
{
    QFETCH(IndexNumber, numberOf);
    QFETCH(int, index);
    QFETCH(int, number);

    QCOMPARE(numberOf(index), number);
}

// Two regions of a member tested planar on the top face, the hammer pointing
// up. Standard 2 follows the CECS02-2020 rules for the reading count, the
// tables and eta, while the coefficients are the header's.
void TestStrengthEvaluation::regionPipeline()
{
    FileHeader header;
    header.setCheckStandard(2);
    header.setStrengthCoeffA(0.0286f);
    header.setStrengthCoeffB(1.999f);
    header.setStrengthCoeffC(1.155f);
    header.setStrengthAmendCoeff(1.5f);
    header.setSonicSpeedCoeff(1.0f);

    QList<WaveAnalyzeInfoPtr> regions;
    // The regions are set up alike, so the readings filled in below are the only difference
    // between them.
    for (int i = 0; i < 2; ++i) {
        auto region = WaveAnalyzeInfoPtr::create(WaveAnalyzeInfo::StrengthRecord);
        region->setTestAngle(0);
        region->setTestMethod(PlanarMethod);
        region->setTestSide(TopFace);
        for (int point = 0; point < WaveAnalyzeInfo::StrengthPoints; ++point) {
            // The third point is marked absent but still holds a distance and a time. It would
            // give 9.0, and counting it would raise the mean speed from 4.5 to 6.0.
            region->setPointPresent(point, point < 2 ? 1 : 0);
            region->setMeasureDistance(point, 450.0f);
            region->sectionResult[point][QuantityTime] = point < 2 ? 100.0f : 50.0f;
        }
        regions.append(region);
    }
    // Ten readings, the lowest and the highest left out: Rm 41. Readings past
    // the ten are not part of a CECS02-2020 region.
    const float readings[16] = {41, 41, 41, 41, 30, 41, 41, 50, 41, 41, 10, 10, 10, 10, 10, 10};
    // All sixteen are flagged valid, so only the reading count can keep the trailing tens out. The
    // second region gets no readings at all.
    for (int i = 0; i < 16; ++i) {
        regions.at(0)->setRebound(i, readings[i]);
        regions.at(0)->setReboundValid(i, 1);
    }

    // Results go into the header and the regions themselves, so the checks below read the objects
    // that were passed in.
    evaluateStrengthRegions(&header, regions);

    const WaveAnalyzeInfo &measured = *regions.at(0);
    QCOMPARE(measured.reboundCount(), 10);
    QCOMPARE(measured.reboundAvg(), 41.0f);
    QCOMPARE(measured.lowDroppedCount(), 1);
    // The dropped readings are the 30 at index 4 and the 50 at index 7, leaving eight readings of
    // 41.
    QCOMPARE(measured.lowDropped(0), 4);
    QCOMPARE(measured.highDroppedCount(), 1);
    QCOMPARE(measured.highDropped(0), 7);
    // The corrections add up: 41 - 4.0 + 0.4 = 37.4. Angle index 0 is +90 degrees.
    QCOMPARE(measured.reboundAngleAmend(), -4.0f);
    QCOMPARE(measured.reboundSideAmend(), 0.4f);
    QCOMPARE(measured.reboundAmended(), 37.4f);
    QCOMPARE(measured.speed(), 4.5f);
    // 4.5 times the planar top factor 1.05, with a lambda of 1.
    QCOMPARE(measured.speedAmended(), 4.725f);
    // 0.0286 * 4.725^1.999 * 37.4^1.155
    QVERIFY(closeTo(measured.strength(), 41.798615));
    // The plain strength plus the header's amendment of 1.5.
    QVERIFY(closeTo(measured.strengthAmended(), 43.298615));

    const WaveAnalyzeInfo &unread = *regions.at(1);
    // Without readings the rebound stays at -100 and the strength is 0, yet the amended strength
    // becomes 0 + 1.5. This value enters the member's statistics below.
    QCOMPARE(unread.reboundAvg(), -100.0f);
    QCOMPARE(unread.reboundAmended(), -100.0f);
    QCOMPARE(unread.lowDroppedCount(), 0);
    QCOMPARE(unread.strength(), 0.0f);
    QCOMPARE(unread.strengthAmended(), 1.5f);

    // The mean of 43.298615 and 1.5 is 22.399307, and the deviation is their difference divided by
    // the root of 2. With only two regions the estimate is the smaller value, 1.5.
    QVERIFY(closeTo(header.strengthAvg(), 22.399307));
    QVERIFY(closeTo(header.strengthStd(), 29.556084));
    QCOMPARE(header.strengthGuess(), 1.5f);
    QCOMPARE(header.strengthHeaderChanged(), quint8(1));
    for (const WaveAnalyzeInfoPtr &region : regions)
        QCOMPARE(region->modified, quint8(1));

    // Shown: the region without readings has no rebound, no correction of
    // it and no strength, whatever was stored; so the member has no results.
    const ShownRegionResults shownUnread = shownRegionResults(unread);
    QCOMPARE(shownUnread.reboundAvg, NO_VALUE_F);
    QCOMPARE(shownUnread.reboundAngleAmend, NO_VALUE_F);
    QCOMPARE(shownUnread.reboundSideAmend, NO_VALUE_F);
    // The speed does not depend on the readings, so it is still shown for this region.
    QCOMPARE(shownUnread.speedAmended, 4.725f);
    QCOMPARE(shownUnread.strength, NO_VALUE_F);
    QCOMPARE(shownUnread.strengthAmended, NO_VALUE_F);
    const ShownRegionResults shownMeasured = shownRegionResults(measured);
    QCOMPARE(shownMeasured.reboundAngleAmend, -4.0f);
    QCOMPARE(shownMeasured.strengthAmended, measured.strengthAmended());
    const ShownMemberResults member = shownMemberResults(header, regions);
    // One region without a strength is enough to blank all three member results, although the
    // header still stores numbers for them.
    QCOMPARE(member.mean, NO_VALUE_F);
    QCOMPARE(member.deviation, NO_VALUE_F);
    QCOMPARE(member.estimate, NO_VALUE_F);
    // With only the measured region passed, the stored estimate of 1.5 appears. It is read from
    // the header, not worked out again, which would give about 43.3.
    QCOMPARE(shownMemberResults(header, {regions.at(0)}).estimate, 1.5f);
}

void TestStrengthEvaluation::generatedFile_data()
{
    QTest::addColumn<int>("standard");

    QTest::newRow("CECS02-2005") << 0;
    QTest::newRow("CECS02-2020") << 1;
}

void TestStrengthEvaluation::generatedFile()
{
    QFETCH(int, standard);

    GeneratorOptions options;
    options.kind = GeneratorOptions::Strength;
    options.analysed = true;
    options.standard = standard;
    // A fixed seed keeps the generated data the same from run to run, so a failure can be
    // repeated.
    options.seed = 7;
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> regions;
    TmuGenerator(options).build(&header, &groups, &regions);
    // Without regions the loop below would check nothing and still pass.
    QVERIFY(!regions.isEmpty());
    // The regions are shared pointers and the evaluation writes into them, so the generated
    // rebounds have to be copied out first.
    QVector<float> storedRebounds;
    for (const WaveAnalyzeInfoPtr &region : regions)
        storedRebounds.append(region->reboundAvg());

    evaluateStrengthRegions(&header, regions);

    for (int i = 0; i < regions.size(); ++i) {
        const WaveAnalyzeInfo &region = *regions.at(i);
        QVERIFY2(isFiniteRegion(region), qPrintable(QStringLiteral("region %1").arg(i)));
        QVERIFY(region.speed() > 0.0f);
        // Being above 0 rules out both the -100 marker and the 0 that a region with missing input
        // gets.
        QVERIFY(region.strength() > 0.0f);
        // Horizontal tests on a side face: the mean is not corrected.
        QCOMPARE(region.reboundAvg(), storedRebounds.at(i));
        // Together with the line above this checks two things: the mean recomputed from the
        // readings agrees with the generated one, and both corrections come out as zero.
        QCOMPARE(region.reboundAmended(), region.reboundAvg());
    }
    QVERIFY(std::isfinite(header.strengthAvg()));
    QVERIFY(std::isfinite(header.strengthStd()));
    QVERIFY(std::isfinite(header.strengthGuess()));
}

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStrengthEvaluation)

#include "tst_strengthevaluation.moc"
