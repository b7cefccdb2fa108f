/*
 * Gives the point record a zeroed start, bounds-checked access to its per-point values and a
 * sample count clamped to the wave array.
 */
#include "wavegroup.h"


#include <QtGlobal>

#include <cstring>

WaveGroup::WaveGroup()
{
    std::memset(static_cast<void *>(this), 0, sizeof(WaveGroup));
}

qint32 WaveGroup::pointPresent(int point) const
{
    return (point >= 0 && point < MAX_SECTIONS) ? holeDistance[point] : 0;
}

void WaveGroup::setPointPresent(int point, qint32 present)
{
    if (point >= 0 && point < MAX_SECTIONS)
        holeDistance[point] = present;
}

int WaveGroup::usableSampleCount() const
{
    return qBound(0, sampleCount, MAX_WAVE_SAMPLES);
}
