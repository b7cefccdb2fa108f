/*
 * Each addPoint call fills a record, copies its converted waves back to the group and prepends
 * both, so the two lists match index for index.
 */
#include "rawpointconversion.h"

#include "sampleconversion.h"

#include <cstring>
#include <new>

// The header is kept by reference and must outlive this object.
RawPointConversion::RawPointConversion(const FileHeader &header, Mode mode, int expectedPoints)
    : m_header(header)
    , m_mode(mode)
    , m_blocks(expectedPoints)
    , m_blank(std::make_unique<WaveAnalyzeInfo>())
    , m_previous(m_blank.get())
{
}

RawPointConversion::~RawPointConversion() = default;

void RawPointConversion::addPoint(const WaveGroupPtr &group)
{
    WaveAnalyzeInfo *record = new (m_blocks.room(1)) WaveAnalyzeInfo(WaveAnalyzeInfo::WavesAndSpectraToFill);
    const WaveAnalyzeInfoPtr point = m_blocks.share(record);
    fillNewAnalyzeInfo(point.data(), *group, m_header, m_mode == SingleHoleMode);
    static_assert(sizeof(group->wave) == sizeof(point->wave), "both records hold six waves");
    std::memcpy(group->wave, point->wave, sizeof group->wave);

    if (m_mode == CrossHoleMode) {
        repairBadWaves(point.data(), *m_previous);
        // Set after the repair, so a run of saturated points hands the last good wave on.
        m_previous = point.data();
    }
    m_groups.prepend(group);
    m_points.prepend(point);
}
