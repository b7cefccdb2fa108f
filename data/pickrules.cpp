/*
 * Tests a marker for NO_VALUE before clamping it into the wave.
 */
#include "pickrules.h"

#include "tmuformat.h"

int pickedSample(qint32 pick)
{
    return isPickSet(pick) ? qBound(0, pick, MAX_WAVE_SAMPLES - 1) : 0;
}

bool isPickSet(qint32 pick)
{
    return pick != NO_VALUE;
}
