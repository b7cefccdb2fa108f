#ifndef WAVEGROUP_H
#define WAVEGROUP_H

#include "sectionrules.h"
#include "tmuformat.h"

#include <QSharedPointer>

#include <cstddef>
#include <type_traits>

// One measuring point as the instrument recorded it: one wave per section.
// In strength files one record is one test region with up to three
// ultrasonic points, and holeDistance[k] reads as "point k was measured".
struct WaveGroup
{
    qint32 depth;                  // mm
    qint32 sectionCount;
    qint32 sampleCount;
    qint32 extraValue;
    qint32 holeDistance[MAX_SECTIONS]; // mm
    qint32 timePos[MAX_SECTIONS];
    qint32 ampPos[MAX_SECTIONS];
    float pointDelay[MAX_SECTIONS];    // 0.1 us
    qint32 sectionExtra3[MAX_SECTIONS];
    qint16 wave[MAX_SECTIONS][MAX_WAVE_SAMPLES];

    WaveGroup();

    qint32 pointPresent(int point) const;
    void setPointPresent(int point, qint32 present);

    // The stored counts limited to what the record can hold.
    int usableSectionCount() const { return ::usableSectionCount(sectionCount); }
    int usableSampleCount() const;
};

using WaveGroupPtr = QSharedPointer<WaveGroup>;

static_assert(sizeof(WaveGroup) == WAVE_GROUP_SIZE, "WaveGroup is read and written whole");
static_assert(std::is_standard_layout<WaveGroup>::value && std::is_trivially_copyable<WaveGroup>::value,
              "WaveGroup is a plain byte record");
static_assert(offsetof(WaveGroup, holeDistance) == 16 && offsetof(WaveGroup, timePos) == 40
                  && offsetof(WaveGroup, ampPos) == 64 && offsetof(WaveGroup, pointDelay) == 88
                  && offsetof(WaveGroup, sectionExtra3) == 112 && offsetof(WaveGroup, wave) == 136,
              "WaveGroup field offsets");

#endif // WAVEGROUP_H
