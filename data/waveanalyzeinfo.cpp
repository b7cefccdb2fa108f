/*
 * Builds a wave record in its start state and gives access to the strength values, which are kept
 * at fixed byte offsets over the fields of a cross-hole record. The constructors zero bytes first
 * and then put no-value marks where a 0 would pass for a measured or computed value. Indexed
 * strength values go through a range check before their offset is computed; single ones are read
 * and written directly. Since both kinds share the same bytes, a record must be used as the kind
 * it was set up for.
 */
#include "waveanalyzeinfo.h"

#include "recordbytes.h"

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// Byte offsets of the strength reading.
constexpr int PointPresentOffset = 12;
// Each entry takes four bytes, so the distance of point 2 lies at 84 + 2 x 4 = 92.
constexpr int MeasureDistanceOffset = 84;
// The flags end where the readings begin, 8192 bytes on, which leaves room for at most 2048 flags
// of four bytes.
constexpr int ReboundValidOffset = 24900;
constexpr int ReboundOffset = 33092;
constexpr int PointSpectrumSection = 2; // point k's spectrum is the block of section k + 2
constexpr int TestAngleOffset = 74052;
constexpr int TestMethodOffset = 74056;
constexpr int TestSideOffset = 74060;
constexpr int SpeedOffset = 74072;
constexpr int SpeedAmendedOffset = 74076;
constexpr int StrengthOffset = 74080;
constexpr int StrengthAmendedOffset = 74084;
constexpr int ReboundCountOffset = 74088;
constexpr int ReboundAvgOffset = 74092;
constexpr int ReboundAngleAmendOffset = 74096;
constexpr int ReboundSideAmendOffset = 74100;
constexpr int ReboundAmendedOffset = 74104;
constexpr int LowDroppedCountOffset = 74108;
constexpr int HighDroppedCountOffset = 74112;
// The 40 bytes up to HighDroppedOffset hold ten indices; an eleventh slot would run into the high
// list.
constexpr int LowDroppedOffset = 74116;
constexpr int HighDroppedOffset = 74156;
// The same byte as SpeedOffset: the strength results begin where the cross-hole tail field
// holeDistanceAmend does.
constexpr int TailOffset = 74072;

bool inRange(int index, int count)
{
    return index >= 0 && index < count;
}

// An index outside 0..count-1 gives T(), which is 0 and not the no-value mark, so a caller cannot
// tell it from a stored 0.
template <typename T>
T readSlot(const WaveAnalyzeInfo &record, int offset, int index, int count)
{
    return inRange(index, count) ? RecordBytes::read<T>(record, offset + index * int(sizeof(T))) : T();
}

// A write outside 0..count-1 is dropped without notice, so it cannot spill into the neighbouring
// values of the record.
template <typename T>
void writeSlot(WaveAnalyzeInfo &record, int offset, int index, int count, T value)
{
    if (inRange(index, count))
        RecordBytes::write<T>(record, offset + index * int(sizeof(T)), value);
}

} // namespace

WaveAnalyzeInfo::WaveAnalyzeInfo(RecordKind kind)
{
    // Has to come before the start values, which would otherwise be wiped. Filling the object
    // bytewise also requires that the record stays plain data: a virtual method or a member such
    // as QString would be destroyed by it.
    std::memset(static_cast<void *>(this), 0, sizeof(WaveAnalyzeInfo));
    if (kind == StrengthRecord)
        initStrength();
    else
        initCrossHole();
}

