#ifndef SECTIONANALYSISINFO_H
#define SECTIONANALYSISINFO_H

#include "tmuformat.h"

#include <cstddef>
#include <type_traits>

// Statistics of one quantity of one section, as stored in the file header.
struct QuantityStats
{
    quint32 reserved = 0;
    float mean = 0.0f;
    float critical = 0.0f;
    float sd = 0.0f;
    float cv = 0.0f; // per cent
    float min = 0.0f;
    float max = 0.0f;

    // The evaluation starts the minimum at this and the maximum at 0, and
    // counts no value of 0: a quantity with nothing counted keeps both, the
    // speed's in km/s, and its other values are none of its points'.
    static constexpr float NothingCountedMin = 65535.0f;

    bool countsNothing(int quantity) const
    {
        const float unset = quantity == QuantitySpeed ? float(NothingCountedMin * 0.001) : NothingCountedMin;
        return min == unset && max == 0.0f;
    }
    // The statistics as tables and reports show them: every value the
    // no-value mark where nothing was counted, so that none shows as a number.
    QuantityStats shown(int quantity) const
    {
        if (!countsNothing(quantity))
            return *this;
        QuantityStats none = *this;
        none.mean = none.critical = none.sd = none.cv = none.min = none.max = NO_VALUE_F;
        return none;
    }
};

// The statistics block of one section: one entry per result column.
struct SectionAnalysisInfo
{
    QuantityStats quantity[QuantityCount];
};

static_assert(sizeof(QuantityStats) == 28, "QuantityStats is 28 bytes on disk");
static_assert(offsetof(QuantityStats, mean) == 4 && offsetof(QuantityStats, max) == 24,
              "QuantityStats field offsets");
static_assert(sizeof(SectionAnalysisInfo) == 196, "SectionAnalysisInfo is 196 bytes on disk");
static_assert(std::is_trivially_copyable<SectionAnalysisInfo>::value, "copied as bytes");

#endif // SECTIONANALYSISINFO_H
