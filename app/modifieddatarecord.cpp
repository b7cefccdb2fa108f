#include "modifieddatarecord.h"

#include "datapagewidget.h"

void ModifiedDataRecord::apply(const PointLists &lists) const
{
    if (!m_pPage)
        return;
    m_pPage->setWaveGroupList(lists.groups);
    m_pPage->setWaveData(lists.points);
}
