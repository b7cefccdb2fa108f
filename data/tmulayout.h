#ifndef TMULAYOUT_H
#define TMULAYOUT_H

#include "tmuformat.h"

// Offsets and counts of the .tmu layout, in 64-bit arithmetic so that no count
// read from a file can overflow them. Counts derived from a file size are
// never negative.
class TmuLayout
{
public:
    static qint64 groupOffset(qint64 slot) { return FILE_HEAD_SIZE + WAVE_GROUP_SIZE * slot; }
    static qint64 analysisOffset(qint64 waveCount, qint64 slot)
    {
        return groupOffset(waveCount) + WAVE_ANALYZE_INFO_SIZE * slot;
    }
    static qint64 analysisPartSize(bool raw, qint64 waveCount)
    {
        return raw ? 0 : WAVE_ANALYZE_INFO_SIZE * waveCount;
    }
    // Bytes left for the group records once the header and the analysis part
    // are taken off; a valid file has a whole number of groups here.
    static qint64 groupPartSize(qint64 fileSize, bool raw, qint64 waveCount)
    {
        return fileSize - FILE_HEAD_SIZE - analysisPartSize(raw, waveCount);
    }
    static qint64 groupCount(qint64 fileSize, bool raw, qint64 waveCount)
    {
        return nonNegative(groupPartSize(fileSize, raw, waveCount) / WAVE_GROUP_SIZE);
    }
    static qint64 analysisCount(qint64 fileSize, qint64 waveCount)
    {
        return nonNegative((fileSize - groupOffset(waveCount)) / WAVE_ANALYZE_INFO_SIZE);
    }

private:
    static qint64 nonNegative(qint64 value) { return value < 0 ? 0 : value; }
};

#endif // TMULAYOUT_H
