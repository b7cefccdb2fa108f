/*
 * Puts one stored state back, the header statistics before the lists, or does nothing once the
 * page is gone.
 */
#include "modifieddatarecord.h"

#include "datapagewidget.h"

void ModifiedDataRecord::apply(const PointLists &lists, const SectionStatistics &statistics) const
{
    if (!m_pPage)
        return;
    if (m_header)
        statistics.applyTo(m_header.data());
    m_pPage->setWaveGroupList(lists.groups);
    m_pPage->setWaveData(lists.points);
}
