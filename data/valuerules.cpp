/*
 * Finds the first value in a file that lies outside its range, words the message about it, and
 * gives input fields the same ranges. The table Rules ties each quantity to the kinds of file it
 * applies to, the place it is read from and a function that works out its range.
 * firstImplausibleValue walks the table in order through damageIn and damageInRecords, and
 * ValueDamage::text() builds the message from the rule found. valueRange and valueFormat look a
 * rule up by its typedAs field. The order of the table matters, as later rules use header values
 * that earlier ones have checked.
 */
#include "valuerules.h"

#include "depthrules.h"
#include "nametables.h"
#include "sectionrules.h"
#include "viewstate.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <type_traits>

namespace {

constexpr int SingleHoleChannels = 2;
constexpr double MicrosecondsPerTenth = 0.1;
constexpr double MillimetresPerMetre = 1000.0;
constexpr double LongestSampleInterval = LongestSampleIntervalTenths * MicrosecondsPerTenth; // us
constexpr double ShortestSampleInterval = MicrosecondsPerTenth;                             // us
// Beyond this a value is shown in the short exponent form.
constexpr double LongestPlainNumber = 1e10;

// Which files a rule looks at.
enum class When { Always, AnalysedFiles };
// Where the value lies.
enum class Place { Header, WaveRecords, AnalysisRecords, BothRecords };
// One value, one per section of the file (channel, measuring point), or one
// per measuring point a strength record has measured.
enum class Spread { One, Sections, MeasuredPoints };
// Names the unit for the message only. Nothing is converted by it, so a getter and its range
// function must both work in this unit already.
enum class Unit { None, Microseconds, Millimetres, Metres };

// What a range is taken from: the header and the waves as the views show them.
struct RangeBasis
{
    // Held by reference, so a basis must not outlive the header it was made from.
    const FileHeader &header;
    // The number of samples the views show, which may differ from the count stored in a record.
    int shownSamples;
};

QString tr(const char *text)
{
    // The context must be the same "ValueRules" that the QT_TRANSLATE_NOOP marks use, or the texts
    // of the table would not be found in a translation.
    return QCoreApplication::translate("ValueRules", text);
}

// The time from the first shown sample to the last, in us. There is one interval fewer than
// samples: 512 samples at 10 tenths span 511 us. Without the lower limit of 0, a count of 0 would
// give a negative span and turn the ranges built on it upside down.
double waveSpan(const RangeBasis &basis)
{
    return std::max(basis.shownSamples - 1, 0) * (basis.header.sampleInterval() * MicrosecondsPerTenth);
}

} // namespace

// One row of the table, filled by position, so a new field belongs at the end with a default. The
// getter that fits the place must be set, and both record getters for BothRecords: they are called
// without a test for nullptr.
struct ValueRule
{
    // A bit mask of file kinds, tested against the file's single kind in looksAt.
    unsigned kinds;
    When when;
    Place place;
    Spread spread;
    const char *name;
    Unit unit;
    int decimals; // of the value shown
    // A function and not a fixed pair, because some bounds depend on the header and on the slot.
    ValueRange (*range)(const RangeBasis &, int slot);
    double (*inHeader)(const FileHeader &, int slot);
    double (*inGroup)(const WaveGroup &, int slot);
    double (*inInfo)(const WaveAnalyzeInfo &, int slot);
    // nullptr: "不合理" and "应在 %1 到 %2 之间".
    const char *verdict = nullptr;
    // May leave out either marker where a bound tells the user nothing, as the channel count does
    // with its maximum.
    const char *bounds = nullptr;
    // The field a dialog or table takes typed values of by this rule.
    std::optional<ValueField> typedAs = std::nullopt;
};

