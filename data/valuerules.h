#ifndef VALUERULES_H
#define VALUERULES_H

#include "fileheader.h"
#include "numberformat.h"
#include "waveanalyzeinfo.h"
#include "wavegroup.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <limits>

// What the values of a .tmu file may be: one table of rules, each naming the
// kinds of file it holds for, where the value lies (the header, every
// point's wave record, the analysis record of an analysed file), the field
// and the range or code table it takes. The opening road refuses a file
// holding a value outside its rule, and the dialogs and tables take typed
// values through the same rules, so that the program never writes a file it
// refuses. A rule refuses only what no instrument, no dialog and no save of
// this program writes, and what makes the program compute or show
// meaningless numbers:
// - every sound time of a point comes from its sampling values: sample k of
//   a section lies at its delay + k x the sampling interval, less its zero
//   calibration and its time correction. Intervals are those the header can
//   hold (0.1 us on) with the times of a wave of 2048 samples, counted in
//   0.1 us as the header counts them, within 32 bits; a delay leaves the
//   last sample of a wave after the transmission and its times countable;
//   a zero calibration reaches from minus the wave's length to its last
//   sample; a time correction moves the times by at most the wave's length;
// - every speed comes from a spacing or a measuring distance: none is
//   negative (0 gives no speed, which the statistics leave out) nor 100 m;
// - a point has a wave of 1 to 2048 samples, and a cross-hole or single-hole
//   point a depth within 1000 m (depthrules.h);
// - a code read as an index into a name table (tube naming style, section
//   shape, point spacing, check standard ...) is one of the table's, as the
//   dialogs offer only those; codes the opening sets anew in a raw file
//   (the check standard, the strength aggregate) are looked at in analysed
//   files only.
// Codes every reader takes the same way whatever they hold (a gain code
// outside 1..15 reads as x1, a single-hole channel pair other than 0 as
// "1-3", a flag other than 0 as set, a strength point as measured only
// when its flag is 1) have no rule. Only the sections the program computes
// with are looked at: the profiles of a cross-hole file (sectionrules.h),
// the two channels of a single-hole file, the three measuring points of a
// strength region (in its records only those measured). The waves are taken
// as the views show them: over the samples of the file's longest, at least
// 512. Records keep the values as stored.

constexpr qint32 LongestSampleIntervalTenths = std::numeric_limits<qint32>::max() / MAX_WAVE_SAMPLES;
constexpr qint32 WidestSpacingMm = 100 * 1000;

// The kinds of file a rule holds for.
enum ValueRuleKind : unsigned { CrossHoleValues = 1, SingleHoleValues = 2, StrengthValues = 4 };

// The fields whose ranges the dialogs and tables take as well.
enum class ValueField { CalibZero, TubeSpacing, MeasureDistance };

// The values a field takes; a value that is no number lies in none.
struct ValueRange
{
    double minimum = 0.0;
    double maximum = 0.0;

    bool contains(double value) const { return value >= minimum && value <= maximum; }
};

struct ValueRule;

// The first value of a file outside its rule.
struct ValueDamage
{
    const ValueRule *rule = nullptr;
    int point = -1;   // counted from 0 in file order; -1 in the header
    int slot = -1;    // section, channel or measuring point; -1 for one value
    double value = 0.0; // in the unit the message names
    ValueRange range;
    // The file's kind and tube naming style, which name the point and slot.
    unsigned kind = CrossHoleValues;
    int namingStyle = 0;

    bool found() const { return rule != nullptr; }
    // The field, where it lies, its value and what it takes, for the user.
    QString text() const;
};

// The records as stored, in file order (infos only in an analysed file;
// missing records are skipped); shownSamples: the samples of a wave as the
// views show it.
struct RuledFile
{
    const FileHeader &header;
    unsigned kind;
    bool raw;
    int shownSamples;
    const QList<WaveGroupPtr> &groups;
    const QList<WaveAnalyzeInfoPtr> &infos;
};

ValueDamage firstImplausibleValue(const RuledFile &file);

// What a field of the open file takes, slot being its section, channel or
// measuring point, the waves as the views show them now.
ValueRange valueRange(ValueField field, const FileHeader &header, int slot);
// A typed value of the field in the given format: its range narrowed to the
// field's, to whole values inside it where the format takes whole ones.
NumberFormat valueFormat(ValueField field, const FileHeader &header, int slot, const NumberFormat &format);
// The same for a field whose range no header value decides (a spacing, a
// measuring distance).
NumberFormat valueFormat(ValueField field, const NumberFormat &format);
// Whole us from minus the wave's length to its last sample.
NumberFormat zeroCalibrationFormat(const FileHeader &header, int section);

#endif // VALUERULES_H
