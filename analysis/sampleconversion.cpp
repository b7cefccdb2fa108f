/*
 * Translates between recorded 14-bit samples and the analysis scale, and copies whole points
 * between WaveGroup and WaveAnalyzeInfo in both directions. Reading looks each sample up in a
 * table built on first use, while writing computes it. The fill functions set the head fields
 * first and then the waves; repairBadWaves expects a record that is already filled. The table is
 * the only state kept between calls.
 */
#include "sampleconversion.h"

#include "saturatedint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int RawZero = 8192;
constexpr int RawMaximum = 16383;
// A wave saturated from its first sample: samples 0..50 all beyond this magnitude.
constexpr int SaturationLevel = 150;
constexpr int SaturatedSamples = 51;
// Offset binary: bit 13 set is zero or above; two's complement extends the sign into bits 13..15.
constexpr quint16 OffsetSignBit = 0x2000;
constexpr quint16 SignExtension = 0xE000;
constexpr int MaxComplexSamples = 2048;

qint16 convertExactly(int raw)
{
    // Adding 0.5 and cutting toward zero rounds negative values upward: 8186 gives -6 * 2000 /
    // 8192 + 0.5 = -0.96, hence 0. Over all 16-bit inputs the result stays within -9999 to 6000,
    // so the cast cannot overflow.
    const long double value = (raw - RawZero) * (long double)WAVE_FULL_SCALE / RawZero + 0.5L;
    return qint16(value);
}

// The conversion in extended precision is slow, and a 16-bit sample has only
// 65536 values: every result is computed once.
using ConversionTable = std::array<qint16, 65536>;

const ConversionTable &conversionTable()
{
    // A local static is initialised once, even when several threads arrive here together.
    static const ConversionTable table = [] {
        ConversionTable results;
        // The counter is an int because a qint16 could never pass 32767 to end the loop.
        for (int raw = std::numeric_limits<qint16>::min(); raw <= std::numeric_limits<qint16>::max(); ++raw)
            results[size_t(raw - std::numeric_limits<qint16>::min())] = convertExactly(raw);
        return results;
    }();
    return table;
}

qint16 lookUp(const ConversionTable &table, qint16 raw)
{
    // Shifts the range so that -32768 finds entry 0 and 32767 entry 65535.
    return table[size_t(raw - std::numeric_limits<qint16>::min())];
}

void convertWave(qint16 *target, const qint16 *raw, int sampleCount)
{
    const ConversionTable &table = conversionTable();
    std::transform(raw, raw + sampleCount, target, [&table](qint16 sample) { return lookUp(table, sample); });
}

void fillPointHead(WaveAnalyzeInfo *info, const WaveGroup &group, const FileHeader &header)
{
    info->depth = group.depth;
    info->sectionCount = group.sectionCount;
    info->sampleCount = group.sampleCount;
    // The header counts in tenths: 5 becomes 0.5 us.
    info->sampleInterval = float(header.sampleInterval() * 0.1);
}

bool isSaturatedWave(const qint16 *wave)
{
    // The 51 samples are read whatever the point's sample count, so a shorter wave padded with
    // zeros does not pass as saturated. The int cast gives -32768 a magnitude that fits.
    return std::all_of(wave, wave + SaturatedSamples,
                       [](qint16 sample) { return qAbs(int(sample)) > SaturationLevel; });
}

qint16 twosComplement(qint16 raw)
{
    const quint16 bits = quint16(raw);
    // 8193 (0x2001) loses bit 13 and becomes 1; 8191 (0x1FFF) gains the three upper bits and
    // becomes 0xFFFF, which is -1.
    return qint16(bits & OffsetSignBit ? bits & ~OffsetSignBit : bits | SignExtension);
}

} // namespace

qint16 convertRawSample(qint16 raw)
{
    return lookUp(conversionTable(), raw);
}

qint16 convertToRawSample(qint16 value)
{
    const double raw = (value + WAVE_FULL_SCALE) * double(RawMaximum) / (2.0 * WAVE_FULL_SCALE) + 0.5;
    // Bounded before the cast: an input of 2000 arrives as 16383.5 and is held at 16383.
    return qint16(qBound(0.0, raw, double(RawMaximum)));
}

qint16 convertToInstrumentSample(qint16 value)
{
    const double raw = std::trunc(value * double(RawZero) / WAVE_FULL_SCALE + (RawZero + 0.5));
    return qint16(qBound(0.0, raw, double(RawMaximum)));
}

void fillAnalyzeInfo(WaveAnalyzeInfo *info, const WaveGroup &group, const FileHeader &header, bool singleHoleMode)
{
    fillPointHead(info, group, header);
    const int samples = group.usableSampleCount();
    for (int s = 0; s < header.usableSectionCount(); ++s) {
        convertWave(info->wave[s], group.wave[s], samples);
        info->calibZero[s] = float(header.calibZero(s));
        info->sectionExtra3[s] = group.sectionExtra3[s];
        info->holeDistance[s] = group.holeDistance[s];
        // Single-hole files keep the channel name where cross-hole files keep
        // the time correction, so it must not shift their times.
        info->timeAmend[s] = singleHoleMode ? 0.0f : float(header.timeAmend(s));
        info->sectionResult[s][QuantityDelay] =
            singleHoleMode ? float(0.1 * group.pointDelay[s]) : float(header.delay(s) * 0.1);
    }
}