namespace {

ValueRange sampleCounts(const RangeBasis &, int)
{
    return {1, MAX_WAVE_SAMPLES};
}

ValueRange depths(const RangeBasis &, int)
{
    // Negative depths are allowed down to the same distance. The limit is kept in mm and the range
    // is in metres, as depthInMetres gives the values.
    return {-DeepestPlausibleDepthMm / MillimetresPerMetre, DeepestPlausibleDepthMm / MillimetresPerMetre};
}

// A two-tube pile has one section, a four-tube pile six.
ValueRange crossHoleSectionCounts(const RangeBasis &, int)
{
    return {1, MAX_SECTIONS};
}

// The program reads two channels, whatever more the file holds.
ValueRange singleHoleChannelCounts(const RangeBasis &, int)
{
    // The maximum is merely the largest number a qint32 holds, so in effect only the minimum
    // limits the count.
    return {SingleHoleChannels, std::numeric_limits<qint32>::max()};
}

ValueRange sampleIntervals(const RangeBasis &, int)
{
    // One tenth is the smallest step above zero, which is why the message says "more than 0" and
    // shows no minimum.
    return {ShortestSampleInterval, LongestSampleInterval};
}

// The last sample after the transmission, the times of the wave countable
// in 0.1 us.
ValueRange delays(const RangeBasis &basis, int)
{
    // Even the last of the largest number of samples must have a time that fits a qint32 in
    // tenths. At an interval of 10 tenths, 2047 intervals take 20470 off 2147483647, which leaves
    // 2147463177 tenths or 214746317.7 us. The product is formed in double so that a large
    // interval cannot overflow it.
    const double latestTenths =
        std::numeric_limits<qint32>::max() - double(MAX_WAVE_SAMPLES - 1) * basis.header.sampleInterval();
    return {-waveSpan(basis), latestTenths * MicrosecondsPerTenth};
}

// The maximum is the time of the last shown sample: with a delay of 200 tenths and a span of 511
// us the range is -511 to 531 us. The delay comes from the header even when the value checked is
// in an analysis record. In a file check the rule for the header's delays runs earlier, so a delay
// below -span has been reported before it can push the maximum under 0.
ValueRange zeroCalibrations(const RangeBasis &basis, int slot)
{
    const double span = waveSpan(basis);
    return {-span, basis.header.delay(slot) * MicrosecondsPerTenth + span};
}

// A correction may move a time by at most one shown wave length in either direction.
ValueRange timeCorrections(const RangeBasis &basis, int)
{
    const double span = waveSpan(basis);
    return {-span, span};
}

ValueRange spacings(const RangeBasis &, int)
{
    return {0, WidestSpacingMm};
}

// A template, so that each number of codes yields a plain function whose address fits the range
// field of a rule.
template <int Codes>
ValueRange codes(const RangeBasis &, int)
{
    return {0, Codes - 1};
}

// For fields that count tenths of a microsecond; the ranges are in whole units of us, so these
// values must be scaled before they are compared.
double tenthsInMicroseconds(double tenths)
{
    return tenths * MicrosecondsPerTenth;
}

double depthInMetres(qint32 depth)
{
    return depth / MillimetresPerMetre;
}

// Header values.
double sectionCountOf(const FileHeader &h, int) { return h.sectionCount(); }
double sampleIntervalOf(const FileHeader &h, int) { return tenthsInMicroseconds(h.sampleInterval()); }
double delayOf(const FileHeader &h, int s) { return tenthsInMicroseconds(h.delay(s)); }
// Compared as it stands: this field counts whole us, unlike the interval and the delay of the same
// header, which count tenths.
double calibZeroOf(const FileHeader &h, int s) { return h.calibZero(s); }
double timeAmendOf(const FileHeader &h, int s) { return h.timeAmend(s); }
double spacingOf(const FileHeader &h, int s) { return h.holeDistance(s); }
double measureDistanceOf(const FileHeader &h, int) { return double(h.measureDistance()); }
double pipeNameStyleOf(const FileHeader &h, int) { return h.pipeNameStyle(); }
double sectionShapeOf(const FileHeader &h, int) { return h.sectionShape(); }
double sampleStepOf(const FileHeader &h, int) { return h.sampleStep(); }
double samplePointsCodeOf(const FileHeader &h, int) { return h.samplePointsCode(); }
double checkStandardOf(const FileHeader &h, int) { return h.checkStandard(); }
double integrityOf(const FileHeader &h, int) { return h.integrity(); }
double strengthGradeOf(const FileHeader &h, int) { return h.strengthGrade(); }
double aggregateTypeOf(const FileHeader &h, int) { return h.aggregateType(); }
double headerTestMethodOf(const FileHeader &h, int) { return h.testMethod(); }
double headerTestSideOf(const FileHeader &h, int) { return h.testSide(); }
double headerTestAngleOf(const FileHeader &h, int) { return h.testAngle(); }

// Values of the wave records.
double groupDepthOf(const WaveGroup &g, int) { return depthInMetres(g.depth); }
double groupSampleCountOf(const WaveGroup &g, int) { return g.sampleCount; }
double groupSpacingOf(const WaveGroup &g, int s) { return g.holeDistance[s]; }
// Counts tenths like the header's delay, so it is scaled the same way.
double groupDelayOf(const WaveGroup &g, int s) { return tenthsInMicroseconds(double(g.pointDelay[s])); }

// Values of the analysis records.
double infoDepthOf(const WaveAnalyzeInfo &i, int) { return depthInMetres(i.depth); }
double infoSampleCountOf(const WaveAnalyzeInfo &i, int) { return i.sampleCount; }
// Already in us in the analysis record, while the header holds the interval in tenths. Scaling it
// here would let intervals ten times too long pass.
double infoSampleIntervalOf(const WaveAnalyzeInfo &i, int) { return double(i.sampleInterval); }
double infoSpacingOf(const WaveAnalyzeInfo &i, int s) { return i.holeDistance[s]; }
// The delay is a column of the section results and is in us already, unlike groupDelayOf, whose
// field counts tenths.
double infoDelayOf(const WaveAnalyzeInfo &i, int s) { return double(i.sectionResult[s][QuantityDelay]); }
double infoTimeAmendOf(const WaveAnalyzeInfo &i, int s) { return double(i.timeAmend[s]); }
double infoCalibZeroOf(const WaveAnalyzeInfo &i, int s) { return double(i.calibZero[s]); }
// The slot is a measuring point here, as the rule that uses this getter has the spread
// MeasuredPoints.
double infoMeasureDistanceOf(const WaveAnalyzeInfo &i, int k) { return double(i.measureDistance(k)); }
double infoTestMethodOf(const WaveAnalyzeInfo &i, int) { return i.testMethod(); }
double infoTestSideOf(const WaveAnalyzeInfo &i, int) { return i.testSide(); }
double infoTestAngleOf(const WaveAnalyzeInfo &i, int) { return i.testAngle(); }

// Masks for the kinds field of a rule: the first covers cross-hole and single-hole files, the
// second adds strength files.
constexpr unsigned PointFiles = CrossHoleValues | SingleHoleValues;
constexpr unsigned AllFiles = PointFiles | StrengthValues;

// These are numbers of codes and not highest codes: codes takes one off, so 3 lets 0, 1 and 2
// through. When a list gains a code, its number here must grow with it, or files that use the new
// code are reported as implausible.
constexpr int NamingStyles = 3;
constexpr int SectionShapes = 5;
constexpr int PointSpacingCodes = 8;
constexpr int SampleCountCodes = 3;
constexpr int CheckStandards = 18;
constexpr int StrengthStandards = 2;
constexpr int IntegrityClasses = 4;
constexpr int StrengthGrades = 15;
constexpr int AggregateTypes = 2;
constexpr int TestMethods = 3;
constexpr int TestFaces = 3;
constexpr int TestAngles = 9;

// Shared by the rules for the zero calibration in the header and in the analysis records. The
// macro only marks the text for translation; text() looks the translation up when a message is
// built.
const char *const WaveBounds = QT_TRANSLATE_NOOP("ValueRules", "应在 %1 到波形最后一个采样的 %2 之间");

// The rules in the order a file is looked at: what places the points and
// counts the sections first, then what times them, then what gives their
// speeds, then the codes.
const ValueRule Rules[] = {
    {PointFiles, When::Always, Place::BothRecords, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "深度"), Unit::Metres,
     3, depths, nullptr, groupDepthOf, infoDepthOf},
    {AllFiles, When::Always, Place::BothRecords, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "采样点数"), Unit::None, 0,
     sampleCounts, nullptr, groupSampleCountOf, infoSampleCountOf},
    {CrossHoleValues, When::Always, Place::Header, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "剖面数"), Unit::None, 0,
     crossHoleSectionCounts, sectionCountOf, nullptr, nullptr},
    {SingleHoleValues, When::Always, Place::Header, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "通道数"), Unit::None,
     0, singleHoleChannelCounts, sectionCountOf, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("ValueRules", "不应小于 %1")},
    {AllFiles, When::Always, Place::Header, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "采样间隔"),
     Unit::Microseconds, 1, sampleIntervals, sampleIntervalOf, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("ValueRules", "应大于 0 μs，且不超过 %2")},
    {AllFiles, When::Always, Place::AnalysisRecords, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "采样间隔"),
     Unit::Microseconds, 1, sampleIntervals, nullptr, nullptr, infoSampleIntervalOf},
    {AllFiles, When::Always, Place::Header, Spread::Sections, QT_TRANSLATE_NOOP("ValueRules", "延时"),
     Unit::Microseconds, 1, delays, delayOf, nullptr, nullptr},
    {AllFiles, When::Always, Place::Header, Spread::Sections, QT_TRANSLATE_NOOP("ValueRules", "校零"),
     Unit::Microseconds, 0, zeroCalibrations, calibZeroOf, nullptr, nullptr,
     QT_TRANSLATE_NOOP("ValueRules", "不在波形之内"), WaveBounds, ValueField::CalibZero},
    // Single-hole files keep the channel's pair where cross-hole files keep
    // the time correction.
    {CrossHoleValues, When::Always, Place::Header, Spread::Sections, QT_TRANSLATE_NOOP("ValueRules", "声时修正"),
     Unit::Microseconds, 0, timeCorrections, timeAmendOf, nullptr, nullptr},
    // A raw point takes the header's delay in a cross-hole file, its own in
    // the others.
    {SingleHoleValues, When::Always, Place::WaveRecords, Spread::Sections, QT_TRANSLATE_NOOP("ValueRules", "延时"),
     Unit::Microseconds, 1, delays, nullptr, groupDelayOf, nullptr},
    {StrengthValues, When::Always, Place::WaveRecords, Spread::MeasuredPoints,
     QT_TRANSLATE_NOOP("ValueRules", "延时"), Unit::Microseconds, 1, delays, nullptr, groupDelayOf, nullptr},
    {PointFiles, When::Always, Place::AnalysisRecords, Spread::Sections, QT_TRANSLATE_NOOP("ValueRules", "延时"),
     Unit::Microseconds, 1, delays, nullptr, nullptr, infoDelayOf},
    {StrengthValues, When::Always, Place::AnalysisRecords, Spread::MeasuredPoints,
     QT_TRANSLATE_NOOP("ValueRules", "延时"), Unit::Microseconds, 1, delays, nullptr, nullptr, infoDelayOf},
    {PointFiles, When::Always, Place::AnalysisRecords, Spread::Sections, QT_TRANSLATE_NOOP("ValueRules", "声时修正"),
     Unit::Microseconds, 1, timeCorrections, nullptr, nullptr, infoTimeAmendOf},
    {StrengthValues, When::Always, Place::AnalysisRecords, Spread::MeasuredPoints,
     QT_TRANSLATE_NOOP("ValueRules", "校零"), Unit::Microseconds, 1, zeroCalibrations, nullptr, nullptr,
     infoCalibZeroOf, QT_TRANSLATE_NOOP("ValueRules", "不在波形之内"), WaveBounds},
    {CrossHoleValues, When::Always, Place::Header, Spread::Sections, QT_TRANSLATE_NOOP("ValueRules", "管距"),
     Unit::Millimetres, 0, spacings, spacingOf, nullptr, nullptr, nullptr, nullptr, ValueField::TubeSpacing},
    {CrossHoleValues, When::Always, Place::BothRecords, Spread::Sections, QT_TRANSLATE_NOOP("ValueRules", "管距"),
     Unit::Millimetres, 0, spacings, nullptr, groupSpacingOf, infoSpacingOf},
    {SingleHoleValues, When::Always, Place::Header, Spread::Sections, QT_TRANSLATE_NOOP("ValueRules", "间距"),
     Unit::Millimetres, 0, spacings, spacingOf, nullptr, nullptr, nullptr, nullptr, ValueField::TubeSpacing},
    {SingleHoleValues, When::Always, Place::BothRecords, Spread::Sections, QT_TRANSLATE_NOOP("ValueRules", "间距"),
     Unit::Millimetres, 0, spacings, nullptr, groupSpacingOf, infoSpacingOf},
    {StrengthValues, When::Always, Place::Header, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "测距"),
     Unit::Millimetres, 1, spacings, measureDistanceOf, nullptr, nullptr, nullptr, nullptr,
     ValueField::MeasureDistance},
    {StrengthValues, When::Always, Place::AnalysisRecords, Spread::MeasuredPoints,
     QT_TRANSLATE_NOOP("ValueRules", "测距"), Unit::Millimetres, 1, spacings, nullptr, nullptr,
     infoMeasureDistanceOf},
    {AllFiles, When::Always, Place::Header, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "采样点数代码"), Unit::None,
     0, codes<SampleCountCodes>, samplePointsCodeOf, nullptr, nullptr},
    {PointFiles, When::Always, Place::Header, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "移距代码"), Unit::None, 0,
     codes<PointSpacingCodes>, sampleStepOf, nullptr, nullptr},
    {CrossHoleValues, When::Always, Place::Header, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "管符类型"),
     Unit::None, 0, codes<NamingStyles>, pipeNameStyleOf, nullptr, nullptr},
    {CrossHoleValues, When::Always, Place::Header, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "截面形状"),
     Unit::None, 0, codes<SectionShapes>, sectionShapeOf, nullptr, nullptr},
    {CrossHoleValues, When::Always, Place::Header, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "强度等级"),
     Unit::None, 0, codes<StrengthGrades>, strengthGradeOf, nullptr, nullptr},
    {CrossHoleValues, When::Always, Place::Header, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "完整性类别"),
     Unit::None, 0, codes<IntegrityClasses>, integrityOf, nullptr, nullptr},
    // The opening sets the standard and the aggregate of a raw file.
    {PointFiles, When::AnalysedFiles, Place::Header, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "检测规范"),
     Unit::None, 0, codes<CheckStandards>, checkStandardOf, nullptr, nullptr},
    {StrengthValues, When::AnalysedFiles, Place::Header, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "测强规程"),
     Unit::None, 0, codes<StrengthStandards>, checkStandardOf, nullptr, nullptr},
    {StrengthValues, When::AnalysedFiles, Place::Header, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "骨料类型"),
     Unit::None, 0, codes<AggregateTypes>, aggregateTypeOf, nullptr, nullptr},
    {StrengthValues, When::Always, Place::Header, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "测量方式"), Unit::None,
     0, codes<TestMethods>, headerTestMethodOf, nullptr, nullptr},
    {StrengthValues, When::Always, Place::Header, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "测试面"), Unit::None, 0,
     codes<TestFaces>, headerTestSideOf, nullptr, nullptr},
    {StrengthValues, When::Always, Place::Header, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "测试角度"), Unit::None,
     0, codes<TestAngles>, headerTestAngleOf, nullptr, nullptr},
    {StrengthValues, When::Always, Place::AnalysisRecords, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "测量方式"),
     Unit::None, 0, codes<TestMethods>, nullptr, nullptr, infoTestMethodOf},
    {StrengthValues, When::Always, Place::AnalysisRecords, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "测试面"),
     Unit::None, 0, codes<TestFaces>, nullptr, nullptr, infoTestSideOf},
    {StrengthValues, When::Always, Place::AnalysisRecords, Spread::One, QT_TRANSLATE_NOOP("ValueRules", "测试角度"),
     Unit::None, 0, codes<TestAngles>, nullptr, nullptr, infoTestAngleOf},
};

