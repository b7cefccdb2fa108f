#include "numberformat.h"
#include "pickrules.h"
#include "samplingrules.h"
#include "saturatedint.h"
#include "sectionrules.h"
#include "tmuformat.h"
#include "valuetext.h"

#include <QtTest>

#include <limits>

// The rules that values read from a file or typed by a user obey wherever
// they are used, and how a stored value is shown.
class TestValueRules : public QObject
{
    Q_OBJECT

private slots:
    void sectionCount_data();
    void sectionCount();
    void saturatedInt_data();
    void saturatedInt();
    void wholeSteps_data();
    void wholeSteps();
    void pickedSample_data();
    void pickedSample();
    void typedNumber_data();
    void typedNumber();
    void shownValue_data();
    void shownValue();
    void samplingValue_data();
    void samplingValue();
};

void TestValueRules::sectionCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("usable");
    QTest::addColumn<int>("lastSection");
    QTest::addColumn<int>("tubes");

    QTest::newRow("two tubes") << 1 << 1 << 0 << 2;
    QTest::newRow("three tubes, two profiles") << 2 << 2 << 1 << 3;
    QTest::newRow("three tubes") << 3 << 3 << 2 << 3;
    QTest::newRow("four tubes, four profiles") << 4 << 4 << 3 << 4;
    QTest::newRow("four tubes, five profiles") << 5 << 5 << 4 << 4;
    QTest::newRow("four tubes") << 6 << 6 << 5 << 4;
    QTest::newRow("none") << 0 << 0 << -1 << 0;
    QTest::newRow("negative") << -1 << 0 << -1 << 0;
    QTest::newRow("lowest") << std::numeric_limits<int>::min() << 0 << -1 << 0;
    QTest::newRow("beyond six") << 7 << 6 << 5 << 4;
    QTest::newRow("largest") << std::numeric_limits<int>::max() << 6 << 5 << 4;
}

void TestValueRules::sectionCount()
{
    QFETCH(int, count);
    QFETCH(int, usable);
    QFETCH(int, lastSection);
    QFETCH(int, tubes);

    QCOMPARE(usableSectionCount(count), usable);
    QCOMPARE(lastSectionOf(count), lastSection);
    QCOMPARE(tubeCountOf(count), tubes);
    // The fewest tubes that join every profile of the file.
    QVERIFY(sectionCountOfTubes(tubes) >= usable);
    QVERIFY(usable == 0 || sectionCountOfTubes(tubes - 1) < usable);
}

void TestValueRules::saturatedInt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    QTest::newRow("positive fraction") << 2.9 << 2;
    QTest::newRow("negative fraction") << -2.9 << -2;
    QTest::newRow("largest int") << double(highest) << highest;
    QTest::newRow("beyond the largest") << 1e12 << highest;
    QTest::newRow("beyond the lowest") << -1e12 << lowest;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << highest;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << lowest;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestValueRules::saturatedInt()
{
    QFETCH(double, value);
    QFETCH(int, expected);

    QCOMPARE(::saturatedInt(value), expected);
}

void TestValueRules::wholeSteps_data()
{
    QTest::addColumn<double>("quotient");
    QTest::addColumn<int>("expected");

    QTest::newRow("typed time over its float interval") << 180.0 / double(0.4f) << 450;
    QTest::newRow("tenths of a float time") << double(10.4f) * 10.0 << 104;
    QTest::newRow("negative tenths") << double(-10.4f) * 10.0 << -104;
    QTest::newRow("between two steps") << 453.75 << 453;
    QTest::newRow("a hundredth short of a step") << 449.99 << 449;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    QTest::newRow("beyond the largest") << 1e12 << std::numeric_limits<int>::max();
}

void TestValueRules::wholeSteps()
{
    QFETCH(double, quotient);
    QFETCH(int, expected);

    QCOMPARE(::wholeSteps(quotient), expected);
}

void TestValueRules::pickedSample_data()
{
    QTest::addColumn<int>("pick");
    QTest::addColumn<bool>("set");
    QTest::addColumn<int>("sample");

    QTest::newRow("unset") << NO_VALUE << false << 0;
    QTest::newRow("first sample") << 0 << true << 0;
    QTest::newRow("inside") << 731 << true << 731;
    QTest::newRow("last sample") << MAX_WAVE_SAMPLES - 1 << true << MAX_WAVE_SAMPLES - 1;
    QTest::newRow("beyond the wave") << MAX_WAVE_SAMPLES << true << MAX_WAVE_SAMPLES - 1;
    QTest::newRow("negative") << -1 << true << 0;
}

void TestValueRules::pickedSample()
{
    QFETCH(int, pick);
    QFETCH(bool, set);
    QFETCH(int, sample);

    QCOMPARE(isPickSet(pick), set);
    QCOMPARE(::pickedSample(pick), sample);
}

