/*
 * Runs tables of boundary values through the functions and formats that limit, convert and print
 * numbers, then through firstImplausibleValue, which judges a whole set of records. A _data slot
 * fills the rows, and the slot of the same name runs once per row and compares results with the
 * columns. The last table goes a longer way: its rows hold a function that alters records which
 * pass unchanged, and the text of the resulting ValueDamage must equal the row's refusal. Many
 * limits have two rows, the last value taken and the first refused, so moving a limit means
 * changing both.
 */
#include "numberformat.h"
#include "pickrules.h"
#include "saturatedint.h"
#include "sectionrules.h"
#include "tmuformat.h"
#include "valuerules.h"
#include "valuetext.h"

#include <QtTest>

#include <functional>
#include <limits>

// The rules that values read from a file or typed by a user obey wherever
// they are used, and how a stored value is shown.
class TestValueRules : public QObject
{
    Q_OBJECT

private slots:
    // QTest finds the table of a slot by the slot's name plus _data, so the two must be renamed
    // together; otherwise the QFETCH lines have no row to read.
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
    void valueRule_data();
    void valueRule();
};

// Profiles join tubes in pairs, so n tubes give n x (n - 1) / 2 profiles: 2 give 1, 3 give 3, 4
// give 6. A count in between needs the next larger number of tubes, as 2 profiles need 3 tubes and
// 5 need 4.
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
    // Zero and negative counts become 0 usable sections with the last one at -1, so a loop from 0
    // up to the last section does nothing.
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
    // usable == 0 is tested first because tubes is 0 there, and sectionCountOfTubes would be asked
    // about -1 tubes. For 5 profiles the row expects 4 tubes: 4 must join at least 5, and 3 must
    // join fewer.
    QVERIFY(usable == 0 || sectionCountOfTubes(tubes - 1) < usable);
}

// Casting NaN or a double beyond the range of int is undefined in C++, so these cases must be
// settled before the cast. Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2, which
// neither floor nor rounding would do.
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

    // The slot hides the function of the same name inside the class; without :: the call would
    // mean the slot, which takes no argument, and would not compile.
    QCOMPARE(::saturatedInt(value), expected);
}

// Quotients of float values can land just below the step they mean. 0.4f is slightly more than
// 0.4, so 180 / 0.4f is about 449.999993 and plain truncation would give 449; 10.4f is slightly
// less than 10.4, so its tenths come to about 103.999996.
void TestValueRules::wholeSteps_data()
{
    QTest::addColumn<double>("quotient");
    QTest::addColumn<int>("expected");

    QTest::newRow("typed time over its float interval") << 180.0 / double(0.4f) << 450;
    QTest::newRow("tenths of a float time") << double(10.4f) * 10.0 << 104;
    QTest::newRow("negative tenths") << double(-10.4f) * 10.0 << -104;
    // The tolerance has to stay small: 453.75 remains in step 453, and 449.99 is still 449. The
    // first row misses its step by less than 0.00001, so the tolerance must lie between that gap
    // and a hundredth.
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

    // An unset pick still yields the valid index 0, the same as a pick at the first sample. Code
    // that must tell the two apart has to ask isPickSet.
    QTest::newRow("unset") << NO_VALUE << false << 0;
    QTest::newRow("first sample") << 0 << true << 0;
    QTest::newRow("inside") << 731 << true << 731;
    QTest::newRow("last sample") << MAX_WAVE_SAMPLES - 1 << true << MAX_WAVE_SAMPLES - 1;
    // Picks outside the wave count as set and move to its nearer end, so -1 becomes sample 0. A
    // negative number alone therefore does not mean unset; NO_VALUE does.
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
    // A whole format judges the value and not the spelling: 3.0 is taken, while 3.5 is refused
    // rather than rounded.
    QTest::newRow("whole with zero decimals") << 0 << "3.0" << true << 3.0;
    QTest::newRow("whole, negative with spaces") << 0 << " -12 " << true << -12.0;
    QTest::newRow("whole with a fraction") << 0 << "3.5" << false << 0.0;
    QTest::newRow("whole beyond 32 bits") << 0 << "2147483648" << false << 0.0;
    // The decimals of a format do not limit what may be typed: 12.345 is taken unrounded with two
    // decimals.
    QTest::newRow("decimal") << 2 << "12.345" << true << 12.345;
    QTest::newRow("point first") << 2 << ".5" << true << 0.5;
    QTest::newRow("point last") << 2 << "+5." << true << 5.0;
    // The entire text has to be a number. Reading up to the first foreign character would turn
    // 2x1.5abc into 2, 800mm into 800 and 10,5 into 10.
    QTest::newRow("number before text") << 2 << "2x1.5abc" << false << 0.0;
    QTest::newRow("unit") << 2 << "800mm" << false << 0.0;
    QTest::newRow("comma") << 2 << "10,5" << false << 0.0;
    QTest::newRow("exponent") << 2 << "1e3" << false << 0.0;
    QTest::newRow("infinity") << 2 << "inf" << false << 0.0;
    // A 1 with 40 zeros is 1e40. A double could hold it, but the largest float is about 3.4e38.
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
    // The comparison above leaves the slot on a mismatch, so read holds a value here and may be
    // dereferenced. The value column of refused rows is a filler that is not compared.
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
    // NO_VALUE_F has to be recognised before the division, since the mark divided by 1000 would no
    // longer equal it and would be printed as a number.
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
    // German writes a decimal comma, so a text built through the default locale would read 231,4
    // and fail the row.
    QLocale::setDefault(QLocale(QLocale::German));
    const QString text = valueText(stored, decimals, divisor);
    // Reset before the comparison, because QTEST returns from the slot on failure and later slots
    // would then run with the German default.
    QLocale::setDefault(QLocale::c());
    QTEST(text, "shown");
}