// The rule of the values a dialog or table takes.
const ValueRule &ruleOf(ValueField field)
{
    // The field must stand as typedAs in some rule, since the entry found is used without a test
    // for the end of the table. TubeSpacing stands in two rules, for cross-hole and single-hole
    // files, and the first is taken; both use spacings, so the range is the same.
    return *std::find_if(std::begin(Rules), std::end(Rules),
                         [field](const ValueRule &rule) { return rule.typedAs == field; });
}

bool looksAt(const ValueRule &rule, const RuledFile &file)
{
    // Rules for analysed files are skipped for a raw one; the others apply whether the file is raw
    // or not.
    return (rule.kinds & file.kind) != 0 && (rule.when == When::Always || !file.raw);
}

// The sections, channels or measuring points the program computes with.
int slotCount(const FileHeader &header, unsigned kind)
{
    // The header's own count matters for cross-hole files only. In a file check the rule for that
    // count comes before the first rule that has one value per section, so an implausible count is
    // reported before it is used here. Single-hole files use two channels even if the header
    // states more.
    switch (kind) {
    case SingleHoleValues:
        return SingleHoleChannels;
    case StrengthValues:
        return WaveAnalyzeInfo::StrengthPoints;
    default:
        return lastSectionOf(header.sectionCount()) + 1;
    }
}