void TestValueRules::typedNumber_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<double>("value");

    QTest::newRow("whole") << 0 << "3" << true << 3.0;
    QTest::newRow("whole with zero decimals") << 0 << "3.0" << true << 3.0;
    QTest::newRow("whole, negative with spaces") << 0 << " -12 " << true << -12.0;
    QTest::newRow("whole with a fraction") << 0 << "3.5" << false << 0.0;
    QTest::newRow("whole beyond 32 bits") << 0 << "2147483648" << false << 0.0;
    QTest::newRow("decimal") << 2 << "12.345" << true << 12.345;
    QTest::newRow("point first") << 2 << ".5" << true << 0.5;
    QTest::newRow("point last") << 2 << "+5." << true << 5.0;
    QTest::newRow("number before text") << 2 << "2x1.5abc" << false << 0.0;
    QTest::newRow("unit") << 2 << "800mm" << false << 0.0;
    QTest::newRow("comma") << 2 << "10,5" << false << 0.0;
    QTest::newRow("exponent") << 2 << "1e3" << false << 0.0;
    QTest::newRow("infinity") << 2 << "inf" << false << 0.0;
    QTest::newRow("beyond a float") << 2 << "1" + QString(40, '0') << false << 0.0;
    QTest::newRow("sign only") << 2 << "-" << false << 0.0;
    QTest::newRow("empty") << 2 << "" << false << 0.0;
}

void TestValueRules::typedNumber()
{
    QFETCH(int, decimals);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QFETCH(double, value);

    const NumberFormat format = decimals == 0 ? NumberFormat::whole() : NumberFormat::fixed(decimals);
    const std::optional<double> read = format.read(typed);
    QCOMPARE(read.has_value(), taken);
    if (taken) {
        QCOMPARE(*read, value);
        // What the field shows of the value it took is taken again.
        QCOMPARE(format.read(format.text(*read)), std::optional<double>(format.text(*read).toDouble()));
    }
}

void TestValueRules::shownValue_data()
{
    QTest::addColumn<float>("stored");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("divisor");
    QTest::addColumn<QString>("shown");

    QTest::newRow("time") << 231.44f << 1 << 1.0 << "231.4";
    QTest::newRow("speed in km/s") << 3450.0f << 3 << 1000.0 << "3.450";
    QTest::newRow("zero") << 0.0f << 1 << 1.0 << "0.0";
    QTest::newRow("negative") << -3.2f << 1 << 1.0 << "-3.2";
    QTest::newRow("close to the mark") << -99.9f << 1 << 1.0 << "-99.9";
    QTest::newRow("not computed") << NO_VALUE_F << 1 << 1.0 << "";
    QTest::newRow("not computed, in km/s") << NO_VALUE_F << 3 << 1000.0 << "";
    QTest::newRow("no number") << std::numeric_limits<float>::quiet_NaN() << 1 << 1.0 << "";
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 1 << 1.0 << "";
}

// The same text in any locale of the interface.
void TestValueRules::shownValue()
{
    QFETCH(float, stored);
    QFETCH(int, decimals);
    QFETCH(double, divisor);
    QLocale::setDefault(QLocale(QLocale::German));
    const QString text = valueText(stored, decimals, divisor);
    QLocale::setDefault(QLocale::c());
    QTEST(text, "shown");
}

