#include "rawpointconversion.h"

#include "sampleconversion.h"

#include <cstring>
#include <new>
#include <limits>

RawPointConversion::RawPointConversion(const FileHeader &header, Mode mode, bool newerStorage, int expectedPoints)
    : m_header(header)
    , m_mode(mode)
    , m_newerStorage(newerStorage)
    , m_shallowestKept(std::numeric_limits<qint32>::max())
    , m_blocks(expectedPoints)
    , m_blank(std::make_unique<WaveAnalyzeInfo>())
    , m_previous(m_blank.get())
{
}

RawPointConversion::~RawPointConversion() = default;

bool RawPointConversion::addPoint(const WaveGroupPtr &group)
{
    WaveAnalyzeInfo *record = new (m_blocks.room(1)) WaveAnalyzeInfo(WaveAnalyzeInfo::WavesAndSpectraToFill);
    const WaveAnalyzeInfoPtr point = m_blocks.share(record);
    fillNewAnalyzeInfo(point.data(), *group, m_header, m_mode == SingleHoleMode);
    static_assert(sizeof(group->wave) == sizeof(point->wave), "both records hold six waves");
    std::memcpy(group->wave, point->wave, sizeof group->wave);

    if (m_mode == SingleHoleMode) {
        if (m_newerStorage) {
            if (group->depth >= m_shallowestKept)
                return false;
            m_shallowestKept = group->depth;
        }
    } else {
        repairBadWaves(point.data(), *m_previous);
        m_previous = point.data();
    }
    m_groups.prepend(group);
    m_points.prepend(point);
    return true;
}