template <typename Record>
bool isMeasured(const Record &record, int slot)
{
    // Only a flag of exactly 1 counts as measured; with any other value the slot is passed over
    // and its values are not checked.
    return record.pointPresent(slot) == 1;
}

// The first slot of one value source whose value lies outside the rule.
template <typename Source, typename Value>
ValueDamage damageIn(const ValueRule &rule, const RuledFile &file, const Source &source, Value valueOf, int point)
{
    const RangeBasis basis{file.header, file.shownSamples};
    // A value that exists once is still read through a slot number, always 0, which its getter
    // ignores.
    const int count = rule.spread == Spread::One ? 1 : slotCount(file.header, file.kind);
    for (int slot = 0; slot < count; ++slot) {
        // Dropped at compile time for a header, so isMeasured is built for the two record types
        // only. A rule with MeasuredPoints placed in the header would therefore look at every
        // slot.
        if constexpr (!std::is_same_v<Source, FileHeader>) {
            if (rule.spread == Spread::MeasuredPoints && !isMeasured(source, slot))
                continue;
        }
        const double value = valueOf(source, slot);
        const ValueRange range = rule.range(basis, slot);
        // The result points to the rule, which lives in the static table and so stays valid after
        // the file is gone. A slot of -1 tells text() to name no section or channel.
        if (!range.contains(value))
            return {&rule, point, rule.spread == Spread::One ? -1 : slot, value, range, file.kind,
                    file.header.pipeNameStyle()};
    }
    return ValueDamage();
}

