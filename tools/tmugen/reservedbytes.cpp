/*
 * Overwrites fixed byte ranges of a header and of an analysis record with noise, addressed by
 * offset rather than by field. The ranges are filled in a fixed order from one source, so resizing
 * one changes the noise in those after it.
 */
#include "reservedbytes.h"

#include "fileheader.h"
#include "randomsource.h"
#include "waveanalyzeinfo.h"

#include <cstddef>

namespace {

struct ByteRange
{
    int offset;
    int size;
};

constexpr ByteRange HeaderReserved[] = {
    {72, 4},    {496, 288}, {785, 3},  {932, 4},  {940, 4},  {952, 4},  {968, 4},  {988, 4},   {1020, 4},
    {1141, 3},  {1161, 99}, {2948, 64}, {3027, 1}, {3418, 3}, {3444, 1}, {3649, 3}, {3653, 1}, {3678, 418},
};
// Strength fields, reserved in cross-hole and single-hole headers.
constexpr ByteRange HeaderStrengthOnly[] = {{1000, 12}, {1112, 8}, {1136, 4}};
constexpr int StatsOffset = 1260; // six SectionAnalysisInfo blocks
constexpr int StatsReservedWordSize = 4;

constexpr int CrossHoleTailOffset = offsetof(WaveAnalyzeInfo, reserved2);
constexpr int StrengthTailOffset = 74196;

} // namespace

void ReservedBytes::fillHeader(bool strength, RandomSource *random, FileHeader *header)
{
    for (const ByteRange &range : HeaderReserved)
        fill(header->data() + range.offset, range.size, random);
    // Strength headers keep these bytes, because the noise would replace values that they use.
    if (!strength) {
        for (const ByteRange &range : HeaderStrengthOnly)
            fill(header->data() + range.offset, range.size, random);
    }
    // The first word of every statistics entry is never written either.
    for (int section = 0; section < MAX_SECTIONS; ++section) {
        for (int quantity = 0; quantity < QuantityCount; ++quantity) {
            // The steps follow the struct sizes, so this holds only while the QuantityStats
            // entries lie back to back from the start of each section block.
            const int offset =
                StatsOffset + section * int(sizeof(SectionAnalysisInfo)) + quantity * int(sizeof(QuantityStats));
            fill(header->data() + offset, StatsReservedWordSize, random);
        }
    }
}

void ReservedBytes::fillAnalysisTail(bool strength, RandomSource *random, WaveAnalyzeInfo *info)
{
    fill(reinterpret_cast<char *>(info->reserved1), int(sizeof info->reserved1), random);
    // Both tails run to WAVE_ANALYZE_INFO_SIZE; an offset set too low would overwrite results
    // already stored in the record.
    const int tail = strength ? StrengthTailOffset : CrossHoleTailOffset;
    fill(reinterpret_cast<char *>(info) + tail, WAVE_ANALYZE_INFO_SIZE - tail, random);
}

void ReservedBytes::fill(char *bytes, int size, RandomSource *random)
{
    // Takes one draw per byte and keeps its lowest eight bits.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(random->next() & 0xFF);
}