namespace {

// A file of the instrument's values: three points (test regions) of waves of
// 1024 samples every 0.4 us after a delay of 10 us, from 10 us to 419.2 us
// after the transmission; spacings and measuring distances of 700 mm.
struct RuledRecords
{
    FileHeader header;
    QList<WaveGroupPtr> groups;
    QList<WaveAnalyzeInfoPtr> infos;

    // Builds records that pass the rules of their kind, so a refusal can be traced to the row's
    // change. With raw set, infos stays empty; otherwise it runs parallel to groups, with one info
    // per slot.
    RuledRecords(unsigned kind, bool raw, int samples)
    {
        // Single-hole records get 2 channels, the fewest that kind accepts, and the others get 3.
        // Indexes from there on lie past the count and can show what is not checked.
        header.setSectionCount(kind == SingleHoleValues ? 2 : 3);
        // The header holds the interval and the delays in tenths of a microsecond but the
        // calibration in whole ones: 4 is 0.4 us, and a delay of 100 equals a calibration of 10.
        header.setSampleInterval(4);
        header.setSamplePointsCode(1);
        header.setMeasureDistance(700.0f);
        header.setTestSide(2);
        header.setTestAngle(4);
        // Entries past the section count are filled too, so a row that raises the count to 6 finds
        // plausible values in the added sections.
        for (int s = 0; s < MAX_SECTIONS; ++s) {
            header.setDelay(s, 100);
            header.setCalibZero(s, 10);
            header.setHoleDistance(s, 700);
        }
        for (int slot = 0; slot < 3; ++slot) {
            groups << WaveGroupPtr::create();
            groups.last()->depth = 1000 * (slot + 1);
            groups.last()->sampleCount = samples;
            for (int s = 0; s < MAX_SECTIONS; ++s) {
                // In tenths of a microsecond, like the header's delay. The analysed delay below is
                // in microseconds, so the same 10 us is 100 here and 10 there.
                groups.last()->pointDelay[s] = 100.0f;
                groups.last()->holeDistance[s] = kind == StrengthValues ? 1 : 700;
            }
            if (raw)
                continue;
            infos << WaveAnalyzeInfoPtr::create(kind == StrengthValues ? WaveAnalyzeInfo::StrengthRecord
                                                                       : WaveAnalyzeInfo::CrossHoleRecord);
            WaveAnalyzeInfo &info = *infos.last();
            info.depth = groups.last()->depth;
            info.sampleCount = samples;
            info.sampleInterval = 0.4f;
            for (int s = 0; s < MAX_SECTIONS; ++s) {
                info.sectionResult[s][QuantityDelay] = 10.0f;
                if (kind == StrengthValues) {
                    info.setPointPresent(s, 1);
                    info.calibZero[s] = 10.0f;
                    info.setMeasureDistance(s, 700.0f);
                } else {
                    info.timeAmend[s] = 0.0f;
                    info.holeDistance[s] = 700;
                }
            }
        }
    }
};

using Change = std::function<void(RuledRecords *)>;

} // namespace