ValueDamage damageInRecords(const ValueRule &rule, const RuledFile &file)
{
    const bool groups = rule.place == Place::WaveRecords || rule.place == Place::BothRecords;
    const bool infos = rule.place == Place::AnalysisRecords || rule.place == Place::BothRecords;
    // The two lists may differ in length, so the loop runs to the end of the longer one and each
    // side tests its own size. An entry without a record is skipped.
    const int points = std::max(groups ? file.groups.size() : 0, infos ? file.infos.size() : 0);
    for (int point = 0; point < points; ++point) {
        // The wave record of a point is looked at before its analysis record, and both before the
        // next point, so the damage returned is the one nearest the start of the file for this
        // rule.
        if (groups && point < file.groups.size() && file.groups.at(point)) {
            const ValueDamage damage = damageIn(rule, file, *file.groups.at(point), rule.inGroup, point);
            if (damage.found())
                return damage;
        }
        if (infos && point < file.infos.size() && file.infos.at(point)) {
            const ValueDamage damage = damageIn(rule, file, *file.infos.at(point), rule.inInfo, point);
            if (damage.found())
                return damage;
        }
    }
    return ValueDamage();
}

QString unitText(Unit unit)
{
    switch (unit) {
    case Unit::Microseconds:
        return QStringLiteral(" μs");
    case Unit::Millimetres:
        return QStringLiteral(" mm");
    case Unit::Metres:
        return QStringLiteral(" m");
    case Unit::None:
        break;
    }
    return QString();
}

