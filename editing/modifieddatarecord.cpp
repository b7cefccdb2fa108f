/*
 * Hands a recorded state's statistics, groups and points back, or nothing once the file is gone.
 */
#include "modifieddatarecord.h"

void ModifiedDataRecord::apply(const PointLists &lists, const SectionStatistics &statistics) const
{
    if (!m_file)
        return;
    if (m_header)
        statistics.applyTo(m_header.data());
    m_file->setGroups(lists.groups);
    m_file->setPoints(lists.points);
}
