#include "modifieddatarecord.h"

#include "datapagedispatch.h"

void ModifiedDataRecord::apply(const PointLists &lists) const
{
    withDataPage(m_pPage.data(), [&lists](auto *page) {
        page->setWaveGroupList(lists.groups);
        page->setWaveData(lists.points);
    });
}