// A value as stored, in a short form however large.
QString shortNumber(double value, int decimals)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    const double magnitude = std::abs(value);
    // Also not plain is a value that its decimals would round away: with one decimal 0.04 is shown
    // as 0.04 and not as 0.0, while a true 0 stays 0.0. At the other end 1e12 becomes 1e+12.
    const bool plain = magnitude < LongestPlainNumber && (value == 0.0 || magnitude >= std::pow(10.0, -decimals));
    return plain ? QString::number(value, 'f', decimals) : QString::number(value, 'g', 6);
}

// A bound with the digits it needs.
QString boundNumber(double value)
{
    // Ten digits keep the tenth in a bound such as 214746317.7, and this format drops zeros at the
    // end, so 2048 stays 2048.
    return QString::number(value, 'g', std::abs(value) < LongestPlainNumber ? 10 : 6);
}

QString slotName(unsigned kind, int namingStyle, int slot)
{
    // The measuring points of strength files are named like channels: slot 0 is CH1 in both.
    if (kind != CrossHoleValues)
        return QStringLiteral("CH%1").arg(slot + 1);
    const QString name = sectionName(namingStyle, slot);
    // The rule for the naming style comes late in the table, so a value reported earlier may carry
    // a style that yields no name. Style 0 is used then, so that the message still names the
    // section.
    return tr("剖面 %1").arg(name.isEmpty() ? sectionName(0, slot) : name);
}