// The cross-hole start values lie before the waves and after the spectra.
WaveAnalyzeInfo::WaveAnalyzeInfo(WavesToFill)
{
    // The fills below leave out the bytes from wave up to flawType. A new field placed between
    // them would keep whatever the memory held, and this check stops the build in that case.
    static_assert(offsetof(WaveAnalyzeInfo, spectrum) == offsetof(WaveAnalyzeInfo, wave) + sizeof wave
                      && offsetof(WaveAnalyzeInfo, flawType) == offsetof(WaveAnalyzeInfo, spectrum) + sizeof spectrum,
                  "the spectra follow the waves, and the tail the spectra");
    // Waves and spectra stay uninitialised here. The caller has to fill them completely before
    // they are read, including the samples past sampleCount, since isClearedIn looks at whole
    // blocks.
    auto *bytes = reinterpret_cast<char *>(this);
    std::memset(bytes, 0, offsetof(WaveAnalyzeInfo, wave));
    std::memset(bytes + offsetof(WaveAnalyzeInfo, flawType), 0,
                sizeof(WaveAnalyzeInfo) - offsetof(WaveAnalyzeInfo, flawType));
    initCrossHole();
}

// Sets only the fields that need a mark and relies on the constructor for the zeros elsewhere. All
// MAX_SECTIONS sections are marked, as the number in use is not known yet.
void WaveAnalyzeInfo::initCrossHole()
{
    depth = NO_VALUE;
    sectionCount = NO_VALUE;
    sampleCount = NO_VALUE;
    sampleInterval = NO_VALUE_F;
    for (int s = 0; s < MAX_SECTIONS; ++s) {
        timeAmend[s] = NO_VALUE_F;
        calibZero[s] = NO_VALUE_F;
        sectionExtra3[s] = NO_VALUE;
        holeDistance[s] = NO_VALUE;
        timePos[s] = NO_VALUE;
        ampPos[s] = NO_VALUE;
        flawType[s] = NO_VALUE;
        for (float &result : sectionResult[s])
            result = NO_VALUE_F;
    }
}

// Expects a zeroed record. The three test settings start at indices of their own instead of 0, and
// values not yet measured or computed get the no-value mark.
void WaveAnalyzeInfo::initStrength()
{
    setTestAngle(4);
    setTestMethod(1);
    setTestSide(2);
    for (int k = 0; k < MAX_SECTIONS; ++k) {
        calibZero[k] = NO_VALUE_F;
        sectionExtra3[k] = NO_VALUE;
        setMeasureDistance(k, NO_VALUE_F);
        timePos[k] = NO_VALUE;
        ampPos[k] = NO_VALUE;
        for (float &result : sectionResult[k])
            result = NO_VALUE_F;
    }
    for (int i = 0; i < ReboundSlots; ++i)
        setRebound(i, NO_VALUE_F);
    // These results have no named member, so they are marked by offset. The counts lying among
    // them are integers and are not in the list.
    for (int offset : {SpeedOffset, SpeedAmendedOffset, StrengthOffset, StrengthAmendedOffset, ReboundAvgOffset,
                       ReboundAngleAmendOffset, ReboundSideAmendOffset, ReboundAmendedOffset})
        RecordBytes::write<float>(*this, offset, NO_VALUE_F);
    // Readings are numbered from 0, so an empty slot needs -1; a 0 would name the first reading as
    // dropped.
    for (int slot = 0; slot < DroppedSlots; ++slot) {
        setLowDropped(slot, -1);
        setHighDropped(slot, -1);
    }
    // If a field ahead of the tail changed size, the fixed offsets would hit other fields; this
    // stops the build instead.
    static_assert(TailOffset == offsetof(WaveAnalyzeInfo, holeDistanceAmend), "strength results overlay the tail");
}

// Bounds a count taken from a file so that it can serve as a loop limit over a wave block: -5
// gives 0 and 3000 gives 2048.
int WaveAnalyzeInfo::usableSampleCount() const
{
    return qBound(0, sampleCount, MAX_WAVE_SAMPLES);
}