void fillNewAnalyzeInfo(WaveAnalyzeInfo *info, const WaveGroup &group, const FileHeader &header, bool singleHoleMode)
{
    fillAnalyzeInfo(info, group, header, singleHoleMode);
    const int sections = header.usableSectionCount();
    const int samples = group.usableSampleCount();
    // A section in use is cleared only behind its converted samples, an unused one from its first
    // sample.
    for (int s = 0; s < MAX_SECTIONS; ++s)
        std::fill(info->wave[s] + (s < sections ? samples : 0), info->wave[s] + MAX_WAVE_SAMPLES, qint16(0));
    std::memset(info->spectrum, 0, sizeof info->spectrum);
}

void fillStrAnalyzeInfo(WaveAnalyzeInfo *info, const WaveGroup &group, const FileHeader &header)
{
    fillPointHead(info, group, header);
    info->setTestAngle(header.testAngle());
    info->setTestMethod(header.testMethod());
    info->setTestSide(header.testSide());
    const int samples = group.usableSampleCount();
    for (int k = 0; k < WaveAnalyzeInfo::StrengthPoints; ++k) {
        // The flag is stored for absent points too, before they are passed over.
        info->setPointPresent(k, group.pointPresent(k));
        if (group.pointPresent(k) != 1)
            continue;
        convertWave(info->wave[k], group.wave[k], samples);
        info->calibZero[k] = float(header.calibZero(k));
        info->sectionResult[k][QuantityDelay] = float(0.1 * group.pointDelay[k]);
        info->sectionExtra3[k] = group.sectionExtra3[k];
        info->setMeasureDistance(k, header.measureDistance());
    }
}

void repairBadWaves(WaveAnalyzeInfo *current, const WaveAnalyzeInfo &previous)
{
    // Slots after the first bad one are replaced without a test of their own. If wave 1 is bad and
    // wave 2 good, wave 0 stays and both others are overwritten; with no bad wave the copy loop
    // does not run.
    int firstBad = 0;
    while (firstBad < MAX_SECTIONS && !isSaturatedWave(current->wave[firstBad]))
        ++firstBad;
    for (int s = firstBad; s < MAX_SECTIONS; ++s)
        std::memcpy(current->wave[s], previous.wave[s], sizeof current->wave[s]);
}

void fillWaveGroup(WaveGroup *group, const WaveAnalyzeInfo &info, const FileHeader &header)
{
    group->depth = info.depth;
    group->sectionCount = info.sectionCount;
    group->sampleCount = info.sampleCount;
    group->extraValue = 0;
    const int samples = info.usableSampleCount();
    for (int s = 0; s < header.usableSectionCount(); ++s) {
        std::transform(info.wave[s], info.wave[s] + samples, group->wave[s], convertToRawSample);
        group->holeDistance[s] = info.holeDistance[s];
        group->timePos[s] = info.timePos[s];
        group->ampPos[s] = info.ampPos[s];
        // Written unscaled, in the tenths that the single-hole branch of fillAnalyzeInfo
        // multiplies by 0.1.
        group->pointDelay[s] = float(header.delay(s));
        group->sectionExtra3[s] = header.gain(s);
    }
}

// Call it once per group: the samples are overwritten, and a second pass would take the new values
// for offset binary, turning 1 into -8191.
void convertToTwosComplement(WaveGroup *group)
{
    const int samples = group->usableSampleCount();
    for (int s = 0; s < group->usableSectionCount(); ++s)
        std::transform(group->wave[s], group->wave[s] + samples, group->wave[s], twosComplement);
}

qint16 truncatedSample(double value)
{
    if (std::isnan(value))
        return 0;
    // Clamped before the cast, which is undefined for doubles out of range. Infinities end at the
    // limits, while a NaN would pass through clamp and is therefore caught above.
    return qint16(std::clamp(std::trunc(value), -32768.0, 32767.0));
}

int convertComplexToSamples(const Complex *values, int count, qint16 *samples)
{
    if (!values || !samples)
        return 0;
    // A count of 5 gives 2 samples, 5000 gives 2048 and a negative count none.
    const int written = qBound(0, count / 2, MaxComplexSamples);
    std::transform(values, values + written, samples,
                   [](const Complex &value) { return truncatedSample(value.real()); });
    return written;
}

int sumOfScaledQuotients(int a, int b, int c, int d, int e)
{
    if (d == 0 || e == 0)
        return 0;
    // The operands become doubles before the subtraction, so it cannot overflow an int. With a =
    // 30, b = 20, c = 10, d = 4 and e = 5 the sum is 2000 + 2500 = 4500.
    const float sum = float((double(b) - c) * 1000.0 / e + (double(a) - b) * 1000.0 / d);
    return saturatedInt(sum + 0.5);
}