QString pointName(unsigned kind, int point)
{
    return (kind == StrengthValues ? tr("第 %1 个测区") : tr("第 %1 个测点")).arg(point + 1);
}

} // namespace

QString ValueDamage::text() const
{
    // A damage without a rule is what the checks return when nothing was found, and it has no
    // text.
    if (!rule)
        return QString();
    const QString field = tr(rule->name);
    QString subject = field;
    // -1 in point or slot means that the value belongs to the header or exists once. Point 4 and
    // slot 0 of a delay in a single-hole file give "第 5 个测点CH1 的延时".
    if (point >= 0 && slot >= 0)
        subject = tr("%1%2 的%3").arg(pointName(kind, point), slotName(kind, namingStyle, slot), field);
    else if (point >= 0)
        subject = tr("%1的%2").arg(pointName(kind, point), field);
    else if (slot >= 0)
        subject = tr("%1 的%2").arg(slotName(kind, namingStyle, slot), field);
    const QString unit = unitText(rule->unit);
    QString bounds = tr(rule->bounds ? rule->bounds : QT_TRANSLATE_NOOP("ValueRules", "应在 %1 到 %2 之间"));
    // Replaced by name and not with arg(), which fills the lowest marker present: in a text that
    // has only %2, the minimum would land in the place of the maximum.
    bounds.replace(QLatin1String("%1"), boundNumber(range.minimum) + unit);
    bounds.replace(QLatin1String("%2"), boundNumber(range.maximum) + unit);
    const QString verdict = tr(rule->verdict ? rule->verdict : QT_TRANSLATE_NOOP("ValueRules", "不合理"));
    const QString text =
        tr("%1 %2 %3（%4）").arg(subject, shortNumber(value, rule->decimals) + unit, verdict, bounds);
    // For translations whose subject begins with a small letter; Chinese text is left as it is.
    return text.left(1).toUpper() + text.mid(1);
}

ValueDamage firstImplausibleValue(const RuledFile &file)
{
    // The rules form the outer loop, so an implausible section count is reported before a bad
    // delay, even one in the first point.
    for (const ValueRule &rule : Rules) {
        if (!looksAt(rule, file))
            continue;
        // The header belongs to no point, which -1 tells text().
        const ValueDamage damage = rule.place == Place::Header
                                       ? damageIn(rule, file, file.header, rule.inHeader, -1)
                                       : damageInRecords(rule, file);
        if (damage.found())
            return damage;
    }
    return ValueDamage();
}

ValueRange valueRange(ValueField field, const FileHeader &header, int slot)
{
    // Typed values are judged by the sample count the views use now, so the range of a zero
    // calibration can change when that setting does. The slot must be one the header has, as
    // zeroCalibrations reads its delay.
    return ruleOf(field).range({header, getWaveSampleCount()}, slot);
}

NumberFormat valueFormat(ValueField field, const FileHeader &header, int slot, const NumberFormat &format)
{
    // The result is the overlap of what the format allows and what the rule allows, so neither can
    // widen the other.
    const ValueRange range = valueRange(field, header, slot);
    double minimum = std::max(format.minimum(), range.minimum);
    double maximum = std::min(format.maximum(), range.maximum);
    if (format.wholeOnly()) {
        // Rounded inward, since rounding to the nearest could let in a number outside the rule:
        // -51.1 to 51.1 becomes -51 to 51.
        minimum = std::ceil(minimum);
        maximum = std::floor(maximum);
    }
    return format.within(minimum, maximum);
}

NumberFormat valueFormat(ValueField field, const NumberFormat &format)
{
    // Only for fields whose range ignores the header, as the spacing and the measuring distance
    // do. A zero calibration depends on the header's interval and delay and needs the other
    // overload.
    return valueFormat(field, FileHeader(), 0, format);
}

NumberFormat zeroCalibrationFormat(const FileHeader &header, int section)
{
    // Whole numbers, because the header's zero calibration is checked and shown in us without
    // decimals.
    return valueFormat(ValueField::CalibZero, header, section, NumberFormat::whole());
}