// Needs both signs: a skipped section whose wave is still there is not cleared, nor is a silent
// wave without the skip flag. Testing the flag first also spares most calls the scan.
bool WaveAnalyzeInfo::isClearedIn(int section) const
{
    if (section < 0 || section >= MAX_SECTIONS || sectionSkip[section] == 0)
        return false;
    const qint16 *samples = wave[section];
    // Goes over the whole block and not just usableSampleCount() samples, so one non-zero sample
    // behind the wave's end keeps the section from counting as cleared.
    return std::all_of(samples, samples + MAX_WAVE_SAMPLES, [](qint16 sample) { return sample == 0; });
}

// Hides the result on reading only; the stored number remains and shows again once the section is
// no longer cleared.
float WaveAnalyzeInfo::shownResult(int section, SectionQuantity quantity) const
{
    return isClearedIn(section) ? NO_VALUE_F : sectionResult[section][quantity];
}

qint32 WaveAnalyzeInfo::pointPresent(int point) const
{
    return readSlot<qint32>(*this, PointPresentOffset, point, MAX_SECTIONS);
}

void WaveAnalyzeInfo::setPointPresent(int point, qint32 present)
{
    writeSlot<qint32>(*this, PointPresentOffset, point, MAX_SECTIONS, present);
}

float WaveAnalyzeInfo::measureDistance(int point) const
{
    return readSlot<float>(*this, MeasureDistanceOffset, point, MAX_SECTIONS);
}

void WaveAnalyzeInfo::setMeasureDistance(int point, float distance)
{
    writeSlot<float>(*this, MeasureDistanceOffset, point, MAX_SECTIONS, distance);
}

qint32 WaveAnalyzeInfo::reboundValid(int reading) const
{
    return readSlot<qint32>(*this, ReboundValidOffset, reading, ReboundSlots);
}

// Flag and value of a reading are stored apart: setting one leaves the other and reboundCount as
// they were.
void WaveAnalyzeInfo::setReboundValid(int reading, qint32 valid)
{
    writeSlot<qint32>(*this, ReboundValidOffset, reading, ReboundSlots, valid);
}

float WaveAnalyzeInfo::rebound(int reading) const
{
    return readSlot<float>(*this, ReboundOffset, reading, ReboundSlots);
}

void WaveAnalyzeInfo::setRebound(int reading, float value)
{
    writeSlot<float>(*this, ReboundOffset, reading, ReboundSlots, value);
}

// Points into the record itself, so it is valid only as long as the record lives. Point 0 gets
// block 2, and a point outside 0..StrengthPoints-1 gets nullptr, which the caller has to test for.
float *WaveAnalyzeInfo::pointSpectrum(int point)
{
    return inRange(point, StrengthPoints) ? spectrum[point + PointSpectrumSection] : nullptr;
}

const float *WaveAnalyzeInfo::pointSpectrum(int point) const
{
    return inRange(point, StrengthPoints) ? spectrum[point + PointSpectrumSection] : nullptr;
}