void TestValueRules::samplingValue_data()
{
    QTest::addColumn<bool>("singleHole");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("index"); // section, or point in file order
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("damage");
    QTest::addColumn<QString>("where");

    constexpr int IntMin = std::numeric_limits<qint32>::min();
    constexpr int IntMax = std::numeric_limits<qint32>::max();
    const int none = SamplingDamage::None;
    const int interval = SamplingDamage::SampleInterval;
    const int pointInterval = SamplingDamage::PointSampleInterval;
    const int calibZero = SamplingDamage::CalibZero;
    const int timeAmend = SamplingDamage::TimeAmend;
    // The waves of 1024 samples reach from 10 us to 419.2 us after the transmission.
    QTest::newRow("instrument values") << false << "calib" << 0 << 10.0 << 1024 << none << "";
    QTest::newRow("interval 0") << false << "interval" << 0 << 0.0 << 1024 << interval << "";
    QTest::newRow("interval negative") << true << "interval" << 0 << double(IntMin) << 1024 << interval << "";
    QTest::newRow("longest interval") << false << "interval" << 0 << double(LongestSampleIntervalTenths) << 2048
                                      << none << "";
    QTest::newRow("interval whose times overflow")
        << false << "interval" << 0 << double(LongestSampleIntervalTenths + 1) << 2048 << interval << "";
    QTest::newRow("calibration 0") << false << "calib" << 2 << 0.0 << 1024 << none << "";
    QTest::newRow("calibration negative") << false << "calib" << 2 << -1.0 << 1024 << calibZero << "剖面 2-3";
    QTest::newRow("lowest calibration, CH1") << true << "calib" << 0 << double(IntMin) << 1024 << calibZero << "CH1";
    QTest::newRow("calibration at the last sample") << false << "calib" << 0 << 419.0 << 1024 << none << "";
    QTest::newRow("calibration after the last sample") << false << "calib" << 0 << 420.0 << 1024 << calibZero
                                                       << "剖面 1-2";
    QTest::newRow("calibration after a shorter wave, CH2") << true << "calib" << 1 << 420.0 << 512 << calibZero
                                                           << "CH2";
    QTest::newRow("calibration of a section without tubes") << false << "calib" << 3 << double(IntMin) << 1024
                                                            << none << "";
    QTest::newRow("largest calibration") << false << "calib" << 0 << double(IntMax) << 2048 << calibZero
                                         << "剖面 1-2";
    QTest::newRow("time correction of the wave's length") << false << "amend" << 1 << -409.0 << 1024 << none << "";
    QTest::newRow("time correction beyond the wave") << false << "amend" << 1 << 410.0 << 1024 << timeAmend
                                                     << "剖面 1-3";
    QTest::newRow("lowest time correction") << false << "amend" << 0 << double(IntMin) << 1024 << timeAmend
                                            << "剖面 1-2";
    QTest::newRow("channel pair of single-hole files") << true << "amend" << 0 << double(IntMin) << 1024 << none
                                                       << "";
    QTest::newRow("analysed point interval 0") << false << "point interval" << 1 << 0.0 << 1024 << pointInterval
                                               << "2";
    QTest::newRow("analysed point interval no number")
        << true << "point interval" << 0 << std::numeric_limits<double>::quiet_NaN() << 1024 << pointInterval << "1";
    QTest::newRow("analysed point interval too long")
        << false << "point interval" << 2 << 1e6 << 1024 << pointInterval << "3";
    const int spacing = SamplingDamage::TubeDistance;
    const int pointSpacing = SamplingDamage::PointTubeDistance;
    QTest::newRow("spacing 0 gives no speed") << false << "spacing" << 1 << 0.0 << 1024 << none << "";
    QTest::newRow("negative spacing") << false << "spacing" << 1 << -700.0 << 1024 << spacing << "剖面 1-3";
    QTest::newRow("spacing of a section without tubes") << false << "spacing" << 4 << -700.0 << 1024 << none << "";
    QTest::newRow("negative spacing of a point") << false << "point spacing" << 1 << -700.0 << 1024 << pointSpacing
                                                 << "2";
    QTest::newRow("negative spacing of a stored point") << false << "group spacing" << 2 << -1.0 << 1024
                                                        << pointSpacing << "3";
    QTest::newRow("channel distances of single-hole files") << true << "group spacing" << 0 << -700.0 << 1024
                                                            << none << "";
    const int count = SamplingDamage::PointSampleCount;
    QTest::newRow("wave of a whole record") << false << "group samples" << 1 << 2048.0 << 2048 << none << "";
    QTest::newRow("stored wave of no sample") << true << "group samples" << 1 << 0.0 << 1024 << count << "2";
    QTest::newRow("stored sample count -1") << false << "group samples" << 2 << -1.0 << 1024 << count << "3";
    QTest::newRow("analysed wave beyond a record") << false << "point samples" << 0 << 2049.0 << 1024 << count
                                                   << "1";
}

// A header of the instrument's values with one value changed, and analysed
// records of three points with the header's interval and spacings of 700 mm.
void TestValueRules::samplingValue()
{
    QFETCH(bool, singleHole);
    QFETCH(QString, field);
    QFETCH(int, index);
    QFETCH(double, value);
    QFETCH(int, samples);
    FileHeader header;
    header.setSectionCount(singleHole ? 2 : 3);
    header.setSampleInterval(4);
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        header.setDelay(s, 100);
        header.setCalibZero(s, 10);
    }
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;
    for (int slot = 0; slot < 3; ++slot) {
        groups << WaveGroupPtr::create();
        infos << WaveAnalyzeInfoPtr::create();
        groups.last()->sampleCount = infos.last()->sampleCount = samples;
        infos.last()->sampleInterval = 0.4f;
        for (int s = 0; s < MAX_SECTIONS; ++s)
            groups.last()->holeDistance[s] = infos.last()->holeDistance[s] = 700;
    }
    if (field == QLatin1String("interval"))
        header.setSampleInterval(qint32(value));
    else if (field == QLatin1String("calib"))
        header.setCalibZero(index, qint32(value));
    else if (field == QLatin1String("amend"))
        header.setTimeAmend(index, qint32(value));
    else if (field == QLatin1String("spacing"))
        header.setHoleDistance(index, qint32(value));
    else if (field == QLatin1String("point spacing"))
        infos.at(index)->holeDistance[1] = qint32(value);
    else if (field == QLatin1String("group spacing"))
        groups.at(index)->holeDistance[0] = qint32(value);
    else if (field == QLatin1String("group samples"))
        groups.at(index)->sampleCount = qint32(value);
    else if (field == QLatin1String("point samples"))
        infos.at(index)->sampleCount = qint32(value);
    else
        infos.at(index)->sampleInterval = float(value);

    const SamplingDamage damage = firstImplausibleSampling(header, singleHole, samples, groups, infos);

    QTEST(int(damage.value), "damage");
    QTEST(damage.where, "where");
    QCOMPARE(damage.text().isEmpty(), !damage.found());
}

QTEST_GUILESS_MAIN(TestValueRules)
#include "tst_valuerules.moc"