// Makes Change known to Qt's meta-type system, so that QTest can keep it in a table column. The
// macro specialises a global template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

void TestValueRules::valueRule_data()
{
    // Rows with raw set may change the header or a group but not an info: infos is empty then, and
    // at() would be out of range.
    QTest::addColumn<unsigned>("kind");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<int>("samples");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("refusal"); // empty: the file opens

    constexpr qint32 IntMin = std::numeric_limits<qint32>::min();
    constexpr qint32 IntMax = std::numeric_limits<qint32>::max();
    // NaN compares false with any bound, so a check written as value < low || value > high would
    // let it pass. The rows using it demand a refusal wherever the value is judged.
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const unsigned crossHole = CrossHoleValues;
    const unsigned singleHole = SingleHoleValues;
    const unsigned strength = StrengthValues;
    // This helper and the next two turn a change to one header, group or info into a Change of the
    // whole set. They capture by copy because the rows run after this function has returned, when
    // references to its locals would dangle.
    const auto header = [](std::function<void(FileHeader *)> set) {
        return Change([set](RuledRecords *r) { set(&r->header); });
    };
    // slot counts from 0 and the messages from 1: a change to slot 1 is reported for point or
    // region 2.
    const auto group = [](int slot, std::function<void(WaveGroup *)> set) {
        return Change([slot, set](RuledRecords *r) { set(r->groups.at(slot).data()); });
    };
    const auto info = [](int slot, std::function<void(WaveAnalyzeInfo *)> set) {
        return Change([slot, set](RuledRecords *r) { set(r->infos.at(slot).data()); });
    };
    const auto interval = [header](qint32 tenths) { return header([tenths](FileHeader *h) { h->setSampleInterval(tenths); }); };
    const auto delay = [header](int s, qint32 tenths) { return header([s, tenths](FileHeader *h) { h->setDelay(s, tenths); }); };
    const auto calib = [header](int s, qint32 us) { return header([s, us](FileHeader *h) { h->setCalibZero(s, us); }); };
    const auto amend = [header](int s, qint32 us) { return header([s, us](FileHeader *h) { h->setTimeAmend(s, us); }); };
    const auto spacing = [header](int s, qint32 mm) { return header([s, mm](FileHeader *h) { h->setHoleDistance(s, mm); }); };
    const auto code = [header](void (FileHeader::*set)(qint32), qint32 value) {
        return header([set, value](FileHeader *h) { (h->*set)(value); });
    };
    // Calling an empty std::function throws, so rows without a change need one that does nothing.
    const Change nothing = [](RuledRecords *) {};
    // Range for the unchanged records. Their wave spans 1023 x 0.4 = 409.2 us; a calibration may
    // lie that far below zero, or as late as the last sample at 10 + 409.2 = 419.2 us. Calibration
    // rows with another interval, delay or sample count spell out their own range.
    const QString wave = QStringLiteral("（应在 -409.2 μs 到波形最后一个采样的 419.2 μs 之间）");
    // The earliest delay puts the last sample at the transmission: -409.2 + 409.2 = 0. The latest
    // leaves room for 2048 samples in 32-bit tenths, 2147483647 - 2047 x 4 = 2147475459, although
    // the waves here have 1024.
    const QString delays = QStringLiteral("不合理（应在 -409.2 μs 到 214747545.9 μs 之间）");
    const QString intervals = QStringLiteral("不合理（应在 0.1 μs 到 104857.5 μs 之间）");
    const QString spacings = QStringLiteral("不合理（应在 0 mm 到 100000 mm 之间）");

    QTest::newRow("instrument values") << crossHole << true << 1024 << nothing << "";
    QTest::newRow("analysed values") << crossHole << false << 1024 << nothing << "";
    QTest::newRow("single-hole values") << singleHole << false << 1024 << nothing << "";
    QTest::newRow("strength values") << strength << false << 1024 << nothing << "";

    // The count means profiles in cross-hole files, 1 to 6, and channels in single-hole files, at
    // least 2. Strength files are not judged by it, so even the lowest int passes there.
    QTest::newRow("no section") << crossHole << true << 1024 << code(&FileHeader::setSectionCount, 0)
                                << "剖面数 0 不合理（应在 1 到 6 之间）";
    QTest::newRow("one section") << crossHole << true << 1024 << code(&FileHeader::setSectionCount, 1) << "";
    QTest::newRow("six sections") << crossHole << true << 1024 << code(&FileHeader::setSectionCount, 6) << "";
    QTest::newRow("seven sections") << crossHole << false << 1024 << code(&FileHeader::setSectionCount, 7)
                                    << "剖面数 7 不合理（应在 1 到 6 之间）";
    QTest::newRow("one channel") << singleHole << true << 1024 << code(&FileHeader::setSectionCount, 1)
                                 << "通道数 1 不合理（不应小于 2）";
    QTest::newRow("six channels") << singleHole << true << 1024 << code(&FileHeader::setSectionCount, 6) << "";
    QTest::newRow("strength points per region not read")
        << strength << true << 1024 << code(&FileHeader::setSectionCount, IntMin) << "";

    QTest::newRow("shortest interval") << singleHole << true << 1024 << interval(1) << "";
    QTest::newRow("interval 0") << crossHole << true << 1024 << interval(0)
                                << "采样间隔 0.0 μs 不合理（应大于 0 μs，且不超过 104857.5 μs）";
    // The limit comes from 2048 samples counted in 32-bit tenths: 1048575 x 2048 = 2147481600
    // fits, while 1048576 x 2048 = 2147483648 is one more than the largest int.
    QTest::newRow("longest interval") << crossHole << true << 2048 << interval(LongestSampleIntervalTenths) << "";
    QTest::newRow("interval whose times overflow")
        << crossHole << true << 2048 << interval(LongestSampleIntervalTenths + 1)
        << "采样间隔 104857.6 μs 不合理（应大于 0 μs，且不超过 104857.5 μs）";
    QTest::newRow("largest strength interval") << strength << true << 1024 << interval(IntMax)
                                               << "采样间隔 214748364.7 μs 不合理（应大于 0 μs，且不超过 104857.5 μs）";
    QTest::newRow("point interval the header holds")
        << crossHole << false << 1024 << info(1, [](WaveAnalyzeInfo *i) { i->sampleInterval = 0.1f; }) << "";
    QTest::newRow("point interval below the header's")
        << crossHole << false << 1024 << info(1, [](WaveAnalyzeInfo *i) { i->sampleInterval = 0.0004f; })
        << "第 2 个测点的采样间隔 0.0004 μs " + intervals;
    QTest::newRow("tiny point interval")
        << singleHole << false << 1024 << info(0, [](WaveAnalyzeInfo *i) { i->sampleInterval = 1e-30f; })
        << "第 1 个测点的采样间隔 1e-30 μs " + intervals;
    QTest::newRow("point interval no number")
        << strength << false << 1024 << info(2, [](WaveAnalyzeInfo *i) { i->sampleInterval = float(NaN); })
        << "第 3 个测区的采样间隔 NaN μs " + intervals;

    // A delay of -409.2 us puts the last sample at 0 us. The usual calibration of 10 would then
    // lie after the wave and be refused, so it moves to -3 and leaves the delay as the value under
    // test.
    QTest::newRow("delay of the wave's length before")
        << crossHole << true << 1024 << Change([](RuledRecords *r) {
               r->header.setDelay(0, -4092);
               r->header.setCalibZero(0, -3);
           })
        << "";
    QTest::newRow("delay leaving the wave before the transmission")
        << crossHole << true << 1024 << delay(0, -4093) << "剖面 1-2 的延时 -409.3 μs " + delays;
    QTest::newRow("latest delay") << crossHole << true << 1024 << delay(2, 2147475459) << "";
    QTest::newRow("largest delay") << crossHole << true << 1024 << delay(2, IntMax)
                                   << "剖面 2-3 的延时 214748364.7 μs " + delays;
    // The usual calibration of 10 lies outside such a wave as well. The refusal names the delay,
    // so a section's delay has to be judged before the calibration that depends on it.
    QTest::newRow("lowest delay, not the calibration")
        << crossHole << true << 1024 << delay(1, IntMin) << "剖面 1-3 的延时 -214748364.8 μs " + delays;
    QTest::newRow("delay of a strength point") << strength << true << 1024 << delay(2, IntMax)
                                               << "CH3 的延时 214748364.7 μs " + delays;

    QTest::newRow("calibration 0") << crossHole << true << 1024 << calib(2, 0) << "";
    QTest::newRow("negative calibration") << crossHole << true << 1024 << calib(2, -3) << "";
    // Header calibrations are whole microseconds, so the limits of -409.2 and 419.2 fall between
    // two values: -409 and 419 pass, -410 and 420 do not.
    QTest::newRow("calibration of the wave's length") << crossHole << true << 1024 << calib(0, -409) << "";
    QTest::newRow("calibration beyond the wave's length")
        << crossHole << true << 1024 << calib(0, -410) << "剖面 1-2 的校零 -410 μs 不在波形之内" + wave;
    QTest::newRow("lowest calibration, CH1") << singleHole << true << 1024 << calib(0, IntMin)
                                             << "CH1 的校零 -2147483648 μs 不在波形之内" + wave;
    QTest::newRow("calibration at the last sample") << crossHole << true << 1024 << calib(0, 419) << "";
    QTest::newRow("calibration after the last sample")
        << crossHole << true << 1024 << calib(0, 420) << "剖面 1-2 的校零 420 μs 不在波形之内" + wave;
    // 0.5 us + 1023 x 0.5 us: the last sample lies on a whole microsecond.
    const auto wholeWave = [](qint32 us) {
        // Section 1 alone gets the new delay and calibration, hence CH2 in the refusal. The limit
        // is exactly 512, and the row with 512 shows that the limit itself is still accepted.
        return Change([us](RuledRecords *r) {
            r->header.setSampleInterval(5);
            r->header.setDelay(1, 5);
            r->header.setCalibZero(1, us);
        });
    };
    QTest::newRow("calibration at a last sample on a whole us") << singleHole << true << 1024 << wholeWave(512) << "";
    QTest::newRow("calibration after a last sample on a whole us")
        << singleHole << true << 1024 << wholeWave(513)
        << "CH2 的校零 513 μs 不在波形之内（应在 -511.5 μs 到波形最后一个采样的 512 μs 之间）";
    // With 512 samples the wave spans 511 x 0.4 = 204.4 us and ends at 214.4 us, so 420 is judged
    // against the shorter wave.
    QTest::newRow("calibration after a shorter wave") << singleHole << true << 512 << calib(1, 420)
        << "CH2 的校零 420 μs 不在波形之内（应在 -204.4 μs 到波形最后一个采样的 214.4 μs 之间）";
    // The header counts 3 sections, so index 3 is not in use and its value is ignored.
    QTest::newRow("calibration of a section without tubes") << crossHole << true << 1024 << calib(3, IntMin) << "";
    QTest::newRow("lowest strength calibration") << strength << true << 1024 << calib(0, IntMin)
                                                 << "CH1 的校零 -2147483648 μs 不在波形之内" + wave;
    QTest::newRow("calibration of a strength region")
        << strength << false << 1024 << info(1, [](WaveAnalyzeInfo *i) { i->calibZero[2] = float(NaN); })
        << "第 2 个测区CH3 的校零 NaN μs 不在波形之内" + wave;
    // A point marked as not measured is skipped, so the mark may stay in its calibration; the NaN
    // of a measured one in the row above is refused.
    QTest::newRow("calibration of a point not measured") << strength << false << 1024
        << info(1, [](WaveAnalyzeInfo *i) {
               i->setPointPresent(2, 0);
               i->calibZero[2] = NO_VALUE_F;
           })
        << "";

    // A correction may shift a time by the wave's length in either direction. The delay of 10 us
    // does not enter this limit, unlike the upper one of the calibration.
    QTest::newRow("time correction of the wave's length") << crossHole << true << 1024 << amend(1, -409) << "";
    QTest::newRow("time correction beyond the wave")
        << crossHole << true << 1024 << amend(1, 410)
        << "剖面 1-3 的声时修正 410 μs 不合理（应在 -409.2 μs 到 409.2 μs 之间）";
    QTest::newRow("channel pair of single-hole files") << singleHole << true << 1024 << amend(0, IntMin) << "";
    QTest::newRow("time correction of a point")
        << singleHole << false << 1024 << info(2, [](WaveAnalyzeInfo *i) { i->timeAmend[1] = -1e30f; })
        << "第 3 个测点CH2 的声时修正 -1e+30 μs 不合理（应在 -409.2 μs 到 409.2 μs 之间）";

    QTest::newRow("stored delay of a single-hole point")
        << singleHole << true << 1024 << group(1, [](WaveGroup *g) { g->pointDelay[0] = float(NaN); })
        << "第 2 个测点CH1 的延时 NaN μs " + delays;
    QTest::newRow("infinite stored delay")
        << singleHole << true << 1024 << group(0, [](WaveGroup *g) { g->pointDelay[1] = float(Inf); })
        << "第 1 个测点CH2 的延时 inf μs " + delays;
    // The stored delay is in tenths, so 1e30 is reported as 1e+29 us; the analysed delay further
    // down is in microseconds and keeps its 1e+30.
    QTest::newRow("huge stored delay")
        << singleHole << true << 1024 << group(0, [](WaveGroup *g) { g->pointDelay[0] = 1e30f; })
        << "第 1 个测点CH1 的延时 1e+29 μs " + delays;
    QTest::newRow("stored delay of a strength point")
        << strength << true << 1024 << group(2, [](WaveGroup *g) { g->pointDelay[1] = float(NaN); })
        << "第 3 个测区CH2 的延时 NaN μs " + delays;
    QTest::newRow("stored delay of a point not measured")
        << strength << true << 1024 << group(2, [](WaveGroup *g) {
               g->pointDelay[1] = float(NaN);
               g->setPointPresent(1, 0);
           })
        << "";
    // Cross-hole records do not use the delay kept with a group, so NaN passes here although
    // single-hole and strength records refuse it.
    QTest::newRow("cross-hole points take the header's delay")
        << crossHole << true << 1024 << group(0, [](WaveGroup *g) { g->pointDelay[0] = float(NaN); }) << "";
    QTest::newRow("analysed delay")
        << crossHole << false << 1024 << info(0, [](WaveAnalyzeInfo *i) { i->sectionResult[2][QuantityDelay] = 1e30f; })
        << "第 1 个测点剖面 2-3 的延时 1e+30 μs " + delays;
    QTest::newRow("delay of a cleared point")
        << crossHole << false << 1024 << info(0, [](WaveAnalyzeInfo *i) { i->sectionResult[2][QuantityDelay] = 0.0f; })
        << "";

    QTest::newRow("spacing 0 gives no speed") << crossHole << true << 1024 << spacing(1, 0) << "";
    QTest::newRow("widest spacing") << crossHole << true << 1024 << spacing(1, WidestSpacingMm) << "";
    QTest::newRow("negative spacing") << crossHole << true << 1024 << spacing(1, -1)
                                      << "剖面 1-3 的管距 -1 mm " + spacings;
    QTest::newRow("spacing beyond the widest") << singleHole << true << 1024 << spacing(1, WidestSpacingMm + 1)
                                               << "CH2 的间距 100001 mm " + spacings;
    QTest::newRow("spacing of a section without tubes") << crossHole << true << 1024 << spacing(4, -700) << "";
    QTest::newRow("negative spacing of a point")
        << crossHole << false << 1024 << info(1, [](WaveAnalyzeInfo *i) { i->holeDistance[1] = -700; })
        << "第 2 个测点剖面 1-3 的管距 -700 mm " + spacings;
    QTest::newRow("largest spacing of a stored point")
        << crossHole << true << 1024 << group(2, [](WaveGroup *g) { g->holeDistance[0] = IntMax; })
        << "第 3 个测点剖面 1-2 的管距 2147483647 mm " + spacings;
    QTest::newRow("lowest spacing of a single-hole point")
        << singleHole << true << 1024 << group(0, [](WaveGroup *g) { g->holeDistance[1] = IntMin; })
        << "第 1 个测点CH2 的间距 -2147483648 mm " + spacings;
    QTest::newRow("spacing of a channel the program does not read")
        << singleHole << true << 1024 << group(0, [](WaveGroup *g) { g->holeDistance[2] = IntMin; }) << "";

    const auto distance = [header](float mm) { return header([mm](FileHeader *h) { h->setMeasureDistance(mm); }); };
    QTest::newRow("measuring distance 0") << strength << true << 1024 << distance(0.0f) << "";
    // Measuring distances share the limits of the spacings. 100000 converts to float without loss,
    // so the limit itself still passes.
    QTest::newRow("widest measuring distance") << strength << true << 1024 << distance(WidestSpacingMm) << "";
    QTest::newRow("huge measuring distance") << strength << true << 1024 << distance(1e30f)
                                             << "测距 1e+30 mm " + spacings;
    QTest::newRow("measuring distance of a region")
        << strength << false << 1024 << info(0, [](WaveAnalyzeInfo *i) { i->setMeasureDistance(1, -1.0f); })
        << "第 1 个测区CH2 的测距 -1.0 mm " + spacings;

    QTest::newRow("wave of a whole record") << strength << false << 2048 << nothing << "";
    QTest::newRow("wave of one sample")
        << crossHole << false << 1024 << group(1, [](WaveGroup *g) { g->sampleCount = 1; }) << "";
    QTest::newRow("stored region of no sample")
        << strength << true << 1024 << group(1, [](WaveGroup *g) { g->sampleCount = 0; })
        << "第 2 个测区的采样点数 0 不合理（应在 1 到 2048 之间）";
    QTest::newRow("analysed wave beyond a record")
        << singleHole << false << 1024 << info(0, [](WaveAnalyzeInfo *i) { i->sampleCount = 2049; })
        << "第 1 个测点的采样点数 2049 不合理（应在 1 到 2048 之间）";
    // Depths are held in millimetres and reported in metres: -2147483648 / 1000 = -2147483.648.
    QTest::newRow("lowest depth")
        << crossHole << true << 1024 << group(2, [](WaveGroup *g) { g->depth = IntMin; })
        << "第 3 个测点的深度 -2147483.648 m 不合理（应在 -1000 m 到 1000 m 之间）";
    QTest::newRow("strength regions have no depth")
        << strength << false << 1024 << info(2, [](WaveAnalyzeInfo *i) { i->depth = IntMin; }) << "";

    // The codes from here on start at 0, or are refused at -1, and a refusal quotes the highest
    // one allowed. Extending a code's range therefore changes the expected text here too.
    QTest::newRow("last tube naming style") << crossHole << true << 1024
                                            << header([](FileHeader *h) { h->setPipeNameStyle(2); }) << "";
    QTest::newRow("tube naming style 7") << crossHole << true << 1024
                                         << header([](FileHeader *h) { h->setPipeNameStyle(7); })
                                         << "管符类型 7 不合理（应在 0 到 2 之间）";
    QTest::newRow("last section shape") << crossHole << true << 1024 << code(&FileHeader::setSectionShape, 4) << "";
    QTest::newRow("section shape 9") << crossHole << true << 1024 << code(&FileHeader::setSectionShape, 9)
                                     << "截面形状 9 不合理（应在 0 到 4 之间）";
    QTest::newRow("point spacing code 8") << singleHole << true << 1024 << code(&FileHeader::setSampleStep, 8)
                                          << "移距代码 8 不合理（应在 0 到 7 之间）";
    QTest::newRow("sample count code -1") << strength << true << 1024 << code(&FileHeader::setSamplePointsCode, -1)
                                          << "采样点数代码 -1 不合理（应在 0 到 2 之间）";
    QTest::newRow("strength grade C80") << crossHole << true << 1024 << code(&FileHeader::setStrengthGrade, 14) << "";
    QTest::newRow("strength grade beyond C80") << crossHole << true << 1024
                                               << code(&FileHeader::setStrengthGrade, 15)
                                               << "强度等级 15 不合理（应在 0 到 14 之间）";
    QTest::newRow("integrity class 4") << crossHole << true << 1024 << code(&FileHeader::setIntegrity, 4)
                                       << "完整性类别 4 不合理（应在 0 到 3 之间）";
    // Whether a code is judged depends on the kind and on raw: the 4 refused in the cross-hole row
    // above passes here.
    QTest::newRow("single-hole files keep no integrity")
        << singleHole << true << 1024 << code(&FileHeader::setIntegrity, 4) << "";
    QTest::newRow("last check standard") << singleHole << false << 1024 << code(&FileHeader::setCheckStandard, 17)
                                         << "";
    QTest::newRow("check standard 18") << crossHole << false << 1024 << code(&FileHeader::setCheckStandard, 18)
                                       << "检测规范 18 不合理（应在 0 到 17 之间）";
    QTest::newRow("a raw file's standard is set at opening")
        << crossHole << true << 1024 << code(&FileHeader::setCheckStandard, 18) << "";
    // The same header field has a narrower range in strength files, 0 to 1 instead of 0 to 17.
    QTest::newRow("strength standard 2") << strength << false << 1024 << code(&FileHeader::setCheckStandard, 2)
                                         << "测强规程 2 不合理（应在 0 到 1 之间）";
    QTest::newRow("aggregate 2 of a raw file") << strength << true << 1024 << code(&FileHeader::setAggregateType, 2)
                                               << "";
    QTest::newRow("aggregate 2") << strength << false << 1024 << code(&FileHeader::setAggregateType, 2)
                                 << "骨料类型 2 不合理（应在 0 到 1 之间）";
    QTest::newRow("test method 3") << strength << true << 1024 << code(&FileHeader::setTestMethod, 3)
                                   << "测量方式 3 不合理（应在 0 到 2 之间）";
    QTest::newRow("test face -1") << strength << true << 1024 << code(&FileHeader::setTestSide, -1)
                                  << "测试面 -1 不合理（应在 0 到 2 之间）";
    QTest::newRow("last test angle") << strength << true << 1024 << code(&FileHeader::setTestAngle, 8) << "";
    QTest::newRow("test angle of a region")
        << strength << false << 1024 << info(1, [](WaveAnalyzeInfo *i) { i->setTestAngle(9); })
        << "第 2 个测区的测试角度 9 不合理（应在 0 到 8 之间）";
}

void TestValueRules::valueRule()
{
    QFETCH(unsigned, kind);
    QFETCH(bool, raw);
    QFETCH(int, samples);
    QFETCH(Change, change);
    // Built anew for the row, so a change cannot carry over into the next one.
    RuledRecords records(kind, raw, samples);
    change(&records);

    const ValueDamage damage =
        firstImplausibleValue({records.header, kind, raw, samples, records.groups, records.infos});

    // QTEST compares with the row's refusal column. The table thus fixes the wording and, where a
    // change makes two values implausible, which of them is reported.
    QTEST(damage.text(), "refusal");
    // found() has to agree with the text: a finding without a message fails, and so does a message
    // without a finding.
    QCOMPARE(damage.found(), !damage.text().isEmpty());
}

// The generated main creates a QCoreApplication, so the test needs no display. The .moc include
// after it has to stay because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestValueRules)
#include "tst_valuerules.moc"