qint32 WaveAnalyzeInfo::testAngle() const { return RecordBytes::read<qint32>(*this, TestAngleOffset); }
// The type written is deduced from the argument, here and in the setters below, so a parameter
// must keep the type its getter reads.
void WaveAnalyzeInfo::setTestAngle(qint32 index) { RecordBytes::write(*this, TestAngleOffset, index); }
qint32 WaveAnalyzeInfo::testMethod() const { return RecordBytes::read<qint32>(*this, TestMethodOffset); }
void WaveAnalyzeInfo::setTestMethod(qint32 index) { RecordBytes::write(*this, TestMethodOffset, index); }
qint32 WaveAnalyzeInfo::testSide() const { return RecordBytes::read<qint32>(*this, TestSideOffset); }
void WaveAnalyzeInfo::setTestSide(qint32 index) { RecordBytes::write(*this, TestSideOffset, index); }
float WaveAnalyzeInfo::speed() const { return RecordBytes::read<float>(*this, SpeedOffset); }
// From this offset on the bytes belong to the cross-hole tail, so calling this on a cross-hole
// record overwrites its fields.
void WaveAnalyzeInfo::setSpeed(float value) { RecordBytes::write(*this, SpeedOffset, value); }
float WaveAnalyzeInfo::speedAmended() const { return RecordBytes::read<float>(*this, SpeedAmendedOffset); }
void WaveAnalyzeInfo::setSpeedAmended(float value) { RecordBytes::write(*this, SpeedAmendedOffset, value); }
float WaveAnalyzeInfo::strength() const { return RecordBytes::read<float>(*this, StrengthOffset); }
void WaveAnalyzeInfo::setStrength(float value) { RecordBytes::write(*this, StrengthOffset, value); }
float WaveAnalyzeInfo::strengthAmended() const { return RecordBytes::read<float>(*this, StrengthAmendedOffset); }
void WaveAnalyzeInfo::setStrengthAmended(float value) { RecordBytes::write(*this, StrengthAmendedOffset, value); }
qint32 WaveAnalyzeInfo::reboundCount() const { return RecordBytes::read<qint32>(*this, ReboundCountOffset); }
// Stored as given, without counting the valid flags; the caller keeps the two in step.
void WaveAnalyzeInfo::setReboundCount(qint32 count) { RecordBytes::write(*this, ReboundCountOffset, count); }
float WaveAnalyzeInfo::reboundAvg() const { return RecordBytes::read<float>(*this, ReboundAvgOffset); }
void WaveAnalyzeInfo::setReboundAvg(float value) { RecordBytes::write(*this, ReboundAvgOffset, value); }
float WaveAnalyzeInfo::reboundAngleAmend() const { return RecordBytes::read<float>(*this, ReboundAngleAmendOffset); }
void WaveAnalyzeInfo::setReboundAngleAmend(float value) { RecordBytes::write(*this, ReboundAngleAmendOffset, value); }
float WaveAnalyzeInfo::reboundSideAmend() const { return RecordBytes::read<float>(*this, ReboundSideAmendOffset); }
void WaveAnalyzeInfo::setReboundSideAmend(float value) { RecordBytes::write(*this, ReboundSideAmendOffset, value); }
float WaveAnalyzeInfo::reboundAmended() const { return RecordBytes::read<float>(*this, ReboundAmendedOffset); }
void WaveAnalyzeInfo::setReboundAmended(float value) { RecordBytes::write(*this, ReboundAmendedOffset, value); }
qint32 WaveAnalyzeInfo::lowDroppedCount() const { return RecordBytes::read<qint32>(*this, LowDroppedCountOffset); }
void WaveAnalyzeInfo::setLowDroppedCount(qint32 count) { RecordBytes::write(*this, LowDroppedCountOffset, count); }
qint32 WaveAnalyzeInfo::highDroppedCount() const { return RecordBytes::read<qint32>(*this, HighDroppedCountOffset); }
void WaveAnalyzeInfo::setHighDroppedCount(qint32 count) { RecordBytes::write(*this, HighDroppedCountOffset, count); }

// A slot out of range gives 0, which reads like the first reading, so loops have to stop at
// DroppedSlots.
qint32 WaveAnalyzeInfo::lowDropped(int slot) const
{
    return readSlot<qint32>(*this, LowDroppedOffset, slot, DroppedSlots);
}

// Leaves lowDroppedCount alone, which the caller sets separately. Slot 1 lies at 74116 + 4 =
// 74120.
void WaveAnalyzeInfo::setLowDropped(int slot, qint32 reading)
{
    writeSlot<qint32>(*this, LowDroppedOffset, slot, DroppedSlots, reading);
}

qint32 WaveAnalyzeInfo::highDropped(int slot) const
{
    return readSlot<qint32>(*this, HighDroppedOffset, slot, DroppedSlots);
}

void WaveAnalyzeInfo::setHighDropped(int slot, qint32 reading)
{
    writeSlot<qint32>(*this, HighDroppedOffset, slot, DroppedSlots, reading);
}
